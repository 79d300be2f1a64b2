// A group of collectibles placed by a road segment: coin lines and arcs. Each
// local point gets one pickup from the pool when the group is shown, with the
// group's spawn motion and absorb zone; at most one point may hold a treasure
// box, a prop or a sea card instead. Shown by its obstacle group by distance,
// by its own trigger, or by an obstacle that releases it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/spawn/spawn_type.h"

class AbsorbCoins;
class Collider;
template <class T>
class Type;
template <class E>
class Enum;

enum class SpawnGroupType : int { 曲线 = 0, 手动 = 1 };
void describe(Enum<SpawnGroupType>& e);
/// When a group is shown: at the object group's show distance, at its own, or by its trigger.
enum class SpawnGroupTriggerType : int { 默认距离激活 = 0, 自定义距离激活 = 1, 触发器激活 = 2 };
void describe(Enum<SpawnGroupTriggerType>& e);
/// One pickup a frame, or one every `interval` seconds.
enum class SpawnGroupShowType : int { 同时出现 = 0, 顺序出现 = 1 };
void describe(Enum<SpawnGroupShowType>& e);

class PickupSpawnGroup : public Component {
public:
    static void describe(Type<PickupSpawnGroup>& type);

    /// Yaw step between successive pickups, degrees.
    static constexpr float kRotationPerCoin = -15;
    /// Collectible kind of fruit groups; every other kind lays coins.
    static constexpr int kFruitKind = 3;
    /// Prop templates of the drop slot start here (prop id + this).
    static constexpr int kDropPropBase = 10;

    SpawnGroupType spawnGroupType = SpawnGroupType::曲线;
    SpawnGroupTriggerType spawnGroupTriggerType = SpawnGroupTriggerType::默认距离激活;
    SpawnGroupShowType spawnGroupShowType = SpawnGroupShowType::同时出现;
    SpawnGroupEffectType spawnGroupEffectType = SpawnGroupEffectType::原地生成;
    float distance = 0;  ///< show distance of trigger type 1, units
    float interval = 0;  ///< seconds between spawns of show type 1
    float startSpeed = 0, height = 0, time = 0, shift = 0, forward = 0;  ///< spawn motion of each pickup
    int containerId = 0;
    std::vector<glm::vec3> position;  ///< the points, local to the group
    SpawnType spawnType = SpawnType::收集物;
    int spawnID = 1;                          ///< pickup kind
    std::vector<Ref<SceneObject>> pickupArr;  ///< the object of each point; empty slots until spawned
    float fruitRate = 0;
    bool isAllFruit = false;
    int minFruitIndex = 0, maxFruitIndex = 0;
    bool isTriggerCreate = false;  ///< shown only by an obstacle's release
    std::vector<glm::vec3> splinePointsPos;
    bool isSpawned = false;
    bool isInvitation = false, isTelephoneFare = false;
    std::string money;
    float rotationPerCoin = kRotationPerCoin;
    int boxPosId = -1;  ///< the drop slot; -1 none
    bool isDropBox = false;
    int dropPropId = -1;
    bool isDropCard = false;  ///< the drop turned into a sea card

    /// (Re)creates the slots and starts laying the pickups.
    void ShowPickup();
    /// Returns slot `id`'s pickup while it is still in the group, stops the laying, empties the slot.
    void HidePickup(int id);
    /// The first point in world space, or the group's own position without points.
    glm::vec3 StartPickupPosition() const;
    /// Whether a drop slot may hold a box or prop now.
    bool CanGeneratePropAndBox() const;
    /// Authoring: the children's places become the points, by the way they were made.
    void Serialize();
    /// Points made along a spline: its coin maker lays the coins first.
    void SplineSerialize();
    /// Points placed by hand.
    void ManualSerialize();
    void Deserialize();
    /// Editing: a parabola's flight from where its first pickup starts, in 50 red steps.
    void DrawGizmosSelected() const;

protected:
    void onCreated() override;
    void onTriggerEnter(Collider& other) override;

private:
    Routine InitPickUp();
    void decideDropSlot();
    SceneObject* dropSlotObject();
    void finishSpawn(SceneObject& obj, int index);
    void captureChildren();
};
