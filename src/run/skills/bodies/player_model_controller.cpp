/*
 * Dresses and animates the role's body in the run and on the screens. init loads the role's
 * controllers, binds a runner and builds the animator driver through getAnimatorCtrl and AutoFit.
 * The mode methods then swap the body between foot, board, submarine and boat: skateboardState
 * picks the controller in SetAniController, while riverMode_ remembers that the way back leads to
 * the boat. Events are heard from onStart to onDestroyed and checked against this body's runner,
 * apart from animator events without a sender. The snowball and equipment methods switch what is
 * drawn.
 */
#include "run/skills/bodies/player_model_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/game_model_helper.h"
#include "meta/music_manager.h"
#include "run/core/camera/camera_param.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bullet_manager.h"
#include "run/obstacles/volumes/road_mode_events.h"
#include "run/skills/bodies/model_scaler.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/runner_controllers.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/equip_skill.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/asset_manager.h"
#include "ui/hud/game_run_ui.h"

namespace {

/// The role's controller name for `mode` ("Normal", "Ski", ...).
std::string roleController(std::string_view mode) {
    // Player ids count from 0 and the asset names from 1: id 0 with mode "Ski" gives
    // "Players/AnimatorController/Player1Ski". Without a GameControl, role 1 is used.
    const int role = GameControl::instance ? GameControl::instance->playerId + 1 : 1;
    return fmt::format("Players/AnimatorController/Player{}{}", role, mode);
}

bool levelMode() { return GameControl::instance && GameControl::instance->isLevelMode; }

/// The swim ring's seat on the swim bone.
constexpr glm::vec3 kSwimRingAt{-0.5064265f, 0.5931274f, -0.06045f};
constexpr glm::vec3 kSwimRingAngles{0, -9.8776f, 355.418f};
// While swimming these two replace changeRunAniTime and changeRunAniProb.
constexpr float kSwimVariationTime = 2;
constexpr int kSwimVariationChance = 60;
/// The snow ball: its size as it appears, its roll clip, and the guard after it.
constexpr float kSnowBallScale = 0.9f;
constexpr const char* kSnowRollClip = "SnowRoll";
/// A snowball volume's roll lasts until the volume that ends it.
constexpr float kSnowVolumeGrowTime = 100;
constexpr float kSnowBallGuard = 1.5f;
/// The rescue headgear's looks, "model_1" and on.
constexpr int kHeadgearLooks = 3;

}  // namespace

void PlayerModelController::describe(Type<PlayerModelController>& type) {
    type.field("charactorCtrl", &PlayerModelController::charactorCtrl);
    type.field("changeRunAniTime", &PlayerModelController::changeRunAniTime);
    type.field("changeRunAniProb", &PlayerModelController::changeRunAniProb);
    type.field("skateBoardTrans", &PlayerModelController::skateBoardTrans);
    type.field("skinId", &PlayerModelController::skinId);
    type.field("upHeight", &PlayerModelController::upHeight);
    type.field("hasCloak", &PlayerModelController::hasCloak);
    type.field("bossWeapons", &PlayerModelController::bossWeapons);
    type.field("normalCloakControl", &PlayerModelController::normalCloakControl);
    type.field("skateBoardCloakControl", &PlayerModelController::skateBoardCloakControl);
    type.field("skiCloakControl", &PlayerModelController::skiCloakControl);
    type.method("Init", &PlayerModelController::Init);
    type.method("playSelectRoleAni", &PlayerModelController::playSelectRoleAni);
    type.method("playTouch", &PlayerModelController::playTouch);
    type.method("initWeaponByLevel", &PlayerModelController::initWeaponByLevel);
    type.method("hideWaterParticle", &PlayerModelController::hideWaterParticle);
    type.method("playIdleAni", &PlayerModelController::playIdleAni);
    type.method("OnCGJump", &PlayerModelController::OnCGJump);
    type.method("OnCGEnd", &PlayerModelController::OnCGEnd);
    type.method("PlaySelectAnima", &PlayerModelController::PlaySelectAnima);
    type.method("PlayUpgradeAnima", &PlayerModelController::PlayUpgradeAnima);
}
RIPPLE_TYPE(PlayerModelController);

// ------------------------------------------------------------ set-up

void PlayerModelController::init(CharacterControl* runner, bool) {
    // The stored role has to be in playerId before the loads below, which build their names from
    // it. Without the run's UI the id is left as it is.
    if (GameRunUI::instance && GameControl::instance)
        GameControl::instance->playerId = GameDataManager::getCurrentRoleIndex();
    Console::debug("GameControl.instance.playerId:{}",
                   GameControl::instance ? GameControl::instance->playerId + 1 : 1);
    normalControl = loadRunnerController(roleController("Normal"));
    skateBoardControl = loadRunnerController(roleController("Skateboard"));
    skiControl = loadRunnerController(roleController("Ski"));
    submarineControl = loadRunnerController(roleController("Submarine"));
    // The boat controller is shared by every role like the others.
    if (!rideControl) rideControl = loadRunnerController(roleController("Ride"));
    charactorCtrl = runner ? runner : static_cast<CharacterControl*>(PlayerControl::Instance());
    // A body bound to another runner leaves player alone, but still registers with its own runner
    // on the next line.
    if (charactorCtrl.get() == PlayerControl::Instance()) player = this;
    if (CharacterControl* own = charactorCtrl.get()) own->characterModelCtrl = this;
    // Has to follow the loads and the registration above: AutoFit, called in here, gives the
    // driver one of the loaded controllers and reads the mode from player.
    getAnimatorCtrl();
    LevelModelManager* level = LevelModelManager::Instance.get();
    // Outside level mode, and in fish levels, the body starts in the boat. This needs the driver
    // built just above, since give works through its animator.
    if (!levelMode() || (level && level->IsFishLevel())) SetRiverController();
    // The board the role rides on water comes with its model.
    if (!skateBoardTrans) skateBoardTrans = FindChildByName(&object(), "Board");
    // A model without the bone uses this object itself, so flyerBoneTrans is set either way.
    SceneObject* fly = FindChildByName(&object(), "FlyBone");
    flyerBoneTrans = fly ? fly : &object();
    if (PlayerControl* p = PlayerControl::Instance()) {
        // True in level mode, except in enemy and fish levels. Without a level manager, level mode
        // alone decides.
        p->isDirKey = levelMode() && !(level && (level->IsEnemyLevel() || level->IsFishLevel()));
    }
}

