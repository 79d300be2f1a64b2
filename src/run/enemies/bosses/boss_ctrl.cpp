/*
 * Runs the vehicle boss as a state machine stepped once a frame, together with the bomb and the
 * floating coin of its road. The boss waits until the player is near, throws by a shrinking
 * cooldown, changes shape, and then hands the fight to the robot while it goes on keeping its
 * lead. Phase 1 and the transformation are timed by one clock, `upTime`, which is not reset
 * between them. `Die()` merely sets the state; the next running update ends the road and starts
 * the routine that destroys the boss and returns its coins. The bomb and the floating coin need
 * nothing from the boss and act on their own updates and triggers.
 */
#include "run/enemies/bosses/boss_ctrl.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_id.h"
#include "meta/music_manager.h"
#include "run/core/camera/camera_param.h"
#include "run/core/game/game_control.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/enemies/bosses/boss_manager.h"
#include "run/enemies/bosses/robot_boss_ctrl.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/front/kq_ui_interface.h"

void describe(Enum<BossCtrlState>& e) {
    e.sequence({"InActive", "Active", "Transform", "Phase2", "Exit", "Die", "None"});
}

namespace {
/// Early throws: the bomb goes into the mirror of the player's lane.
constexpr float kEarlyThrows = 7;
// Seconds between the end of the fight and the destruction of the vehicle.
constexpr float kRemovalWait = 3;
// Also the height of the bombs in late throws; early bombs lie at height 0.
constexpr float kCoinHeight = 0.5f;
}  // namespace

// The phase 2 health, cooldown and duration values and `Phase3Health` are not read in this class;
// the robot is handed the whole boss in `Init`.
void BossCtrl::describe(Type<BossCtrl>& type) {
    type.field("ActiveDistance", &BossCtrl::ActiveDistance);
    type.field("Phase1Disance", &BossCtrl::Phase1Disance);
    type.field("Phase2Disance", &BossCtrl::Phase2Disance);
    type.field("adjustSpeed", &BossCtrl::adjustSpeed);
    type.field("bomb", &BossCtrl::bomb);
    type.field("Phase1MaxCD", &BossCtrl::Phase1MaxCD);
    type.field("Phase1MinCD", &BossCtrl::Phase1MinCD);
    type.field("RecoverSpeed", &BossCtrl::RecoverSpeed);
    type.field("Phase1Duration", &BossCtrl::Phase1Duration);
    type.field("TransformDuration", &BossCtrl::TransformDuration);
    type.field("anim", &BossCtrl::anim);
    type.field("deck", &BossCtrl::deck);
    type.field("robot", &BossCtrl::robot);
    type.field("Phase2health", &BossCtrl::Phase2health);
    type.field("Phase2MaxCD", &BossCtrl::Phase2MaxCD);
    type.field("Phase2MinCD", &BossCtrl::Phase2MinCD);
    type.field("Phase2RecoverSpeed", &BossCtrl::Phase2RecoverSpeed);
    type.field("Phase2Duration", &BossCtrl::Phase2Duration);
    type.field("Phase3Health", &BossCtrl::Phase3Health);
    type.field("phase2CameraHeight", &BossCtrl::phase2CameraHeight);
    type.field("phase2CameraDistance", &BossCtrl::phase2CameraDistance);
    type.field("phase2CameraLook", &BossCtrl::phase2CameraLook);
    type.method("Die", &BossCtrl::Die);
}
RIPPLE_TYPE(BossCtrl);

// Projects the offset onto the player's heading, so a sideways shift does not count and a boss
// behind gives a negative value. With the player at the origin facing +z and the boss at (3, 0,
// 60), the result is 60.
float BossCtrl::AxesDistance(const SceneObject& player, const SceneObject& self) {
    return glm::dot(self.position() - player.position(), math::normalize(player.forward()));
}

// Puts a reused boss back to its first state. Clearing the list forgets old coins without
// returning them to the pool. With `skillTime` at 0 and the cooldown at its maximum, the first
// throw comes one full cooldown after waking.
void BossCtrl::onEnabled() {
    state = BossCtrlState::InActive;
    coinList.clear();
    skillCD = Phase1MaxCD;
    upTime = skillTime = 0;
    roadObs = {0, 1, 0};
    if (PlayerControl* player = PlayerControl::Instance()) {
        playerTrans = &player->object();
        roadWidth = player->roadWidth;
    }
    // A copy being made for the pool may not have its clips yet.
    if (Animation* clips = anim.get(); clips && clips->state("move")) clips->play("move");
}

