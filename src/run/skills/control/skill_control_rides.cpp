// The skill runner's operations that put the player on something: the
// skateboard and the ski, the surf of the HUD's second skill button, the
// submarine vehicle between scenes, and the pistol prop that turns a level to
// shooting. Each sets the body's board state and animator set.
#include <cfloat>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/cat_boss.h"
#include "run/enemies/bullet_manager.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"

#include "meta/game_helper.h"
#include "meta/pets/pet_types.h"
#include "run/enemies/bullet_manager.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/game_run_fish_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {
/// The surf: the move to the middle lane, its rise and fall, the effect's place, seconds.
constexpr float kSurfTurnSpeed = 15, kSurfRise = 1, kSurfSink = 0.3f;
// The two waits follow each other: the wave effect appears 0.3 s after the start and the ride
// state is set at 0.7 s, while the rise of 1 s is still under way.
constexpr float kSurfEffectAfter = 0.3f, kSurfRideAfter = 0.4f;
constexpr glm::vec3 kSurfEffectOffset{0, -0.9f, 0};
/// Jump animation of the leap onto the wave.
constexpr int kSurfJump = 3;
/// The test path's pistol.
constexpr std::string_view kPistolTemplate = "Gun/Gun_1";

// While this is true the rides below still set `skateboardState` but leave the body's animator set
// alone. Without a player control it is false.
bool petTookPlace() {
    PlayerControl* p = PlayerControl::Instance();
    return p && p->IsPetGoOn();
}
}  // namespace

// Searches depth first, starting with `tr` itself, so a deep match in an early branch wins over a
// nearer one in a later branch.
SceneObject* SkillControl::findChildByName(SceneObject* tr, std::string_view childName) {
    if (!tr) return nullptr;
    if (tr->name() == childName) return tr;
    for (SceneObject* child : tr->children())
        if (SceneObject* found = findChildByName(child, childName)) return found;
    return nullptr;
}

// The order matters: `surfRest` holds one height for each entry, and `EndSurf` pairs them by index
// with the list from a fresh call. A missing part is left out, so the list may be empty.
std::vector<SceneObject*> SkillControl::surfModel() const {
    if (ShipsControl* ship = ships()) return {&ship->object()};
    // Without an assembly the role and the board it stands on rise together.
    std::vector<SceneObject*> lifted;
    for (const char* part : {"Model", "Board"})
        if (SceneObject* o = object().findChild(part)) lifted.push_back(o);
    return lifted;
}

void SkillControl::startDriverTiger() {
    Character* c = character();
    if (!c || !isPlayersRunner() || c->isRide) return;
    destroy(tiger);
    tiger = nullptr;
    if (PlayerModelController* model = body()) {
        model->skateboardState = SkateboardState::Skateboard;
        if (!petTookPlace()) model->SetSkateBoardController();
    }
    rideTime = 0;
}

void SkillControl::StartSki() {
    Character* c = character();
    if (!c || !isPlayersRunner() || c->isRide) return;
    destroy(tiger);
    tiger = nullptr;
    if (PlayerModelController* model = body()) {
        model->skateboardState = SkateboardState::Ski;
        if (!petTookPlace()) model->SetSkateBoardController();
    }
    rideTime = 0;
    // The largest float stands for a ride that does not run out; `startDriverTiger` leaves this
    // value as it was.
    driverTigerDura = FLT_MAX;
}

void SkillControl::stopDriverTiger() {
    Character* c = character();
    if (!c) return;
    c->isDriverTiger = false;
    if (PlayerModelController* model = body()) model->EndSkateBoard();
    // The flag keeps `EndSurf` from calling back here. `isSurf` is cleared only near its end, so
    // without the flag the two would call each other without end.
    if (c->isSurf) EndSurf(true);
    if (c->vehicleData && c->vehicleData->isVehicling) EndVehicle();
}

bool SkillControl::StartSurf(float time) {
    Character* c = character();
    if (!c || c->isSurf || c->isStunt || c->isSpeedUp || !c->isCanControl || c->isVehicling()) {
        Console::info("不符合释放要求");
        return false;
    }
    start(DoStartSurf(time), "DoStartSurf");
    return true;
}

