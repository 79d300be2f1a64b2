// River decoration: a fishing net that plays its clip once when the boat
// comes within `gap` of it, while it is in view.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Animation;

class FishNetCtrl : public Component {
public:
    static void describe(Type<FishNetCtrl>& type);

    Ref<Animation> ani;
    std::string AnimName = "Take 001";
    float gap = 20;  ///< distance at which it plays, units
    bool isPlay = true;
    float dis = 0;  ///< squared distance to the boat
    Ref<SceneObject> boat;
    Ref<SceneObject> Self;

protected:
    void onCreated() override;
    void onStart() override;
    void onEnabled() override;
    void onUpdate() override;
    void onBecameVisible() override { setEnabled(true); }
    void onBecameInvisible() override { setEnabled(false); }
};
