// Collision queries and trigger contacts over colliders that know nothing of scene objects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_layers.h"

/// A collider of one world: slot and generation. Tests false when empty; a
/// removed collider's id is stale, and using it throws.
struct ColliderId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ColliderId&) const = default;
};

/// How a new pose is reached. A sweep passes everything on the way (contacts
/// are swept, so a runner moving 1.4 units a step cannot skip a trigger 1 unit
/// deep); a teleport jumps there.
enum class Motion : uint8_t { Sweep, Teleport };

/// Whether a query meets triggers.
enum class Triggers : uint8_t { Hit, Ignore };

struct RayHit {
    ColliderId collider;
    glm::vec3 point{0};
    glm::vec3 normal{0};  ///< Unit, facing the ray.
    float distance = 0;   ///< From the origin, world units.
};

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

/// One trigger contact of a pair; `a` was added to the world before `b`.
struct TriggerContact {
    ContactPhase phase = ContactPhase::Enter;
    ColliderId a, b;
};

/// Box, sphere, capsule and triangle-mesh colliders with layers, tags and a
/// layer pair matrix; rays, sphere overlaps and swept trigger contacts.
///
/// The owner sets each collider's world pose whenever it moves, and every query
/// sees it at once. A collider that belongs to a body (a moving thing: a free
/// body or a character) gets a nonzero body number; only pairs with a body
/// report contacts, and colliders of one body never touch each other.
/// Disabling or removing a collider forgets its contacts without an exit, and
/// enabling it again enters afresh. Deterministic: results never depend on
/// addresses, only on what was added, in which order.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// A new collider: enabled, not a trigger, layer "Default", no tag, no body.
    ColliderId add(const ColliderShape& shape, const PhysicsPose& pose = {});
    /// Forgets its contacts without an exit. Removing an empty or stale id does nothing.
    void remove(ColliderId id);
    bool contains(ColliderId id) const;
    size_t size() const;

    void setShape(ColliderId id, const ColliderShape& shape);
    const ColliderShape& shape(ColliderId id) const;
    void setPose(ColliderId id, const PhysicsPose& pose, Motion motion = Motion::Sweep);
    const PhysicsPose& pose(ColliderId id) const;
    void setLayer(ColliderId id, int layer);
    int layer(ColliderId id) const;
    void setTag(ColliderId id, std::string_view tag);
    const std::string& tag(ColliderId id) const;
    bool hasTag(ColliderId id, std::string_view tag) const { return this->tag(id) == tag; }
    void setTrigger(ColliderId id, bool trigger);
    bool isTrigger(ColliderId id) const;
    void setEnabled(ColliderId id, bool enabled);
    bool isEnabled(ColliderId id) const;
    /// 0: a static collider (it may still be moved). Otherwise the number of its body.
    void setBody(ColliderId id, uint32_t body);
    uint32_t body(ColliderId id) const;
    /// A body number not handed out before.
    uint32_t newBody();
    /// World bounds of the shape under its pose.
    Aabb bounds(ColliderId id) const;

    /// The layer pair matrix; every pair collides at first. Symmetric.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    /// Called before each query with the layers it looks at and whether it
    /// meets triggers, so an owner that moves colliders lazily can bring those
    /// up to date. May be empty.
    void setBeforeQuery(std::function<void(LayerMask, Triggers)> hook);

    /// The nearest hit within `maxDistance` on the layers of `mask`. A ray that
    /// starts inside a box, sphere or capsule passes out of it unseen; mesh
    /// triangles are met from the front only. A zero direction hits nothing.
    std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  LayerMask mask = layers::kAll, Triggers triggers = Triggers::Hit) const;
    /// Every enabled collider touching the sphere, in the order they were added.
    std::vector<ColliderId> overlapSphere(glm::vec3 center, float radius, LayerMask mask = layers::kAll,
                                          Triggers triggers = Triggers::Hit) const;
    void overlapSphere(glm::vec3 center, float radius, std::vector<ColliderId>& out,
                       LayerMask mask = layers::kAll, Triggers triggers = Triggers::Hit) const;

    /// One contact pass: compares the pairs touching now (and swept on the way
    /// since the last pass) with the last pass. Replaces `out` with the exits,
    /// then the enters and stays, each in pair order. Pairs need a trigger, a
    /// body, two enabled colliders and colliding layers.
    void updateContacts(std::vector<TriggerContact>& out);

    /// Moves every collider, and the path it was swept along since the last
    /// contact pass, by -offset: what touched still touches, and the next
    /// pass reports no enter or exit for it.
    void shiftOrigin(glm::vec3 offset);

    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