void PlayerModelController::Init(int) {
    // Binds to the player's runner when none is bound yet and no other holder is registered there,
    // so an additional model does not displace the body in use. This path loads no controllers;
    // has answers false and give does nothing for a null one.
    if (PlayerControl* own = PlayerControl::Instance(); !charactorCtrl && own && !own->characterModelCtrl)
        charactorCtrl = own;
    if (charactorCtrl && charactorCtrl.get() == PlayerControl::Instance()) player = this;
    if (CharacterControl* own = charactorCtrl.get()) own->characterModelCtrl = this;
    getAnimatorCtrl();
}

void PlayerModelController::getAnimatorCtrl() {
    // The driver is added once, to the first child. Later calls keep it and just refit the parts
    // through AutoFit.
    if (!aniControl) {
        modelTrans = object().child(0);
        if (SceneObject* model = modelTrans.get()) aniControl = &model->addComponent<AnimatorControl>();
        if (!aniControl) Console::error("AnimatorControl aniControl is null");
        if (SceneObject* model = modelTrans.get()) equipModeInfo = model->getComponent<EquipModeInfo>();
    }
    AutoFit();
}

void PlayerModelController::AutoFit() {
    // The skins are collected once, while the parts below are looked up on each call and so follow
    // changes to the model.
    if (skins.empty()) skins = GetSkin(object().child(0));
    PlayerModelController* own = player.get();
    // The mode comes from the player's holder and not from this one. Without such a holder the
    // body is fitted for running on foot.
    const SkateboardState mode = own ? own->skateboardState : SkateboardState::NONE;
    skateBoard = FindChildByName(&object(), "Skateboard");
    if (SceneObject* board = skateBoard.get()) {
        board->setActive(mode != SkateboardState::NONE);
        // One board object serves the board modes: its wheels show in Skateboard mode and are
        // hidden for Ski and Submarine.
        if (SceneObject* wheels = FindChildByName(board, "Wheels"))
            wheels->setActive(mode == SkateboardState::Skateboard);
    }
    cloak = FindChildByName(&object(), "Cloak");
    if (SceneObject* c = cloak.get()) {
        const bool worn = own && own->hasCloak;
        c->setActive(worn);
        // giveCloak at the end of this method reads cloakAnimator from the driver, so it has to be
        // set by then.
        if (worn && aniControl)
            aniControl->cloakAnimator = c->getComponentInChildren<Animator>(Inactive::Include);
    }
    submarine = FindChildByName(&object(), "Submarine");
    // The animator is taken with inactive children included, and the submarine is then hidden
    // until SetAniController shows it in the vehicle.
    if (SceneObject* s = submarine.get()) {
        if (aniControl)
            aniControl->submarineAnimator = s->getComponentInChildren<Animator>(Inactive::Include);
        s->setActive(false);
    }
    if (AnimatorControl* driver = aniControl.get()) {
        std::shared_ptr<const AnimatorController> body = normalControl;
        const AssetPath* cloakController = &normalCloakControl;
        // NONE keeps the normal pair chosen above. Submarine mode shares the cloak controller of
        // Ski.
        switch (mode) {
            case SkateboardState::Skateboard:
                body = skateBoardControl;
                cloakController = &skateBoardCloakControl;
                break;
            case SkateboardState::Ski:
                body = skiControl;
                cloakController = &skiCloakControl;
                break;
            case SkateboardState::Submarine:
                body = submarineControl;
                cloakController = &skiCloakControl;
                break;
            case SkateboardState::NONE:
                break;
        }
        driver->Init(body);
        if (cloak && cloak->activeSelf()) giveCloak(*cloakController);
    }
}

bool PlayerModelController::HoldStandInGun(SceneObject* bone) {
    constexpr std::string_view kStandInGun = "Gun/Gun_1";
    // Returning here leaves the player's equipment and the bullets untouched; both are changed
    // once the gun has been made.
    if (!bone || !content::templateExists(kStandInGun)) return false;
    SceneObject& gun = content::instantiate(kStandInGun, bone);
    gun.setLocalPosition(glm::vec3(0));
    gun.setLocalRotation(glm::quat(1, 0, 0, 0));
    gun.setLocalScale(glm::vec3(1));
    gun.setActive(true);
    // This local hides the member of the same name, which is a model holder and not a
    // PlayerControl.
    if (PlayerControl* player = PlayerControl::Instance()) player->equipId = 0;
    if (BulletManager* shots = BulletManager::instance.get()) shots->SetBulletPrefab(1, 1);
    return true;
}

SceneObject* PlayerModelController::FindChildByName(SceneObject* tr, std::string_view childName) {
    if (!tr) return nullptr;
    // The search goes depth first and starts with tr itself, so of two parts with the same name
    // the one in the earlier branch wins. A null tr gives null, which lets callers pass an unset
    // reference.
    if (tr->name() == childName) return tr;
    for (SceneObject* c : tr->children())
        if (SceneObject* found = FindChildByName(c, childName)) return found;
    return nullptr;
}

std::vector<Ref<SceneObject>> PlayerModelController::GetSkin(SceneObject* parent) {
    std::vector<Ref<SceneObject>> found;
    if (!parent) return found;
    // Numbers are tried in order and the first gap ends the search: level1, level2 and level4 give
    // two entries. Index 0 therefore holds level1. Just the direct children are looked at.
    for (int n = 1;; ++n) {
        SceneObject* skin = nullptr;
        for (SceneObject* c : parent->children())
            if (c->name() == fmt::format("level{}", n)) {
                skin = c;
                break;
            }
        if (!skin) return found;
        found.emplace_back(skin);
    }
}

