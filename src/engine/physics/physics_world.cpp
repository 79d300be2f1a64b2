/*
 * Wraps a Bullet collision world that answers ray, overlap and contact questions but moves nothing
 * by itself. Colliders live in reusable slots addressed by index and generation; changes of shape,
 * pose or enabled state go through rebuild, place or syncMembership so that Bullet's object and
 * broadphase entry follow the slot. Queries first run the beforeQuery hook, then filter by layer
 * and trigger flag inside Bullet callbacks. Moves gather in a slot's path until updateContacts
 * sweeps them and compares the pairs found with those of the pass before.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/physics/physics_internal.h"

namespace {

/// A box thinner than this on some axis keeps this much, so a flat trigger still has an inside.
constexpr float kMinHalfExtent = 1e-4f;
/// Bullet's default rounding of box edges, shrunk for small boxes.
constexpr float kBoxMargin = 0.04f;
/// Contact points closer than this count as touching (world units).
constexpr float kTouchTolerance = 1e-4f;
/// A collider moved less than this since the last pass is not swept.
constexpr float kMinSweep = 1e-6f;
/// A collider that moves many times a step keeps at most this many path points.
constexpr size_t kMaxPathPoints = 16;

float maxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Compares exactly, so the smallest change counts as a move; updateContacts later skips legs too
// short to sweep.
bool samePose(const PhysicsPose& a, const PhysicsPose& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

// All layers collide until setLayersCollide says otherwise. The probe object is never added to the
// world and keeps Bullet's default user index of -1, for which slotOf gives null.
PhysicsWorld::Impl::Impl() {
    matrix.fill(layers::kAll);
    probeObject.setCollisionShape(&probeSphere);
}

ColliderSlot& PhysicsWorld::Impl::at(ColliderId id) {
    return const_cast<ColliderSlot&>(std::as_const(*this).at(id));
}

const ColliderSlot& PhysicsWorld::Impl::at(ColliderId id) const {
    // The generation rejects an id whose slot was refilled, and live rejects one whose slot is
    // still free, since remove leaves the generation as it was. The returned reference holds until
    // add grows the slot vector.
    if (!id || id.slot >= slots.size() || slots[id.slot].generation != id.generation ||
        !slots[id.slot].live) {
        throw std::logic_error(id ? "stale collider id: the collider was removed" : "empty collider id");
    }
    return slots[id.slot];
}

// Needs an object that belongs to a slot, because the index is used unchecked. The overlap
// callback meets this: needsCollision has already passed the object through slotOf.
ColliderId PhysicsWorld::Impl::idOf(const btCollisionObject* object) const {
    const auto slot = uint32_t(object->getUserIndex());
    return {slot, slots[slot].generation};
}

const ColliderSlot* PhysicsWorld::Impl::slotOf(const btCollisionObject* object) const {
    const int index = object->getUserIndex();
    if (index < 0 || size_t(index) >= slots.size()) return nullptr;
    const ColliderSlot& slot = slots[size_t(index)];
    // An object may carry an index in range without owning that slot, so the pointer decides.
    return slot.object.get() == object ? &slot : nullptr;
}

// The centre is scaled with its sign and then rotated: centre (1, 0, 0), scale 2 and a quarter
// turn about z put the object 2 units along +y from the pose. A mesh ignores the centre. The pose
// is a parameter so that updateContacts can also place the points of a path.
btTransform PhysicsWorld::Impl::transformOf(const ColliderSlot& slot, const PhysicsPose& pose) const {
    const glm::vec3 offset =
        slot.shape.type == ShapeType::Mesh ? glm::vec3(0) : slot.shape.center * pose.scale;
    return btTransform(toBullet(pose.rotation), toBullet(pose.position + pose.rotation * offset));
}

// Builds a new Bullet shape from slot.shape and slot.pose.scale, so both must be set before the
// call. The scale is baked into the shape, which is why a change of scale has to come here while
// other moves only need place.
void PhysicsWorld::Impl::rebuild(ColliderSlot& slot) {
    const ColliderShape& s = slot.shape;
    const glm::vec3 scale = glm::abs(slot.pose.scale);
    std::unique_ptr<btCollisionShape> shape;
    switch (s.type) {
        case ShapeType::Box: {
            const glm::vec3 half = glm::max(glm::abs(s.size * scale) * 0.5f, glm::vec3(kMinHalfExtent));
            auto box = std::make_unique<btBoxShape>(toBullet(half));
            // The margin is at most a tenth of the thinnest half extent: a half extent of 0.5
            // gives 0.04, one of 0.1 gives 0.01.
            box->setMargin(std::min(kBoxMargin, 0.1f * std::min({half.x, half.y, half.z})));
            const glm::vec3 extent = glm::abs(s.size * scale);
            // Looks at the extent before the minimum was applied: (2, 0, 2) is a usable plate, (0,
            // 0, 0) is not.
            slot.degenerate = !(std::max({extent.x, extent.y, extent.z}) > 0);  // flat still counts
            shape = std::move(box);
            break;
        }
        case ShapeType::Sphere: {
            // A sphere cannot stretch, so the largest axis scale wins: radius 1 under scale (1, 3,
            // 2) becomes 3.
            const float r = std::abs(s.radius) * std::max({scale.x, scale.y, scale.z});
            // Written as a negation so that a NaN radius is degenerate too; the shape then gets
            // radius 1 only to be valid for Bullet.
            slot.degenerate = !(r > 0);
            shape = std::make_unique<btSphereShape>(slot.degenerate ? 1.f : r);
            break;
        }
        case ShapeType::Capsule: {
            // Clamping makes exactly one of the three branches below create a shape.
            const int axis = std::clamp(s.axis, 0, 2);
            const float along = scale[axis];
            const float across = maxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float r = std::abs(s.radius) * across;
            // The collider's height includes both caps, while Bullet wants only the straight part.
            // Height 2 and radius 0.5 along y under scale (1, 2, 3) give r = 0.5 * 3 = 1.5 and
            // length = 4 - 3 = 1. When the caps alone exceed the height the length is 0 and a
            // sphere remains.
            const float length = std::max(0.f, std::abs(s.height) * along - 2 * r);
            slot.degenerate = !(r > 0);
            const float radius = slot.degenerate ? 1.f : r;
            if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(radius, length);
            if (axis == 1) shape = std::make_unique<btCapsuleShape>(radius, length);
            if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(radius, length);
            break;
        }
        case ShapeType::Mesh: {
            const bool hasTriangles = s.mesh && s.mesh->impl().shape;
            // A mesh flattened on one or two axes still counts; only a scale of zero on all three
            // makes it degenerate.
            slot.degenerate = !hasTriangles || !(scale.x + scale.y + scale.z > 0);
            if (hasTriangles) {
                // Refers to the triangle tree owned by the mesh, so the slot must hold the mesh
                // for as long as this shape is in use. The scale keeps its sign here, which
                // mirrors the triangles; the other shapes use absolute values.
                shape = std::make_unique<btScaledBvhTriangleMeshShape>(s.mesh->impl().shape.get(),
                                                                       toBullet(slot.pose.scale));
            } else {
                shape = std::make_unique<btSphereShape>(1.f);  // a stand-in, never in the world
            }
            break;
        }
    }
    const bool wasIn = slot.inWorld;
    // The object leaves the world while its old shape still exists, because its broadphase entry
    // was made for that shape. With inWorld cleared, syncMembership adds it again with the new
    // bounds.
    if (wasIn) {
        world.removeCollisionObject(slot.object.get());
        slot.inWorld = false;
    }
    // The object gets the new shape before the move below frees the old one, so it never points at
    // a destroyed shape.
    slot.object->setCollisionShape(shape.get());
    slot.btShape = std::move(shape);
    slot.object->setWorldTransform(transformOf(slot, slot.pose));
    syncMembership(slot);
    // If the new shape is degenerate, syncMembership found inWorld already false and returned
    // early, so its clean-up has to be done here.
    if (wasIn && !slot.inWorld) {
        forgetPairs(slot);
        slot.path.clear();
    }
}

// A collider outside the world still gets its transform: bounds reads it, and syncMembership later
// adds the object wherever it stands. Inside the world the broadphase box must be updated as well,
// or queries would look in the old place.
void PhysicsWorld::Impl::place(ColliderSlot& slot) {
    slot.object->setWorldTransform(transformOf(slot, slot.pose));
    if (slot.inWorld) world.updateSingleAabb(slot.object.get());
}

// Callers change live, enabled or degenerate first and then call this. It acts only on a
// difference, so an object is never added or removed twice.
void PhysicsWorld::Impl::syncMembership(ColliderSlot& slot) {
    const bool wanted = slot.live && slot.enabled && !slot.degenerate;
    if (wanted == slot.inWorld) return;
    if (wanted) {
        // Group 1 and mask -1 leave the filtering to the callbacks, which read layer and trigger
        // flag from the slot. Changing those therefore needs no re-adding.
        world.addCollisionObject(slot.object.get(), 1, -1);
        addedSinceBalance++;
    } else {
        world.removeCollisionObject(slot.object.get());
        forgetPairs(slot);
        slot.path.clear();
    }
    slot.inWorld = wanted;
}

// Drops the pairs without reporting an Exit. A collider that is disabled while touching and
// enabled again starts over with Enter.
void PhysicsWorld::Impl::forgetPairs(const ColliderSlot& slot) {
    std::erase_if(touching,
                  [&](const Pair& p) { return p.serialA == slot.serial || p.serialB == slot.serial; });
}

// Runs the hook before a query reads the world. The flag lets the hook query this same world
// without calling itself again, and it is reset on an exception too, since otherwise the hook
// would never run again.
void PhysicsWorld::Impl::refresh(LayerMask mask, Triggers triggers) const {
    if (!beforeQuery || inBeforeQuery) return;
    auto& self = const_cast<Impl&>(*this);
    self.inBeforeQuery = true;
    try {
        beforeQuery(mask, triggers);
    } catch (...) {
        self.inBeforeQuery = false;
        throw;
    }
    self.inBeforeQuery = false;
}

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Slots are declared after the Bullet world and so are destroyed before it. Objects still in the
// world have to leave first, or Bullet's destructor would visit freed ones.
PhysicsWorld::~PhysicsWorld() {
    for (ColliderSlot& slot : impl_->slots) {
        if (slot.inWorld) impl_->world.removeCollisionObject(slot.object.get());
    }
}

ColliderId PhysicsWorld::add(const ColliderShape& shape, const PhysicsPose& pose) {
    Impl& w = *impl_;
    uint32_t index;
    if (!w.freeSlots.empty()) {
        index = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        index = uint32_t(w.slots.size());
        w.slots.emplace_back();
    }
    ColliderSlot& slot = w.slots[index];
    // Raising the generation makes ids from the slot's earlier use stale; the first collider of a
    // slot gets 1.
    slot.generation++;
    slot.live = true;
    // Slots are reused but serials are not, so order of creation survives reuse.
    slot.serial = w.nextSerial++;
    slot.shape = shape;
    slot.pose = pose;
    slot.layer = layers::kDefault;
    slot.tag.clear();
    slot.trigger = false;
    slot.enabled = true;
    slot.body = 0;
    slot.path.clear();
    slot.object = std::make_unique<btCollisionObject>();
    // The index is the way back from a Bullet object to its slot, in slotOf and idOf.
    slot.object->setUserIndex(int(index));
    w.rebuild(slot);
    w.liveCount++;
    return {index, slot.generation};
}

// An unknown or stale id is ignored, unlike in the other methods that take one, which throw
// through at.
void PhysicsWorld::remove(ColliderId id) {
    if (!contains(id)) return;
    Impl& w = *impl_;
    ColliderSlot& slot = w.slots[id.slot];
    // With live cleared, syncMembership takes the object out of the world, which must happen
    // before the object is freed.
    slot.live = false;
    w.syncMembership(slot);
    w.forgetPairs(slot);
    // Freed from user to used: the object points at the shape, and a mesh shape points into the
    // mesh.
    slot.object.reset();
    slot.btShape.reset();
    slot.shape.mesh.reset();
    slot.path.clear();
    w.freeSlots.push_back(id.slot);
    w.liveCount--;
}

bool PhysicsWorld::contains(ColliderId id) const {
    const Impl& w = *impl_;
    return id && id.slot < w.slots.size() && w.slots[id.slot].generation == id.generation &&
           w.slots[id.slot].live;
}

size_t PhysicsWorld::size() const { return impl_->liveCount; }

// Touching pairs survive a change of shape unless the new one is degenerate, so the next pass can
// still report Stay or Exit for them.
void PhysicsWorld::setShape(ColliderId id, const ColliderShape& shape) {
    ColliderSlot& slot = impl_->at(id);
    slot.shape = shape;
    impl_->rebuild(slot);
}

const ColliderShape& PhysicsWorld::shape(ColliderId id) const { return impl_->at(id).shape; }

// Records the way for the next contact pass, but only for a collider that has a body and is in the
// world. A teleport also forgets the moves made before it, so nothing between the old and new
// place is swept.
void PhysicsWorld::setPose(ColliderId id, const PhysicsPose& pose, Motion motion) {
    Impl& w = *impl_;
    ColliderSlot& slot = w.at(id);
    if (motion == Motion::Teleport) {
        slot.path.clear();
    } else if (slot.body != 0 && slot.inWorld && !samePose(slot.pose, pose)) {
        // The path begins with the pose being left, so it holds either no point or at least two.
        if (slot.path.empty()) slot.path.push_back(slot.pose);
        // A full path gives up its newest point: it stays at 16, and the last leg runs straight
        // from the fifteenth point to the new pose.
        if (slot.path.size() == kMaxPathPoints) slot.path.pop_back();
        slot.path.push_back(pose);
    }
    const bool rescale = slot.pose.scale != pose.scale;
    // Set before rebuild or place, since both read the pose from the slot.
    slot.pose = pose;
    if (rescale) {
        w.rebuild(slot);
    } else {
        w.place(slot);
    }
}

const PhysicsPose& PhysicsWorld::pose(ColliderId id) const { return impl_->at(id).pose; }

void PhysicsWorld::setLayer(ColliderId id, int layer) {
    if (layer < 0 || layer >= layers::kCount) throw std::out_of_range("layer out of range");
    impl_->at(id).layer = layer;
}

int PhysicsWorld::layer(ColliderId id) const { return impl_->at(id).layer; }
void PhysicsWorld::setTag(ColliderId id, std::string_view tag) { impl_->at(id).tag = tag; }
const std::string& PhysicsWorld::tag(ColliderId id) const { return impl_->at(id).tag; }
void PhysicsWorld::setTrigger(ColliderId id, bool trigger) { impl_->at(id).trigger = trigger; }
bool PhysicsWorld::isTrigger(ColliderId id) const { return impl_->at(id).trigger; }

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
    ColliderSlot& slot = impl_->at(id);
    if (slot.enabled == enabled) return;
    slot.enabled = enabled;
    impl_->syncMembership(slot);
}

bool PhysicsWorld::isEnabled(ColliderId id) const { return impl_->at(id).enabled; }

// Body 0 means none: such a collider starts no contact test, and two of them never form a pair.
// Colliders sharing another number belong together and do not report each other.
void PhysicsWorld::setBody(ColliderId id, uint32_t body) {
    ColliderSlot& slot = impl_->at(id);
    slot.body = body;
    slot.path.clear();
}

uint32_t PhysicsWorld::body(ColliderId id) const { return impl_->at(id).body; }

// For a mesh the eight corners of its local box are moved by the pose and boxed again, so under
// rotation the result can be larger than the mesh itself. Other shapes ask Bullet, using the
// object's own transform, which is current even while the collider is disabled.
Aabb PhysicsWorld::bounds(ColliderId id) const {
    const ColliderSlot& slot = impl_->at(id);
    if (slot.shape.type == ShapeType::Mesh) {
        if (!slot.shape.mesh) return {slot.pose.position, slot.pose.position};
        const Aabb local = slot.shape.mesh->bounds();
        // Inverted infinities, so the first corner sets both ends.
        Aabb result{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p((corner & 1) ? local.max.x : local.min.x,
                              (corner & 2) ? local.max.y : local.min.y,
                              (corner & 4) ? local.max.z : local.min.z);
            const glm::vec3 world = slot.pose.position + slot.pose.rotation * (p * slot.pose.scale);
            result.min = glm::min(result.min, world);
            result.max = glm::max(result.max, world);
        }
        return result;
    }
    btVector3 lo, hi;
    slot.btShape->getAabb(slot.object->getWorldTransform(), lo, hi);
    return {toGlm(lo), toGlm(hi)};
}

// Starts at 1, because 0 stands for no body.
uint32_t PhysicsWorld::newBody() { return impl_->nextBody++; }

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= layers::kCount || b >= layers::kCount) {
        throw std::out_of_range("layer out of range");
    }
    auto& m = impl_->matrix;
    // Both rows are written to keep the matrix symmetric, since collide reads only the row of its
    // first collider. A pair already touching gets its Exit in the next pass once its layers stop
    // colliding.
    if (collide) {
        m[size_t(a)] |= layers::bit(b);
        m[size_t(b)] |= layers::bit(a);
    } else {
        m[size_t(a)] &= ~layers::bit(b);
        m[size_t(b)] &= ~layers::bit(a);
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return (impl_->matrix.at(size_t(a)) & layers::bit(b)) != 0;
}

void PhysicsWorld::setBeforeQuery(std::function<void(LayerMask, Triggers)> hook) {
    impl_->beforeQuery = std::move(hook);
}

// ---------------------------------------------------------------------------------------------
// Queries

namespace {

/// Whether a point lies strictly inside a box, sphere or capsule; never for meshes.
bool containsPoint(const ColliderSlot& slot, glm::vec3 point) {
    // Working in the object's space takes rotation and centre out of the tests; the scale is
    // already in the shape.
    const btVector3 local = slot.object->getWorldTransform().invXform(toBullet(point));
    switch (slot.shape.type) {
        case ShapeType::Box: {
            const btVector3 half = static_cast<const btBoxShape&>(*slot.btShape).getHalfExtentsWithMargin();
            return std::abs(local.x()) < half.x() && std::abs(local.y()) < half.y() &&
                   std::abs(local.z()) < half.z();
        }
        case ShapeType::Sphere: {
            const float r = static_cast<const btSphereShape&>(*slot.btShape).getRadius();
            return local.length2() < r * r;
        }
        case ShapeType::Capsule: {
            const auto& capsule = static_cast<const btCapsuleShape&>(*slot.btShape);
            const int axis = capsule.getUpAxis();
            btVector3 nearest(0, 0, 0);
            // The nearest point on the capsule's middle segment; the point is inside when it lies
            // closer to that than the radius.
            nearest[axis] = std::clamp(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            const float r = capsule.getRadius();
            return (local - nearest).length2() < r * r;
        }
        case ShapeType::Mesh:
            return false;
    }
    return false;
}

struct NearestRay : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& world;
    LayerMask mask;
    Triggers triggers;
    glm::vec3 origin;
    const ColliderSlot* hit = nullptr;
    btVector3 normal{0, 0, 0};
    int triangle = -1;

    NearestRay(const PhysicsWorld::Impl& w, LayerMask m, Triggers t, glm::vec3 o)
        : world(w), mask(m), triggers(t), origin(o) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderSlot* slot = world.slotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!slot || !(mask & layers::bit(slot->layer))) return false;
        if (slot->trigger && triggers == Triggers::Ignore) return false;
        // A ray that starts inside a box, sphere or capsule passes through that collider and can
        // hit what lies behind. For meshes the backface filter set in the constructor does the
        // similar work.
        return !containsPoint(*slot, origin);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const ColliderSlot* slot = world.slotOf(result.m_collisionObject);
        // At equal distance the older collider wins, so the answer does not depend on the order in
        // which Bullet visits them.
        const bool nearer =
            result.m_hitFraction < m_closestHitFraction ||
            (result.m_hitFraction == m_closestHitFraction && hit && slot->serial < hit->serial);
        if (!nearer) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = slot;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Without shape info there is no triangle, and raycast then uses Bullet's normal.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return m_closestHitFraction;
    }
};

/// The face normal of a mesh triangle under the collider's pose, so that
/// non-uniform scale leans it the right way.
glm::vec3 meshNormal(const ColliderSlot& slot, int triangle) {
    const CollisionMesh::Impl& mesh = slot.shape.mesh->impl();
    glm::vec3 p[3];
    for (int k = 0; k < 3; ++k) {
        const size_t v = size_t(mesh.indices[size_t(triangle) * 3 + size_t(k)]) * 3;
        const glm::vec3 local(mesh.positions[v], mesh.positions[v + 1], mesh.positions[v + 2]);
        // The position is left out because it cancels in the edge differences below. Scaling
        // vertices rather than the normal matters: a slope with normal (-1, 1, 0) stretched to
        // twice its height has (-2, 1, 0), not (-1, 2, 0).
        p[k] = slot.pose.rotation * (local * slot.pose.scale);
    }
    const glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float length = glm::length(n);
    // A triangle without area has no direction and gives a zero vector.
    return length > 0 ? n / length : glm::vec3(0);
}

struct Overlaps : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld::Impl& world;
    const btCollisionObject* self;
    LayerMask mask;
    Triggers triggers;
    std::vector<ColliderId>& out;

    Overlaps(const PhysicsWorld::Impl& w, const btCollisionObject* s, LayerMask m, Triggers t,
             std::vector<ColliderId>& o)
        : world(w), self(s), mask(m), triggers(t), out(o) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderSlot* slot = world.slotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!slot || !(mask & layers::bit(slot->layer))) return false;
        return !(slot->trigger && triggers == Triggers::Ignore);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also hands over points that are still apart; a positive distance is a gap.
        if (point.getDistance() > kTouchTolerance) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        const ColliderId id = world.idOf(other);
        // One collider can yield several contact points but is listed once.
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
        return 0;
    }
};

// Slot indices would not do for this: a refilled slot 0 can hold a younger collider than slot 1.
void sortBySerial(const PhysicsWorld::Impl& world, std::vector<ColliderId>& ids) {
    std::sort(ids.begin(), ids.end(), [&](ColliderId x, ColliderId y) {
        return world.slots[x.slot].serial < world.slots[y.slot].serial;
    });
}

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            LayerMask mask, Triggers triggers) const {
    const Impl& w = *impl_;
    w.refresh(mask, triggers);
    const float length = glm::length(direction);
    // The negated comparisons also turn away NaN. A zero or infinite direction cannot be
    // normalised.
    if (!(length > 0) || !(maxDistance > 0) || !std::isfinite(length)) return std::nullopt;
    const glm::vec3 dir = direction / length;
    // Bullet's ray wants finite ends; an endless ray reaches far past any road.
    const float reach = std::min(maxDistance, 1e6f);
    const glm::vec3 to = origin + dir * reach;
    NearestRay ray(w, mask, triggers, origin);
    w.world.rayTest(toBullet(origin), toBullet(to), ray);
    if (!ray.hit) return std::nullopt;
    RayHit hit;
    hit.collider = {uint32_t(ray.hit->object->getUserIndex()), ray.hit->generation};
    // The fraction refers to the capped reach, not to maxDistance: a fraction of 0.25 with a reach
    // of 10 is a distance of 2.5, whatever the length of the direction passed in.
    hit.distance = ray.m_closestHitFraction * reach;
    hit.point = origin + dir * hit.distance;
    glm::vec3 normal = ray.hit->shape.type == ShapeType::Mesh && ray.triangle >= 0
                           ? meshNormal(*ray.hit, ray.triangle)
                           : toGlm(ray.normal.length2() > 0 ? ray.normal.normalized() : ray.normal);
    // The normal is turned against the ray. A mirrored mesh needs this, since a negative scale
    // reverses the winding that meshNormal relies on.
    if (glm::dot(normal, dir) > 0) normal = -normal;
    hit.normal = normal;
    return hit;
}

std::vector<ColliderId> PhysicsWorld::overlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                                    Triggers triggers) const {
    std::vector<ColliderId> out;
    overlapSphere(center, radius, out, mask, triggers);
    return out;
}

void PhysicsWorld::overlapSphere(glm::vec3 center, float radius, std::vector<ColliderId>& out, LayerMask mask,
                                 Triggers triggers) const {
    // Cleared before any check, so a radius that is refused leaves an empty list and not the
    // previous result.
    out.clear();
    Impl& w = *impl_;
    w.refresh(mask, triggers);
    if (!(radius > 0) || !std::isfinite(radius)) return;
    // The probe is shared by all sphere overlaps of this world even though the method is const, so
    // they must run one at a time.
    w.probeSphere.setUnscaledRadius(radius);
    w.probeObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(center)));
    Overlaps overlaps(w, &w.probeObject, mask, triggers, out);
    w.world.contactTest(&w.probeObject, overlaps);
    sortBySerial(w, out);
}

// ---------------------------------------------------------------------------------------------
// Contacts

namespace {

/// Whether two colliders form a pair that reports trigger contacts.
bool reports(const PhysicsWorld::Impl& w, const ColliderSlot& a, const ColliderSlot& b) {
    // A pair needs two different colliders in the world, a body on at least one side, no common
    // body, a trigger on at least one side, and layers that collide. Two solid colliders therefore
    // never report each other here.
    if (&a == &b || !a.inWorld || !b.inWorld) return false;
    if (a.body == 0 && b.body == 0) return false;
    if (a.body != 0 && a.body == b.body) return false;
    return (a.trigger || b.trigger) && w.collide(a, b);
}

struct PairFinder {
    PhysicsWorld::Impl& world;
    const ColliderSlot& self;

    void add(const btCollisionObject* object) {
        const ColliderSlot* other = world.slotOf(object);
        if (!other || !reports(world, self, *other)) return;
        // The older collider comes first, so a pair found from either side gets the same key:
        // serial 7 finding 3 is stored as (3, 7), just like 3 finding 7. The duplicates are
        // removed in updateContacts.
        const ColliderSlot* first = self.serial < other->serial ? &self : other;
        const ColliderSlot* second = first == &self ? other : &self;
        world.scratchPairs.push_back({first->serial,
                                      second->serial,
                                      {uint32_t(first->object->getUserIndex()), first->generation},
                                      {uint32_t(second->object->getUserIndex()), second->generation}});
    }

    bool wanted(btBroadphaseProxy* proxy) const {
        const ColliderSlot* other =
            world.slotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && reports(world, self, *other);
    }
};

struct TouchingNow : btCollisionWorld::ContactResultCallback {
    PairFinder& finder;
    explicit TouchingNow(PairFinder& f) : finder(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return finder.wanted(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > kTouchTolerance) return 0;
        const btCollisionObject* self = finder.self.object.get();
        // Bullet may pass the two objects in either order, so the other one is whichever is not
        // self.
        finder.add(a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject());
        return 0;
    }
};

/// Collects every collider met along a sweep, not only the first.
struct TouchedOnTheWay : btCollisionWorld::ConvexResultCallback {
    PairFinder& finder;
    explicit TouchedOnTheWay(PairFinder& f) : finder(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return finder.wanted(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        finder.add(result.m_hitCollisionObject);
        return m_closestHitFraction;  // stays 1: keep looking
    }
};

}  // namespace

// Paths move along with the poses; otherwise the next pass would sweep across the whole shift.
// Disabled colliders are shifted too, and touching pairs stay, so no Enter or Exit comes from a
// shift.
void PhysicsWorld::shiftOrigin(glm::vec3 offset) {
    Impl& w = *impl_;
    for (ColliderSlot& slot : w.slots) {
        if (!slot.live) continue;
        slot.pose.position -= offset;
        for (PhysicsPose& p : slot.path) p.position -= offset;
        w.place(slot);
    }
}

void PhysicsWorld::updateContacts(std::vector<TriggerContact>& out) {
    Impl& w = *impl_;
    // Runs first because the hook may still move, add or remove colliders, and no slot reference
    // may be held across that.
    w.refresh(layers::kAll, Triggers::Hit);
    // Keeps the broadphase trees balanced as colliders come, go and move; pairs
    // land in a cache that keeps none, since contacts are found below.
    w.broadphase.calculateOverlappingPairs(&w.dispatcher);
    // Many new colliders (a road piece laid, a pool filled): rebuild the trees
    // at once rather than over many passes, once the broadphase has moved the
    // still ones into its tree of fixed colliders (two passes after they came).
    if (w.balanceIn == 0 && w.addedSinceBalance > 16 && w.addedSinceBalance * 4 > w.liveCount) {
        // With 100 live colliders the 26th new one plans a rebuild, as 26 * 4 > 100. The count
        // drops to 2 in this same pass, so the rebuild comes two passes later; colliders added
        // meanwhile count towards the next one.
        w.balanceIn = 3;
        w.addedSinceBalance = 0;
    }
    if (w.balanceIn > 0 && --w.balanceIn == 0) w.broadphase.optimize();
    out.clear();
    w.scratchPairs.clear();
    w.scratchBodies.clear();
    for (uint32_t i = 0; i < w.slots.size(); ++i) {
        // Tests start only from colliders with a body. Those without one are found as the other
        // side, so still scenery costs no test of its own.
        if (w.slots[i].inWorld && w.slots[i].body != 0) w.scratchBodies.push_back(i);
    }
    for (uint32_t index : w.scratchBodies) {
        ColliderSlot& slot = w.slots[index];
        PairFinder finder{w, slot};
        TouchingNow now(finder);
        w.world.contactTest(slot.object.get(), now);
        // Bullet sweeps only convex shapes, so a moving mesh is tested at its final pose alone.
        if (slot.btShape->isConvex()) {
            const auto* convex = static_cast<const btConvexShape*>(slot.btShape.get());
            for (size_t k = 1; k < slot.path.size(); ++k) {
                const btTransform from = w.transformOf(slot, slot.path[k - 1]);
                const btTransform to = w.transformOf(slot, slot.path[k]);
                // Skips a leg only when it neither moves nor turns; a turn on the spot is still
                // swept.
                if (from.getOrigin().distance2(to.getOrigin()) < kMinSweep * kMinSweep &&
                    from.getRotation() == to.getRotation()) {
                    continue;
                }
                TouchedOnTheWay way(finder);
                // Finds triggers crossed between two poses. One passed completely within a step
                // gives Enter in this pass and Exit in the next.
                w.world.convexSweepTest(convex, from, to, way);
            }
        }
        // Cleared after use so that the next pass does not sweep the same legs again.
        slot.path.clear();
    }
    std::sort(w.scratchPairs.begin(), w.scratchPairs.end());
    // Removes pairs met by both the contact test and the sweep, by several points, or from both
    // sides. It relies on the sort above, as do the binary searches below.
    w.scratchPairs.erase(std::unique(w.scratchPairs.begin(), w.scratchPairs.end()), w.scratchPairs.end());

    // Both lists are sorted: a merge gives exits, enters and stays in pair order.
    std::vector<Impl::Pair>& before = w.touching;
    const std::vector<Impl::Pair>& now = w.scratchPairs;
    // Exits come before everything else. With 1-2 and 1-3 before and 1-3 and 2-4 now, the output
    // is Exit 1-2, Stay 1-3, Enter 2-4.
    for (const Impl::Pair& p : before) {
        if (!std::binary_search(now.begin(), now.end(), p)) out.push_back({ContactPhase::Exit, p.a, p.b});
    }
    for (const Impl::Pair& p : now) {
        const bool stays = std::binary_search(before.begin(), before.end(), p);
        out.push_back({stays ? ContactPhase::Stay : ContactPhase::Enter, p.a, p.b});
    }
    // Has to come last, since before is the stored list itself and both loops compare against it.
    before.assign(now.begin(), now.end());
}
