// A collectible lying on the road or thrown onto it: coins, fruit, treasure
// chests, sea cards, phone-credit tokens. A spawner takes it from the pool,
// `Init`s it and may give it a spawn motion; the player's magnet, its group's
// absorb zone or a skill may pull it in; touching the player credits its
// contents to the game values and sends it back to the pool.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "foundation/values/game_data_manager.h"
#include "run/track/spawn/spawn_base.h"

class Collider;
class PickupSpawn;
template <class T>
class Type;
template <class E>
class Enum;

/// Run right after a pickup went back to the pool, so the list that spawned it forgets it.
using ClearTelephoneFare = std::function<void(PickupSpawn&)>;

/// Pickup contents name their game value by these names.
void describe(Enum<PickUpType>& e);

/// The spawn motion a group gives its pickups.
enum class SpawnGroupEffectType : int { 原地生成 = 0, 匀速下落 = 1, 抛物线 = 2 };
void describe(Enum<SpawnGroupEffectType>& e);

/// One content entry: an amount of a game value.
struct PickupData {
    static void describe(Type<PickupData>& type);
    PickUpType type = PickUpType::积分;
    int num = 0;
};

/// The arc of a coin dropped by a shot enemy: up and sideways, relative to
/// the player, then homing onto the player. Owned by one pickup.
struct CoinFlyEffect {
    static void describe(Type<CoinFlyEffect>& type);
    float shiftOffset = 5;                            ///< widest sideways drift, units
    float distanceOffset = -5;                        ///< forward drift over the arc (negative: ahead), units
    float minHeightOffset = 5, maxHeightOffset = 10;  ///< arc height range, units
    float time = 0.5f;                                ///< seconds of the arc

    float startSpeed = 0, gravity = 0, curTime = 0, shift = 0, startTime = 0, heightOffset = 0;
    bool showEffect = false;
    glm::vec3 startPosition{0};

    void SetCoinFlyEffect(SceneObject& tr, PickupSpawn& owner);
    void Reset() { showEffect = false; }
    void ShowCoinEffect(glm::vec3 position);
    /// One frame; false when idle.
    bool Logic(float dt);
    bool ShowEffect() const { return showEffect; }
    float MoveShift() const;
    float MoveHeight() const;
    float MoveDistance() const;
    /// `startSpeed` and `gravity` for an arc that peaks at `heightOffset` at half time.
    void GetHeightValue();

private:
    Ref<SceneObject> tr_;
    Ref<PickupSpawn> pickupSpawn_;
};

class PickupSpawn : public SpawnBase {
public:
    static void describe(Type<PickupSpawn>& type);

    /// Kinds the run treats specially (`spawnID`).
    static constexpr int kCoin = 1, kTreasure = 5, kSeaCard = 9;
    /// A skill pickup is pulled once it is less than this ahead of the player, units.
    static constexpr float kSkillPullAhead = 15;
    /// An absorbed pickup is pulled only within this of the player, units.
    static constexpr float kAbsorbRadius = 25;
    /// Pull speed before the pull starts, units a second.
    static constexpr float kRestSpeed = 10;

    Ref<SceneObject> playerTransform;  ///< pull target; empty until the pull starts
    bool HasHit = false;               ///< collected or taken
    float distance = 0;                ///< last distance to the pull target
    std::vector<PickupData> pickupDatas;
    float activeDis = 0;  ///< radius of the music-skill query
    bool isDoubleCoin = false;
    bool isAbsorb = false;  ///< pulled by its group's absorb zone
    bool isSkill = false;   ///< made by a skill
    bool isFall = false;    ///< plays the fall motion
    float absorbDis = 0;    ///< absorb distance ahead of the player
    float curTime = 0;      ///< seconds of the spawn motion; pull progress
    std::string money;      ///< phone credit, scrambled
    bool isFly = false;
    bool isShowEffect = false;  ///< the spawn motion runs
    CoinFlyEffect coinFlyEffect;
    bool isNpcDrop = false;  ///< dropped by a road runner, which cannot take it back
    float speed = kRestSpeed;
    float velocity = 0;
    float time = 0;            ///< seconds of the spawn motion
    bool startMagnet = false;  ///< latched until collection
    bool canBeMagnet = true;
    float height = 0, startSpeed = 0, gravity = 0;
    SpawnGroupEffectType effectType = SpawnGroupEffectType::原地生成;
    float shift = 0, forward = 0;  ///< start offset of the parabola, own axes

    /// Called by every spawner after taking the pickup from the pool.
    void Init(bool enabled, ClearTelephoneFare clearFare);
    /// Starts a spawn motion; the pickup stands at its final place. Type 0 starts none.
    void SetParabolaAttribute(SpawnGroupEffectType type, float startSpeed, float height, float time,
                              float shift, float forward);
    void SetFallAttribute(float startSpeed, float gravity, float height);
    void SetAbsorbDis(float dis);
    void SetClearFare(ClearTelephoneFare clearFare) { clearFare_ = std::move(clearFare); }

    /// Whether the pickup is pulled now; also starts the magnet pull.
    bool canMagnet();
    void OnContackPlayer();
    void OnContackPleb();
    /// False while pulled or already hit.
    bool OnContackTroublemaker();
    /// Back to the pool, then the removal callback.
    void DestroySelf();
    void AddDebuffData();
    /// Credits the contents.
    void AddPickupData();
    bool CheckFruit() const { return spawnID >= 2 && spawnID <= 4; }
    bool IsChangeMusic() const;

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    void spawnMotionStep(float dt);
    void fallStep(float dt);
    void pullStep(float dt);
    void showDouble(bool doubled);
    void setColliderOn(bool on);

    ClearTelephoneFare clearFare_;
    bool pulling_ = false;  ///< the pull target has been chosen
};