void PlayerModelController::UpdateSkin(int id) {
    // -1 applies the current skin again, as the snowball code does after showing the body. Other
    // ids are indices from 0, so 1 shows level2.
    if (id != -1) skinId = id;
    for (size_t i = 0; i < skins.size(); ++i)
        if (SceneObject* skin = skins[i].get()) skin->setActive(static_cast<int>(i) == skinId);
    SceneObject* fly = FindChildByName(&object(), "FlyBone");
    flyerBoneTrans = fly ? fly : &object();
}

// ------------------------------------------------------------ modes

Animator* PlayerModelController::bodyAnimator() const {
    AnimatorControl* driver = aniControl.get();
    return driver ? driver->animator.get() : nullptr;
}

bool PlayerModelController::has(const std::shared_ptr<const AnimatorController>& controller) const {
    Animator* body = bodyAnimator();
    // Compares the pointers, not the names. A missing animator or an unloaded controller gives
    // false, so a mode method goes on to give, which then does nothing.
    return body && controller && body->runtimeController() == controller;
}

void PlayerModelController::give(const std::shared_ptr<const AnimatorController>& controller) {
    if (Animator* body = bodyAnimator(); body && controller) body->setController(controller);
}

void PlayerModelController::giveCloak(const AssetPath& controller) {
    AnimatorControl* driver = aniControl.get();
    Animator* c = driver ? driver->cloakAnimator.get() : nullptr;
    // An empty path, like a failed load below, leaves the cloak with the controller it has.
    if (!c || controller.path.empty()) return;
    if (std::shared_ptr<const AnimatorController> loaded = loadRunnerController(controller.path))
        c->setController(loaded);
}

void PlayerModelController::show(const Ref<SceneObject>& part, bool on) {
    if (SceneObject* p = part.get()) p->setActive(on);
}

PetModelController* PlayerModelController::followingPet() const {
    // A pet that has taken the player's place does not count as following, so no moves are
    // mirrored to it.
    ShipsControl* ship = assembly();
    SceneObject* pet = ship ? ship->Pet.get() : nullptr;
    return pet && !petTookPlace() ? pet->getComponent<PetModelController>() : nullptr;
}

bool PlayerModelController::petTookPlace() const {
    PlayerControl* p = PlayerControl::Instance();
    return p && p->IsPetGoOn();
}

ShipsControl* PlayerModelController::assembly() const {
    // Inactive parents are searched too, so the assembly is found while it is switched off.
    return getComponentInParent<ShipsControl>(Inactive::Include);
}

void PlayerModelController::renewPlayerRenderers() {
    // Call this after parts have been added, removed or swapped, so that Healthy does not go on
    // with renderers of the old look. It works on the player, whichever runner this body has.
    PlayerControl* p = PlayerControl::Instance();
    Character* c = p ? p->character.get() : nullptr;
    if (Healthy* life = c ? c->healthy.get() : nullptr) life->RefreshRenderers();
}

void PlayerModelController::SetAniController() {
    // Hidden first for each mode; the Submarine case is the one that can show it again.
    show(submarine, false);
    const bool cloakShown = cloak && cloak->activeSelf();
    // Callers set skateboardState before calling. A case whose controller is already on returns
    // early and leaves cloak and board as they are.
    switch (skateboardState) {
        case SkateboardState::Skateboard:
            if (has(skateBoardControl)) return;
            give(skateBoardControl);
            if (cloakShown) giveCloak(skateBoardCloakControl);
            show(skateBoard, true);
            return;
        case SkateboardState::Ski:
            if (has(skiControl)) return;
            give(skiControl);
            if (cloakShown) giveCloak(skiCloakControl);
            show(skateBoard, true);
            return;
        case SkateboardState::Submarine:
            if (has(submarineControl)) return;
            give(submarineControl);
            // A surf rides in this mode too, on its wave: the submarine shows only in the vehicle.
            show(submarine, inVehicle());
            return;
        case SkateboardState::NONE:
            if (has(normalControl)) return;
            give(normalControl);
            if (cloakShown) giveCloak(normalCloakControl);
            return;
    }
}

bool PlayerModelController::inVehicle() const {
    const CharacterControl* runner = charactorCtrl.get();
    return runner && runner->character && runner->character->isVehicling();
}

void PlayerModelController::SetNormalController(bool playRun) {
    // While the pet stands in for the player this body's mode is left alone. The board and river
    // switches have the same guard.
    if (petTookPlace()) return;
    skateboardState = SkateboardState::NONE;
    // The full change runs when another controller is on. A body already on foot just has its run
    // restarted, which spares the work on coat, board and renderers.
    if (!has(normalControl)) {
        SetAniController();
        if (ShipsControl* ships = assembly()) ships->HideCoat();
        show(skateBoard, false);
        // Undoes the upHeight lift that SetRiverController gives the model in the boat.
        if (SceneObject* model = modelTrans.get()) model->setLocalPosition(glm::vec3(0));
        if (playRun && aniControl) aniControl->playRun(GetRunType());
        renewPlayerRenderers();
    } else if (playRun && aniControl) {
        aniControl->playRun(GetRunType());
    }
}

void PlayerModelController::SetSkateBoardController() {
    if (petTookPlace()) return;
    if (has(skateBoardControl) || has(skiControl) || has(submarineControl)) return;
    // Picks the controller from skateboardState, which the caller must have set to a board mode:
    // NONE would lead to the normal controller.
    SetAniController();
    if (ShipsControl* ships = assembly()) ships->HideCoat();
    if (SceneObject* model = modelTrans.get()) model->setLocalPosition(glm::vec3(0));
    if (aniControl) aniControl->playRun(GetRunType());
    renewPlayerRenderers();
}

void PlayerModelController::SetRiverController() {
    if (petTookPlace()) return;
    riverMode_ = true;
    // riverMode_ is set before this return, so later returns lead to the boat even when the ride
    // controller was already on.
    if (has(rideControl)) return;
    give(rideControl);
    if (ShipsControl* ships = assembly()) {
        ships->CreateCoat(true);
        // The driver is pointed at the new coat's animator before playRun is called below, so the
        // call already finds it.
        if (SceneObject* coat = ships->coat.get()) {
            coat->setActive(true);
            if (aniControl)
                aniControl->rideAnimator = coat->getComponentInChildren<Animator>(Inactive::Include);
        }
    }
    show(skateBoard, false);
    if (SceneObject* model = modelTrans.get()) model->setLocalPosition({0, upHeight, 0});
    if (aniControl) aniControl->playRun(GetRunType());
    renewPlayerRenderers();
}

