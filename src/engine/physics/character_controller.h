// The character collider of runners: an upright capsule moved only by `move`.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"

template <class T>
class Type;

/// Moves by a displacement with collision: slides along walls, walks up
/// slopes up to `slopeLimit`, steps onto ledges up to `stepOffset`, passes
/// through triggers (which still report contacts with it). Every other
/// collider on its object or below belongs to its body. It may move several
/// times a step; each move sees every collider where it stands then, and
/// trigger contacts follow its whole path. Setting the object's position
/// puts it there without sweeping. Disabled, it does not move.
/// Sizes in world units before the object's scale; `center` from `Collider`.
class CharacterController : public Collider {
public:
    static void describe(Type<CharacterController>& type);

    float radius = 0.5f;
    float height = 2;       ///< End to end, caps included.
    float slopeLimit = 45;  ///< Degrees.
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;  ///< Gap kept to what it touches; a floor this near counts as ground.

    /// Moves the object by `displacement` (world units) and returns what it met.
    /// Nothing moves while it is disabled or its object inactive.
    CollisionFlags move(glm::vec3 displacement);
    /// Standing on something after the last move. A move along the floor
    /// within a skin of it keeps this; a move away from the ground clears it.
    bool isGrounded() const;
    CollisionFlags collisionFlags() const;
    /// What the last move covered, in units a second.
    glm::vec3 velocity() const { return velocity_; }

protected:
    ColliderShape shape() const override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    friend class Collider;
    CharacterShape scaledShape() const;
    void release();
    /// Follows the object when someone else moved it, without sweeping.
    void syncIfMoved(bool fields) override;
    void shiftOrigin(glm::vec3 offset) override;

    std::unique_ptr<CharacterMover> mover_;
    glm::mat4 written_{0};  ///< the object's pose as the last move left it
    glm::vec3 velocity_{0};
};
