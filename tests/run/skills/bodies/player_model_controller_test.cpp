/*
 * Tests the controller that dresses and animates the runner's role model: which animator
 * controller it wears on foot, on the river, on a board or on a mount, and which skins, guns,
 * weapons, headgear and rings it shows. The fixture builds a small model and calls init, which
 * leaves the body in river mode, so tests about running on foot call Ride(false) first. Events go
 * through the dispatcher and reach the body after its listeners have registered, hence the short
 * play before the first event. The tests then compare animator parameters, child objects and the
 * flags of the shared character.
 */
#include "run/skills/bodies/player_model_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/data/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/run_events.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/runner_controllers.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/equip_skill.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/asset_manager.h"

namespace {

// The controllers differ in their name alone, which is how mode() tells which one the body wears.
// They share one set of parameters, so a test can read the same parameter in whichever mode the
// body is.
std::string controller(const std::string& name) {
    return R"({"name": ")" + name + R"(", "clips": "", "defaultState": "Run",
 "parameters": [{"name": "IsRunning", "type": "trigger"}, {"name": "Turn_Track_Id", "type": "int"},
  {"name": "Skill_Ani_Id", "type": "int"}, {"name": "IsRide", "type": "trigger"},
  {"name": "Run_Ani_Id", "type": "int"}, {"name": "isInLooping", "type": "bool"},
  {"name": "isDriverTiger", "type": "trigger"}],
 "states": [{"name": "Run", "clip": "", "speed": 1}], "transitions": []})";
}

// The player wearing a role model: holder, model with two skins, a fly
// bone and a board with wheels.
struct ModelTest : RunTest {
    // The controllers and the whole model have to be in place before init, which searches the
    // children for skins and bones and puts on the first controller. Objects that a test adds
    // later were not there for that search.
    ModelTest() {
        for (const char* mode : {"normal", "ride", "skateboard", "ski", "submarine"})
            put(std::string("animation/player_") + mode + ".controller.json",
                controller(std::string("player_") + mode));
        holder = &SceneObject::create("Boat", player);
        model = &SceneObject::create("PlayerModel", holder);
        model->addComponent<Animator>();
        SceneObject::create("level1", model);
        SceneObject::create("level2", model);
        SceneObject::create("level4", model);  // past the gap at 3: not a skin
        SceneObject& spine = SceneObject::create("Spine", model);
        SceneObject::create("FlyBone", &spine);
        board = &SceneObject::create("Skateboard", &spine);
        SceneObject::create("Wheels", board);
        body = &holder->addComponent<PlayerModelController>();
        // The height at which the river and board tests expect the model. On foot they expect 0,
        // so the two cases cannot be mistaken for each other.
        body->upHeight = 0.4f;
        body->init(control, false);
    }
    // Returns an empty text when there is no animator or no controller, so that a failed set-up
    // shows as a wrong name in the report and not as a crash.
    std::string mode() const {
        Animator* a = body->bodyAnimator();
        return a && a->runtimeController() ? a->runtimeController()->name : "";
    }
    // The scene owns these objects and components; the fixture only points at them.
    SceneObject* holder = nullptr;
    SceneObject* model = nullptr;
    SceneObject* board = nullptr;
    PlayerModelController* body = nullptr;
};

}  // namespace

TEST(RunnerControllersTest, RoleNamesResolveToTheSharedControllers) {
    struct Case {
        const char* name;
        const char* asset;
    };
    // The role number is dropped, so Player1Normal and Player12Skateboard lead to controllers
    // shared by the roles. A path that already names a controller asset comes back unchanged. A
    // name without a number, without a mode or of another kind gives an empty text.
    for (const Case& c :
         {Case{"Players/AnimatorController/Player1Normal", "animation/player_normal.controller.json"},
          Case{"Players/AnimatorController/Player12Skateboard",
               "animation/player_skateboard.controller.json"},
          Case{"Players/AnimatorController/Player3Ride", "animation/player_ride.controller.json"},
          Case{"animation/role_stage.controller.json", "animation/role_stage.controller.json"},
          Case{"Players/AnimatorController/PlayerNormal", ""}, Case{"Players/AnimatorController/Player2", ""},
          Case{"Coat/Coat_1", ""}})
        EXPECT_EQ(runnerControllerAsset(c.name), c.asset) << c.name;
}

