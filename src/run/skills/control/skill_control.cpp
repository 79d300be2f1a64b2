/*
 * Starts, times and ends the effects a runner gets from props, its pet or its rider. A prop event
 * reaches `OnCharacterGetProp`, which starts the matching effect; `onUpdate` then passes frame
 * time to `countDown`, which advances the clocks of effects whose flags are up and calls
 * `endSkill` when one runs out. The flags live on the `Character`, the clocks and durations here.
 * Double coin is the exception: its flag is shared in `PlayerFlags`, so code touching it first
 * checks that this is the player's runner.
 */
#include "run/skills/control/skill_control.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "meta/roles/rider.h"
#include "meta/roles/rider_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/track/spawn/prop_spawn.h"
#include "ui/hud/bars/game_run_equipment_switching_button.h"
#include "ui/hud/bars/game_run_equipment_ui.h"
#include "ui/hud/game_run_ui.h"

void describe(Enum<SkillType>& e) {
    e.sequence({"NONE", "GrowUp", "MAGNET", "SPEEDUP", "FLY_BY_PET", "CLEANOBSTACLE", "SHIELD",
                "OBSTACLE_TO_GOLD", "FLY_BY_ITEM", "RIDE_DRIVER", "RIDE_TIGER", "ChangeMusic", "SnowBall",
                "SkillMusic", "DoubleCoin"})
        .value("ShipEat", SkillType::ShipEat)
        .value("ShipFire", SkillType::ShipFire);
}

void describe(Enum<SkillLauncher>& e) { e.sequence({"NONE", "PLAYER", "PET", "NPC", "Driver"}); }

void describe(Enum<TempSkillTypeV2>& e) {
    e.sequence({"None", "SpeedUp", "Fly", "Magnet", "GrowUp", "ClearObstacle", "Resurrect", "DeathGoOn",
                "ObstacleToGold", "Shield", "ChangeMusic", "DoubleCoin", "DirectorCard", "SkillMagnet",
                "SnowBall", "SkillMusic", "ShipEat", "ShipFire"});
}

void SkillControl::describe(Type<SkillControl>& type) {
    type.field("growAnim", &SkillControl::growAnim);
    type.field("scaleSize", &SkillControl::scaleSize);
    type.field("growUpDuration", &SkillControl::growUpDuration);
    type.field("growUpCameraShift", &SkillControl::growUpCameraShift);
    type.field("growUpCameraHeightMulti", &SkillControl::growUpCameraHeightMulti);
    type.field("growUpCameraDistanceMulti", &SkillControl::growUpCameraDistanceMulti);
    type.field("ShieldPrefab", &SkillControl::ShieldPrefab);
    type.field("CleanObstaclePrefab", &SkillControl::CleanObstaclePrefab);
    type.field("MagnetEffectPrefab", &SkillControl::MagnetEffectPrefab);
    type.field("SpeedUpEffectPrefab", &SkillControl::SpeedUpEffectPrefab);
    type.field("obToGoldEffectPrefab", &SkillControl::obToGoldEffectPrefab);
    type.field("skillShowCamera", &SkillControl::skillShowCamera);
    type.field("skillShowMaskCamera", &SkillControl::skillShowMaskCamera);
    type.field("flyUpSpeed", &SkillControl::flyUpSpeed);
    type.field("surfCoinPerSec", &SkillControl::surfCoinPerSec);
    type.field("rideDuration", &SkillControl::rideDuration);
    type.field("flySpeedMultiplier", &SkillControl::flySpeedMultiplier);
    type.field("flySpeed", &SkillControl::flySpeed);
    type.field("flyHeight", &SkillControl::flyHeight);
    type.field("flyDuration", &SkillControl::flyDuration);
    type.field("magnetDuration", &SkillControl::magnetDuration);
    type.field("shieldDuration", &SkillControl::shieldDuration);
    type.field("SpeedUpDuration", &SkillControl::SpeedUpDuration);
    type.field("editorSkillId", &SkillControl::editorSkillId);
    type.method("endAllSkill", &SkillControl::endAllSkill);
}
RIPPLE_TYPE(SkillControl);