// Without a player or character this answers 0, the middle lane, so a throw still works.
int BossCtrl::playerLane() const {
    const PlayerControl* player = PlayerControl::Instance();
    const Character* c = player ? player->character.get() : nullptr;
    return c ? c->trackId : 0;
}

// Lanes are counted along the boss's own right: with a `roadWidth` of 3, lane -1 lies three units
// to its left.
glm::vec3 BossCtrl::laneOffset(int lane) const {
    return math::normalize(object().right()) * roadWidth * float(lane);
}

void BossCtrl::onUpdate() {
    // The phase clocks advance only below this line, so a game that is not running freezes the
    // fight, and a pending `Die` waits too.
    if (Master::gameState != GameState::Running) return;
    const float dt = Time::delta();
    const PlayerControl* player = PlayerControl::Instance();
    // Taken anew each frame, so the correction that `keepDistance` adds does not pile up from one
    // frame to the next.
    speed = player ? player->GetCurrentSpeed() : 0;
    const SceneObject* runner = playerTrans.get();
    switch (state) {
        case BossCtrlState::InActive:
            if (runner && glm::distance(runner->position(), object().position()) < ActiveDistance) {
                state = BossCtrlState::Active;
                if (MusicManager* music = MusicManager::instance.get()) music->PlayAlert();
            }
            return;
        case BossCtrlState::Active:
            upTime += dt;
            skillTime += dt;
            if (skillCD <= skillTime) {
                Throw();
                skillTime = 0;
                // The clamp needs `Phase1MinCD` to be no greater than `Phase1MaxCD`. With the
                // header's defaults the gaps run 2, 1.95, 1.9 and so on; eleven throws take about
                // 19.25 seconds, so the 20-second phase ends before the 0.8 floor is reached.
                skillCD = std::clamp(skillCD - RecoverSpeed, Phase1MinCD, Phase1MaxCD);
            }
            if (upTime > Phase1Duration) {
                if (Animation* clips = anim.get()) {
                    // The clip's real length replaces the field, so the robot appears when the
                    // clip ends; without the clip the field's own value counts.
                    if (clips->state("transform")) TransformDuration = clips->length("transform");
                    clips->play("transform");
                }
                state = BossCtrlState::Transform;
                // This framing holds past the transformation; `BossManager::EndBossRoad` sends the
                // normal one.
                ChangeCameraAttriEvent closer(0, phase2CameraHeight, phase2CameraDistance, phase2CameraLook);
                GameEventDispatcher::dispatcherEvent(PlayerControl::Instance(), closer);
            }
            keepDistance(Phase1Disance, dt);
            return;
        case BossCtrlState::Transform:
            upTime += dt;
            // `upTime` still counts from the start of phase 1, hence the sum: 20 + 3 means the
            // robot appears after 23 seconds.
            if (upTime > Phase1Duration + TransformDuration) {
                if (SceneObject* d = deck.get()) d->setActive(true);
                if (SceneObject* r = robot.get()) {
                    r->setActive(true);
                    if (RobotBossCtrl* fight = r->getComponent<RobotBossCtrl>()) fight->Init(*this);
                }
                state = BossCtrlState::Phase2;
                if (Animation* clips = anim.get()) clips->play("move");
            }
            keepDistance(Phase2Disance, dt);
            return;
        // Has no exit of its own: the vehicle holds its lead until `Die()` is called.
        case BossCtrlState::Phase2:
            keepDistance(Phase2Disance, dt);
            return;
        case BossCtrlState::Die:
            // Leaving `Die` at once makes the steps below run once for a call, so the removal
            // routine is not started again next frame and the win is not counted twice.
            state = BossCtrlState::Exit;
            start(removal(), "removal");
            if (PlayerControl* p = PlayerControl::Instance()) p->EnableInput = true;
            if (BossManager* manager = BossManager::instance.get()) manager->EndBossRoad();
            if (GameControl* control = GameControl::instance.get())
                if (PlayerFlags* flags = control->playerFlags.get()) flags->beatBossCount += 1;
            return;
        case BossCtrlState::Exit:
        case BossCtrlState::None:
            return;
    }
}