TEST_F(ModelTest, TheSetUpFindsTheSkinsAndBonesAndDrivesTheModel) {
    ASSERT_EQ(body->skins.size(), 2u);
    EXPECT_EQ(body->flyerBoneTrans->name(), "FlyBone");
    ASSERT_TRUE(body->aniControl);
    EXPECT_EQ(&body->aniControl->object(), model);
    EXPECT_FALSE(board->activeSelf());  // on foot: no board
    // Skin indexes start at 0, so 1 shows level2 and hides level1. An index of -1 changes nothing
    // and leaves the model dressed.
    body->UpdateSkin(1);
    EXPECT_FALSE(body->skins[0]->activeSelf());
    EXPECT_TRUE(body->skins[1]->activeSelf());
    body->UpdateSkin(-1);
    EXPECT_TRUE(body->skins[1]->activeSelf());
    // The search goes down through Spine and the board, which is switched off at this point, so
    // depth and inactive parents do not stop it. A name that does not occur gives null.
    EXPECT_EQ(PlayerModelController::FindChildByName(holder, "Wheels")->name(), "Wheels");
    EXPECT_EQ(PlayerModelController::FindChildByName(holder, "Partner"), nullptr);
}

// The body remembers that it is on the river. Revival, leaving a board and leaving a mount each
// put it back on player_ride at the raised height, until Ride(false) clears that memory and the
// same calls return to player_normal.
TEST_F(ModelTest, TheRiverSetUpSurvivesResurrectionBoardsAndMounts) {
    // Without a level the run is on the river.
    EXPECT_EQ(mode(), "player_ride");
    EXPECT_FLOAT_EQ(model->localPosition().y, 0.4f);
    ASSERT_TRUE(body->inRiverMode());

    body->Resurrection();
    EXPECT_EQ(mode(), "player_ride");
    // The state is set first because SetSkateBoardController picks the controller from it.
    // EndSkateBoard sets it back to NONE.
    body->skateboardState = SkateboardState::Ski;
    body->SetSkateBoardController();
    EXPECT_EQ(mode(), "player_ski");
    body->EndSkateBoard();
    EXPECT_EQ(mode(), "player_ride");
    EXPECT_EQ(body->skateboardState, SkateboardState::NONE);
    EXPECT_FLOAT_EQ(model->localPosition().y, 0.4f);
    body->startDriver(1);
    body->endDriver();
    EXPECT_EQ(mode(), "player_ride");

    // Leaving the river: the same returns run on foot.
    body->Ride(false);
    EXPECT_EQ(mode(), "player_normal");
    EXPECT_FLOAT_EQ(model->localPosition().y, 0);
    // On foot a mount also uses the ride controller, so the name alone does not reveal river mode.
    // The difference shows at endDriver, which now leads to player_normal.
    body->startDriver(1);
    EXPECT_EQ(mode(), "player_ride");
    body->endDriver();
    EXPECT_EQ(mode(), "player_normal");
    body->Resurrection();
    EXPECT_EQ(mode(), "player_normal");
}

// The first board fixes the controller for the length of the ride. Changing the state to
// Skateboard and asking again leaves player_ski on, since EndSkateBoard was not called in between.
TEST_F(ModelTest, ABoardRideKeepsTheBoardItStartedWith) {
    body->Ride(false);
    body->skateboardState = SkateboardState::Ski;
    body->SetSkateBoardController();
    EXPECT_EQ(mode(), "player_ski");
    body->skateboardState = SkateboardState::Skateboard;
    body->SetSkateBoardController();
    EXPECT_EQ(mode(), "player_ski");
    EXPECT_FALSE(body->IsSkateBoardController());
}

