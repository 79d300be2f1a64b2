#include "engine/physics/character_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_internal.h"

namespace {

const glm::vec3 kUp(0, 1, 0);
/// Moves shorter than this are done (world units).
constexpr float kTinyMove = 1e-5f;
/// Slide iterations of one move: enough for a corner of two walls and a floor.
constexpr int kSlideIterations = 4;
/// A move leaves the ground when it rises off it by more than this share of
/// its length (about 1.1 degrees) or by more than a tenth of a millimetre.
constexpr float kLiftShare = 0.02f;
constexpr float kLiftMin = 1e-4f;
/// Penetration deeper than this is pushed out before moving (world units).
constexpr float kPenetrationSlop = 1e-3f;
constexpr int kRecoverIterations = 4;
/// A hit this near the start of a sweep (world units) is a surface already
/// touched; it stops the move only when met at more than about 6 degrees.
constexpr float kStartContact = 1e-3f;
constexpr float kStartInto = 0.1f;
/// Any other hit counts when met at more than this cosine (about 0.1 degree).
constexpr float kMinInto = 2e-3f;
/// After a hit the capsule backs off this far along the normal (world units),
/// so the next sweep starts clear of the surface instead of grazing it.
constexpr float kBackOff = 1e-3f;
/// Contact normals leaning up more than this count as below, down more as above.
constexpr float kBelowCos = 0.17f;

/// Whether `other` stops the character whose capsule is `self`.
bool blocks(const PhysicsWorld::Impl& w, const ColliderSlot& self, const ColliderSlot& other) {
    if (&other == &self || !other.inWorld || other.trigger) return false;
    if (self.body != 0 && other.body == self.body) return false;
    return w.collide(self, other);
}

}  // namespace

struct CharacterMover::Hit {
    float distance = 0;  // along the motion, world units
    glm::vec3 normal{0};
};

namespace {

/// The nearest surface the capsule moves into; surfaces it slides along or
/// leaves are not hits, so touching a wall never snags a move away from it.
struct NearestBlock : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld::Impl& world;
    const ColliderSlot& self;
    btVector3 direction;
    btVector3 normal{0, 0, 0};
    bool found = false;

    float length;

    NearestBlock(const PhysicsWorld::Impl& w, const ColliderSlot& s, const btVector3& dir, float len)
        : world(w), self(s), direction(dir), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderSlot* other =
            world.slotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && blocks(world, self, *other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                         : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                               result.m_hitNormalLocal;
        if (n.length2() == 0) return m_closestHitFraction;
        n.normalize();
        // Already touching at the start, a surface only counts when the move
        // heads clearly into it: a wall beside a runner never stops its fall.
        const float into = -n.dot(direction);
        if (into < (result.m_hitFraction * length < kStartContact ? kStartInto : kMinInto)) {
            return m_closestHitFraction;
        }
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            normal = n;
            found = true;
        }
        return m_closestHitFraction;
    }
};

CollisionFlags classify(glm::vec3 normal) {
    const float up = glm::dot(normal, kUp);
    if (up > kBelowCos) return CollisionFlags::Below;
    if (up < -kBelowCos) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

}  // namespace

CharacterMover::CharacterMover(PhysicsWorld& world, const CharacterShape& shape, glm::vec3 position)
    : world_(world), shape_(shape), position_(position) {
    collider_ = world_.add(ColliderShape::capsule(shape.radius, shape.height, 1, shape.center),
                           PhysicsPose{position, glm::quat(1, 0, 0, 0), glm::vec3(1)});
    body_ = world_.newBody();
    world_.setBody(collider_, body_);
}

CharacterMover::~CharacterMover() { world_.remove(collider_); }

void CharacterMover::setShape(const CharacterShape& shape) {
    shape_ = shape;
    world_.setShape(collider_, ColliderShape::capsule(shape.radius, shape.height, 1, shape.center));
}

void CharacterMover::setEnabled(bool enabled) {
    enabled_ = enabled;
    world_.setEnabled(collider_, enabled);
}

void CharacterMover::teleport(glm::vec3 position) {
    position_ = position;
    world_.setPose(collider_, PhysicsPose{position, glm::quat(1, 0, 0, 0), glm::vec3(1)}, Motion::Teleport);
}