SkillControl* SkillControl::player() {
    PlayerControl* p = PlayerControl::Instance();
    return p ? p->getComponent<SkillControl>() : nullptr;
}

void SkillControl::onCreated() {
    characterCtrl = getComponent<CharacterControl>();
    // `countDown` climbs towards this copy, so a later change of `flyHeight` alone does not move
    // the target.
    targetFlyHeight = flyHeight;
}

void SkillControl::onStart() {
    // The listener hears pick-ups of other runners too; `OnCharacterGetProp` filters them.
    // `onDestroyed` must remove the same object and method pair, or the dispatcher would go on
    // calling a destroyed component.
    GameEventDispatcher::addListener<CharacterGetPropEvent>(
        OnGameEvent(this, &SkillControl::OnCharacterGetProp));
}

void SkillControl::onDestroyed() {
    GameEventDispatcher::removeListener<CharacterGetPropEvent>(
        OnGameEvent(this, &SkillControl::OnCharacterGetProp));
}

Character* SkillControl::character() const {
    CharacterControl* runner = characterCtrl.get();
    return runner ? runner->character.get() : nullptr;
}

ShipsControl* SkillControl::ships() const {
    // The runner's assembly; a skill runner without its runner looks below its own object.
    CharacterControl* runner = characterCtrl.get();
    return runner ? runner->shipsContrl() : object().getComponentInChildren<ShipsControl>(Inactive::Include);
}

// False also when there is no `CharacterControl`, so such a skill runner touches neither the
// displays nor the double coin.
bool SkillControl::isPlayersRunner() const {
    const CharacterControl* runner = characterCtrl.get();
    return runner && runner->IsPlayer();
}

bool SkillControl::doubleCoin() const {
    const PlayerFlags* flags = PlayerFlags::instance.get();
    return flags && flags->isDoubleCoin;
}

void SkillControl::init() {
    // Set before the rider is looked up, so the setup runs once even if there is no rider.
    // `onUpdate` calls it on the first running frame, and a `driverId` chosen after that is not
    // picked up here.
    isInit = true;
    // A rider carrying the role brings its skill, loaded with the player's bonuses.
    if (const ShipsControl* ship = ships(); ship && ship->driverId >= 0)
        if (std::shared_ptr<Rider> rider = RiderManager::instance().getRider(ship->driverId))
            getDriverSkillInfo(rider->skillId);
}

void SkillControl::onUpdate() {
    if (Master::gameState != GameState::Running) return;
    if (!isInit) init();
    Character* c = character();
    if (!c || c->isBounce) return;  // every clock holds while bouncing
    // Adds the frame once, however many effects overlap: a magnet and a shield running together
    // for 2 seconds add 2, not 4.
    if (isPlayersRunner() && GameControl::instance && GameControl::instance->isLevelMode && anyTimedEffect())
        DynamicData::setUsePropTime(DynamicData::UsePropTime() + Time::delta());
    countDown(Time::delta());
}

// Surfing is not counted here, although `countDown` pays coins for it. The double coin counts for
// the player's runner alone, as its flag is shared.
bool SkillControl::anyTimedEffect() const {
    const Character* c = character();
    if (!c) return false;
    return c->isGrowUp || c->isSnowing || c->isFly || c->isMagnet || c->isMusic || c->isShield ||
           c->isSpeedUp || c->isDriverTiger || (isPlayersRunner() && doubleCoin());
}