// Outside the river the returns below go back to running on foot; inside it
// they go back to the boat, in full even when the body still has the ride
// controller, so the coat (and with it fish shooting) comes back.
void PlayerModelController::Ride(bool isRiver) {
    if (isRiver) {
        SetRiverController();
        return;
    }
    riverMode_ = false;
    // A board mode still set leads back to that board, provided the model has a board object;
    // otherwise the body runs on foot.
    if (skateBoard && skateboardState != SkateboardState::NONE)
        SetSkateBoardController();
    else
        SetNormalController(true);
}

void PlayerModelController::Resurrection() {
    // On foot in the river means back into the boat. With a board mode set the river is passed
    // over, and the board controller is restored unless one of the three is still on.
    if (riverMode_ && skateboardState == SkateboardState::NONE) {
        reapplyRiver();
        return;
    }
    if (skateboardState == SkateboardState::NONE)
        SetNormalController(true);
    else if (!has(skateBoardControl) && !has(skiControl) && !has(submarineControl))
        SetSkateBoardController();
}

void PlayerModelController::EndSkateBoard() {
    show(skateBoard, false);
    show(submarine, false);
    // Brings back a cloak that HideCloak put away, for roles that wear one.
    if (hasCloak) show(cloak, true);
    if (riverMode_) {
        // Cleared here because the river path does not pass through SetNormalController, which
        // clears it on the other path.
        skateboardState = SkateboardState::NONE;
        reapplyRiver();
        return;
    }
    SetNormalController(true);
}

void PlayerModelController::reapplyRiver() {
    if (petTookPlace()) return;
    // Without a controller on the body, SetRiverController no longer stops at its own test and
    // sets up the coat and the lift again.
    if (Animator* body = bodyAnimator(); body && has(rideControl)) body->setController(nullptr);
    SetRiverController();
}

void PlayerModelController::startDriver(int riderId) {
    isDriver = true;
    show(skateBoardTrans, false);
    AnimatorControl* driver = aniControl.get();
    Console::debug("startDriver{}{}", rideControl ? rideControl->name : "", driver ? driver->name() : "");
    // The controller is changed before the ride animation is asked for, in the same order as in
    // the mode switches.
    if (rideControl && driver) give(rideControl);
    if (driver) driver->playRide(riderId);
}

void PlayerModelController::endDriver() {
    isDriver = false;
    show(skateBoardTrans, true);
    // Getting off in the river leads back to the boat. No Run event is needed there, since
    // SetRiverController starts the run itself.
    if (riverMode_) {
        reapplyRiver();
        return;
    }
    if (normalControl && aniControl) {
        give(normalControl);
        // Once the level is complete the body is not sent back to running. Otherwise the event
        // goes out in the player's name and comes back through onAnimatorEvent, which picks the
        // run type with GetRunType.
        if (Master::gameState != GameState::LevelComplete) {
            AnimatorEvent run(AnimatorEventType::Run, 0);
            GameEventDispatcher::dispatcherEvent(PlayerControl::Instance(), run);
        }
    }
}

void PlayerModelController::hideSkateBoard() { show(skateBoardTrans, false); }
void PlayerModelController::showSkateBoard() { show(skateBoardTrans, true); }
bool PlayerModelController::IsSkateBoardController() const { return has(skateBoardControl); }

int PlayerModelController::GetRunType() const {
    LevelModelManager* level = LevelModelManager::Instance.get();
    // Type 1 is the run of enemy levels; other levels, and no level manager, give 0.
    return level && level->IsEnemyLevel() ? 1 : 0;
}

bool PlayerModelController::IsPlayDoubleStunt() const {
    Animator* body = bodyAnimator();
    // Recognised by a part of the clip's name, so this depends on how the animation clips are
    // named.
    return body && body->currentClipName().find("特技2") != std::string::npos;
}

// ------------------------------------------------------------ appearance

bool PlayerModelController::PutOnGun(int weaponId, int layer) {
    SceneObject* bone = FindChildByName(&object(), "xx_gun");
    if (!bone) return false;
    if (SceneObject* worn = bone->child(0)) {
        // Object names count from 1, so weapon 3 is worn as "Gun_4". The result is false when no
        // new gun was put on, and that includes a gun already worn.
        if (worn->name() == fmt::format("Gun_{}", weaponId + 1)) return false;
        // Detached and hidden before it is destroyed, so the bone is free for the new gun within
        // the same call.
        worn->setParent(nullptr);
        worn->setActive(false);
        destroy(*worn);
    }
    // A negative weapon means empty hands: the old gun is off by now and nothing is loaded.
    if (weaponId < 0) return false;
    // Weapon numbers below 850 become item ids by adding 850, so 3 loads 853. Larger ones are
    // taken as item ids already.
    GameModelHelper* guns = GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Equip_Start);
    SceneObject* gun =
        guns ? guns->loadModle(weaponId < 850 ? weaponId + 850 : weaponId).modelObj.get() : nullptr;
    if (!gun) return false;
    // Rebuilt for each gun, so initWeaponByLevel cannot reach parts of the old one. A level
    // without a part keeps a null slot.
    gunLevels.assign(size_t(std::max(maxGunLevel, 0)), nullptr);
    wear(*gun, *bone, layer);
    forEachBelow(*gun, [this](SceneObject& part) {
        const std::string& name = part.name();
        if (!name.starts_with("Level")) return;
        // The number after "Level" picks the slot: "Level3" reads as 3 and goes into slot 2. A
        // name with no number there reads as 0 and is dropped, like a level above maxGunLevel.
        const int level = std::atoi(name.c_str() + 5);
        if (level >= 1 && level <= static_cast<int>(gunLevels.size())) gunLevels[size_t(level - 1)] = &part;
    });
    return true;
}