// Steers by the error in the lead and expects `speed` to hold the player's speed already. With a
// target of 60, a lead of 56, a gain of 15 and a 0.02 s frame, it adds 4 * 0.02 * 15 = 1.2 units a
// second; a lead that is too long slows the boss instead.
void BossCtrl::keepDistance(float target, float dt) {
    const SceneObject* runner = playerTrans.get();
    if (!runner) return;
    // The correction is scaled by the frame time twice: the lead closes gently at 50 steps a second.
    speed += (target - AxesDistance(*runner, object())) * dt * adjustSpeed;
    object().setPosition(object().position() + math::normalize(object().forward()) * speed * dt);
}

// Each throw leaves at least one lane without a bomb of its own. Early throws go by the player's
// lane, later ones by the alternating pattern in `roadObs`.
void BossCtrl::Throw() {
    const int t = playerLane();
    if (upTime <= kEarlyThrows) {
        // A player on lane 1 gets the bomb on -1 and coins on 0 and 1; a player in the middle gets
        // it on his own lane.
        const int bombLane = -t;
        placeBomb(bombLane, 0);
        int first = bombLane;
        while (first == bombLane) first = Random::range(-1, 2);
        placeCoin(first);
        // The three lanes add up to 0, so the last one is minus the sum of the other two: bomb on
        // -1 and first coin on 0 leave 1.
        placeCoin(-bombLane - first);  // of -1, 0, 1 the lane that is neither
    } else {
        // Just the number of ones matters: two give a bomb in the middle and at least one coin
        // beside it, one gives a coin between two bombs.
        const int c = int(std::count(roadObs.begin(), roadObs.end(), 1));
        if (c >= 2) {
            placeBomb(0, kCoinHeight);
            if (Random::range(0, 2) == 0) {
                placeCoin(-1);
                placeCoin(1);
            } else if (Random::range(0, 2) == 0) {
                placeBomb(-1, kCoinHeight);
                placeCoin(1);
            } else {
                placeCoin(-1);
                placeBomb(1, kCoinHeight);
            }
        } else if (c == 1) {
            placeCoin(0);
            placeBomb(-1, kCoinHeight);
            placeBomb(1, kCoinHeight);
        }
    }
    // Swaps {0, 1, 0} and {1, 0, 1} after early throws too, so their number decides which late
    // pattern comes first. With the default cooldowns three throws fall within seven seconds, and
    // the fourth finds two ones.
    for (int& lane : roadObs) lane = lane == 1 ? 0 : 1;
}

void BossCtrl::forgetCoin(const SceneObject& coin) {
    std::erase_if(coinList, [&](const Ref<SceneObject>& held) { return held.get() == &coin; });
}

// Bombs are copies of the template and are not listed, so `removal` leaves them alone. Without a
// template the lane stays empty.
void BossCtrl::placeBomb(int lane, float height) {
    if (!bomb) return;
    const glm::vec3 at = object().position() + laneOffset(lane) + glm::vec3(0, height, 0);
    bomb.instantiate(at, object().rotation());
}

void BossCtrl::placeCoin(int lane) {
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    const int id = Random::range(0, 5) < 4 ? 1 : Random::range(2, 5);
    SceneObject* coin = pool->GetSpawnObject(SpawnType::收集物, id);
    if (!coin) return;
    coin->setPosition(object().position() + laneOffset(lane) + glm::vec3(0, kCoinHeight, 0));
    coin->setRotation(glm::quat(1, 0, 0, 0));
    coin->setActive(true);
    // A coin taken leaves the list at once: the pool may hand it to a coin line ahead.
    Ref<BossCtrl> self = this;
    // The callback holds a Ref because a coin can outlive the boss, as when `BossManager::Init`
    // destroys it in mid-fight; the check then skips the call.
    if (PickupSpawn* pickup = coin->getComponent<PickupSpawn>())
        pickup->Init(true, [self](PickupSpawn& gone) {
            if (BossCtrl* boss = self.get()) boss->forgetCoin(gone.object());
        });
    coinList.emplace_back(coin);
}

