/*
 * Moves a pooled pickup, decides who takes it and pays the player. In each frame one motion at
 * most is in charge: the spawn motion, then the coin arc, a plain fall, and last the pull. A
 * player's contact and a finished pull or arc end in `OnContackPlayer`, which pays; road runners
 * and troublemakers end in `OnContackPleb`, which does not. Both give the object back through
 * `DestroySelf`, so enabling and `Init` must clear what its last use left behind.
 */
#include "run/obstacles/pickups/pickup_spawn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "foundation/values/dynamic_data.h"
#include "run/obstacles/obstacle_run_link.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
/// Where the pickup particle sits on the player, local units.
constexpr glm::vec3 kParticleOffset{0, 1.708982f, -0.3f};
/// The pull aims this far above the target's feet, and collects within this.
constexpr float kPullLift = 1, kCollectRadius = 1;
/// Share of the frame time a pull advances by: absorbed, else magnet or skill.
constexpr float kAbsorbPullRate = 0.5f, kMagnetPullRate = 0.05f;
/// Task type of collected coins (收集金币).
constexpr int kCoinTask = 4;
constexpr int kKindWithUnpaidFirstEntry[] = {2, 3, 4, 7};
/// A coin this far behind the runner can no longer be touched: it goes back to the pool rather
/// than sweep past the camera, which follows a few units behind and at about a coin arc's height.
constexpr float kCoinLeftBehind = 2;
}  // namespace

void describe(Enum<PickUpType>& e) {
    e.value("积分", PickUpType::积分)
        .value("金币", PickUpType::金币)
        .value("钻石", PickUpType::钻石)
        .value("碎片", PickUpType::碎片)
        .value("卡片", PickUpType::卡片)
        .value("宝箱", PickUpType::宝箱)
        .value("抽奖券", PickUpType::抽奖券);
}

void describe(Enum<SpawnGroupEffectType>& e) { e.sequence({"原地生成", "匀速下落", "抛物线"}); }

void PickupData::describe(Type<PickupData>& type) {
    type.field("type", &PickupData::type);
    type.field("num", &PickupData::num);
}
RIPPLE_TYPE(PickupData);

void CoinFlyEffect::describe(Type<CoinFlyEffect>& type) {
    type.field("shiftOffset", &CoinFlyEffect::shiftOffset);
    type.field("distanceOffset", &CoinFlyEffect::distanceOffset);
    type.field("minHeightOffset", &CoinFlyEffect::minHeightOffset);
    type.field("maxHeightOffset", &CoinFlyEffect::maxHeightOffset);
    type.field("time", &CoinFlyEffect::time);
}
RIPPLE_TYPE(CoinFlyEffect);

void PickupSpawn::describe(Type<PickupSpawn>& type) {
    type.base<SpawnBase>();
    type.field("pickupDatas", &PickupSpawn::pickupDatas);
    type.field("activeDis", &PickupSpawn::activeDis);
    type.field("coinFlyEffect", &PickupSpawn::coinFlyEffect);
    type.method("DestroySelf", &PickupSpawn::DestroySelf);
}
RIPPLE_TYPE(PickupSpawn);

// ---------------------------------------------------------------- coin arc

void CoinFlyEffect::SetCoinFlyEffect(SceneObject& tr, PickupSpawn& owner) {
    tr_ = tr;
    pickupSpawn_ = owner;
}

void CoinFlyEffect::GetHeightValue() {
    startSpeed = 4 * heightOffset / time;
    gravity = -2 * startSpeed / time;
}

void CoinFlyEffect::ShowCoinEffect(glm::vec3 position) {
    startPosition = position;
    curTime = startTime = 0;
    showEffect = true;
    // Each coin draws its own side shift and height, so coins released together fan out.
    shift = Random::range(-shiftOffset, shiftOffset);
    heightOffset = Random::range(minHeightOffset, maxHeightOffset);
    GetHeightValue();
}

float CoinFlyEffect::MoveShift() const { return shift * curTime / time; }
float CoinFlyEffect::MoveHeight() const { return startSpeed * curTime + gravity * curTime * curTime / 2; }
float CoinFlyEffect::MoveDistance() const { return distanceOffset * curTime / time; }

