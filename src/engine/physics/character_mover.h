// A capsule that walks: swept moves that slide, climb slopes and take steps.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/physics_world.h"

/// Which sides of the capsule met something during the last move.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(uint8_t(a) | uint8_t(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(uint8_t(a) & uint8_t(b));
}
constexpr bool any(CollisionFlags f) { return f != CollisionFlags::None; }

/// World units and degrees. The capsule always stands upright.
struct CharacterShape {
    float radius = 0.5f;
    float height = 2;         ///< End to end, caps included.
    glm::vec3 center{0};      ///< Capsule centre from the character's position.
    float slopeLimit = 45;    ///< Steepest slope walked up, degrees.
    float stepOffset = 0.3f;  ///< Highest ledge stepped onto.
    float skinWidth = 0.08f;  ///< Gap kept to what it touches; a floor this near counts as ground.
};

/// The character collider: moved only by `move`, blocked by every enabled
/// non-trigger collider whose layer collides with its own, and passing through
/// triggers (which still report contacts with it). A move sees every collider
/// where it stands at the time, so a character may move twice a step.
/// Owns one capsule collider in `world`, which must outlive it.
class CharacterMover {
public:
    CharacterMover(PhysicsWorld& world, const CharacterShape& shape = {}, glm::vec3 position = glm::vec3(0));
    ~CharacterMover();
    CharacterMover(const CharacterMover&) = delete;
    CharacterMover& operator=(const CharacterMover&) = delete;

    /// Moves by a displacement (world units), sliding along what it meets.
    /// Grounded afterwards when it stands on something: a flat move within a
    /// skin of the floor stays grounded, a move away from the ground never is.
    /// A disabled mover does not move and returns None.
    CollisionFlags move(glm::vec3 displacement);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    /// The unit normal of the ground under it; up when not grounded.
    glm::vec3 groundNormal() const { return groundNormal_; }

    glm::vec3 position() const { return position_; }
    /// Its own record of where it stands moves by -offset (the world's collider is moved by its owner).
    void shiftOrigin(glm::vec3 offset) { position_ -= offset; }
    /// Puts it elsewhere without sweeping; the grounded flag waits for the next move.
    void teleport(glm::vec3 position);

    const CharacterShape& shape() const { return shape_; }
    void setShape(const CharacterShape& shape);
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Its capsule in the world, on the body `body()`; set its layer and tag there.
    ColliderId collider() const { return collider_; }
    uint32_t body() const { return body_; }

private:
    struct Hit;
    bool sweep(glm::vec3 from, glm::vec3 motion, Hit& hit) const;
    void recover();
    CollisionFlags slide(glm::vec3& pos, glm::vec3 motion, int iterations) const;
    CollisionFlags attempt(glm::vec3 displacement, bool step, float reach, glm::vec3& pos,
                           bool& climbedSteep) const;
    glm::vec3 floorNormal(glm::vec3 pos, glm::vec3 fallback) const;

    PhysicsWorld& world_;
    CharacterShape shape_;
    ColliderId collider_;
    uint32_t body_ = 0;
    glm::vec3 position_{0};
    glm::vec3 groundNormal_{0, 1, 0};
    CollisionFlags flags_ = CollisionFlags::None;
    bool grounded_ = false;
    bool enabled_ = true;
};