// Needs a character, which `onUpdate` has checked; that also guarantees `characterCtrl`, since
// `character` reads through it. Clocks count up and an effect ends once its clock is past the
// duration, not equal to it. In the conditions with `&&` the flag comes first, so the clock stands
// still while the effect is off.
void SkillControl::countDown(float dt) {
    Character& c = *character();
    if (characterCtrl->isHavePet) checkPetSkill();
    // The rider's skill recovers, so that a mount's skill can be used again.
    if (driverSkillCD > 0) driverSkillCD = std::max(0.0f, driverSkillCD - dt);
    if (c.isGrowUp && (growUpTime += dt) > growUpDuration) endSkill(SkillType::GrowUp);
    if (c.isSnowing && (snowBallTime += dt) > snowBallDuration) endSkill(SkillType::SnowBall);
    // The flag is shared: a rival's runner (duration 0) would end the player's double coin at once.
    if (isPlayersRunner() && doubleCoin()) {
        curDoubleCoinTime += dt;
        showSkillTime(kDoubleCoinDisplay, curDoubleCoinTime, doubleCoinDuration);
        if (curDoubleCoinTime > doubleCoinDuration) endSkill(SkillType::DoubleCoin);
    }
    if (c.isFly) {
        flyTime += dt;
        // Closes a share of the remaining gap per frame, so the climb slows near the target: a
        // `flyUpSpeed` of 5 at 0.02 seconds covers 10 percent of it. The clamp to 1 keeps a long
        // frame from overshooting.
        if (isFlyUp) c.flyHeight += (targetFlyHeight - c.flyHeight) * std::clamp(flyUpSpeed * dt, 0.f, 1.f);
        // The item's type serves a pet's flight as well, since `endSkill` sends both to `EndFly`.
        if (flyTime > flyDuration) endSkill(SkillType::FLY_BY_ITEM);
    }
    if (c.isMagnet) {
        magnetTime += dt;
        showSkillTime(kMagnetDisplay, magnetTime, magnetDuration);
        if (magnetTime > magnetDuration) endSkill(SkillType::MAGNET);
    }
    if (c.isMusic) {
        // Music lasts `musicCount` steps of `musicDuration` seconds. With 2 steps of 3 seconds,
        // the count falls to 1 just past 3 and to 0 just past 6, and the next frame's check ends
        // the effect. The last step therefore still plays its animation and counts towards the
        // level.
        if (musicCount < 1) {
            endSkill(SkillType::ChangeMusic);
        } else if ((musicTime += dt) > musicDuration) {
            musicTime = 0;
            --musicCount;
            if (GameRunUI* hud = GameRunUI::instance.get()) hud->PlayBingGanAni(kMusicStepAnimation);
            LevelModelManager* level = LevelModelManager::Instance.get();
            // Progress is added only in level mode, and only when the level's target is to collect
            // this pick-up.
            if (level && GameControl::instance && GameControl::instance->isLevelMode &&
                level->CompareTarget(LevelType::GetPickup, kMusicNoteTarget))
                level->AddLevelTargetProgress(1);
        }
    }
    if (c.isShield) {
        // Shown before the clock advances, so the display gets the time as it stood before this
        // frame.
        showSkillTime(kShieldDisplay, shieldTime, shieldDuration);
        if ((shieldTime += dt) > shieldDuration) endSkill(SkillType::SHIELD);
    }
    if (c.isSpeedUp && (speedUpTime += dt) > SpeedUpDuration) endSkill(SkillType::SPEEDUP);
    if (c.isDriverTiger && (rideTime += dt) > driverTigerDura) {
        // `checkPetSkill` holds the pet's cooldown while `rideTime` is above 0, so the clock goes
        // back to 0 before the ride ends.
        rideTime = 0;
        endSkill(SkillType::RIDE_TIGER);
    }
    if (c.isSurf) {
        // Whole coins are paid and the fraction is kept, so the rate does not depend on the frame
        // length. At 4 coins a second and 0.1 second frames the pool goes 0.4, 0.8, 1.2; then 1 is
        // paid and 0.2 stays.
        surfCoinPool += dt * surfCoinPerSec;
        if (surfCoinPool >= 1) {
            const float whole = std::floor(surfCoinPool);
            GameDataManager::addVal(G_DataType::Coin_Collection, int(whole));
            surfCoinPool -= whole;
        }
    }
}

// Counts down only outside the tutorial and off a ride. The value is not held at 0, so a negative
// cooldown is normal.
void SkillControl::checkPetSkill() {
    if (TutorialManager::IsTutorial() || rideTime > 0) return;
    curPetSkillCD -= Time::delta();
}