Routine SkillControl::DoStartSurf(float time) {
    Console::info("StartSurf");
    Character* c = character();
    CharacterControl* runner = characterCtrl.get();
    if (!c || !runner) co_return;
    originalModelPos = glm::vec3(0);
    runner->MoveToTargetTrack(0, kSurfTurnSpeed);
    if (PlayerModelController* model = body(); model && model->aniControl)
        model->aniControl->playJump(kSurfJump);
    // Steering and shifting are locked here and given back in `EndSurf`, so a way out of the surf
    // that skips `EndSurf` would leave the runner locked.
    if (CharacterState* state = runner->characterState.get()) state->canControl = false;
    c->isCanShift = false;
    c->isSurf = true;
    c->isInvicinble = true;
    surfRest.clear();
    for (SceneObject* lifted : surfModel()) {
        // Read before the tween moves the part, so it is the height to return to: a board at 0.2
        // with a `surfHeight` of 3 is remembered as 0.2 and rises to 3.2.
        surfRest.push_back(lifted->localPosition().y);
        tween::moveLocalY(Ref<SceneObject>(lifted), lifted->localPosition().y + c->surfHeight, kSurfRise);
    }
    co_await seconds(kSurfEffectAfter);

    destroy(surfEffect);
    surfEffect = nullptr;
    if (runner->seaSurfEffectPrefab) {
        SceneObject& wave = runner->seaSurfEffectPrefab.instantiate(&object());
        wave.setLocalPosition(kSurfEffectOffset);
        surfEffect = &wave;
    }
    co_await seconds(kSurfRideAfter);

    // The ride's length and clock are set after the two waits, so the time spent getting onto the
    // wave is not taken from `time`.
    driverTigerDura = time;
    if (PlayerModelController* model = body()) {
        model->skateboardState = SkateboardState::Submarine;
        if (!petTookPlace()) model->SetSkateBoardController();
    }
    rideTime = 0;
    if (Character* now = character()) now->isDriverTiger = true;
    surfCoinPool = 0;
}

void SkillControl::EndSurf(bool fromStopDriver) {
    // Must come first: a surf ended within its first 0.7 s would otherwise still get its wave or
    // its ride state from the waiting routine.
    stop("DoStartSurf");
    destroy(surfEffect);
    surfEffect = nullptr;
    Console::info("EndSurf");
    const std::vector<SceneObject*> lifted = surfModel();
    for (size_t i = 0; i < lifted.size(); ++i) {
        // The assembly goes back to its own height; a role and board each to where they stood.
        const float rest = ships() || i >= surfRest.size() ? originalModelPos.y : surfRest[i];
        tween::moveLocalY(Ref<SceneObject>(lifted[i]), rest, kSurfSink);
    }
    // `isSurf` is still set at this point, so `stopDriverTiger` calls `EndSurf(true)`, which
    // clears it. The steps below then run a second time when control comes back here.
    if (!fromStopDriver) stopDriverTiger();
    Character* c = character();
    if (!c) return;
    if (CharacterState* state = characterCtrl ? characterCtrl->characterState.get() : nullptr)
        state->canControl = true;
    c->isCanShift = true;
    c->isSurf = false;
    dropInvincible();
    if (Healthy* life = assemblyHealth()) life->SetInvincible(1, true);
    if (PlayerModelController* model = body()) {
        // The ride to resume is chosen by the board state the body holds now; a state other than
        // these two starts nothing.
        if (model->skateboardState == SkateboardState::Skateboard)
            startDriverTiger();
        else if (model->skateboardState == SkateboardState::Ski)
            StartSki();
    }
}

