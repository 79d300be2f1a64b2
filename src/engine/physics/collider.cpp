/*
 * Keeps one collider in the physics world in step with its scene object. Attaching registers
 * shape, pose, trigger flag and layer, then looks up the owning body; detaching undoes this. In
 * between, syncIfMoved compares the object with the values last sent and calls sync only on a
 * difference, so the synced_ members must change together with the world's collider. The owning
 * body also decides whether a new pose counts as a sweep or a teleport.
 */
#include "engine/physics/collider.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/free_body.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

PhysicsPose poseOf(const SceneObject& object) {
    return {object.position(), object.rotation(), object.lossyScale()};
}

// The mesh compares by pointer, so the same triangles in another CollisionMesh count as a change
// of shape.
bool sameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.type == b.type && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.axis == b.axis && a.mesh == b.mesh;
}

}  // namespace

Collider::~Collider() { detach(); }

void Collider::onEnabled() { attach(); }
void Collider::onDisabled() { detach(); }
void Collider::onDestroyed() { detach(); }

void Collider::attach() {
    if (physics_) return;
    physics_ = &World::current().service<Physics>();
    syncedShape_ = shape();
    syncedTrigger_ = isTrigger;
    id_ = physics_->world().add(syncedShape_, poseOf(object()));
    synced_ = object().localToWorld();
    stillAt_ = 0;
    PhysicsWorld& world = physics_->world();
    world.setTrigger(id_, isTrigger);
    world.setLayer(id_, object().layer());
    physics_->add(*this);
    findBody();
}

void Collider::detach() {
    if (!physics_) return;
    // Must run while id_ still names the slot, since the lookup entry is found through it.
    physics_->remove(*this);
    physics_->world().remove(id_);
    physics_ = nullptr;
    id_ = {};
    body_ = 0;
    character_.reset();
    freeBody_.reset();
}

void Collider::findBody() {
    // The nearest body at or above the object, even one switched off: a
    // disabled controller still owns its colliders.
    character_.reset();
    freeBody_.reset();
    body_ = 0;
    // The controller is tested first, so on an object with both it wins over the free body.
    for (const SceneObject* o = &object(); o && body_ == 0; o = o->parent()) {
        if (auto* c = o->getComponent<CharacterController>(); c && c->mover_) {
            character_ = c;
            body_ = c->mover_->body();
        } else if (auto* f = o->getComponent<FreeBody>(); f && f->number_ != 0) {
            freeBody_ = f;
            body_ = f->number_;
        }
    }
    // A controller that is its own character_ is left out: its capsule already sits on the mover's
    // body.
    if (physics_ && id_ != ColliderId{} && !(character_ && character_.get() == this)) {
        physics_->world().setBody(id_, body_);
        physics_->rebound(*this);
    }
}

Motion Collider::motionNow() const {
    // Moved by its body's own step or move: swept. Put somewhere by game code: a teleport.
    if (CharacterController* c = character_.get()) {
        return c->object().localToWorld() == c->written_ ? Motion::Sweep : Motion::Teleport;
    }
    if (FreeBody* f = freeBody_.get()) {
        return f->object().localToWorld() == f->written_ ? Motion::Sweep : Motion::Teleport;
    }
    return Motion::Teleport;
}

void Collider::syncIfMoved(bool fields) {
    // A matrix that matched and has not been worked out again since still matches.
    const SceneObject& o = object();
    const uint32_t version = o.transformVersion();
    bool moved = false;
    // A match at version 7 stores 7, and later calls at version 7 skip the matrix comparison; a
    // mismatch stores 0, so the next call compares again.
    if (version != stillAt_) {
        moved = o.localToWorld() != synced_;
        stillAt_ = moved ? 0 : version;
    }
    if (!moved && object().layer() == filedLayer_) {
        if (!fields || (isTrigger == syncedTrigger_ && sameShape(shape(), syncedShape_))) return;
    }
    sync(moved ? motionNow() : Motion::Teleport);
}

void Collider::sync(Motion motion) {
    if (!physics_) return;
    PhysicsWorld& world = physics_->world();
    const ColliderShape current = shape();
    if (!sameShape(current, syncedShape_)) {
        syncedShape_ = current;
        world.setShape(id_, current);
    }
    if (isTrigger != syncedTrigger_ || object().layer() != filedLayer_) {
        // remove goes by the filed layer and flag, so it still finds the old list; it also drops
        // the collider from bodied_, which rebound restores.
        physics_->remove(*this);
        syncedTrigger_ = isTrigger;
        world.setTrigger(id_, isTrigger);
        world.setLayer(id_, object().layer());
        physics_->add(*this);
        physics_->rebound(*this);
    }
    const glm::mat4& now = object().localToWorld();
    if (now != synced_) {
        world.setPose(id_, poseOf(object()), motion);
        synced_ = now;
        stillAt_ = 0;
    }
}

void Collider::shiftOrigin(glm::vec3 offset) {
    // Column 3 holds the translation: at x = 1000 an offset of 1000 leaves 0, equal to an object
    // shifted alike, so no false move is seen.
    synced_[3] -= glm::vec4(offset, 0);
    stillAt_ = 0;
}

Aabb Collider::bounds() const {
    if (!physics_) return {};
    const_cast<Collider*>(this)->syncIfMoved(true);
    return physics_->world().bounds(id_);
}