Routine BossCtrl::removal() {
    co_await seconds(kRemovalWait);
    std::vector<Ref<SceneObject>> coins;
    // The list moves into the routine before the boss is destroyed, since `coinList` goes with it.
    // Nothing after `destroy` may touch a member.
    coins.swap(coinList);
    destroy(object());
    for (const Ref<SceneObject>& entry : coins)
        if (SceneObject* coin = entry.get()) {
            if (PickupSpawn* pickup = coin->getComponent<PickupSpawn>()) pickup->SetClearFare(nullptr);
            SpawnManager::PutbackSpawnObject(coin);
        }
}

// ---------------------------------------------------------------- bomb and coin

void BossBomb::describe(Type<BossBomb>& type) {
    type.field("WaterClip", &BossBomb::WaterClip);
    type.field("explosion", &BossBomb::explosion);
}
RIPPLE_TYPE(BossBomb);

// The bob is added to this height; adding it to the current one would make the bomb drift.
void BossBomb::onStart() { TempPos = object().position(); }

void BossBomb::onUpdate() {
    SceneObject& self = object();
    const glm::vec3 at = self.position();
    glm::vec3 local = self.localPosition();
    // Adding x and z shifts the phase, so bombs in different places bob out of step: at x 3, z 100
    // and second 20 the curve is read at 123.
    local.y = WaterClip.evaluate(float(Time::now()) + at.z + at.x) * 0.3f + TempPos.y;
    self.setLocalPosition(local);
}

void BossBomb::onTriggerEnter(Collider&) {
    // The explosion is an object of its own and stays when the bomb goes; without a template the
    // bomb just vanishes.
    if (explosion) explosion.instantiate(object().position() + glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
    destroy(object());
}

void BossGold::describe(Type<BossGold>& type) {
    type.field("Speed", &BossGold::Speed);
    type.field("WaterClip", &BossGold::WaterClip);
}
RIPPLE_TYPE(BossGold);

void BossGold::onEnabled() {
    HasHit = startMagnet = false;
    canBeMagnet = true;
    object().setLocalScale(glm::vec3(1));
    h = 0.7f;
}

void BossGold::onDisabled() { destroy(object()); }

void BossGold::credit() {
    if (KqUIInterface* facade = KqUIInterface::instance.get())
        facade->AddPlayerSingleRoundCurrency(ItemID::Coin, 1);
}

void BossGold::onUpdate() {
    SceneObject& self = object();
    const float dt = Time::delta();
    // Multiplying from the left turns the coin about the world's vertical axis, whatever its tilt.
    // At 200 degrees a second a 0.02 s frame turns it 4 degrees.
    self.setRotation(glm::angleAxis(glm::radians(Speed * dt), glm::vec3(0, 1, 0)) * self.rotation());
    if (startMagnet) {
        const SceneObject* target = playerTransform.get();
        if (!target) return;
        // Covers a share of the remaining gap: a 0.02 s frame takes a fifth, from 15 units to 12.
        // The cap at 1 keeps a frame longer than 0.1 s from overshooting.
        self.setPosition(glm::mix(self.position(), target->position(), std::min(1.0f, dt * 10)));
        if (glm::distance(self.position(), target->position()) < 2) {
            // Set before the credit so that a later trigger finds the coin taken.
            HasHit = true;
            credit();
            destroy(self);
        }
        return;
    }
    glm::vec3 at = self.position();
    // Bobs above the fixed height `h`, unlike the bomb, so the height at which the coin was placed
    // is lost.
    at.y = WaterClip.evaluate(float(Time::now()) + at.z + at.x) * 0.3f + h;
    self.setPosition(at);
    const GameControl* control = GameControl::instance.get();
    const PlayerFlags* flags = control ? control->playerFlags.get() : nullptr;
    if (!flags || !flags->isMagnet || !canBeMagnet) return;
    // The boat run's magnet target is the player's; elsewhere the player itself draws the coin.
    if (!playerTransform)
        if (PlayerControl* player = PlayerControl::Instance()) playerTransform = &player->object();
    const SceneObject* target = playerTransform.get();
    if (target && glm::distance(target->position(), self.position()) < 15) {
        // Not undone when the magnet runs out: a coin already drawn keeps flying to its target.
        startMagnet = true;
        canBeMagnet = false;
    }
}

// Pays for a touched coin and plays the sound, which the magnet path does not.
void BossGold::onTriggerEnter(Collider&) {
    if (HasHit) return;
    HasHit = true;
    credit();
    if (MusicManager* music = MusicManager::instance.get()) music->PlayCoin();
    destroy(object());
}