void PlayerModelController::initWeaponByLevel(int gunLevel) {
    // gunLevel counts from 1, so level 1 shows slot 0. A level outside the slots, such as 0, hides
    // the parts there are.
    for (size_t i = 0; i < gunLevels.size(); ++i)
        if (SceneObject* part = gunLevels[i].get()) part->setActive(gunLevel == static_cast<int>(i) + 1);
}

void PlayerModelController::wear(SceneObject& worn, SceneObject& bone, int layer) {
    std::string name = worn.name();
    // Cuts the seven characters of "(Clone)": "Gun_4(Clone)" becomes "Gun_4", and the name tests
    // in PutOnGun and PutOnBag recognise the piece the next time.
    if (size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
    worn.setName(name);
    worn.setParent(&bone, false);
    worn.setLocalPosition(glm::vec3(0));
    worn.setLocalRotation(glm::quat(1, 0, 0, 0));
    worn.setLocalScale(glm::vec3(1));
    worn.setActive(true);
    // The layer is set on each part below as well as on the piece itself; the screens pass "UI"
    // here.
    forEachBelow(worn, [layer](SceneObject& part) { part.setLayer(layer); });
}

void PlayerModelController::forEachBelow(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    // The root is visited too, before its children, so the visitor also gets the object it was
    // started on.
    visit(root);
    for (int i = 0; i < root.childCount(); ++i)
        if (SceneObject* c = root.child(i)) forEachBelow(*c, visit);
}

void PlayerModelController::HideGun() {
    SceneObject* bone = FindChildByName(&object(), "xx_gun");
    SceneObject* gun = bone ? bone->child(0) : nullptr;
    if (!gun) return;
    // At once, so that the renewed renderers no longer flash the gun.
    destroyImmediate(*gun);
    renewPlayerRenderers();
}

void PlayerModelController::PutOnBag(int bagId, int layer) {
    SceneObject* bone = FindChildByName(&object(), "xx_bag");
    if (!bone) return;
    if (SceneObject* worn = bone->child(0)) {
        // Names count from 1 here too: bag 2 is worn as "Bag_3", and asking for it again changes
        // nothing.
        if (worn->name() == fmt::format("Bag_{}", bagId + 1)) return;
        worn->setParent(nullptr);
        worn->setActive(false);
        destroy(*worn);
        // The method can end without a new bag, so the driver's link to the old bag's animator is
        // cleared here.
        if (aniControl) aniControl->bagAnimator = nullptr;
    }
    if (bagId < 0) return;
    // Bag numbers below 500 become item ids by adding 500, so 2 loads 502.
    GameModelHelper* bags = GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Backpack);
    SceneObject* bag = bags ? bags->loadModle(bagId < 500 ? bagId + 500 : bagId).modelObj.get() : nullptr;
    if (!bag) return;
    wear(*bag, *bone, layer);
    if (!aniControl) return;
    aniControl->bagAnimator = bag->getComponentInChildren<Animator>(Inactive::Include);
    // Something on the coat bone is taken as the boat's coat being worn, and the bag then gets the
    // ride controller to match. With the bone empty or missing, the controller is settled from
    // skateboardState.
    SceneObject* coatBone = FindChildByName(&object(), "xx_coat");
    if (!coatBone || coatBone->childCount() == 0)
        SetAniController();
    else if (Animator* a = aniControl->bagAnimator.get(); a && rideControl)
        a->setController(rideControl);
}

void PlayerModelController::HideCloak() { show(cloak, false); }

void PlayerModelController::activeBossWeaponsModel(bool active) {
    for (const Ref<SceneObject>& part : bossWeapons) show(part, active);
}

void PlayerModelController::activeChildRender(SceneObject* tr, bool isShow) {
    if (!tr) return;
    // Switches the drawables and not the objects, so the body stays active while it is hidden
    // inside the snowball.
    for (Drawable* d : tr->getComponentsInChildren<Drawable>(Inactive::Include)) d->setEnabled(isShow);
}

void PlayerModelController::PlaySpeedUp() {
    // Kept in a member so that EndSpeedUp hides the same object without a second search.
    skill2Equip = FindChildByName(&object(), "Skill2Equip");
    show(skill2Equip, true);
    if (aniControl) aniControl->playAcc();
}

void PlayerModelController::EndSpeedUp() { show(skill2Equip, false); }

void PlayerModelController::PlayJumpWithPartner(bool start) {
    if (SceneObject* partner = FindChildByName(modelTrans.get(), "Partner")) partner->setActive(start);
    if (start && aniControl) aniControl->playJump(3);
}

void PlayerModelController::OnPlaySavePartner(int state) {
    // State 0 starts a rescue and is the one that fits new headgear. Other states go straight to
    // the animation.
    if (state == 0) {
        const int role = GameControl::instance ? GameControl::instance->playerId + 1 : 1;
        const std::string look = fmt::format("Headgear/Headgear_{}", role);
        if (SceneObject* old = headgear.get()) destroy(*old);
        headgear = nullptr;
        // A role without a headgear template goes without, and the animation at the end still
        // plays.
        if (SceneObject* model = modelTrans.get(); model && content::templateExists(look)) {
            SceneObject& worn = content::instantiate(look, model);
            worn.setLocalPosition(glm::vec3(0));
            worn.setLocalScale(glm::vec3(1));
            // A single draw decides the look: with 2, model_2 is shown and model_1 and model_3 are
            // hidden.
            const int shown = Random::range(1, kHeadgearLooks + 1);
            for (int i = 1; i <= kHeadgearLooks; ++i)
                if (SceneObject* part = worn.findChild(fmt::format("model_{}", i)))
                    part->setActive(i == shown);
            worn.setActive(true);
            headgear = &worn;
            if (aniControl)
                aniControl->headgearAnimator = worn.getComponentInChildren<Animator>(Inactive::Include);
        }
    }
    if (aniControl) aniControl->playSavePartner(state);
}

void PlayerModelController::OnCGJump() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayJump();
}

void PlayerModelController::OnCGEnd() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayCGSound();
}

void PlayerModelController::PlaySelectAnima() { Console::debug("PlaySelectAnima__Role:"); }
void PlayerModelController::PlayUpgradeAnima() { Console::debug("PlayUpgradeAnima__Role:"); }