void SkillControl::showSkillTime(int display, float current, float length) const {
    // The displays show the player's effects, whichever runner asks.
    if (!isPlayersRunner()) return;
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->UpdateSkillTime(display, current, length);
}

void SkillControl::reportTask(int taskType) {
    // Adds one step of progress; without a running `GameControl` the report is dropped.
    if (GameControl* run = GameControl::instance.get()) run->onTaskProgress(taskType, 1);
}

namespace {
/// The run display's weapon switch button, when the display has one.
GameRunEquipmentSwitchingButton* weaponButton() {
    GameRunUI* hud = GameRunUI::instance.get();
    SceneObject* bar = hud ? hud->m_equipmentUI.get() : nullptr;
    GameRunEquipmentUI* weapons = bar ? bar->getComponent<GameRunEquipmentUI>() : nullptr;
    return weapons ? weapons->m_equipmentSwitchingButton.get() : nullptr;
}
}  // namespace

// Turns a prop taken by this runner into its effect. `taken` is shared with the other listeners
// and can be written to.
void SkillControl::OnCharacterGetProp(const EventSender&, CharacterGetPropEvent& taken) {
    if (taken.characterCtrl != characterCtrl.get()) return;
    // A duration of 0 means that the prop names none. The default is written into the event
    // itself, so listeners called later see it too.
    if (taken.duration == 0) taken.duration = kDefaultPropDuration;
    const auto kind = PropSpawnType(taken.propType);
    Console::info("OnCharacterGetProp:{}", enumInfoOf<PropSpawnType>().nameOf(taken.propType));
    // Null for a rival, so the skateboard and ski checks below hold back only the player.
    const PlayerModelController* body = isPlayersRunner() ? PlayerModelController::player.get() : nullptr;
    switch (kind) {
        case PropSpawnType::Magnet:
            UseMagnet(taken.duration, SkillLauncher::PLAYER);
            reportTask(kTaskMagnet);
            break;
        case PropSpawnType::Flyer: {
            StartFly(taken.duration, kItemFlight);
            // The flight's animation is asked for by an event sent in the runner's name, not by a
            // direct call to its animator.
            AnimatorEvent fly(AnimatorEventType::Use_Skill, kFlyerItemAnimation);
            GameEventDispatcher::dispatcherEvent(characterCtrl.get(), fly);
            break;
        }
        case PropSpawnType::Shield:
            EquipShield(taken.duration);
            reportTask(kTaskShield);
            break;
        case PropSpawnType::GrowUp:
            GrowUp(taken.duration);
            // The size is taken from this object's own scale, not from the grown model's: a scale
            // of 1 with `scaleSize` 1.5 aims at 1.5, and taking a second prop while grown does not
            // multiply the model's size again.
            if (SceneObject* grown = growTarget())
                scaleAlongGrowAnim(*grown, object().localScale() * scaleSize);
            break;
        case PropSpawnType::DriverTiger:
            // The prop has no effect while the player is on a skateboard.
            if (!(body && body->skateboardState == SkateboardState::Skateboard)) startDriverTiger();
            break;
        case PropSpawnType::StopDriverTiger:
            stopDriverTiger();
            break;
        case PropSpawnType::手枪:
            SwitchEnemyMode();
            handOverPistol();
            break;
        case PropSpawnType::试玩手枪:
            if (GameHelper::isGame())
                if (GameRunEquipmentSwitchingButton* button = weaponButton()) button->game_Hide(taken.itemID);
            break;
        case PropSpawnType::滑雪板:
            if (!(body && body->skateboardState == SkateboardState::Ski)) StartSki();
            break;
        case PropSpawnType::救援:
            StartSavePartner();
            break;
        case PropSpawnType::双倍金币:
            UseDoubleCoin(taken.duration);
            reportTask(kTaskDoubleCoin);
            break;
        case PropSpawnType::教学: {
            // A direction that cannot be swiped would hold the run for good.
            if (taken.itemID < 0 || taken.itemID > int(SwipeDir::Middle)) {
                Console::warning("教学道具的方向无效：{}", taken.itemID);
                break;
            }
            const std::string key = std::string(kTeachIndexKey) + std::to_string(taken.itemID);
            // `CheckQTE` stores 1 under this key only after the right swipe, so a lesson that was
            // not finished is given again at the next such prop.
            if (SaveStore::current().getInt(key, 0) != 1) start(DoTeach(taken.itemID));
            break;
        }
        default:
            break;  // pet items, vehicles and road switches act through the prop itself
    }
}