TEST_F(ModelTest, OnlyTheOwnRunnersEventsAnimateTheBody) {
    body->Ride(false);
    Animator* a = body->bodyAnimator();
    // Takes the sender as an argument because the body filters by it: the same event counts from
    // control and is dropped from the rival.
    auto send = [](const Object* sender, AnimatorEventType type, int param) {
        AnimatorEvent e(type, param);
        GameEventDispatcher::dispatcherEvent(sender, e);
    };
    play(0.1f);  // the listeners register when the component starts

    SceneObject& rival = SceneObject::create("Rival");
    // The events that must be ignored come first, while the parameter is still 0. Once an accepted
    // left turn has written -1, a wrongly accepted second one could not be seen.
    send(&rival, AnimatorEventType::Turn_Left, 0);
    EXPECT_EQ(a->getInteger("Turn_Track_Id"), 0);
    // While the character flies, a left turn with parameter 1 is dropped, but one with 0 still
    // plays and writes -1.
    character->isFly = true;
    send(control, AnimatorEventType::Turn_Left, 1);  // a return while flying
    EXPECT_EQ(a->getInteger("Turn_Track_Id"), 0);
    send(control, AnimatorEventType::Turn_Left, 0);
    EXPECT_EQ(a->getInteger("Turn_Track_Id"), -1);
    character->isFly = false;

    // Ids 4 and 9 have no animation on the body and leave the parameter at 0. Id 2 is written as
    // it is, which proves that the event itself arrives.
    send(control, AnimatorEventType::Use_Skill, 4);
    send(control, AnimatorEventType::Use_Skill, 9);
    EXPECT_EQ(a->getInteger("Skill_Ani_Id"), 0);
    send(control, AnimatorEventType::Use_Skill, 2);
    EXPECT_EQ(a->getInteger("Skill_Ani_Id"), 2);
}

TEST_F(ModelTest, AWornGunStaysAndAnotherIsTakenOff) {
    SceneObject& bone = SceneObject::create("xx_gun", model);
    SceneObject::create("Gun_3", &bone);
    // Gun ids count from 0 and the objects from 1, so id 2 stands for Gun_3, which is on the bone
    // already. The call returns false and leaves it there. With -1 the gun is removed, and the
    // result is false again because nothing new was put on.
    EXPECT_FALSE(body->PutOnGun(2, 0));  // worn already
    EXPECT_EQ(bone.childCount(), 1);
    EXPECT_FALSE(body->PutOnGun(-1, 0));
    EXPECT_EQ(bone.childCount(), 0);
    // The partner is a child found by its name and starts hidden, so it is the jump that switches
    // it on.
    SceneObject& partner = SceneObject::create("Partner", model);
    partner.setActive(false);
    body->PlayJumpWithPartner(true);
    EXPECT_TRUE(partner.activeSelf());
}

TEST_F(ModelTest, TakingTheGunOffRemovesItAtOnce) {
    SceneObject& bone = SceneObject::create("xx_gun", model);
    SceneObject::create("Gun_1", &bone).addComponent<MeshRenderer>();
    body->HideGun();
    // Within the same frame: the renderers the life renews must not hold it.
    EXPECT_EQ(bone.childCount(), 0);
}

TEST_F(ModelTest, PaddlingVariesTheRunEverySecondAndRestoresThePace) {
    play(0.05f);
    // The event carries the player it is meant for. Switching on makes the variation certain (100)
    // in every period of one second and sets the looping flag; switching off returns to 5 and 60,
    // numbers that this test never sets itself.
    PendraChangeEvent on(true, control);
    GameEventDispatcher::dispatcherEvent(control, on);
    EXPECT_FLOAT_EQ(body->changeRunAniTime, 1);
    EXPECT_EQ(body->changeRunAniProb, 100);
    EXPECT_TRUE(body->aniControl->isInLooping);
    PendraChangeEvent off(false, control);
    GameEventDispatcher::dispatcherEvent(control, off);
    EXPECT_FLOAT_EQ(body->changeRunAniTime, 5);
    EXPECT_EQ(body->changeRunAniProb, 60);
    EXPECT_FALSE(body->aniControl->isInLooping);
}