// True means the arc owns the coin this frame, and `onUpdate` does nothing more. That includes
// frames without a player, when the coin just waits.
bool CoinFlyEffect::Logic(float dt) {
    if (!showEffect) return false;
    SceneObject* player = obstacle_run::player();
    SceneObject* coin = tr_.get();
    if (!player || !coin) return true;
    if (curTime < time) {
        curTime += dt;
        // Placed from the fixed start and not from the last position, along the player's present
        // axes. The distance is subtracted, so a positive `distanceOffset` carries the coin
        // against the player's forward direction.
        coin->setPosition(startPosition + player->right() * MoveShift() + player->up() * MoveHeight() -
                          player->forward() * MoveDistance());
        return true;
    }
    startTime += dt;
    const glm::vec3 target = player->position() + player->up();
    // `startTime` serves as the share of the remaining way and grows with each frame: after half a
    // second the coin covers half of what is left per frame, so it catches a moving player.
    coin->setPosition(math::lerp(coin->position(), target, startTime));
    if (math::distance(coin->position(), target) < kCollectRadius) {
        if (PickupSpawn* owner = pickupSpawn_.get()) owner->OnContackPlayer();
    }
    return true;
}

// ---------------------------------------------------------------- life

void PickupSpawn::onCreated() {
    isDoubleCoin = false;
    coinFlyEffect.SetCoinFlyEffect(object(), *this);
}

void PickupSpawn::onEnabled() {
    isDoubleCoin = obstacle_run::playerDoubleCoin();
    canBeMagnet = true;
    startMagnet = isFly = HasHit = isFall = false;
    pulling_ = false;
    speed = kRestSpeed;
    velocity = curTime = 0;
    if (spawnID == kCoin) showDouble(isDoubleCoin);
}

// `isNpcDrop` is cleared here and not on enabling, so a mark set just before the pickup is enabled
// survives.
void PickupSpawn::onDisabled() { startMagnet = isNpcDrop = false; }

void PickupSpawn::showDouble(bool doubled) {
    if (SceneObject* d = object().findChild("Double")) d->setActive(doubled);
    if (SceneObject* n = object().findChild("Normal")) n->setActive(!doubled);
}

void PickupSpawn::setColliderOn(bool on) {
    if (Collider* collider = getComponent<Collider>()) collider->setEnabled(on);
}

// Has to run before `SetParabolaAttribute` and `SetAbsorbDis`, since it clears the flags they set.
void PickupSpawn::Init(bool enable, ClearTelephoneFare clearFare) {
    setColliderOn(enable);
    setEnabled(enable);
    clearFare_ = std::move(clearFare);
    isDoubleCoin = obstacle_run::playerDoubleCoin();
    coinFlyEffect.Reset();
    if (spawnID == kCoin) showDouble(isDoubleCoin);
    isShowEffect = false;
    // A pooled pickup forgets who made it last: spawners that want these set them after `Init`.
    isSkill = isAbsorb = false;
}

void PickupSpawn::SetParabolaAttribute(SpawnGroupEffectType type, float speed0, float h, float t, float s,
                                       float f) {
    effectType = type;
    startSpeed = speed0;
    height = h;
    time = t;
    shift = s;
    forward = f;
    curTime = 0;
    isShowEffect = false;
    // Without a motion, or with no time for it, the pickup stays where it is. This also keeps
    // `time` from being a zero divisor here and in `spawnMotionStep`.
    if (type == SpawnGroupEffectType::原地生成 || time <= 0) return;
    SceneObject& self = object();
    if (type == SpawnGroupEffectType::匀速下落) {
        self.setPosition(self.position() + self.up() * height);
    } else {
        // The present position is where the motion ends: the pickup is first moved out by the full
        // offset and then travels back.
        self.setPosition(self.position() + self.up() * height + self.forward() * forward +
                         self.right() * shift);
        // Solves speed × time + gravity × time² / 2 = -height for gravity. With height 2, speed 3
        // and time 1 it is (-2 - 3) × 2 = -10, and the path changes height by 3 - 5 = -2.
        gravity = (-height - startSpeed * time) * 2 / (time * time);
    }
    isShowEffect = true;
}

void PickupSpawn::SetFallAttribute(float speed0, float g, float h) {
    startSpeed = speed0;
    gravity = g;
    height = h;
    // From here on `height` is the distance still to fall, which `fallStep` counts down.
    isFall = true;
}

void PickupSpawn::SetAbsorbDis(float dis) {
    isAbsorb = true;
    absorbDis = dis;
}

// ---------------------------------------------------------------- per frame

