// Base of the scene's colliders: a shape on a scene object, moving with it.
#pragma once

#include <glm/glm.hpp>

#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

class CharacterController;
class FreeBody;
class Physics;

/// A collider takes its object's world pose and layer (`hasTag` asks the
/// object's tag). It belongs to the
/// body (character controller or free body) on its object or nearest above
/// it; only pairs with a body report trigger contacts, and the colliders of
/// one body never touch each other. Disabled or on an inactive object it
/// touches nothing; enabled again, its contacts enter afresh.
class Collider : public Component {
public:
    /// A trigger reports contacts and stops nothing.
    bool isTrigger = false;
    /// Offset of the shape in the object's own space (scaled with it).
    glm::vec3 center{0};

    /// World bounds where the object stands now; empty (all zero) while disabled.
    Aabb bounds() const;
    /// Its collider in its world's `service<Physics>().world()`; empty while it is not in the
    /// world (a character controller keeps its own, switched off, while disabled).
    ColliderId physicsId() const { return id_; }

protected:
    Collider() = default;
    ~Collider() override;
    /// The shape in the object's own units.
    virtual ColliderShape shape() const = 0;
    /// Brings the world's collider to the object's pose and the fields' shape.
    void sync(Motion motion);

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    friend class CharacterController;
    friend class Physics;
    void attach();
    void detach();
    /// Follows its object; `fields` also looks for changed shape fields and trigger flag.
    virtual void syncIfMoved(bool fields);
    /// The world's origin moved: what it last took from its object moves with it.
    virtual void shiftOrigin(glm::vec3 offset);
    void findBody();
    /// How the collider got where it is: its body moved it, or someone else did.
    Motion motionNow() const;

    Physics* physics_ = nullptr;  // set while attached; the physics outlives every collider
    ColliderId id_;
    int filedLayer_ = -1;
    glm::mat4 synced_{0};
    /// The object's transform version when its matrix last matched `synced_`; 0 when not known.
    uint32_t stillAt_ = 0;
    ColliderShape syncedShape_;
    bool syncedTrigger_ = false;
    bool filedTrigger_ = false;
    uint32_t body_ = 0;
    Ref<CharacterController> character_;
    Ref<FreeBody> freeBody_;
};