TEST_F(ModelTest, ACertainVariationPlaysOnceEveryPeriodForOneFrame) {
    body->Ride(false);
    // The period is counted in whole frames: five frames make 0.10 s, which is too short, so the
    // variation falls on the sixth, at 0.12 s. With a probability of 100 chance plays no part in
    // the count.
    body->changeRunAniTime = 0.11f;  // six frames of 0.02 s
    body->changeRunAniProb = 100;
    Animator* a = body->bodyAnimator();
    int shown = 0, last = 0;
    for (int frame = 0; frame < 50; ++frame) {  // one second
        world.step();
        const int id = a->getInteger("Run_Ani_Id");
        if (id != 0) {
            ++shown;
            // Two frames in a row with an id would mean that the variation was not cleared after
            // its frame, and the animator could then start it again.
            EXPECT_EQ(last, 0) << "held past one frame";
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 3);
        }
        last = id;
    }
    // 50 frames hold eight full periods of six, which is 48 frames. A ninth would need frame 54.
    EXPECT_EQ(shown, 8);
}

// The role screens' stage shows a role on a holder of its own and animates it
// by name; the run's player keeps its own model meanwhile.
TEST_F(ModelTest, TheRoleStageAnimatesItsHolderByNameAndLeavesThePlayersBodyBe) {
    put("animation/stage.controller.json", R"({"name": "stage", "clips": "", "defaultState": "Idle",
 "parameters": [{"name": "Idle_Ani_Id", "type": "int"}, {"name": "playerId", "type": "int"},
  {"name": "IsPlaySelectRole", "type": "trigger"}, {"name": "IsTouch", "type": "trigger"}],
 "states": [{"name": "Idle", "clip": "", "speed": 1}], "transitions": []})");
    SceneObject& stage = SceneObject::create("PlayerPrefab");
    SceneObject& figure = SceneObject::create("otter", &stage);
    Animator& animator = figure.addComponent<Animator>();
    // The stage figure brings its own controller before Init is sent, with parameters that the
    // run's controllers lack.
    animator.setController(loadRunnerController("animation/stage.controller.json"));
    PlayerModelController& shown = stage.addComponent<PlayerModelController>();
    // The stage is addressed by method name, as a text message with one argument. Init must set up
    // the animator control without registering this holder as the runner's body, which the next
    // checks compare with the body from the fixture.
    stage.sendMessage("Init", 0);
    ASSERT_TRUE(shown.aniControl);
    EXPECT_EQ(control->characterModelCtrl.get(), body) << "a preview took the runner's body";
    EXPECT_EQ(PlayerModelController::player.get(), body);

    struct Case {
        const char* info;
        int idle;  // what the selection plays
    };
    // The text holds four numbers, and the first goes to playerId. In these rows the last one asks
    // for an idle: 2 is played if the second number is set, and 3 if the third is. Where that
    // number is -1 the choice falls back to idle 1, so 3_-1_4_3 plays 3 but 3_-1_-1_3 plays 1.
    for (const Case& c : {Case{"3_-1_-1_1", 1}, Case{"3_2_-1_2", 2}, Case{"3_-1_-1_2", 1},
                          Case{"3_-1_-1_3", 1}, Case{"3_-1_4_3", 3}}) {
        animator.setInteger("Idle_Ani_Id", 0);
        stage.sendMessage("playSelectRoleAni", std::string(c.info));
        EXPECT_EQ(animator.getInteger("Idle_Ani_Id"), c.idle) << c.info;
        EXPECT_EQ(animator.getInteger("playerId"), 3) << c.info;
    }
    // The rows above left playerId at 3, so it is cleared first; otherwise a text that was wrongly
    // accepted could not be noticed. The bad texts have three numbers, a letter in place of a
    // number, and nothing at all.
    animator.setInteger("playerId", 0);
    for (const char* bad : {"3_-1_-1", "3_x_-1_1", ""})
        stage.sendMessage("playSelectRoleAni", std::string(bad));
    EXPECT_EQ(animator.getInteger("playerId"), 0) << "a text that is not four numbers plays nothing";
    // No check follows these messages. They only have to run through on a stage that has no water
    // particles and no weapons.
    stage.sendMessage("hideWaterParticle");
    stage.sendMessage("initWeaponByLevel", 2);
    stage.sendMessage("playTouch", std::string("-1_-1"));
}

