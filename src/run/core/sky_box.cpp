/*
 * Three independent components act on the sky: one advances its rotation, one moves its object and
 * one picks its texture. Each tolerates a missing material, player or manager by leaving the sky
 * as it is.
 */
#include "run/core/sky_box.h"

#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "run/core/player_control.h"
#include "run/track/ground_manager.h"

void SkyBoxRotation::describe(Type<SkyBoxRotation>& type) {
    type.field("originalRotate", &SkyBoxRotation::originalRotate);
    type.field("enableRotate", &SkyBoxRotation::enableRotate);
    type.field("rotateSpeed", &SkyBoxRotation::rotateSpeed);
}
RIPPLE_TYPE(SkyBoxRotation);

void SkyBoxRotation::onStart() {
    val = originalRotate;
    if (Material* sky = material.get()) sky->setFloat("_Rotation", originalRotate);
}

void SkyBoxRotation::onUpdate() {
    if (!enableRotate) return;
    // Not scaled by frame time and not wrapped: at 0.05 and 60 frames a second the sky turns 3
    // degrees a second.
    val += rotateSpeed;
    if (Material* sky = material.get()) sky->setFloat("_Rotation", val);
}

void SkyboxCtrl::describe(Type<SkyboxCtrl>&) {}
RIPPLE_TYPE(SkyboxCtrl);

void SkyboxCtrl::onLateUpdate() {
    if (PlayerControl* player = PlayerControl::Instance()) object().setPosition(player->object().position());
}

void SkyBoxSet::describe(Type<SkyBoxSet>& type) { type.field("groundsManager", &SkyBoxSet::groundsManager); }
RIPPLE_TYPE(SkyBoxSet);

void SkyBoxSet::onLateUpdate() {
    const GroundManager* ground = groundsManager.get();
    Material* sky = mat.get();
    if (!ground || !sky) return;
    // Only scene ids 1 to 4 have a picture; others keep the last one.
    const int index = ground->SceneID - 1;
    // SceneID 1 gives index 0; SceneID 0 gives -1 and is refused, as is an id beyond the list.
    if (index < 0 || index >= int(skyBoxs.size())) return;
    sky->setTexture("_MainTex", skyBoxs[std::size_t(index)]);
}
