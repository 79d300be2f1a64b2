/*
 * Assembles a runner from a role model, a pet and a mount, and swaps these parts during a run.
 * Init leads through initShips to createPlayer, createPet and, with a stored mount, ShowShip;
 * rivals go through npcInitShips instead. While riding, PlayerContainer hangs on the mount's seat,
 * and endRide returns it to tempPlayerParent. isHaveDriver records whether a ride is on and gates
 * the ride's end, the sleigh and the mount's renderers. Relay runs Init again for another role and
 * carries the life of each role across in playerHealty.
 */
#include "run/skills/bodies/ships_control.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/game_model_helper.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/pendra_ui_game_interface.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bullet_manager.h"
#include "run/modes/fish/endless_level_manager.h"
#include "run/rivals/npc_control.h"
#include "run/skills/bodies/driver_model_controller.h"
#include "run/skills/bodies/pet_control.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/equip_skill.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/objects/clean_obstacle_triggers.h"
#include "run/track/ground/word_config.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/game_run_ui.h"

void ShipsPlayerSiteVO::describe(Type<ShipsPlayerSiteVO>& type) {
    type.field("voInfo", &ShipsPlayerSiteVO::voInfo);
    type.field("isPos", &ShipsPlayerSiteVO::isPos);
    type.field("pos", &ShipsPlayerSiteVO::pos);
    type.field("isRot", &ShipsPlayerSiteVO::isRot);
    type.field("rot", &ShipsPlayerSiteVO::rot);
    type.field("isScale", &ShipsPlayerSiteVO::isScale);
    type.field("scale", &ShipsPlayerSiteVO::scale);
}
RIPPLE_TYPE(ShipsPlayerSiteVO);

// Applies only the parts whose flag is set, so a site can change the position and leave rotation
// and scale as they were. The rotation is stored as Euler angles in degrees.
void ShipsPlayerSiteVO::SetSite(SceneObject& playerTrans) const {
    if (isPos) playerTrans.setLocalPosition(pos);
    if (isRot) playerTrans.setLocalRotation(glm::quat(glm::radians(rot)));
    if (isScale) playerTrans.setLocalScale(scale);
}

void ShipsControl::describe(Type<ShipsControl>& type) {
    type.field("healthy", &ShipsControl::healthy);
    type.field("PlayerContainer", &ShipsControl::PlayerContainer);
    type.field("PetContainer", &ShipsControl::PetContainer);
    type.field("DriverContainer", &ShipsControl::DriverContainer);
    type.field("shadowObj", &ShipsControl::shadowObj);
    type.field("defSite", &ShipsControl::defSite);
    type.field("hasDefSite", &ShipsControl::hasDefSite);
    type.field("shipsSite", &ShipsControl::shipsSite);
    type.field("editorShipId", &ShipsControl::editorShipId);
    type.method("StartSleighCar", &ShipsControl::StartSleighCar);
    type.method("EditorSetShip", &ShipsControl::EditorSetShip);
    type.method("EditorUseShip", &ShipsControl::EditorUseShip);
    type.method("EditorRemoveShip", &ShipsControl::EditorRemoveShip);
}
RIPPLE_TYPE(ShipsControl);

// Looked up on each call because createPlayer replaces Boat; null until a model has been built.
PlayerModelController* ShipsControl::modelController() const {
    SceneObject* boat = Boat.get();
    return boat ? boat->getComponent<PlayerModelController>() : nullptr;
}

// The callback is stored before initShips because createPlayer is what calls it. It therefore runs
// before the life value is applied at the end of this method.
void ShipsControl::Init(OnPlayerInitCallback callback, int value) {
    onPlayerInitCallback = std::move(callback);
    collider = getComponent<SphereCollider>();
    initShips();
    if (!healthy) healthy = getComponent<Healthy>();
    // A relay hands over the life the role kept; a run's first build keeps the
    // life the runner's life component starts with, as the HUD shows it.
    if (Healthy* life = healthy.get(); life && value > 0) life->Init(value);
}