TEST_F(ModelTest, ASnowballVolumesRollLastsUntilTheVolumeThatEndsIt) {
    // The ball needs its template registered and an AssetManager in the scene that refers to it,
    // both before the event arrives. SkillControl is attached as well, so that the skill's clock
    // is really running during the long play below.
    putTemplate("Run/Ball", "<Object name=\"Ball\"/>");
    SceneObject& assets = SceneObject::create("Assets");
    assets.addComponent<AssetManager>().SnowBallPreafab = TemplateRef("Run/Ball");
    auto& skills = player->addComponent<SkillControl>();
    control->skillControl = &skills;
    play(0.05f);
    SnowBallChangeEvent on(true, 2, 1, control);
    GameEventDispatcher::dispatcherEvent(control, on);
    ASSERT_TRUE(body->snowModel);
    EXPECT_EQ(body->snowModel->parent(), holder->parent()) << "the ball rolls where the holder stands";
    EXPECT_TRUE(character->isGrowUp);
    // The skill's own snowball clock must not end a roll that no skill started.
    play(5);
    EXPECT_TRUE(character->isSnowing);
    EXPECT_TRUE(body->snowModel);
    // The dispatcher's sender is control here too, but the event itself names no player. The roll
    // goes on, so it is the player inside the event that decides.
    SnowBallChangeEvent other(false, 2, 1, nullptr);
    GameEventDispatcher::dispatcherEvent(control, other);
    EXPECT_TRUE(character->isSnowing) << "another runner's volume";
    SnowBallChangeEvent off(false, 2, 1, control);
    GameEventDispatcher::dispatcherEvent(control, off);
    // The flags are cleared during the dispatch itself, while the ball is looked at after a short
    // play, when its removal has taken effect.
    EXPECT_FALSE(character->isSnowing);
    EXPECT_FALSE(character->isGrowUp);
    play(0.05f);
    EXPECT_FALSE(body->snowModel);
}

// The volume at a swim's start puts the ring on the swimming bone and quickens the strokes; the
// one at its end takes the ring off and gives the run its own variation back.
TEST_F(ModelTest, TheSwimOffVolumeTakesTheRingOffAndEndsTheStrokes) {
    putTemplate("Run/Ring", "<Object name=\"Ring\"/>");
    SceneObject::create("Assets").addComponent<AssetManager>().SwimRingPrefab = TemplateRef("Run/Ring");
    // The swimming bone is added after init, so the body has to find it by name later than its
    // set-up.
    SceneObject& bone = SceneObject::create("SwimBone", model);
    SphereCollider& mine = player->addComponent<SphereCollider>();
    mine.isTrigger = true;
    // Builds a trigger volume that either starts or ends the swim. The tests report the contact
    // themselves through notifyTrigger, so neither the volume's size nor its place matters.
    auto volume = [](bool swimming) -> SceneObject& {
        SceneObject& obj = SceneObject::create(swimming ? "SwimOn" : "SwimOff");
        obj.addComponent<BoxCollider>().isTrigger = true;
        obj.addComponent<SwimingTrigger>().isSwiming = swimming;
        return obj;
    };
    // 7 and 30 are unlike the usual 5 and 60. Finding them again at the end proves that the
    // earlier values were saved and restored, not replaced by fixed ones.
    body->changeRunAniTime = 7;
    body->changeRunAniProb = 30;
    ASSERT_TRUE(body->aniControl);
    play(0.05f);
    volume(true).notifyTrigger(Contact::Enter, mine);
    // Keeps a reference of its own to the ring. It turns empty when the object is destroyed, which
    // body->swimRing alone could not show, since that could also have been cleared with the ring
    // still on the bone.
    const Ref<SceneObject> ring = body->swimRing;
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->parent(), &bone);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_NE(body->changeRunAniTime, 7) << "the strokes vary at their own pace";
    EXPECT_TRUE(body->aniControl->isInLooping);

    volume(false).notifyTrigger(Contact::Enter, mine);
    play(0.05f);
    EXPECT_FALSE(ring) << "the ring is taken off";
    EXPECT_FALSE(body->swimRing);
    EXPECT_EQ(body->changeRunAniTime, 7);
    EXPECT_EQ(body->changeRunAniProb, 30);
    EXPECT_FALSE(body->aniControl->isInLooping);
}