// Steps before the switch run whichever skill ends: the pet is told and the magnet's effect object
// is removed. The switch then undoes what belongs to the skill itself, and the launcher is cleared
// last.
void SkillControl::endSkill(SkillType skillType) {
    if (const ShipsControl* ship = ships(); ship && ship->Pet)
        if (PetModelController* pet = ship->Pet->getComponent<PetModelController>()) pet->onSkillEnd();
    if (SceneObject* effect = magnetEffectObj.get()) destroy(*effect);
    magnetEffectObj = nullptr;
    // Reads `skillLauncher`, so it must come before the reset at the end. A ride that has used up
    // `rideDuration` gets its clock back to 0.
    if (skillLauncher == SkillLauncher::Driver && rideTime >= rideDuration) rideTime = 0;
    Console::info("endSkill:{}", enumInfoOf<SkillType>().nameOf(int(skillType)));
    switch (skillType) {
        case SkillType::GrowUp:
            EndGrowUp();
            break;
        case SkillType::MAGNET:
            EndMagnet();
            break;
        case SkillType::SPEEDUP:
            EndSpeedUp();
            break;
        case SkillType::FLY_BY_PET:
        case SkillType::FLY_BY_ITEM:
            EndFly();
            break;
        case SkillType::SHIELD:
            EndShield();
            break;
        case SkillType::RIDE_TIGER:
            stopDriverTiger();
            break;
        case SkillType::ChangeMusic:
            EndMusic();
            break;
        case SkillType::SnowBall:
            // The model ends the snowball when there is one; without a model, the flag and the
            // invincibility are taken back here.
            if (PlayerModelController* model = body()) {
                model->EndSnowBall();
            } else if (Character* c = character()) {
                c->isSnowing = false;
                dropInvincible();
            }
            break;
        case SkillType::DoubleCoin:
            if (PlayerFlags* flags = PlayerFlags::instance.get()) flags->isDoubleCoin = false;
            // `kHidden` in place of a time takes the display away.
            showSkillTime(kDoubleCoinDisplay, kHidden, 0);
            break;
        default:
            break;
    }
    // The launcher is one value for the whole component, not one per effect: ending a skill clears
    // it even if others are still running.
    skillLauncher = SkillLauncher::NONE;
}

// Tests the flags one by one, so `endSkill` and its log run only for effects that are on. Flags
// are read again at each step, because ending one effect can change the runner's state for the
// next.
void SkillControl::endAllSkill() {
    Character* c = character();
    if (!c) return;
    if (c->isSpeedUp) endSkill(SkillType::SPEEDUP);
    if (c->isDriverTiger) endSkill(SkillType::RIDE_TIGER);
    if (c->isRide) endSkill(SkillType::RIDE_DRIVER);
    if (c->isMagnet) endSkill(SkillType::MAGNET);
    if (c->isFly) endSkill(SkillType::FLY_BY_ITEM);
    // A dive ends with the rest: the runner leaves the vehicle and sinks to the road.
    if (c->isVehicling()) stopDriverTiger();
    if (c->isGrowUp) endSkill(SkillType::GrowUp);
    if (c->isMusic) endSkill(SkillType::ChangeMusic);
    if (c->isSnowing) endSkill(SkillType::SnowBall);
    // The shared flag is the player's: another runner leaves it alone.
    if (isPlayersRunner() && doubleCoin()) endSkill(SkillType::DoubleCoin);
    if (CharacterState* state = characterCtrl ? characterCtrl->characterState.get() : nullptr)
        state->StopAcc();
    // Called even when no effect was on, so a cut-in of the skill equipment is stopped too.
    StopSkillEquipAni();
}