void PickupSpawn::onUpdate() {
    const float dt = Time::delta();
    // While the spawn motion runs, no road runner, magnet or arc is looked at.
    if (isShowEffect) {
        spawnMotionStep(dt);
        return;
    }
    if (coinFlyEffect.Logic(dt)) return;
    // Pickups dropped by an NPC are not offered to road runners.
    if (!isNpcDrop && obstacle_run::roadRunnerTakes(object().position(), spawnID, pickupDatas)) {
        OnContackPleb();
        return;
    }
    // Doubling can start during a pickup's life but does not end with the player's power-up; it is
    // decided afresh at the next enable or `Init`.
    if (!isDoubleCoin && obstacle_run::playerDoubleCoin()) {
        isDoubleCoin = true;
        if (spawnID == kCoin) showDouble(true);
    }
    if (isFall) {
        fallStep(dt);
        return;
    }
    if (canMagnet()) {
        pullStep(dt);
        return;
    }
    // A pull switches the collider off. If it lapses before the pickup arrives, contacts must work
    // again.
    if (Collider* collider = getComponent<Collider>(); collider && !collider->enabled())
        collider->setEnabled(true);
    // Reached only by coins that are neither falling nor pulled. One 3 units behind the player
    // gives -3, which is below -2, and goes back unpaid.
    if (spawnID == kCoin && !HasHit) {
        const SceneObject* player = obstacle_run::player();
        if (player &&
            glm::dot(object().position() - player->position(), player->forward()) < -kCoinLeftBehind)
            DestroySelf();
    }
}

void PickupSpawn::spawnMotionStep(float dt) {
    // Cut to the time left, so a long frame cannot overshoot: with 0.01 s to go, a 0.02 s frame
    // moves by 0.01 s.
    const float a = std::min(dt, time - curTime);
    SceneObject& self = object();
    if (effectType == SpawnGroupEffectType::匀速下落) {
        self.setPosition(self.position() - self.up() * (height * a / time));
    } else {
        self.setPosition(self.position() - (self.right() * shift + self.forward() * forward) * (a / time));
        // Adding the half-gravity term before updating the speed makes the steps sum to the exact
        // path at any frame rate.
        self.setPosition(self.position() + self.up() * (a * startSpeed + a * a * gravity / 2));
        startSpeed += a * gravity;
    }
    curTime += dt;
    if (curTime >= time) {
        curTime = 0;
        isShowEffect = false;
    }
}

void PickupSpawn::fallStep(float dt) {
    // Here positive gravity points down, unlike in the parabola, because the distance is
    // subtracted from y. The limit stops the pickup exactly at the end of its fall.
    const float d = std::min(startSpeed * dt + gravity * dt * dt / 2, height);
    height -= d;
    startSpeed += gravity * dt;
    object().setPosition(object().position() - glm::vec3(0, d, 0));
    if (height <= 0) isFall = false;
}

// The kinds of pull are tried in order, and an absorbed pickup never reaches the skill or magnet
// tests. `ahead` is negative behind the player, so those pickups pass its limit too; only the
// absorb case also bounds the full distance.
bool PickupSpawn::canMagnet() {
    SceneObject* player = obstacle_run::player();
    if (!player) return false;
    const glm::vec3 offset = object().position() - player->position();
    const float ahead = glm::dot(offset, player->forward());
    if (isAbsorb) return ahead < absorbDis && glm::length(offset) < kAbsorbRadius;
    if (isSkill) return ahead < kSkillPullAhead;
    if (startMagnet) return true;
    const std::optional<float> magnet = obstacle_run::playerMagnet();
    // Once caught, a pickup stays caught even if the magnet runs out or the distance grows. Absorb
    // and skill pulls are tested again on each call.
    startMagnet = magnet && glm::length(offset) < *magnet;
    return startMagnet;
}

void PickupSpawn::pullStep(float dt) {
    // The target is chosen on the first step of a pull and again only if it disappears, so a pull
    // does not switch between pet and player midway.
    if (!pulling_ || !playerTransform) {
        pulling_ = true;
        playerTransform = obstacle_run::pullTarget();
    }
    SceneObject* target = playerTransform.get();
    if (!target) return;
    setColliderOn(false);
    // Without an answer from the run core the last speed stays in use, at first `kRestSpeed`.
    if (std::optional<float> runSpeed = obstacle_run::playerSpeed()) speed = *runSpeed;
    // The share of the way covered per frame is `curTime` × `speed`. At speed 20 it reaches 1
    // after 1 s of magnet pull (0.05 × 20), but after 0.1 s when absorbed.
    curTime += dt * (isAbsorb ? kAbsorbPullRate : kMagnetPullRate);
    const glm::vec3 aim = target->position() + glm::vec3(0, kPullLift, 0);
    object().setPosition(math::lerp(object().position(), aim, curTime * speed));
    distance = math::distance(object().position(), aim);
    if (distance < kCollectRadius) OnContackPlayer();
}

// ---------------------------------------------------------------- contacts