void SkillControl::StartVehicle() {
    Character* c = character();
    CharacterControl* runner = characterCtrl.get();
    if (!c || !runner) return;
    // The depth ride lives in the vehicle's record. Without one the runner would fly with every
    // jump and roll refused and nothing to end the flight, so it stays on its feet.
    if (!c->vehicleData) {
        Console::info("StartVehicle: the runner has no vehicle");
        return;
    }
    // `EndVehicle` restores the gravity from this copy, so starts and ends have to alternate: a
    // second start in a row would save the 0 set on the next line.
    tmpGravity = runner->gravity;
    runner->gravity = 0;
    c->isFly = true;
    c->flyHeight = 0;
    // The dive goes at the run's own pace; a flight's multiplier (none yet) would stop it.
    c->flySpeedMultiplier = 1;
    flyDuration = FLT_MAX;
    flyTime = 0;
    Console::info("StartVehicle");
    c->vehicleData->StartVehicle();
    if (PlayerModelController* model = body()) {
        model->skateboardState = SkateboardState::Submarine;
        if (!petTookPlace()) model->SetSkateBoardController();
    }
}

// Clears `isFly` directly and not through `EndFly`, so leaving the vehicle brings no invincible
// tail and no rise event.
void SkillControl::EndVehicle() {
    Console::info("EndVehicle");
    Character* c = character();
    if (!c) return;
    c->isFly = false;
    if (CharacterControl* runner = characterCtrl.get()) runner->gravity = tmpGravity;
    if (c->vehicleData) {
        c->vehicleData->start = false;
        c->vehicleData->EndVehicle();
    }
}

// Puts back what a skill flight changed in a dive: the callers have cleared `isFly`, and
// `StartFly` had set its own height, multiplier and length. Gravity needs no step, as `StartFly`
// leaves it alone. Without a dive the call does nothing, so `leaveFlightForGrowth` need not ask
// first.
void SkillControl::resumeDive() {
    Character* c = character();
    if (!c || !c->isVehicling()) return;
    c->isFly = true;
    c->isJump = false;
    // With 1.5 for each level and the runner at level 2 the height is 3.
    c->flyHeight = c->vehicleData->perLevelHeight * float(c->vehicleData->currentDeepLevel);
    c->flySpeedMultiplier = 1;
    flyDuration = FLT_MAX;
    flyTime = 0;
}

void SkillControl::SwitchEnemyMode() {
    if (LevelModelManager* level = LevelModelManager::Instance.get()) {
        // The former type is remembered only on the way in; a second call would otherwise store
        // Enemy over it.
        if (level->type != LevelType::Enemy) level->preType = level->type;
        level->type = LevelType::Enemy;
    }
    CatFollowManager::ShowEscorts(true);
    if (PlayerModelController* model = body(); model && model->aniControl)
        model->aniControl->playRun(model->GetRunType());
    if (ShipsControl* ship = ships()) ship->HideCoat();
    if (GameRunFishUI* fish = GameRunFishUI::current()) fish->Hide();
    if (PlayerControl* player = PlayerControl::Instance()) {
        player->isDirKey = false;
        if (player->character) player->character->trackId = 0;
    }
}

// In a game the free weapon goes to a player whose `equipId` is -1; with another id, or without a
// player, the data change is raised instead. Outside a game the gun goes to the bone named
// `xx_gun`, and without that bone no gun is attached.
void SkillControl::handOverPistol() {
    PlayerControl* player = PlayerControl::Instance();
    if (GameHelper::isGame()) {
        if (player && player->equipId == -1)
            GameRunUI::s_equipmentProperty().initFreeWeapon();
        else
            GameRunUI::raiseGameDataChange();
    } else if (SceneObject* bone = findChildByName(&object(), "xx_gun")) {
        if (!PlayerModelController::HoldStandInGun(bone))
            Console::warning("pistol: no \"{}\" template", kPistolTemplate);
    }
    if (player)
        if (Healthy* life = player->object().getComponentInChildren<Healthy>(Inactive::Include))
            life->RefreshRenderers();
}

void SkillControl::onGotPetProp(int petId) {
    Console::info("onGotPetProp:{}", petId);
    GameDataManager::setVal(G_DataType::Tmp_Data3, petId);
    PickUpPetEvent picked(petId);
    GameEventDispatcher::dispatcherEvent(characterCtrl.get(), picked);
    if (ShipsControl* ship = ships()) {
        // Has to be set before `createPet`, which takes no argument. Without an assembly the
        // pickup ends with the stored id and the event.
        ship->petId = petId;
        ship->createPet();
    }
}
