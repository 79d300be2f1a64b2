// A road runner: a small runner moved by the same movement states as the
// player, steered by its road checker, directed by the placements on the road.
// It snatches certain pickups, may drop pickups behind it, and carries its own
// items; the player who runs into it knocks it flying and takes all it carries.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/rivals/pleb_manager.h"

class PlebObstacle;
class PlebRoadChecker;
class PlayerControl;
struct PlebData;
template <class T>
class Type;

/// The game value a runner's item of road-file kind `kind` counts as: points
/// are run score, coins are coins; no other kind names one.
std::optional<PickUpType> plebPickupKind(int kind);

class PlebControl : public CharacterControl {
public:
    static void describe(Type<PlebControl>& type);

    Ref<PlebRoadChecker> roadChecker;
    Ref<PlayerControl> playerCtl;
    Ref<SceneObject> npcModel;  ///< its model holder, when set on the template
    bool isStart = false;
    int plebId = 0;
    int selfSpawnId = 1;  ///< id its own items are recorded under
    std::vector<PickupData> selfSpawnDataList;
    std::vector<int> hitSpawnIdList;  ///< pickup kinds it snatches
    std::vector<PlebHitPickupVO> hitPickupList;
    Ref<SceneObject> faceEffect;  ///< shown a moment after a snatch
    float faceTime = 1;
    float curFaceTime = 0;
    bool isFaceEffect = false;
    bool isPlebInit = false;
    std::map<PickUpType, int> pickList;  ///< what it carries
    bool isCatch = false;
    bool isHitFly = false;
    float hitFlyMulZ = 1.2f, hitFlyMulY = 1.2f;  ///< flight speeds, times the player's speed
    float hitFlyGravity = -8;
    float hitFlyTime = 4;  ///< seconds of flight before it leaves
    glm::vec3 hitFlySpeed{0};
    float hitFlyTimeCurr = 0;
    bool isDropProp = false;
    SpawnType dropPropType = SpawnType::收集物;
    std::vector<int> dropPropId;
    float dropPropGapTime = 0;
    float dropPropCountTotal = 0;
    float dropPropTimeCurr = 0;
    std::string preAnimName, currAnimName;
    std::vector<std::string> runAnimList, jumpAnimList, rollAnimList, turnLeftAnimList, turnRightAnimList,
        bounceJumpAnimList, toGroundAnimList, hitPlayerAnimList;
    bool isDrawDebuff = false;  ///< the editor view draws its poison's reach
    DeathType deathType{};
    Ref<PlebObstacle> pathPoint;  ///< the placement whose path it follows

    void Init() override;
    void SetPlebRunState(int runState);
    void SetSpeed(float playerSpeedMul);
    void PlayAnim(const std::string& animName);
    void PlayAnim(const std::vector<std::string>& animName);
    void SetDropProp(const PlebData& plebData);
    void SetSelfSpawn(const PlebData& plebData);
    void SetHitSpawn(const PlebData& plebData);
    /// Sends it along `point`'s path.
    void ResetPathRun(PlebObstacle& point);
    bool CheckHitSpawn(int idVal, const std::vector<PickupData>& pickupDataListVal);
    void AddPickupData(int spawnID, const std::vector<PickupData>& pickupDatas);
    void HitPlayer();
    void HitFly();
    void InitPickList();
    void OpenFace();
    void CloseFace();
    void DropProp();
    void destroyThis();
    void HitPlayerAnim() { PlayAnim(hitPlayerAnimList); }
    /// The editor view's mark: with `isDrawDebuff` and its poison running, a red
    /// sphere of the distance within which the player wears the poison off.
    void DrawGizmos() const;

    void UpdateLate() override;
    void OnJump() override;
    void OnRoll() override;
    void OnTurnLeft(bool isTurnBack) override;
    void OnTurnRight(bool isTurnBack) override;
    void OnBounceJump() override;
    void OnGround() override;
    void OnHurt() override;
    void OnDead(DeathType type) override;
    bool IsPleb() const override { return true; }

protected:
    void onEnabled() override;
    void onUpdate() override;

private:
    void dropStep(float dt);
    void MoveHitFly(float dt);
};

/// A road runner's hit that throws the player up; it carries nothing yet.
struct PlebHitPlayerFly {};