TEST_F(ModelTest, ThePetJumpsRollsAndCheersWithThePlayerOutsideEnemyLevelsOnly) {
    ShipsControl& ships = player->addComponent<ShipsControl>();
    SceneObject& petHolder = SceneObject::create("Pet", player);
    SceneObject& petModel = SceneObject::create("PetModel", &petHolder);
    Animator& petAnimator = petModel.addComponent<Animator>();
    petAnimator.setController(AnimatorController::parse(R"({"name": "pet", "clips": "", "defaultState": "Run",
 "parameters": [{"name": "IsJump", "type": "bool"}, {"name": "IsRoll", "type": "bool"},
  {"name": "IsMissionSuccess", "type": "trigger"}],
 "states": [{"name": "Run", "clip": "", "speed": 1}], "transitions": []})",
                                                        "pet"));
    PetModelController& pet = petHolder.addComponent<PetModelController>();
    // The pet gets its animator control by hand because its init is not called. ships.Pet is what
    // ties this pet to the player.
    pet.aniControl = &petModel.addComponent<AnimatorControl>();
    ships.Pet = &petHolder;
    LevelModelManager& level = SceneObject::create("Level").addComponent<LevelModelManager>();
    LevelModelManager::Instance = &level;
    play(0.1f);  // the listeners register when the component starts
    // The same three events are sent in both kinds of level, so the level type alone accounts for
    // the difference: the pet copies them in RunDistance and stays out of them in Enemy.
    for (LevelType type : {LevelType::RunDistance, LevelType::Enemy}) {
        level.type = type;
        const bool follows = type != LevelType::Enemy;
        for (auto [event, parameter] :
             {std::pair{AnimatorEventType::Jump, "IsJump"}, std::pair{AnimatorEventType::Roll, "IsRoll"},
              std::pair{AnimatorEventType::Mission_Success, "IsMissionSuccess"}}) {
            // Jump and Roll are bools and Mission_Success is a trigger, so both ways of clearing
            // are used on each. Without this the values set in the first level type would still be
            // there in the second and look like a reaction.
            petAnimator.setBool(parameter, false);
            petAnimator.resetTrigger(parameter);
            AnimatorEvent e(event, 1);
            GameEventDispatcher::dispatcherEvent(control, e);
            EXPECT_EQ(petAnimator.getBool(parameter), follows) << parameter << " in level type " << int(type);
        }
        play(0.1f);
    }
    LevelModelManager::Instance.reset();
}

TEST_F(ModelTest, TheDriverTigerLoopTurnsOnAndOff) {
    Animator* a = body->bodyAnimator();
    for (bool on : {true, false}) {
        // Both calls fire the isDriverTiger trigger, and isInLooping tells start from stop. The
        // trigger is reset after each pass so that the second call has to set it anew.
        on ? body->startDriverTiger() : body->stopDriverTiger();
        EXPECT_EQ(a->getBool("isInLooping"), on);
        EXPECT_TRUE(a->getBool("isDriverTiger"));
        a->resetTrigger("isDriverTiger");
    }
}

TEST_F(ModelTest, TheBossWeaponPartsShowAndHideTogether) {
    SceneObject& blade = SceneObject::create("Blade", model);
    SceneObject& shield = SceneObject::create("Shield", model);
    body->bossWeapons = {&blade, &shield};
    // Ends with a second true, so the parts must also come back after they were hidden.
    for (bool on : {true, false, true}) {
        body->activeBossWeaponsModel(on);
        EXPECT_EQ(blade.activeSelf(), on);
        EXPECT_EQ(shield.activeSelf(), on);
    }
}

