/*
 * Ties a `CharacterMover`, which does the sweeping, to a scene object. The mover is made at the
 * first enable and kept until `release`; disabling only switches it off. `move` first takes in
 * outside changes through `syncIfMoved`, lets the mover sweep, then writes the result to the
 * object. `written_` holds the pose both sides last agreed on, so a difference from it means the
 * object was changed elsewhere.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

void CharacterController::describe(Type<CharacterController>& type) {
    type.field("center", &CharacterController::center);
    type.field("radius", &CharacterController::radius);
    type.field("height", &CharacterController::height);
    type.field("slopeLimit", &CharacterController::slopeLimit);
    type.field("stepOffset", &CharacterController::stepOffset);
    type.field("skinWidth", &CharacterController::skinWidth);
}

RIPPLE_TYPE(CharacterController);

ColliderShape CharacterController::shape() const {
    const CharacterShape s = scaledShape();
    return ColliderShape::capsule(s.radius, s.height, 1, s.center);
}

CharacterShape CharacterController::scaledShape() const {
    // Upright whatever the object's rotation; its scale sizes the capsule.
    const glm::vec3 scale = glm::abs(object().lossyScale());
    CharacterShape s;
    s.radius = radius * std::max(scale.x, scale.z);
    // A capsule can't be shorter than its two caps: radius 0.5 and height 2 under scale (3, 1, 1)
    // give radius 1.5, so the height rises from 2 to 3.
    s.height = std::max(height * scale.y, 2 * s.radius);
    s.center = center * scale;
    s.slopeLimit = slopeLimit;
    s.stepOffset = stepOffset;
    s.skinWidth = skinWidth;
    return s;
}

void CharacterController::onEnabled() {
    if (!mover_) {
        physics_ = &World::current().service<Physics>();
        mover_ = std::make_unique<CharacterMover>(physics_->world(), scaledShape(), object().position());
        id_ = mover_->collider();
        syncedShape_ = shape();
        syncedTrigger_ = false;
        physics_->world().setLayer(id_, object().layer());
        physics_->add(*this);
        character_ = this;
        body_ = mover_->body();
        physics_->rebind(object());
    } else {
        // The object may have moved while this was disabled, so the mover restarts from where it
        // stands now, without a sweep.
        mover_->setEnabled(true);
        mover_->teleport(object().position());
    }
    written_ = object().localToWorld();
    synced_ = written_;
}

void CharacterController::onDisabled() {
    if (mover_) mover_->setEnabled(false);
}

void CharacterController::onDestroyed() { release(); }

void CharacterController::release() {
    if (!mover_) return;
    physics_->remove(*this);
    // Kept in a local because `rebind` has to run after the mover is gone and `physics_` is
    // cleared.
    Physics* physics = physics_;
    mover_.reset();
    physics_ = nullptr;
    id_ = {};
    physics->rebind(object());
}

void CharacterController::syncIfMoved(bool fields) {
    if (!mover_) return;
    const CharacterShape s = scaledShape();
    const CharacterShape& old = mover_->shape();
    if (fields &&
        (s.radius != old.radius || s.height != old.height || s.center != old.center ||
         s.slopeLimit != old.slopeLimit || s.stepOffset != old.stepOffset || s.skinWidth != old.skinWidth)) {
        mover_->setShape(s);
    }
    // Compares the whole matrix, so a change of rotation or scale alone also counts as a move.
    if (object().localToWorld() != written_) {
        // Someone put the object elsewhere since the last move: follow without
        // sweeping, and so do the body's other colliders.
        mover_->teleport(object().position());
        physics_->syncBody(body_);
        written_ = object().localToWorld();
        synced_ = written_;
    }
    if (object().layer() != filedLayer_) {
        // Taken out before the layer changes and added again after it, so it is never filed under
        // one layer while carrying another.
        physics_->remove(*this);
        physics_->world().setLayer(id_, object().layer());
        physics_->add(*this);
    }
}

void CharacterController::shiftOrigin(glm::vec3 offset) {
    Collider::shiftOrigin(offset);
    // Column 3 is the translation; shifting it along keeps `syncIfMoved` from taking the new
    // origin for an outside move.
    written_[3] -= glm::vec4(offset, 0);
    if (mover_) mover_->shiftOrigin(offset);
}

CollisionFlags CharacterController::move(glm::vec3 displacement) {
    if (!mover_ || !activeAndEnabled()) return CollisionFlags::None;
    syncIfMoved(true);
    // Read after the sync, so a teleport adds nothing to the velocity.
    const glm::vec3 before = mover_->position();
    const CollisionFlags flags = mover_->move(displacement);
    velocity_ = (mover_->position() - before) / float(Time::kStep);
    object().setPosition(mover_->position());
    // Must follow `setPosition`, or the next sync would treat this move as someone else's and
    // teleport.
    written_ = object().localToWorld();
    synced_ = written_;
    // The body's other colliders follow its path now, so a second move this
    // step sweeps them along both legs.
    physics_->syncBody(body_);
    return flags;
}

bool CharacterController::isGrounded() const { return mover_ && mover_->isGrounded(); }
CollisionFlags CharacterController::collisionFlags() const {
    return mover_ ? mover_->collisionFlags() : CollisionFlags::None;
}
