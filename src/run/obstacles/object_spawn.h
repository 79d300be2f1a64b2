// Spawn points: a component inside a road-piece template that stands for a
// group of objects of one template kind. It keeps where each object sits
// relative to it (a placement) and, on request, takes the objects from the
// run's pool, places them one a frame and later hands them back one a frame.
// `ObjectSpawn` places still objects; `MoveObjectSpawn` places moving
// obstacles and sets up their motors. Two editing operations turn the spawn
// point's children into placements and back.
//
// The objects belong to the pool: only those still standing under this spawn
// point are handed back, and a hand-back first stops a placing still under way.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/track/spawn/spawn_type.h"

template <class T>
class Type;

class SpawnPoint : public Component {
public:
    static void describe(Type<SpawnPoint>& type);

    SpawnType type{};
    /// Taken by the last `CreateObject`, by placement; an entry stays empty when the pool gave nothing.
    std::vector<Ref<SceneObject>> objects;

    /// Takes one object a frame from the pool into the placements.
    void CreateObject();
    /// Hands the placed objects still here back to the pool, one a frame.
    void DestroySpawn();
    /// Editing: the children become the placements and are removed.
    void GetObjectTransform();
    /// Editing: one fresh child per placement, when there is no child.
    void CreateObjectInEdit();

protected:
    virtual size_t placementCount() const = 0;
    /// Sets the local transform of placement `i` (and a mover's motor).
    virtual void applyPlacement(size_t i, SceneObject& object) const = 0;
    virtual void takePlacements(const std::vector<SceneObject*>& children) = 0;
    virtual bool activatesInEdit() const = 0;

private:
    Routine placeObjects();
    Routine handBack(std::vector<Ref<SceneObject>> placed);
};

class ObjectSpawn : public SpawnPoint {
public:
    static void describe(Type<ObjectSpawn>& type);

    std::vector<glm::vec3> objPosition;
    std::vector<glm::quat> objRotation;
    std::vector<glm::vec3> objScale;  ///< empty: every object at scale 1

protected:
    size_t placementCount() const override { return objPosition.size(); }
    void applyPlacement(size_t i, SceneObject& object) const override;
    void takePlacements(const std::vector<SceneObject*>& children) override;
    bool activatesInEdit() const override { return true; }
};

class MoveObjectSpawn : public SpawnPoint {
public:
    static void describe(Type<MoveObjectSpawn>& type);

    std::vector<ObstacleMotorAttribute> objAttribute;

    /// The motor settings of `from` into `to` (the transform aside).
    static void copyMotor(const ObstacleMotorAttribute& from, ObstacleMotorCS& to);
    static void copyMotor(const ObstacleMotorCS& from, ObstacleMotorAttribute& to);

protected:
    size_t placementCount() const override { return objAttribute.size(); }
    void applyPlacement(size_t i, SceneObject& object) const override;
    void takePlacements(const std::vector<SceneObject*>& children) override;
    bool activatesInEdit() const override { return false; }
};