void PlayerModelController::playSelectRoleAni(const std::string& info) {
    Console::error("{}", info);
    // Expects four numbers joined by '_': role, weapon, bag and idle, as in "1_3_-1_3". Text that
    // does not parse, or another count, changes nothing.
    const auto numbers = text::parseInts(info, '_');
    if (!numbers || numbers->size() != 4) return;
    const int role = (*numbers)[0], weapon = (*numbers)[1], bag = (*numbers)[2];
    int idle = (*numbers)[3];
    // Idle 2 needs a weapon and idle 3 a bag. In "1_3_-1_3" the bag is -1, so idle 3 becomes 1.
    if ((weapon == -1 && idle == 2) || (idle == 3 && bag == -1)) idle = 1;
    const int layer = layers::index("UI");
    PutOnGun(weapon, layer);
    PutOnBag(bag, layer);
    if (aniControl) aniControl->playSelectRoleAni(role, idle);
}

void PlayerModelController::playTouch(const std::string& info) {
    // Two numbers here, weapon and bag: "3_2" puts on gun 3 and bag 2 before the touch animation.
    const auto numbers = text::parseInts(info, '_');
    if (!numbers || numbers->size() != 2) return;
    const int layer = layers::index("UI");
    PutOnGun((*numbers)[0], layer);
    PutOnBag((*numbers)[1], layer);
    if (aniControl) aniControl->playTouch();
}

void PlayerModelController::playIdleAni(int aniId) {
    if (aniControl) aniControl->playIdle(aniId);
}

void PlayerModelController::PlayRoleFailAnim() {
    if (aniControl) aniControl->playMissionFailed(Random::range(1, 3));
}

void PlayerModelController::startFlyByPet() {
    if (aniControl) aniControl->playSkillAni(4);
}
void PlayerModelController::startDriverTiger() {
    if (aniControl) aniControl->playDriverTiger(true);
}
void PlayerModelController::stopDriverTiger() {
    if (aniControl) aniControl->playDriverTiger(false);
}
void PlayerModelController::PlaySubmarineShow(bool start) {
    if (aniControl) aniControl->PlaySubmarineShow(start);
}
void PlayerModelController::playGunShoot(int id) {
    if (aniControl) aniControl->playGunShoot(id);
}
void PlayerModelController::PlayRun() {
    AnimatorControl* driver = aniControl.get();
    if (!driver) return;
    // Starts the body and the boat's coat in the same state by name, without going through the
    // driver's playRun. Either animator may be missing.
    for (Animator* a : {driver->animator.get(), driver->rideAnimator.get()})
        if (a) a->play("Run_Ani_Normal");
}

// ------------------------------------------------------------ frames and events

void PlayerModelController::onStart() { listen(true); }

void PlayerModelController::onDestroyed() {
    listen(false);
    // The ring may hang on this object's parent instead of on a bone, where it would outlive the
    // body, so it is destroyed here explicitly.
    if (SceneObject* ring = swimRing.get()) destroy(*ring);
}

void PlayerModelController::listen(bool on) {
    // The same list subscribes and unsubscribes, so a handler added here is also dropped in
    // onDestroyed.
    GameEventDispatcher::listen(on, OnGameEvent(this, &PlayerModelController::onAnimatorEvent),
                                OnGameEvent(this, &PlayerModelController::onAccEvent),
                                OnGameEvent(this, &PlayerModelController::OnPendraChangeHandle),
                                OnGameEvent(this, &PlayerModelController::OnCharacterScoffEventHandle),
                                OnGameEvent(this, &PlayerModelController::OnBalanceChangeHandle),
                                OnGameEvent(this, &PlayerModelController::OnSwimingChangeHandle),
                                OnGameEvent(this, &PlayerModelController::OnSnowBallChangeHandle));
}

void PlayerModelController::OnBalanceChangeHandle(const EventSender&, BalanceChangeEvent& event) {
    if (event.characterCtrl == charactorCtrl.get() && aniControl) aniControl->playBalance(event.isBalance);
}

void PlayerModelController::OnSwimingChangeHandle(const EventSender&, SwimingChangeEvent& event) {
    if (event.characterCtrl != charactorCtrl.get()) return;
    // Done for start and end alike, so two starts in a row do not leave two rings.
    if (SceneObject* old = swimRing.get()) destroy(*old);
    swimRing = nullptr;
    if (event.isSwiming) {
        AssetManager* assets = AssetManager::instance();
        SceneObject* ring = assets ? assets->GetSwimRing() : nullptr;
        if (ring) {
            if (SceneObject* bone = FindChildByName(&object(), "SwimBone")) {
                ring->setParent(bone, false);
                ring->setLocalPosition(kSwimRingAt);
                ring->setLocalEulerAngles(kSwimRingAngles);
                ring->setLocalScale(glm::vec3(1));
            } else {
                // A body without the swim bone gets the ring at the origin of its parent, without
                // the seat's offset and angles.
                ring->setParent(object().parent(), false);
                ring->setLocalPosition(glm::vec3(0));
            }
            ring->setActive(true);
            swimRing = ring;
        }
        // Strokes vary every two seconds while swimming.
        tempChangeRunTime = changeRunAniTime;
        tempChangeRunProp = changeRunAniProb;
        // The pair saved just above comes back with the closing event.
        changeRunAniTime = kSwimVariationTime;
        changeRunAniProb = kSwimVariationChance;
    } else {
        changeRunAniTime = tempChangeRunTime;
        changeRunAniProb = tempChangeRunProp;
    }
    if (aniControl) aniControl->playSwiming(event.isSwiming);
}

void PlayerModelController::OnPendraChangeHandle(const EventSender&, PendraChangeEvent& event) {
    if (event.characterCtrl != charactorCtrl.get()) return;
    if (event.isPendra) {
        tempChangeRunTime = changeRunAniTime;
        tempChangeRunProp = changeRunAniProb;
        // The values in use were saved first, and the closing event restores them.
        changeRunAniTime = 1;  // a variation every second while paddling
        changeRunAniProb = 100;
    } else {
        changeRunAniTime = tempChangeRunTime;
        changeRunAniProb = tempChangeRunProp;
    }
    if (aniControl) aniControl->playPendra(event.isPendra);
}