// The ids are read first, since the build steps below take them from the members. The role model
// has to exist before ShowShip, which seats its body controller on the mount, and the runner is
// enabled once everything is in place.
void ShipsControl::initShips() {
    if (!characterContrl) characterContrl = PlayerControl::Instance();
    CharacterControl* runner = characterContrl.get();
    playerId = GameDataManager::getCurrentRoleIndex();
    skinId = 0;
    bagId = GameDataManager::getVali(G_DataType::背包);
    petId = GameDataManager::getVali(G_DataType::Pet_ID);
    // Only a stored rider item id (930 and up) mounts at the start.
    driverId = GameDataManager::getVali(G_DataType::Rider_ID) - 930;
    if (runner) {
        runner->petId = petId;
        runner->driverId = driverId;
    }
    // Must be set before createPlayer, which puts on the gun named by equipId in an enemy level.
    if (PlayerControl* p = PlayerControl::Instance())
        p->equipId = GameDataManager::getVali(G_DataType::Weapon_Id);
    createPlayer();
    createPet();
    if (driverId >= 0) ShowShip();
    if (runner) runner->setEnabled(true);
}

namespace {

/// The run model of role `playerId`: by the roles' own loader when there is
/// one, else the player template with the role's model inside; null when
/// neither is in the content.
SceneObject* loadRoleModel(GameModelHelper* roles, int playerId) {
    // The loader is given role ids from 100 up: role 3 is asked for as 103, and 103 stays as it
    // is.
    if (roles) return roles->loadModle(playerId < 100 ? playerId + 100 : playerId).modelObj.get();
    // Template names count from 1, so role 0 takes the path ending in "1".
    const std::string role = WordConfig::PLAYER_MODEL_RESOURCE_PATH + std::to_string(playerId + 1);
    // Both templates are checked before either is made, so a missing role leaves no empty holder
    // in the scene.
    if (!content::templateExists("Players/Prefab/PlayerPrefab") || !content::templateExists(role))
        return nullptr;
    SceneObject& boat = content::instantiate("Players/Prefab/PlayerPrefab");
    SceneObject& model = content::instantiate(role, &boat);
    model.setLocalPosition(glm::vec3(0));
    model.setLocalRotation(glm::quat(1, 0, 0, 0));
    return &boat;
}

/// Puts the player's gun in its hand for a level with enemies: the equipped
/// weapon with the screens up, else a stand-in on the model's gun bone.
void armForEnemyLevel(PlayerModelController* body, SceneObject* boat, bool screens) {
    PlayerControl* player = PlayerControl::Instance();
    if (screens && body && player) {
        body->PutOnGun(player->equipId, layers::index("Player"));
        if (BulletManager* shots = BulletManager::instance.get()) {
            const Game_EquipmentProperty& gun = GameRunUI::s_equipmentProperty();
            shots->SetBulletPrefab(gun.bulletType, gun.bulletNumber);
        }
        body->initWeaponByLevel(GameDataManager::getVali(G_DataType::Skin_Index, 1));
    } else {
        // A model without the bone passes null, which HoldStandInGun answers with false; the run
        // then goes on without a gun.
        PlayerModelController::HoldStandInGun(PlayerModelController::FindChildByName(boat, "xx_gun"));
    }
}

}  // namespace

void ShipsControl::createPlayer() {
    CharacterControl* runner = characterContrl.get();
    // Rivals stop here, so they keep the model they already have.
    if (!runner || runner != PlayerControl::Instance()) return;
    // The role's own loader builds it when one is registered; otherwise the
    // player template takes the role's run model. A missing role falls back
    // to the first role once.
    GameModelHelper* roles = GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Role1);
    // The old model goes first and the reference is cleared, because the loop below runs only
    // while Boat is empty.
    destroy(Boat);
    Boat = nullptr;
    // If role 5 fails, playerId becomes 0 and the second attempt loads role 0. If role 0 itself
    // fails, the loop ends after that attempt and Boat stays null, so the steps below test for it.
    for (int attempt = 0; attempt < 2 && !Boat; ++attempt) {
        Boat = loadRoleModel(roles, playerId);
        if (Boat) break;
        Console::error("人物模型加载失败！！！");
        KqUIInterface::ShowAlertTip(WordConfig::MODEL_LOAD_FAIL);
        if (playerId == 0) break;
        playerId = skinId = 0;
    }
    SceneObject* boat = Boat.get();
    // The local transform is reset after the parent is set, so the model sits exactly at the
    // container's origin.
    if (boat && PlayerContainer) {
        boat->setParent(PlayerContainer.get());
        boat->setLocalPosition(glm::vec3(0));
        boat->setLocalRotation(glm::quat(1, 0, 0, 0));
        boat->setLocalScale(glm::vec3(1));
    }
    if (PlayerModelController* body = modelController()) {
        // Uses playerId as it stands after the load, so a fallback to role 0 gets no cloak.
        body->hasCloak = playerId == 7 || playerId == 8;
        body->init(runner, false);
        body->UpdateSkin(skinId);
    }
    PlayerModelController* body = modelController();
    const bool screens = KqUIInterface::HasPanels();
    if (LevelModelManager* level = LevelModelManager::Instance.get(); level && level->IsEnemyLevel())
        armForEnemyLevel(body, boat, screens);
    if (screens && body) body->PutOnBag(bagId, layers::index("Player"));
    // Comes after the gun and bag are put on, so the renderers are refreshed against the finished
    // model.
    if (Healthy* life = healthy.get()) life->RefreshRenderers();
    if (onPlayerInitCallback) {
        // The callback is moved out and cleared before the call, so it runs once, and a callback
        // that calls Init again can store a new one without losing it.
        OnPlayerInitCallback call = std::move(onPlayerInitCallback);
        onPlayerInitCallback = nullptr;
        call();
    }
}

