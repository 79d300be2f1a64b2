// Bullet-side state of the physics world. Only physics sources include this.
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics_world.h"

inline btVector3 toBullet(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 toGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline btQuaternion toBullet(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

struct CollisionMesh::Impl {
    std::vector<float> positions;  // x y z per vertex
    std::vector<int> indices;      // three per triangle
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;  // empty for a mesh without triangles
    Aabb bounds;
};

/// One collider of the world.
struct ColliderSlot {
    uint32_t generation = 0;
    bool live = false;
    uint64_t serial = 0;  // order of creation; pairs and results are sorted by it
    ColliderShape shape;
    PhysicsPose pose;
    int layer = layers::kDefault;
    std::string tag;
    bool trigger = false;
    bool enabled = true;
    uint32_t body = 0;
    bool degenerate = true;  // no volume under this pose: touches nothing
    bool inWorld = false;
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object;
    /// Poses passed since the last contact pass, oldest first; empty when the
    /// collider has not moved or was teleported.
    std::vector<PhysicsPose> path;
};

/// Pools of 256 contacts and pair tests rather than Bullet's 4,096 (3.5 MB a
/// world); queries hold a few at a time, and a pool that runs out takes from the heap.
inline btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::vector<ColliderSlot> slots;
    std::vector<uint32_t> freeSlots;
    uint64_t nextSerial = 1;
    uint32_t nextBody = 1;
    size_t liveCount = 0;
    size_t addedSinceBalance = 0;  // colliders put in the broadphase since its trees were rebuilt
    int balanceIn = 0;             // contact passes until the next rebuild; 0 for none planned
    std::array<LayerMask, layers::kCount> matrix;
    std::function<void(LayerMask, Triggers)> beforeQuery;
    bool inBeforeQuery = false;

    struct Pair {
        uint64_t serialA, serialB;
        ColliderId a, b;
        bool operator<(const Pair& o) const {
            return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB;
        }
        bool operator==(const Pair& o) const { return serialA == o.serialA && serialB == o.serialB; }
    };
    std::vector<Pair> touching;  // pairs of the last contact pass, sorted
    std::vector<Pair> scratchPairs;
    std::vector<uint32_t> scratchBodies;

    // Reused by sphere overlaps, so a query allocates nothing.
    btSphereShape probeSphere{1};
    btCollisionObject probeObject;

    Impl();
    ColliderSlot& at(ColliderId id);
    const ColliderSlot& at(ColliderId id) const;
    ColliderId idOf(const btCollisionObject* object) const;
    const ColliderSlot* slotOf(const btCollisionObject* object) const;
    void rebuild(ColliderSlot& slot);
    void place(ColliderSlot& slot);
    btTransform transformOf(const ColliderSlot& slot, const PhysicsPose& pose) const;
    void syncMembership(ColliderSlot& slot);
    void forgetPairs(const ColliderSlot& slot);
    void refresh(LayerMask mask, Triggers triggers) const;
    bool collide(const ColliderSlot& a, const ColliderSlot& b) const {
        return (matrix[size_t(a.layer)] & layers::bit(b.layer)) != 0;
    }
};