void PlayerModelController::OnClimpChangeHandle(const EventSender&, ClimbChangeEvent& event) {
    if (event.characterCtrl == charactorCtrl.get() && aniControl) aniControl->playClimp(event.isClimb);
}

void PlayerModelController::OnCharacterScoffEventHandle(const EventSender&, CharacterScoffEvent& event) {
    if (event.characterCtrl == charactorCtrl.get() && aniControl) aniControl->playScoff();
}

void PlayerModelController::onUpdate() {
    AnimatorControl* driver = aniControl.get();
    // The speed is rounded down for the driver: 7.9 is passed on as 7.
    if (CharacterControl* runner = charactorCtrl.get(); runner && driver)
        driver->onSpeedChange(static_cast<int>(std::floor(runner->currentSpeed())));
    tempT += Time::delta();
    if (tempT < changeRunAniTime) return;
    // Reset before the draw, so a draw that fails waits a whole interval for the next chance.
    tempT = 0;
    if (Random::range(0, 100) > changeRunAniProb) return;
    // While driving, variation 1 is left out of the draw.
    const int variation = Random::range(isDriver ? 2 : 1, 4);
    if (driver) driver->changeRunAni(variation);
}

void PlayerModelController::onAccEvent(const EventSender&, CharacterAccEvent& event) {
    if (event.characterCtrl != charactorCtrl.get()) return;
    if (event.isAcc && aniControl) aniControl->playAcc();
}

void PlayerModelController::onAnimatorEvent(const EventSender& sender, AnimatorEvent& event) {
    AnimatorControl* driver = aniControl.get();
    if (!driver) return;
    using T = AnimatorEventType;
    // An animator event without a sender is not tied to a runner. Idle and need-pet are the two
    // answered here; others end without effect.
    if (sender.empty()) {
        if (event.eventType == T::Role_Idle) driver->playIdle(event.param);
        if (event.eventType == T::Need_Pet) driver->playNeedPet();
        return;
    }
    CharacterControl* runner = charactorCtrl.get();
    // From here on the event has to come from this body's own runner.
    if (!runner || sender.object != runner) return;
    // Landing is left out, so touching the ground during a skill's cut-in does not end it.
    if (this == player.get() && event.eventType != T::Fall_To_Ground) {
        // The cut-in shows the screens' look; any other event of the player ends it.
        PutOnEquipInGame(event.eventType != T::Skill);
        if (event.eventType != T::Skill)
            if (SkillControl* skills = runner->skillControl.get()) skills->StopSkillEquipAni();
    }
    // A rescue or teaching holds the body in its pose.
    if (runner->character && runner->character->savePartnerSkillInfo.active) return;
    const T type = event.eventType;
    const bool flying = runner->character && runner->character->isFly;
    // Flying, the body does not turn back to the lane it left.
    if ((type == T::Turn_Left || type == T::Turn_Right) && event.param == 1 && flying) return;
    // The Role table turns the event into a driver call, and an event without an entry plays
    // nothing. Run ignores its param and takes the type from the kind of level.
    if (const AnimatorEventPlay* play = findAnimatorEventPlay(type, AnimatedBody::Role))
        play->play(*driver, type == T::Run ? GetRunType() : event.param);
    if (type != T::Jump && type != T::Roll && type != T::Mission_Success) return;
    // The pet follows the body's jumps, rolls and victory, where it follows the player at all.
    const PlayerControl* own = PlayerControl::Instance();
    if (!own || !own->IsPetFollowPlayer()) return;
    PetModelController* pet = followingPet();
    if (!pet) return;
    if (type == T::Jump) pet->playJump();
    if (type == T::Roll) pet->playRoll();
    if (type == T::Mission_Success) pet->playMissionSuccess(event.param);
}

void PlayerModelController::playSlingShot(bool isShow) {
    if (AnimatorControl* driver = aniControl.get()) driver->playSlingShot(isShow);
}

void PlayerModelController::StartSnowBall(float animSpeed, float scale, float duration) {
    if (SceneObject* old = snowModel.get()) destroy(*old);
    snowModel = nullptr;
    // A guard still running, such as the one EndSnowBall gives, is taken off before SnowBall is
    // called below.
    if (Healthy* life = Healthy::instance.get()) life->SetInvincible(0, false);
    AssetManager* assets = AssetManager::instance();
    SceneObject* ball = assets ? assets->GetSnowBall() : nullptr;
    if (ball) {
        ball->setParent(object().parent(), false);
        ball->setLocalPosition(glm::vec3(0));
        ball->setLocalScale(glm::vec3(kSnowBallScale));
        ball->setActive(true);
        if (Animation* roll = ball->getComponentInChildren<Animation>(Inactive::Include)) {
            roll->play(kSnowRollClip);
            // The clip's state can be missing, in which case the ball keeps its own roll speed.
            if (AnimationState* state = roll->state(kSnowRollClip)) state->speed = animSpeed;
        }
        snowModel = ball;
    }
    activeChildRender(modelTrans.get(), false);
    SkillControl* skills = SkillControl::player();
    if (skills) skills->SnowBall(duration);
    // The ball itself grows, from its 0.9: a scale of 2 aims at 1.8. Without a SkillControl the
    // empty curve makes ScaleMode use its default one.
    if (ball)
        ModelScaler::instance().ScaleMode(*ball, ball->localScale() * scale,
                                          skills ? skills->growAnim : Curve{});
}