// The flags are lowered and the old pet is destroyed before the first check, so each early return
// leaves the runner without a pet.
void ShipsControl::createPet() {
    isHavePet = false;
    if (CharacterControl* runner = characterContrl.get()) runner->isHavePet = false;
    destroy(Pet);
    Pet = nullptr;
    // Pets appear only in level mode and, by the check below, not in a fish level; a negative id
    // means no pet is chosen.
    if (petId < 0 || !(GameControl::instance && GameControl::instance->isLevelMode)) return;
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (!level || level->IsFishLevel()) return;
    GameModelHelper* loader = GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Pet1);
    if (!loader) return;
    SceneObject* made = loader->loadModle(petId).modelObj.get();
    if (!made) return;
    Pet = made;
    if (SceneObject* container = PetContainer.get()) {
        container->setActive(true);
        made->setParent(container, false);
    }
    made->setLocalPosition(glm::vec3(0));
    made->setLocalRotation(glm::quat(1, 0, 0, 0));
    made->setLocalScale(glm::vec3(1));
    CharacterControl* runner = characterContrl.get();
    petModelCtrl = made->getComponent<PetModelController>();
    if (PetModelController* pet = petModelCtrl.get()) {
        pet->init(petId, runner);
        pet->SetModelScale();
    }
    // Raised only once a model exists; a pet model without a controller still counts as a pet.
    isHavePet = true;
    if (runner) {
        runner->isHavePet = true;
        // Saved for the player alone, so another runner's pet does not overwrite the stored
        // choice.
        if (runner->IsPlayer()) GameDataManager::setVal(G_DataType::Pet_ID, petId);
    }
    // The follower sits on the container, not on the pet, so it outlives a pet swap and has to be
    // reset for the new one.
    if (SceneObject* container = PetContainer.get())
        if (PetControl* follower = container->getComponent<PetControl>()) follower->Reset();
    made->setActive(true);
}

// isHaveDriver stays false until the mount is loaded and has its controller, so callers can read
// it afterwards to learn whether the ride began.
void ShipsControl::startRide() {
    isHaveDriver = false;
    if (driverId < 0) return;
    destroy(Driver);
    Driver = nullptr;
    GameModelHelper* loader = GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Rider_Start);
    if (!loader) return;
    SceneObject* made = loader->loadModle(driverId).modelObj.get();
    if (!made) return;
    Driver = made;
    if (SceneObject* container = DriverContainer.get()) made->setParent(container, false);
    made->setLocalPosition(glm::vec3(0));
    made->setLocalRotation(glm::quat(1, 0, 0, 0));
    made->setLocalScale(glm::vec3(1));
    driverModelCtrl = made->getComponent<DriverModelController>();
    DriverModelController* mount = driverModelCtrl.get();
    if (!mount) return;
    CharacterControl* runner = characterContrl.get();
    mount->charactorCtrl = runner;
    SceneObject* container = PlayerContainer.get();
    // Kept from the first ride on: on a later call the container may already hang on a seat, which
    // would be the wrong place for endRide to return it to.
    if (container && !tempPlayerParent) tempPlayerParent = container->parent();
    if (SceneObject* seat = mount->playerDriverBoneTrans.get(); seat && container) {
        container->setParent(seat, false);
        // Two roles sit lower and further forward on the turtle.
        const bool offset = (playerId == 4 || playerId == 5) && driverId == 1;
        // For roles 4 and 5 on mount 1 this is the low seat; for other pairs it is the seat bone's
        // origin.
        container->setLocalPosition(offset ? kLowSeat : glm::vec3(0));
    }
    mount->startDriver();
    if (PlayerModelController* body = modelController()) body->startDriver(driverId);
    isHaveDriver = true;
    // Rebuilt for each mount, with inactive children included, so UpdateRenders acts on the parts
    // of the current one.
    shipRenderList.clear();
    for (Drawable* d : made->getComponentsInChildren<Drawable>(Inactive::Include)) {
        shipRenderList.emplace_back(d);
        d->setEnabled(true);
    }
    if (runner) {
        // CheckHitObs reads isRide to decide whether a hit costs the mount.
        if (Character* c = runner->character.get()) c->isRide = true;
        if (runner->IsPlayer()) GameDataManager::setVal(G_DataType::Rider_ID, driverId);
    }
}

