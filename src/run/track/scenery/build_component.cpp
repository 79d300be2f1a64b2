/*
 * Runs one motion per placed build, in stages kept by flags. Enabling may hold the clip on its
 * first frame; onUpdate then waits until the player is close enough, calls Init once to work out
 * the axis or the end point, and from the next frame on moves or turns the build and starts the
 * clip. Disabling clears the flags, so the next placement waits again. Serialize and Deserialize
 * exchange the settings with the placement record, and Init must come after Deserialize because it
 * reads them.
 */
#include "run/track/scenery/build_component.h"

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/obstacle_anim_clip.h"
#include "run/track/ground/track_runner.h"
#include "run/track/scenery/build_info.h"

void describe(Enum<BuildComponent::MoveType>& e) { e.sequence({"两点移动", "旋转", "静止"}); }
void describe(Enum<BuildComponent::RotateType>& e) { e.sequence({"X轴", "Y轴", "Z轴"}); }
void describe(Enum<BuildComponent::AnimType>& e) { e.sequence({"无", "暂停后播放一次"}); }

void BuildComponent::describe(Type<BuildComponent>& type) {
    type.field("moveType", &BuildComponent::moveType);
    type.field("rotateType", &BuildComponent::rotateType);
    type.field("animType", &BuildComponent::animType);
    type.field("target", &BuildComponent::target);
    type.field("speed", &BuildComponent::speed);
    type.field("acceration", &BuildComponent::acceration);
    type.field("activeDis", &BuildComponent::activeDis);
    type.field("anim", &BuildComponent::anim);
}
RIPPLE_TYPE(BuildComponent);

void BuildComponent::onEnabled() { InitAnim(); }

void BuildComponent::onDisabled() {
    // A copy back in the pool starts afresh at its next placement.
    showEffect = false;
    isMoveEnd = false;
}

void BuildComponent::onUpdate() {
    if (!showEffect) {
        if (!playerTrans)
            if (TrackRunner* player = TrackRunner::player()) playerTrans = &player->object();
        SceneObject* player = playerTrans.get();
        if (!player) return;
        // Distance along the player's forward only: a sideways offset is ignored, and a build
        // behind gives a negative value, which passes any activeDis of 0 or more. With activeDis
        // 30, a build 45 ahead waits and one 29 ahead starts.
        const float ahead = glm::dot(player->forward(), object().position() - player->position());
        if (ahead <= activeDis) {
            showEffect = true;
            Init();
        }
        return;
    }
    if (isMoveEnd) return;
    if (moveType == MoveType::两点移动)
        UpdateMoveTowards();
    else if (moveType == MoveType::旋转)
        UpdateRotation();
    UpdateAnim();
}

void BuildComponent::Init() {
    if (moveType == MoveType::旋转) {
        // The build turns about its own axis, whatever way it was placed.
        switch (rotateType) {
            case RotateType::X轴:
                direction = {1, 0, 0};
                break;
            case RotateType::Y轴:
                direction = {0, 1, 0};
                break;
            case RotateType::Z轴:
                direction = {0, 0, 1};
                break;
        }
    } else if (moveType == MoveType::两点移动) {
        const float length = glm::length(target);
        // A target of {3, 0, 4} has length 5 and gives {0.6, 0, 0.8}. A zero target keeps a zero
        // direction instead of dividing by zero, and the first move step then ends the move at
        // once.
        direction = length > 0 ? target / length : glm::vec3(0);
        startSpeed = speed;
        startPos = object().position() + target;
    }
}

// Speed 10, acceration 2 and a frame of 0.1 seconds give a step of 1 + 0.01 = 1.01, and the speed
// becomes 10.2 for the next frame.
void BuildComponent::UpdateMoveTowards() {
    const float dt = Time::delta();
    float step = startSpeed * dt;
    if (acceration != 0) {
        step += acceration * dt * dt * 0.5f;
        startSpeed += acceration * dt;
    }
    const glm::vec3 candidate = object().position() + direction * step;
    // Zero or less means the step reaches or passes the end point, so the build is set exactly on
    // it; with 0.5 left, a step of 1.01 gives -0.51.
    if (glm::dot(direction, startPos - candidate) <= 0) {
        object().setPosition(startPos);
        isMoveEnd = true;
    } else {
        object().setPosition(candidate);
    }
}

void BuildComponent::UpdateRotation() {
    if (direction == glm::vec3(0)) return;
    // `direction` is an axis of the build's own frame, so the turn goes after its rotation.
    const glm::quat turn = math::angleAxis(glm::degrees(speed * Time::delta()), direction);
    object().setLocalRotation(math::combine(object().localRotation(), turn));
}

void BuildComponent::InitAnim() {
    if (animType == AnimType::暂停后播放一次 && anim && animClip && !animClip->name.empty()) {
        if (AnimationState* state = anim->state(animClip->name)) {
            state->time = 0;
            state->speed = 0;
        }
        anim->play(animClip->name);
    }
    isPlayAnim = false;
}

void BuildComponent::UpdateAnim() {
    if (animType != AnimType::暂停后播放一次 || isPlayAnim) return;
    // Set before the clip checks, so a build without a clip isn't examined again each frame.
    isPlayAnim = true;
    if (!anim || !animClip || animClip->name.empty()) return;
    if (AnimationState* state = anim->state(animClip->name)) {
        state->speed = animClip->speed;
        state->wrapMode = WrapMode::Once;
    }
    anim->play(animClip->name);
}

void BuildComponent::Serialize(BuildComponentInfo& info) const {
    info.moveType = int(moveType);
    info.rotateType = int(rotateType);
    info.target = target;
    info.speed = speed;
    info.acceration = acceration;
    info.activeDis = activeDis;
    info.animClip = animClip;
}

void BuildComponent::Deserialize(const BuildComponentInfo& info) {
    moveType = MoveType(info.moveType);
    rotateType = RotateType(info.rotateType);
    target = info.target;
    speed = info.speed;
    acceration = info.acceration;
    activeDis = info.activeDis;
    animClip = info.animClip;
}

// The end point is a stored world position and must follow the origin; direction is a difference
// or an axis and stays valid.
void BuildComponent::onOriginShift(glm::vec3 offset) { startPos -= offset; }