void PlayerModelController::OnSnowBallChangeHandle(const EventSender&, SnowBallChangeEvent& event) {
    CharacterControl* runner = charactorCtrl.get();
    // The null test comes first, since an event without a runner would otherwise match a body
    // without one.
    if (!runner || event.characterCtrl != runner) return;
    if (Character* c = runner->character.get()) c->isSnowing = event.isSnowBall;
    SkillControl* skills = runner->skillControl.get();
    // Runs for start and end alike: a start gets a fresh ball, an end leaves none.
    if (SceneObject* old = snowModel.get()) destroy(*old);
    snowModel = nullptr;
    if (!event.isSnowBall) {
        if (SceneObject* model = modelTrans.get()) {
            activeChildRender(model, true);
            // Showing the body enabled the drawables of each skin; -1 then leaves just the current
            // skin's object active.
            UpdateSkin(-1);
        }
        if (skills) skills->EndGrowUp();
        return;
    }
    AssetManager* assets = AssetManager::instance();
    if (SceneObject* ball = assets ? assets->GetSnowBall() : nullptr) {
        ball->setParent(object().parent(), false);
        ball->setLocalPosition(glm::vec3(0));
        ball->setActive(true);
        if (Animation* roll = ball->getComponentInChildren<Animation>(Inactive::Include)) {
            roll->play(kSnowRollClip);
            if (AnimationState* state = roll->state(kSnowRollClip)) state->speed = event.rollSpeed;
        }
        snowModel = ball;
    }
    activeChildRender(modelTrans.get(), false);
    if (skills) {
        // The skill's snowball clock would end a roll it never started at once: it runs as long.
        skills->snowBallTime = 0;
        skills->snowBallDuration = kSnowVolumeGrowTime;
        skills->GrowUp(kSnowVolumeGrowTime);
    }
    // Here the parent grows and not the ball, as it does in StartSnowBall, so whatever hangs on
    // the parent scales along: at 1 with a scaleSize of 1.5 it goes to 1.5.
    if (SceneObject* holder = object().parent())
        ModelScaler::instance().ScaleMode(*holder, holder->localScale() * event.scaleSize,
                                          skills ? skills->growAnim : Curve{});
}

void PlayerModelController::EndSnowBall() {
    if (SceneObject* ball = snowModel.get()) destroy(*ball);
    snowModel = nullptr;
    if (SceneObject* model = modelTrans.get()) {
        activeChildRender(model, true);
        UpdateSkin(-1);
    }
    CharacterControl* runner = charactorCtrl.get();
    Character* c = runner ? runner->character.get() : nullptr;
    if (c) c->isSnowing = false;
    // The skill control drops the invincibility where there is one; otherwise the flag is cleared
    // directly. Both come before the guard below, which has to start afterwards to last.
    if (SkillControl* skills = runner ? runner->skillControl.get() : nullptr)
        skills->dropInvincible();
    else if (c)
        c->isInvicinble = false;
    if (Healthy* life = c ? c->healthy.get() : nullptr) life->SetInvincible(kSnowBallGuard, true);
    ChangeCameraAttriEvent normal(0, 1, 1, 0);
    GameEventDispatcher::dispatcherEvent(runner, normal);
}

// ------------------------------------------------------------ skill equipment

namespace {
/// The bit of a piece of equipment in a set of pieces.
int equipBit(const EquipInfo& piece) { return 1 << (piece.equipId % 32); }
// Accepts a null piece and a piece without an object, so callers can pass on a missing run
// counterpart.
void showPiece(const EquipInfo* piece, bool shown) {
    if (SceneObject* o = piece ? piece->equip.get() : nullptr) o->setActive(shown);
}
}  // namespace

void PlayerModelController::PutOnEquipInGame(bool isGame) {
    // In the run the player's current equipment counts, on the screens the stored weapon. Without
    // a player nothing is worn.
    const PlayerControl* runner = PlayerControl::Instance();
    const int worn =
        isGame ? (runner ? runner->equipId : 0) : GameDataManager::getVali(G_DataType::Weapon_Id);
    PutOnEquipInGame(worn, isGame);
}

void PlayerModelController::PutOnEquipInGame(int equipId, bool isGame) {
    // equipId is a set of bits: pieces 1 and 3 give 2 + 8 = 10, and 10 shows both. Ids 32 apart
    // share a bit.
    const EquipModeInfo* sets = equipModeInfo.get();
    if (!sets) return;
    const std::vector<EquipInfo>& screens = sets->equip_UI;
    const std::vector<EquipInfo>& run = sets->equip_Game;
    // Entry i of the two lists is one piece in its two looks. Where the run list is shorter the
    // run look is null and is skipped.
    for (size_t i = 0; i < screens.size(); ++i) {
        const EquipInfo* inRun = i < run.size() ? &run[i] : nullptr;
        // A weapon id below zero is no weapon at all: as bits it would be every piece.
        if (equipId <= 0) {
            showPiece(&screens[i], false);
            showPiece(inRun, false);
        } else if (equipId & equipBit(screens[i])) {
            // The look not wanted goes off before the other comes on: in the run the screens'
            // piece is hidden and the run's shown, on the screens the reverse.
            showPiece(isGame ? &screens[i] : inRun, false);
            showPiece(isGame ? inRun : &screens[i], true);
        }
    }
}

void PlayerModelController::PutOnEquipInTutorial() {
    const EquipModeInfo* sets = equipModeInfo.get();
    if (!sets) return;
    for (const EquipInfo& piece : sets->equip_UI) showPiece(&piece, false);
    for (const EquipInfo& piece : sets->equip_Game) showPiece(&piece, true);
    // Records the first run piece as worn, in the bit form that PutOnEquipInGame reads from the
    // player later.
    if (PlayerControl* runner = PlayerControl::Instance(); runner && !sets->equip_Game.empty())
        runner->equipId = equipBit(sets->equip_Game.front());
}

bool PlayerModelController::CheckSelectAnim() const {
    const EquipModeInfo* sets = equipModeInfo.get();
    const int weapon = GameDataManager::getVali(G_DataType::Weapon_Id);
    // A negative weapon has to be refused before the bit test, where -1 would match any piece.
    if (!sets || weapon <= 0) return false;
    // One piece in common with the stored weapon is enough.
    for (const EquipInfo& piece : sets->equip_UI)
        if (weapon & equipBit(piece)) return true;
    return false;
}

int PlayerModelController::GetSelectIndex(int equipId) const {
    // Index 1 is level2; while it is shown the answer is 3, whatever the weapon.
    if (skins.size() > 1 && skins[1] && skins[1]->activeSelf()) return 3;
    // Without that skin, equipId 0 gives 1 and a worn set such as 10 gives 2.
    return equipId < 1 ? 1 : 2;
}