// The site is applied after startRide, so a position set in the site replaces the seat position
// chosen there.
void ShipsControl::ShowShip() {
    startRide();
    if (isHaveDriver) SetShipSite(driverId);
}

// Does nothing without a ride, so it can be called again after the ride has ended.
void ShipsControl::endRide() {
    if (!isHaveDriver) return;
    isHaveDriver = false;
    if (CharacterControl* runner = characterContrl.get())
        if (Character* c = runner->character.get()) c->isRide = false;
    // The container leaves the seat before the mount is destroyed below; otherwise the runner's
    // model would still hang under the destroyed object.
    if (SceneObject* container = PlayerContainer.get()) {
        container->setParent(tempPlayerParent.get());
        container->setLocalPosition(glm::vec3(0));
        container->setLocalRotation(glm::quat(1, 0, 0, 0));
        container->setLocalScale(glm::vec3(kContainerRestScale));
    }
    if (SceneObject* d = DriverContainer.get()) d->setLocalScale(glm::vec3(1));
    if (PlayerModelController* body = modelController()) body->endDriver();
    destroy(Driver);
    Driver = nullptr;
    driverModelCtrl = nullptr;
}

// The site call comes second, so the default site, when there is one, has the last word over the
// rest transform set by endRide.
void ShipsControl::HideShip() {
    endRide();
    SetShipSite(-1);
}

// A hit on a riding runner takes the mount away and grants a short invincibility. A shield or a
// running god state leaves the mount in place. The life component set here is preferred, with the
// character's own as the fallback.
void ShipsControl::CheckHitObs() {
    CharacterControl* runner = characterContrl.get();
    Character* c = runner ? runner->character.get() : nullptr;
    if (!c || !c->isRide || c->isShield) return;
    Healthy* life = healthy ? healthy.get() : c->healthy.get();
    if (life && life->IsGod()) return;
    HideShip();
    if (life) life->SetInvincible(kDismountGodTime, true);
}

// Dresses a rival on the model it already has: a random skin and, on some draws, the first piece
// of its skill equipment. The player is turned away, since initShips builds it.
void ShipsControl::npcInitShips() {
    CharacterControl* runner = characterContrl.get();
    if (!runner || runner->IsPlayer()) return;
    skinId = Random::range(0, 2);
    PlayerModelController* model = runner->characterModelCtrl.get();
    if (model) {
        model->init(runner, true);
        model->UpdateSkin(skinId);
    }
    int equip = 0;
    if (Random::range(0, 2) == 1) {
        const EquipModeInfo* pieces = model ? model->equipModeInfo.get() : nullptr;
        // Equipment is a bit mask, so the id is folded into bits 0 to 31: id 33 gives bit 1, value
        // 2. Adding 32 before the second remainder handles negative ids, so -1 gives bit 31 and
        // not a negative shift.
        if (pieces && !pieces->equip_Game.empty())
            equip = 1 << (((pieces->equip_Game[0].equipId % 32) + 32) % 32);
    }
    if (auto* rival = dynamic_cast<NPCControl*>(runner)) rival->equipId = equip;
    // A mask of 0 is passed on as well, because it hides the looks of the pieces.
    if (model) model->PutOnEquipInGame(equip, true);
}

// Goes through the running game interface when the facade holds one; otherwise a temporary
// interface object carries the call.
void ShipsControl::EditorUseShip() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (auto* run = facade ? dynamic_cast<PendraUIGameInterface*>(&facade->inf()) : nullptr) {
        run->UseDriver(editorShipId);
        return;
    }
    PendraUIGameInterface().UseDriver(editorShipId);
}

