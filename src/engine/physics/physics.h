// The physics of a world: scene colliders in one PhysicsWorld, queries for
// game code, and the contacts phase that moves free bodies and calls trigger hooks.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"

class CharacterController;
class Collider;
class CollisionMesh;
class FreeBody;
class SceneObject;
class World;
struct MeshData;

/// What a ray met. `collider` is good until something is destroyed: use it at once.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};  ///< Unit, facing the ray.
    float distance = 0;   ///< From the origin, world units.
    SceneObject& object() const;
};

/// One per world, made on first use and gone with its world. Every query first
/// brings the colliders it looks at up to where their objects stand now, so
/// it sees whatever moved earlier in the step; a collider made this step also
/// shows its fields and layer at once, while later changes of shape fields,
/// trigger flag or layer count from the next contacts phase. In the contacts
/// phase free bodies move, then every trigger contact calls the trigger hooks
/// of both objects (and of the body's object when a collider sits below it).
/// At time scale 0 no physics time passes: bodies stand and no contacts come.
class Physics {
public:
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// The nearest hit on the layers of `mask` (see `PhysicsWorld::raycast`).
    static std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance = INFINITY, LayerMask mask = layers::kAll,
                                             Triggers triggers = Triggers::Hit);
    /// Colliders touching the sphere, in the order they were enabled.
    static std::vector<Collider*> overlapSphere(glm::vec3 center, float radius, LayerMask mask = layers::kAll,
                                                Triggers triggers = Triggers::Hit);
    /// The layer pair matrix, by layer names; every pair collides at first.
    static void setLayersCollide(std::string_view a, std::string_view b, bool collide);

    /// Units a second squared; what free bodies fall with.
    glm::vec3 gravity{0, -9.81f, 0};

    PhysicsWorld& world() { return world_; }
    /// The component behind a collider of this world, or null.
    Collider* colliderOf(ColliderId id) const;

private:
    friend class World;
    /// Makes a world's physics, run in its contacts phase: `World::service<Physics>()`.
    static std::shared_ptr<Physics> attach(World& world);
    friend class CharacterController;
    friend class Collider;
    friend class FreeBody;
    friend class MeshCollider;
    explicit Physics(World& world);

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(FreeBody& body);
    void remove(FreeBody& body);
    /// Colliders at or below `root` find their body again.
    void rebind(SceneObject& root);
    /// Files a collider again after its body changed.
    void rebound(Collider& collider);
    /// Brings every collider on the layers of `mask` to its object's pose, and
    /// with `fields` to its shape fields and trigger flag (once a step).
    void sync(LayerMask mask, Triggers triggers, bool fields);
    /// Brings the colliders of one body to its objects' poses.
    void syncBody(uint32_t body);
    void contactsPhase();
    /// Moves every collider with the world's origin, keeping contacts and sweeps.
    void shiftOrigin(glm::vec3 offset);
    std::shared_ptr<const CollisionMesh> collisionMesh(const std::shared_ptr<const MeshData>& mesh);

    World& owner_;
    PhysicsWorld world_;
    /// Enabled colliders by [trigger][layer], as they were filed: a query that
    /// ignores triggers brings only solid ones up to date.
    std::vector<Collider*> filed_[2][layers::kCount];
    std::vector<Collider*> bodied_;  // colliders of a body, other than character capsules
    std::vector<Collider*> bySlot_;  // indexed by ColliderId::slot
    std::vector<Collider*> fresh_;   // enabled since the last full sync
    std::vector<FreeBody*> bodies_;
    std::vector<TriggerContact> contacts_;
    struct CachedMesh {
        std::weak_ptr<const MeshData> source;
        std::weak_ptr<const CollisionMesh> built;
    };
    std::vector<CachedMesh> meshes_;
    bool syncing_ = false;
};