bool CharacterMover::sweep(glm::vec3 from, glm::vec3 motion, Hit& hit) const {
    const float length = glm::length(motion);
    if (!(length > kTinyMove)) return false;
    const PhysicsWorld::Impl& w = world_.impl();
    const ColliderSlot& self = w.at(collider_);
    // Swept with the skin around it, so it stops a skin short of what it meets
    // whichever way it came.
    const float radius = std::max(shape_.radius, 1e-3f);
    btCapsuleShape capsule(radius + shape_.skinWidth, std::max(0.f, shape_.height - 2 * radius));
    const glm::vec3 start = from + shape_.center;
    const btTransform a(btQuaternion::getIdentity(), toBullet(start));
    const btTransform b(btQuaternion::getIdentity(), toBullet(start + motion));
    NearestBlock nearest(w, self, toBullet(motion / length), length);
    w.world.convexSweepTest(&capsule, a, b, nearest);
    if (!nearest.found) return false;
    hit.distance = nearest.m_closestHitFraction * length;
    hit.normal = toGlm(nearest.normal);
    return true;
}

/// Pushes the capsule out of whatever it was put into (a teleport, or a
/// collider moved onto it), so the sweeps that follow start free.
void CharacterMover::recover() {
    PhysicsWorld::Impl& w = world_.impl();
    ColliderSlot& self = w.at(collider_);
    if (!self.inWorld) return;
    struct Deepest : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld::Impl& world;
        const ColliderSlot& self;
        float depth = kPenetrationSlop;
        btVector3 push{0, 0, 0};
        Deepest(const PhysicsWorld::Impl& wd, const ColliderSlot& s) : world(wd), self(s) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const ColliderSlot* other =
                world.slotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return other && blocks(world, self, *other);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            const float d = -point.getDistance();
            if (d <= depth) return 0;
            depth = d;
            const bool selfIsA = a->getCollisionObject() == self.object.get();
            push = (selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * d;
            return 0;
        }
    };
    for (int i = 0; i < kRecoverIterations; ++i) {
        Deepest deepest(w, self);
        w.world.contactTest(self.object.get(), deepest);
        if (deepest.push.isZero()) return;
        position_ += toGlm(deepest.push) * 1.01f;
        world_.setPose(collider_, PhysicsPose{position_, glm::quat(1, 0, 0, 0), glm::vec3(1)},
                       Motion::Teleport);
    }
}

CollisionFlags CharacterMover::slide(glm::vec3& pos, glm::vec3 motion, int iterations) const {
    CollisionFlags flags = CollisionFlags::None;
    const float minWalkUp = std::cos(glm::radians(shape_.slopeLimit));
    for (int i = 0; i < iterations && glm::length(motion) > kTinyMove; ++i) {
        Hit hit;
        if (!sweep(pos, motion, hit)) {
            pos += motion;
            break;
        }
        const float length = glm::length(motion);
        const glm::vec3 dir = motion / length;
        const float travel = std::max(0.f, hit.distance - kTinyMove);
        pos += dir * travel + hit.normal * kBackOff;
        flags = flags | classify(hit.normal);
        glm::vec3 rest = dir * (length - travel);
        if (glm::dot(hit.normal, kUp) >= minWalkUp) {
            rest -= hit.normal * glm::dot(rest, hit.normal);  // along the slope, up it too
        } else {
            // A wall or a slope too steep: slide along it without climbing.
            glm::vec3 across = hit.normal - kUp * glm::dot(hit.normal, kUp);
            const float acrossLength = glm::length(across);
            if (acrossLength > 1e-6f) {
                across /= acrossLength;
                rest -= across * glm::dot(rest, across);
                if (glm::dot(hit.normal, kUp) < 0 && glm::dot(rest, kUp) > 0) {
                    rest -= kUp * glm::dot(rest, kUp);  // a ceiling stops rising
                }
            } else {
                rest -= hit.normal * glm::dot(rest, hit.normal);
            }
        }
        motion = rest;
    }
    return flags;
}