void PickupSpawn::onTriggerEnter(Collider& other) {
    SceneObject& them = other.object();
    // Handled before everything else: such an object calls the rescue and is neither collected nor
    // removed here.
    if (hasTag("RescueTrigger")) {
        if (them.hasTag("Player")) obstacle_run::rescue();
        return;
    }
    // A pulled pickup is collected by the pull alone.
    if (canMagnet() || coinFlyEffect.ShowEffect() || obstacle_run::playerTurnedAround()) return;
    // An object named "Cat" does not collect, even with the player's tag.
    if (them.hasTag("Player") && !HasHit && them.name() != "Cat") {
        playerTransform = them;
        OnContackPlayer();
    } else if (them.hasTag("Troublemaker") || (them.hasTag("Skill_Coin") && spawnID == kCoin && !isSkill)) {
        OnContackTroublemaker();
    }
}

void PickupSpawn::OnContackPlayer() {
    if (HasHit) return;
    setColliderOn(false);
    startMagnet = canBeMagnet = false;
    // Set before paying, so a second contact in the same frame returns at the top.
    HasHit = true;
    if (!track_run::isQualityLow()) obstacle_run::playCoinSound();
    AddDebuffData();
    AddPickupData();
    // Comes last, because the payment still needs this pickup's kind and entries, and from here
    // the object belongs to the pool.
    DestroySelf();
}

void PickupSpawn::OnContackPleb() {
    setColliderOn(false);
    startMagnet = canBeMagnet = false;
    HasHit = true;
    DestroySelf();
}

// Refuses a pickup that is being pulled or already taken, so the player's claim wins. True tells
// the caller that it was removed.
bool PickupSpawn::OnContackTroublemaker() {
    if (startMagnet || pulling_ || HasHit) return false;
    OnContackPleb();
    return true;
}

void PickupSpawn::DestroySelf() {
    playerTransform.reset();
    pulling_ = false;
    // Disabling also runs `onDisabled`, which clears the magnet and NPC marks before the object is
    // pooled.
    setEnabled(false);
    SpawnManager::PutbackSpawnObject(&object());
    if (clearFare_) {
        // The callback may replace itself; call a copy.
        ClearTelephoneFare call = clearFare_;
        call(*this);
    }
}

void PickupSpawn::AddDebuffData() { obstacle_run::debuffProp(spawnID); }

void PickupSpawn::AddPickupData() {
    const bool low = track_run::isQualityLow();
    if (!low) obstacle_run::playCoinSound();
    SceneObject* player = obstacle_run::player();
    if (!low && player) {
        AssetManager* assets = AssetManager::instance();
        if (SceneObject* particle = assets ? assets->getPickupParticle() : nullptr) {
            particle->setParent(player, false);
            particle->setLocalPosition(kParticleOffset);
            particle->setActive(true);
        }
    }
    if (spawnID == kTreasure) obstacle_run::showTreasureLabel();
    if (spawnID == kSeaCard) obstacle_run::showSeaCardView();
    size_t first = 0;
    // These templates open with an entry that is shown, not paid.
    const bool unpaidFirst =
        std::find(std::begin(kKindWithUnpaidFirstEntry), std::end(kKindWithUnpaidFirstEntry), spawnID) !=
        std::end(kKindWithUnpaidFirstEntry);
    // With two entries, one of these kinds pays just the second while the panel manager is up, and
    // both without it.
    if (unpaidFirst && obstacle_run::panelManagerExists()) first = 1;
    for (size_t i = first; i < pickupDatas.size(); ++i) {
        const PickupData& entry = pickupDatas[i];
        // Only 金币 entries double: an entry of 1 pays 2 while the other types pay their plain
        // number.
        const int amount = entry.type == PickUpType::金币 && isDoubleCoin ? entry.num * 2 : entry.num;
        GameDataManager::addVal(entry.type, amount);
        // 积分 entries count twice over, in the stored value and in the score of this run.
        if (entry.type == PickUpType::积分)
            DynamicData::setRunScore(DynamicData::RunScore() + float(entry.num));
    }
    obstacle_run::pickupGoal(spawnID);
    // Reported once per coin pickup, whatever amount its entries paid.
    if (spawnID == kCoin) obstacle_run::taskProgress(kCoinTask);
}

// False without a player or when the music skill is off; otherwise the pickup must be closer than
// `activeDis`.
bool PickupSpawn::IsChangeMusic() const {
    SceneObject* player = obstacle_run::player();
    return player && obstacle_run::playerMusic() &&
           math::distance(object().position(), player->position()) < activeDis;
}