// Seats the runner on the pooled sleigh in place of a loaded mount. It returns false, with nothing
// changed, when a ride is on or the pool yields no sleigh.
bool ShipsControl::StartSleighCar() {
    if (isHaveDriver) return false;
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* sleigh = pool ? pool->GetSleighCarModel() : nullptr;
    if (!sleigh) return false;
    driverId = kSleighId;
    destroy(Driver);
    Driver = sleigh;
    if (SceneObject* container = DriverContainer.get()) sleigh->setParent(container, false);
    sleigh->setLocalPosition(kSleighAt);
    sleigh->setLocalRotation(glm::quat(1, 0, 0, 0));
    sleigh->setLocalScale(glm::vec3(1));
    sleigh->setActive(true);
    SceneObject* container = PlayerContainer.get();
    // No ride is on at this point, so the present parent is taken as the place endRide restores.
    if (container) tempPlayerParent = container->parent();
    // Without the seat bone the ride still starts, with the container left where it was.
    if (SceneObject* seat = sleigh->findChild(kSleighBone); seat && container) {
        container->setParent(seat, false);
        container->setLocalPosition(kSleighSeat);
    }
    if (PlayerModelController* body = modelController()) body->startDriver(kSleighId);
    isHaveDriver = true;
    shipRenderList.clear();
    for (Drawable* d : sleigh->getComponentsInChildren<Drawable>(Inactive::Include))
        shipRenderList.emplace_back(d);
    CharacterControl* runner = characterContrl.get();
    if (runner) {
        if (Character* c = runner->character.get()) c->isRide = true;
        if (SkillControl* skills = runner->skillControl.get()) {
            // The clock and duration are set before UseSleighCarSkill so the skill starts with
            // them. A sleigh without a plough trigger leaves the previous duration in force.
            skills->rideTime = 0;
            if (const auto* plough = sleigh->getComponentInChildren<CleanObstacleTrigger>(Inactive::Include))
                skills->rideDuration = plough->duration;
            skills->UseSleighCarSkill();
        }
    }
    if (Animation* dogs = sleigh->getComponentInChildren<Animation>(Inactive::Include)) dogs->play("dog_run");
    return true;
}

// With three sites, 0 to 2 pick their own entry, while -1 and 3 fall back to the default site.
// Without a default the container keeps its transform.
void ShipsControl::SetShipSite(int i) {
    SceneObject* container = PlayerContainer.get();
    if (!container) return;
    if (i >= 0 && i < static_cast<int>(shipsSite.size()))
        shipsSite[i].SetSite(*container);
    else if (hasDefSite)
        defSite.SetSite(*container);
}

// Makes at most one coat at a time. Outside level mode it is made on request; in level mode it
// needs a fish level, unless forceCreate skips that test.
void ShipsControl::CreateCoat(bool forceCreate) {
    if (coat) return;
    const bool levelMode = GameControl::instance && GameControl::instance->isLevelMode;
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (!forceCreate && levelMode && !(level && level->IsFishLevel())) return;
    // The search covers the whole assembly, since the bone belongs to the role model somewhere
    // below it.
    SceneObject* bone = PlayerModelController::FindChildByName(&object(), "xx_coat");
    if (!bone || !content::templateExists("Coat/Coat_1")) {
        Console::warning("coat: no \"xx_coat\" bone or \"Coat/Coat_1\" template");
        return;
    }
    SceneObject& made = content::instantiate("Coat/Coat_1", bone);
    made.setName("Coat_1");
    made.setLocalPosition(glm::vec3(0));
    made.setLocalRotation(glm::quat(1, 0, 0, 0));
    made.setLocalScale(glm::vec3(1));
    made.setActive(true);
    coat = &made;
    // The coat's animator takes the body's ride controller when one is loaded; otherwise it keeps
    // the template's own.
    if (PlayerModelController* body = modelController())
        if (Animator* a = made.getComponentInChildren<Animator>(Inactive::Include); a && body->rideControl)
            a->setController(body->rideControl);
}

// Clearing the reference lets CreateCoat build a new coat, and makes ShootFishStop report a stop.
void ShipsControl::HideCoat() {
    destroy(coat);
    coat = nullptr;
}