/// One try at a move: rise by the step, go across, come down onto the ground.
CollisionFlags CharacterMover::attempt(glm::vec3 displacement, bool step, float reach, glm::vec3& pos,
                                       bool& climbedSteep) const {
    CollisionFlags flags = CollisionFlags::None;
    climbedSteep = false;
    const float startHeight = pos.y;
    const float vertical = glm::dot(displacement, kUp);
    const glm::vec3 across = displacement - kUp * vertical;
    const float minWalkUp = std::cos(glm::radians(shape_.slopeLimit));

    // Up: the step, and any rise the move asks for.
    float stepped = 0;
    const float stepUp = step ? shape_.stepOffset : 0;
    const float rise = stepUp + std::max(vertical, 0.f);
    if (rise > 0) {
        Hit hit;
        float moved = rise;
        if (sweep(pos, kUp * rise, hit)) {
            moved = std::max(0.f, hit.distance - kTinyMove - kBackOff);
            if (vertical > 0) flags = flags | CollisionFlags::Above;
        }
        pos += kUp * moved;
        stepped = std::min(moved, stepUp);
    }

    flags = flags | slide(pos, across, kSlideIterations);

    // Down: undo the step, fall by what the move asks, then look a little
    // further for ground to stand on.
    const float drop = stepped + std::max(-vertical, 0.f);
    const float look = drop + reach;
    Hit hit;
    if (look > 0 && sweep(pos, -kUp * look, hit) && hit.distance <= look) {
        pos -= kUp * std::max(0.f, hit.distance - kTinyMove);
        pos += hit.normal * kBackOff;
        flags = flags | classify(hit.normal);
        climbedSteep = glm::dot(hit.normal, kUp) < minWalkUp && pos.y > startHeight + kTinyMove;
    } else {
        pos -= kUp * drop;
    }
    return flags;
}

/// The face under the capsule's lowest point: sweeps give edge normals at
/// seams, which would make a move along the floor look like one leaving it.
/// Over an open seam the ray finds nothing, and the last face holds.
glm::vec3 CharacterMover::floorNormal(glm::vec3 pos, glm::vec3 fallback) const {
    const float radius = std::max(shape_.radius, 1e-3f);
    const glm::vec3 bottom = pos + shape_.center - kUp * std::max(0.f, shape_.height * 0.5f - radius);
    const PhysicsWorld::Impl& w = world_.impl();
    const LayerMask mask = w.matrix[size_t(w.at(collider_).layer)];
    const auto hit =
        world_.raycast(bottom, -kUp, radius + shape_.skinWidth + shape_.stepOffset, mask, Triggers::Ignore);
    return hit && glm::dot(hit->normal, kUp) > kBelowCos ? hit->normal : fallback;
}

CollisionFlags CharacterMover::move(glm::vec3 displacement) {
    if (!enabled_) return CollisionFlags::None;
    {
        const PhysicsWorld::Impl& w = world_.impl();
        w.refresh(w.matrix[size_t(w.at(collider_).layer)], Triggers::Ignore);  // triggers never stop it
    }
    if (!std::isfinite(displacement.x + displacement.y + displacement.z)) displacement = glm::vec3(0);
    recover();

    // Away from the ground it stands on (up off a floor, or off a slope
    // sideways): no step, no sticking to the ground, never grounded.
    const glm::vec3 standingOn = grounded_ ? groundNormal_ : kUp;
    const float length = glm::length(displacement);
    const bool leaving = glm::dot(displacement, standingOn) > std::max(kLiftMin, kLiftShare * length);
    const glm::vec3 across = displacement - kUp * glm::dot(displacement, kUp);
    const bool step = grounded_ && !leaving && glm::length(across) > kTinyMove;

    // How far below the move's end ground still holds it. Walking, it follows the ground down as far as the
    // steepest walkable slope falls over the move, plus a step; a rise along the ground counts too, since
    // over a crest the track still climbs while the floor falls away.
    const float followDown = shape_.stepOffset + std::max(glm::dot(displacement, kUp), 0.f) +
                             glm::length(across) * std::tan(glm::radians(std::min(shape_.slopeLimit, 80.f)));
    // Arriving from the air, a floor within a skin holds it.
    const float reach = leaving ? 0 : grounded_ ? followDown : shape_.skinWidth;

    glm::vec3 pos = position_;
    bool climbedSteep = false;
    CollisionFlags flags = attempt(displacement, step, reach, pos, climbedSteep);
    if (climbedSteep) {
        // The step put it onto a slope it may not walk up: go again without one.
        pos = position_;
        flags = attempt(displacement, false, reach, pos, climbedSteep);
    }

    grounded_ = any(flags & CollisionFlags::Below) && !leaving;
    groundNormal_ = grounded_ ? floorNormal(pos, standingOn) : kUp;
    flags_ = flags;
    position_ = pos;
    world_.setPose(collider_, PhysicsPose{position_, glm::quat(1, 0, 0, 0), glm::vec3(1)});
    return flags;
}
