/*
 * Keeps the position to apply in selfVec, seeded by onStart from the object itself and overwritten
 * by onUpdate on the chosen axes only. SetFollow runs both steps in that order.
 */
#include "foundation/sorvik/sorvik_follow.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"

void SorvikFollow::describe(Type<SorvikFollow>& type) {
    type.field("isGlobal", &SorvikFollow::isGlobal);
    type.field("isPosX", &SorvikFollow::isPosX);
    type.field("isPosY", &SorvikFollow::isPosY);
    type.field("isPosZ", &SorvikFollow::isPosZ);
    type.field("isRot", &SorvikFollow::isRot);
    type.field("target", &SorvikFollow::target);
    type.method("SetFollow", &SorvikFollow::SetFollow);
}
RIPPLE_TYPE(SorvikFollow);

void SorvikFollow::onStart() {
    if (!target) setEnabled(false);
    // Axes that are not followed keep this value: with only isPosX on, an object starting at (1,
    // 2, 3) with its target at (9, 8, 7) goes to (9, 2, 3).
    selfVec = isGlobal ? object().position() : object().localPosition();
}

void SorvikFollow::onUpdate() {
    SceneObject* followed = target.get();
    if (!followed) {
        SorvikLog::Error("跟随目标为空");
        return;
    }
    if (isPosX || isPosY || isPosZ) {
        glm::vec3 at = isGlobal ? followed->position() : followed->localPosition();
        if (isPosX) selfVec.x = at.x;
        if (isPosY) selfVec.y = at.y;
        if (isPosZ) selfVec.z = at.z;
    }
    if (isGlobal) {
        // Writes all three axes, so a move made elsewhere on an unfollowed axis is undone at the
        // next update.
        object().setPosition(selfVec);
        if (isRot) object().setRotation(followed->rotation());
    } else {
        object().setLocalPosition(selfVec);
        if (isRot) object().setLocalRotation(followed->localRotation());
    }
}

void SorvikFollow::SetFollow() {
    onStart();
    onUpdate();
}