// The role's weapon pieces follow the carried weapon's bits (a clear bit leaves
// its piece be); no weapon (-1) shows none of them, in the run or outside it.
TEST_F(ModelTest, TheWeaponPiecesFollowTheCarriedWeaponAndNoWeaponShowsNone) {
    EquipModeInfo& sets = model->addComponent<EquipModeInfo>();
    SceneObject& slingShow = SceneObject::create("slingShow", model);
    SceneObject& coconutShow = SceneObject::create("coconutShow", model);
    SceneObject& slingRun = SceneObject::create("slingRun", model);
    SceneObject& coconutRun = SceneObject::create("coconutRun", model);
    // Each piece is listed with the number of its bit: 0 for the sling and 1 for the coconut.
    // Weapon 1 therefore means the sling, 2 the coconut and 3 both. The UI and the run have
    // separate pieces with the same bits.
    sets.equip_UI = {{&slingShow, 0}, {&coconutShow, 1}};
    sets.equip_Game = {{&slingRun, 0}, {&coconutRun, 1}};
    body->equipModeInfo = &sets;
    struct Row {
        int weapon;
        bool isGame;
        bool slingShown, coconutShown;  // in the set the row asks for
    };
    // Weapon 0 has no bit set and is treated like -1: neither set shows a piece.
    for (const Row& row :
         {Row{1, true, true, false}, Row{2, false, false, true}, Row{3, true, true, true},
          Row{-1, true, false, false}, Row{-1, false, false, false}, Row{0, true, false, false}}) {
        SceneObject& sling = row.isGame ? slingRun : slingShow;
        SceneObject& coconut = row.isGame ? coconutRun : coconutShow;
        SceneObject& slingOther = row.isGame ? slingShow : slingRun;
        SceneObject& coconutOther = row.isGame ? coconutShow : coconutRun;
        // Both sets start opposite to what the call should bring about: the requested pieces
        // hidden and the others visible. A piece in the right state afterwards was therefore
        // switched by the call, or deliberately left alone because its bit is clear.
        for (SceneObject* piece : {&sling, &coconut}) piece->setActive(false);
        for (SceneObject* piece : {&slingOther, &coconutOther}) piece->setActive(true);
        // The weapon is written to the runner and to the saved data alike, so the row holds
        // whichever of the two is read in the run or outside it.
        control->equipId = row.weapon;
        GameDataManager::setVal(G_DataType::Weapon_Id, row.weapon);
        body->PutOnEquipInGame(row.isGame);
        SCOPED_TRACE(testing::Message() << "weapon " << row.weapon << " in run " << row.isGame);
        EXPECT_EQ(sling.activeSelf(), row.slingShown);
        EXPECT_EQ(coconut.activeSelf(), row.coconutShown);
        // A set bit also hides the piece's twin in the other set, while a clear bit leaves that
        // twin visible. With weapon 1 in the run, slingShow goes off and coconutShow stays on.
        // With no weapon the other set is hidden completely.
        EXPECT_EQ(slingOther.activeSelf(), row.weapon > 0 && !row.slingShown);
        EXPECT_EQ(coconutOther.activeSelf(), row.weapon > 0 && !row.coconutShown);
    }
    // Saved data is reached through static calls and not through the scene, so the weapon is put
    // back to none here.
    GameDataManager::setVal(G_DataType::Weapon_Id, -1);
}

// A rescue puts the role's headgear on the model in one of its three looks,
// drawn anew (and the old one taken off) each time a rescue starts; the pose
// of the saved partner keeps it on.
TEST_F(ModelTest, ARescuePutsOnOneLookOfTheRolesHeadgearAndTheNextRescueRedrawsIt) {
    putTemplate("Headgear/Headgear_1",
                R"(<Object name="model_1"/><Object name="model_2"/><Object name="model_3"/>)");
    bool seen[3] = {};
    // The look is drawn at random, and 30 draws make it very unlikely to miss one. If the three
    // are equally likely, the chance is about 3 * (2/3)^30, or 0.000016.
    for (int rescue = 0; rescue < 30; ++rescue) {
        body->OnPlaySavePartner(0);
        ASSERT_TRUE(body->headgear);
        EXPECT_EQ(body->headgear->parent(), model);
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (body->headgear->findChild("model_" + std::to_string(i + 1))->activeSelf()) {
                ++shown;
                seen[i] = true;
            }
        EXPECT_EQ(shown, 1);
        int worn = 0;
        // No frame is played between the rescues, so the headgear just taken off may still be
        // listed under the model. Counting the children that are not being destroyed shows that a
        // single one is really worn.
        for (SceneObject* c : model->children()) worn += c->findChild("model_1") && !c->destroying();
        EXPECT_EQ(worn, 1);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // Argument 0 starts a rescue and draws a new headgear, while 1 is the pose of the saved
    // partner. Comparing the pointers shows that the same object stays on and not an equal new
    // one.
    SceneObject* kept = body->headgear.get();
    body->OnPlaySavePartner(1);
    EXPECT_EQ(body->headgear.get(), kept);
}
