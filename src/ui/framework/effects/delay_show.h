// Keeps `showObj` hidden for `delayTime` real seconds after this object is enabled.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class DelayShow : public Component {
public:
    static void describe(Type<DelayShow>& type);

    Ref<SceneObject> showObj;
    float delayTime = 0;  ///< Real seconds.

private:
    void onEnabled() override;
    Routine showLater();
};
