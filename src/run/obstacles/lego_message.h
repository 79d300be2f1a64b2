// On a block totem's model holder: shows an extra object when the block
// animation of the seventh totem ends (bound to the clip's last event).
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class LegoMessage : public Component {
public:
    static void describe(Type<LegoMessage>& type);
    Ref<SceneObject> showTrans;
    void onAnimationOver();

protected:
    void onEnabled() override { hide(); }
    void onDisabled() override { hide(); }

private:
    void hide();
};