// The list still holds the last mount's parts after a ride, so the flag is tested first and dead
// references are skipped.
void ShipsControl::UpdateRenders(bool bln) {
    if (!isHaveDriver) return;
    for (const Ref<Drawable>& r : shipRenderList)
        if (Drawable* d = r.get()) d->setEnabled(bln);
}

void ShipsControl::showShadow() {
    if (SceneObject* s = shadowObj.get()) s->setActive(true);
}
void ShipsControl::hideShadow() {
    if (SceneObject* s = shadowObj.get()) s->setActive(false);
}

// Without a coat the shooting is stopped. With one it goes on throughout level mode, and elsewhere
// until the endless level reports game over; with no such manager it goes on.
bool ShipsControl::ShootFishStop() const {
    if (!coat) return true;
    if (GameControl::instance && GameControl::instance->isLevelMode) return false;
    const EndlessLevelManager* timed = EndlessLevelManager::instance.get();
    return timed && timed->IsGameOver();
}

// Changes to another role and keeps each role's life. The id serves only to find the kept life:
// the model built is the stored current role, so the two must agree before the call.
void ShipsControl::Relay(int id) {
    // Saved before Init, because initShips overwrites playerId. If role 2 leaves with 40, a later
    // Relay(2) finds 40 again, while a role not yet in the map yields -1.
    if (Healthy* life = healthy.get()) playerHealty[playerId] = life->HealthyValue();
    auto kept = playerHealty.find(id);
    const int life = kept == playerHealty.end() ? -1 : kept->second;
    Init(nullptr, life);
    // A role met for the first time starts with its own life.
    if (Healthy* own = healthy.get(); own && life <= 0) own->Init(-1);
    // Sent last, so the display gets the life value the new role really starts with.
    if (KqUIInterface* facade = KqUIInterface::instance.get())
        if (Healthy* life = healthy.get()) facade->OnPlayerHurt(life->HealthyValue());
}

namespace {
// A layer set on an object is passed down by hand here, so the whole subtree is walked, the root
// included.
void moveToLayer(SceneObject& root, int layer) {
    root.setLayer(layer);
    for (int i = 0; i < root.childCount(); ++i) moveToLayer(*root.child(i), layer);
}
}  // namespace

// Shows the pet in the role's place by hanging its model under the body's holder. The checks come
// before the first change, so a missing pet or body leaves the scene as it was.
void ShipsControl::SwitchPlayerToPet() {
    PetModelController* pet = petModelCtrl.get();
    PlayerModelController* body = modelController();
    SceneObject* petModel = pet ? pet->modelObject.get() : nullptr;
    if (!petModel || !body) return;
    petModel->setParent(&body->object(), false);
    petModel->setLocalPosition(glm::vec3(0));
    petModel->setLocalRotation(glm::quat(1, 0, 0, 0));
    pet->SetModelScale();
    if (SceneObject* role = body->modelTrans.get()) role->setActive(false);
    // The pet's model has already left this container, so hiding it does not hide the model.
    if (SceneObject* container = PetContainer.get()) container->setActive(false);
    // Animation calls made through the body now drive the pet, until SwitchPetToPlayer restores
    // the role's own control.
    body->aniControl = pet->aniControl;
    moveToLayer(*petModel, layers::index("Player"));
}

// Undoes SwitchPlayerToPet. The pet and the role are restored independently, so the role comes
// back even when the pet's model is gone.
void ShipsControl::SwitchPetToPlayer() {
    PetModelController* pet = petModelCtrl.get();
    PlayerModelController* body = modelController();
    SceneObject* petModel = pet ? pet->modelObject.get() : nullptr;
    if (SceneObject* container = PetContainer.get()) container->setActive(true);
    if (petModel && Pet) {
        petModel->setParent(Pet.get(), false);
        petModel->setLocalPosition(glm::vec3(0));
        petModel->setLocalRotation(glm::quat(1, 0, 0, 0));
        pet->SetModelScale();
        moveToLayer(*petModel, layers::index("Pet"));
    }
    if (!body) return;
    if (SceneObject* role = body->modelTrans.get()) {
        role->setActive(true);
        // Fetched again from the role model, because the switch to the pet overwrote the reference
        // without keeping the old one.
        body->aniControl = role->getComponent<AnimatorControl>();
    }
}

// Acts on the collider found by Init; before that, or without a collider, it does nothing.
void ShipsControl::SetColliderEnable(bool enable) {
    if (SphereCollider* own = collider.get()) own->setEnabled(enable);
}
