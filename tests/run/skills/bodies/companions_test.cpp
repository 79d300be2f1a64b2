/*
 * Checks how the bodies that accompany the runner behave: a mount, a pet, the pets sent out by a
 * skill, and a few scaling and display helpers. The fixture builds a mount by hand under the
 * player, and the tests then drive it with animator events or direct calls and read back animator
 * parameters, active flags and scales. Time passes only where a test calls play or world.step, so
 * a check placed before such a call sees the immediate effect of the event. Tests that need a
 * level set the static LevelModelManager::Instance and reset it at their end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/driver_manager.h"
#include "run/skills/bodies/driver_model_controller.h"
#include "run/skills/bodies/model_helpers.h"
#include "run/skills/bodies/model_scaler.h"
#include "run/skills/bodies/pet_control.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/track_info.h"

namespace {

// The mount and the hand-built pet load this same controller. With a single state and no
// transitions, what the tests read back is the parameters that the events wrote, not the outcome
// of a state change.
constexpr const char* kController = R"({"name": "companion", "clips": "", "defaultState": "Run",
 "parameters": [{"name": "IsTurnBack", "type": "bool"}, {"name": "Turn_Track_Id", "type": "int"},
  {"name": "IsJump", "type": "bool"}, {"name": "isReurrect", "type": "trigger"},
  {"name": "Idle_Ani_Id", "type": "int"}, {"name": "IsPlayIdle", "type": "trigger"},
  {"name": "Player_Speed", "type": "int"}, {"name": "IsUseSkill", "type": "bool"},
  {"name": "IsTouch", "type": "trigger"}],
 "states": [{"name": "Run", "clip": "", "speed": 1}], "transitions": []})";

/// The player on the test road, a mount under a container and a pet with three dresses.
struct CompanionsTest : RunTest {
    // The order matters: the controller text, the Animator and the named bones and trails exist
    // before Init runs, because Init loads from the path and the tests expect those children to be
    // found. The rider is assigned last, and from then on events sent by control count as the
    // mount's own.
    CompanionsTest() {
        put("animation/companion.controller.json", kController);
        SceneObject::create("Skills").addComponent<SkillManager>();
        player->addComponent<SkillControl>();
        mountContainer = &SceneObject::create("DriverContainer", player);
        // A scale other than 1 lets the enlargement test tell "1.5 times the current scale" (3)
        // from a fixed 1.5.
        mountContainer->setLocalScale(glm::vec3(2));
        SceneObject& holder = SceneObject::create("Driver", mountContainer);
        SceneObject& model = SceneObject::create("DolphinModel", &holder);
        model.addComponent<Animator>();
        seat = &SceneObject::create("driverBone", &model);
        trail = &SceneObject::create("lizi_pettrail", &model);
        skillTrail = &SceneObject::create("trail_pet2", &model);
        mount = &holder.addComponent<DriverModelController>();
        mount->driverController.path = "animation/companion.controller.json";
        mount->Init(0);
        mount->charactorCtrl = control;
    }
    // Usable once Init has set aniControl, since both references are followed without a check.
    Animator& mountAnimator() { return *mount->aniControl->animator.get(); }
    // Without a sender the event comes from the rider. Dispatching calls the listeners before it
    // returns, so a test may read the parameters on the next line.
    void raise(AnimatorEventType type, int param = 0, const Object* sender = nullptr) {
        AnimatorEvent event(type, param);
        GameEventDispatcher::dispatcherEvent(sender ? sender : control, event);
    }
    // These point at objects owned by the scene; the fixture deletes none of them.
    SceneObject* mountContainer = nullptr;
    SceneObject *seat = nullptr, *trail = nullptr, *skillTrail = nullptr;
    DriverModelController* mount = nullptr;
};

}  // namespace

TEST_F(CompanionsTest, AMountFindsItsPartsAndFollowsItsRidersMoves) {
    EXPECT_EQ(mount->playerDriverBoneTrans.get(), seat);
    EXPECT_EQ(mount->normalParticle.get(), trail);
    EXPECT_EQ(mount->skillParticle.get(), skillTrail);
    EXPECT_EQ(mount->driverId, 0);

    // Parameter 1 marks the turn as a return. The mount still gets the ordinary left id, -1, and
    // its IsTurnBack stays false.
    raise(AnimatorEventType::Turn_Left, 1);
    EXPECT_EQ(mountAnimator().getInteger("Turn_Track_Id"), -1);
    EXPECT_FALSE(mountAnimator().getBool("IsTurnBack")) << "a turn back is played as a plain turn";
    play(0.1f);

    // The earlier -1 has gone back to 0 during the played time. A mount that ignored the sender
    // would show -1 again here, so 0 proves that the stranger's turn was dropped.
    SceneObject& stranger = SceneObject::create("Stranger");
    raise(AnimatorEventType::Turn_Left, 0, &stranger);
    EXPECT_EQ(mountAnimator().getInteger("Turn_Track_Id"), 0) << "another runner's move";
}

TEST_F(CompanionsTest, DuringItsSkillAMountPlaysOnlyRevivalSkillAndIdle) {
    // Use_Skill sets isSkilling, which then acts as a filter: Jump is dropped while it is set, but
    // Pet_Idle still passes with its parameter, 3, as the idle id. After onSkillEnd the same Jump
    // event gets through, which shows that the filter and not the event was the cause.
    raise(AnimatorEventType::Use_Skill, 2);
    ASSERT_TRUE(mount->isSkilling);
    raise(AnimatorEventType::Jump);
    EXPECT_FALSE(mountAnimator().getBool("IsJump"));
    raise(AnimatorEventType::Pet_Idle, 3);
    EXPECT_EQ(mountAnimator().getInteger("Idle_Ani_Id"), 3);
    mount->onSkillEnd();
    EXPECT_FALSE(mount->isSkilling);
    raise(AnimatorEventType::Jump);
    EXPECT_TRUE(mountAnimator().getBool("IsJump"));
}

TEST_F(CompanionsTest, APetIsTouchedButNotRevivedAndAMountTheOtherWayRound) {
    SceneObject& holder = SceneObject::create("PetHolder", player);
    SceneObject::create("Pet", &holder).addComponent<Animator>();
    // This pet is set up by init alone, with the path assigned first because init loads the
    // controller from it.
    PetModelController& pet = holder.addComponent<PetModelController>();
    pet.petController.path = "animation/companion.controller.json";
    pet.init(3, nullptr);
    Animator& petAnimator = *pet.aniControl->animator.get();
    // The pet is handed the event by a direct call, while the mount hears an equal one through the
    // dispatcher. Both get parameter 1, so a different result comes from their own rules.
    auto send = [&](AnimatorEventType type) {
        AnimatorEvent event(type, 1);
        pet.onAnimatorEvent(EventSender{control}, event);
        raise(type, 1);
    };
    struct Case {
        AnimatorEventType type;
        const char* parameter;
        bool pet, mount;
    };
    // Each row names a parameter and who should react to it. Touch reaches the pet alone,
    // Resurrection the mount alone, and Jump both, which proves that the two are really listening.
    // getBool reads triggers as well as bools here.
    for (auto [type, parameter, byPet, byMount] :
         {Case{AnimatorEventType::Touch, "IsTouch", true, false},
          Case{AnimatorEventType::Resurrection, "isReurrect", false, true},
          Case{AnimatorEventType::Jump, "IsJump", true, true}}) {
        send(type);
        EXPECT_EQ(petAnimator.getBool(parameter), byPet) << parameter;
        EXPECT_EQ(mountAnimator().getBool(parameter), byMount) << parameter;
    }
    pet.isSkilling = mount->isSkilling = true;
    // The rows above left both triggers set, and no transition uses them up. Without this reset
    // the touch check would fail on an old value and the revival check would pass on one.
    petAnimator.resetTrigger("IsTouch"), mountAnimator().resetTrigger("isReurrect");
    send(AnimatorEventType::Touch);
    send(AnimatorEventType::Resurrection);
    EXPECT_FALSE(petAnimator.getBool("IsTouch")) << "a touch waits for the pet's skill to end";
    EXPECT_TRUE(mountAnimator().getBool("isReurrect")) << "a mount revives through its skill";
}

TEST_F(CompanionsTest, TheSkillEnlargesTheMountOnceFromItsFirstScale) {
    // The start is signalled twice on purpose. The container begins at 2, so the right result is 2
    // * 1.5 = 3; multiplying the current scale again would give 4.5.
    mount->onSkillStartAniStart();
    mount->onSkillStartAniStart();
    EXPECT_FLOAT_EQ(mountContainer->localScale().x, 3) << "1.5 times the scale before the first call";
    // The two trails swap places: the skill trail replaces the normal one at the start, and the
    // end of the start animation swaps them back.
    EXPECT_TRUE(skillTrail->activeSelf());
    EXPECT_FALSE(trail->activeSelf());
    mount->onSkillStartAniOver();
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_FALSE(skillTrail->activeSelf());
}

TEST_F(CompanionsTest, TheMountsRunFollowsTheRidersSpeed) {
    control->setCurrentSpeed(27.8f);
    play(0.1f);
    // Guards the next check, which a standing rider would pass with 0 on both sides. The
    // comparison uses the speed after the played time, cut to a whole number: 27.8 would be
    // expected as 27.
    EXPECT_GT(control->currentSpeed(), 1);
    EXPECT_EQ(mountAnimator().getInteger("Player_Speed"), int(control->currentSpeed()));
}

TEST_F(CompanionsTest, ASecondDriverManagerGoesAndTheCarryOnIsSpentOnce) {
    SceneObject& first = SceneObject::create("Drivers");
    DriverManager& kept = first.addComponent<DriverManager>();
    SceneObject& second = SceneObject::create("Drivers2");
    second.addComponent<DriverManager>();
    // The duplicate is looked for after some time has played. Looking it up by name shows that its
    // whole object has gone, not just the component, while instance still points at the first
    // manager.
    play(0.05f);
    EXPECT_EQ(DriverManager::instance.get(), &kept);
    EXPECT_FALSE(SceneObject::find("Drivers2"));

    DriverConfigInfo carryOn;
    carryOn.driverSkillType = DriverConfigInfo::kCarryOn;
    // The call both asks and spends: the first one on a carry-on config returns true and the
    // second false. A config of the default type returns false from the start.
    EXPECT_TRUE(carryOn.useCarryOn());
    EXPECT_FALSE(carryOn.useCarryOn());
    DriverConfigInfo other;
    EXPECT_FALSE(other.useCarryOn());
}

TEST_F(CompanionsTest, APetShowsOnlyTheDressOfItsEvolutionAndNoneBeyondIt) {
    SceneObject& holder = SceneObject::create("PetHolder", player);
    SceneObject& model = SceneObject::create("Pet", &holder);
    SceneObject& body = SceneObject::create("pet", &model);
    body.addComponent<Animator>();
    SceneObject* dresses[3];
    // The dresses are named Level0 to Level2 and sit under the animated body. They have to exist
    // before init, which already shows one and hides the others.
    for (int i = 0; i < 3; ++i) dresses[i] = &SceneObject::create("Level" + std::to_string(i), &body);
    PetModelController& pet = holder.addComponent<PetModelController>();
    pet.maxSkinCount = 2;
    GameDataManager::setVal(G_DataType::Skin_Index, 2, 1);
    pet.init(3, nullptr);
    EXPECT_EQ(pet.charactorCtrl.get(), control);
    EXPECT_FALSE(dresses[0]->activeSelf());
    EXPECT_TRUE(dresses[1]->activeSelf());
    // There is no dress for 5, so the one shown before is hidden too and the pet does not keep an
    // outdated dress.
    pet.UpdateSkin(5);
    for (SceneObject* d : dresses) EXPECT_FALSE(d->activeSelf());
}

TEST_F(CompanionsTest, APetSkillUsesItsEntriesInTurnAndEndsWithItsLastSkillPet) {
    putTemplate("Run/SkillPet");
    SceneObject& level = SceneObject::create("Level");
    // The static instance points into this test's own scene, which is why the last line resets it
    // before another test can read it.
    LevelModelManager::Instance = &level.addComponent<LevelModelManager>();
    SceneObject& shipsObject = SceneObject::create("Ships", player);
    ShipsControl& ships = shipsObject.addComponent<ShipsControl>();
    SceneObject& container = SceneObject::create("PetContainer", &shipsObject);
    PetControl& pets = container.addComponent<PetControl>();
    pets.petEffect = TemplateRef("Run/SkillPet");
    // The second number of each entry is the scale its pet gets. Five pets from three entries
    // start again after the third, so pet i uses entry i % 3 and the scales read 1, 2, 3, 1, 2.
    pets.petSkillConfig = {{-1, 1, 0.1f}, {0, 2, 0.1f}, {1, 3, 0.1f}};
    // UseSkill reports whether the skill started. It refuses while ships.Pet is empty, accepts
    // once a pet is set, and refuses again while that skill is still running.
    EXPECT_FALSE(pets.UseSkill(5, 1)) << "no pet model";
    ships.Pet = &SceneObject::create("Pet", &container);
    ASSERT_TRUE(pets.UseSkill(5, 1));
    EXPECT_FALSE(pets.UseSkill(5, 1)) << "one skill at a time";
    play(1.5f);
    ASSERT_EQ(pets.skillObjList.size(), 5u);
    std::vector<float> scales;
    for (const Ref<SceneObject>& sent : pets.skillObjList) scales.push_back(sent->localScale().x);
    EXPECT_EQ(scales, (std::vector<float>{1, 2, 3, 1, 2}));
    EXPECT_TRUE(pets.isSkill);
    // Works on a copy, because removing a pet may change skillObjList while the loop walks it. The
    // skill stays on after all five are sent and ends once the last of them is reported removed.
    const std::vector<Ref<SceneObject>> sent = pets.skillObjList;
    for (const Ref<SceneObject>& one : sent) pets.RemoveSkillPetEvt(one.get());
    play(0.05f);
    EXPECT_FALSE(pets.isSkill);

    ASSERT_TRUE(pets.UseSkill(0, 1));
    play(0.05f);
    EXPECT_FALSE(pets.isSkill) << "a count of 0 ends at the next step";
    LevelModelManager::Instance.reset();
}

TEST_F(CompanionsTest, ASecondScalingStartsWhereTheFirstStopped) {
    SceneObject& model = SceneObject::create("Grown");
    // No curve is passed here, so the bounds below are loose: they only require the scale to be
    // clearly between 1 and 3 after half a second.
    ModelScaler::instance().ScaleMode(model, glm::vec3(3));
    play(0.5f);
    const float midway = model.localScale().x;
    EXPECT_GT(midway, 1.2f);
    EXPECT_LT(midway, 2.8f);
    // This replaces the running scaling and starts from the scale reached so far. The linear curve
    // lasts one second, so half of the way is done after 0.5 s: from a midway of 2 the scale would
    // be 2 + 0.5 * (1 - 2) = 1.5.
    ModelScaler::instance().ScaleMode(model, glm::vec3(1), Curve::linear(0, 0, 1, 1));
    play(0.5f);
    EXPECT_NEAR(model.localScale().x, midway + 0.5f * (1 - midway), 0.05f);
    // Altogether 1.1 s have now passed on a curve of one second, so the scale must be exactly the
    // target and the model no longer listed as scaling.
    play(0.6f);
    EXPECT_FLOAT_EQ(model.localScale().x, 1);
    EXPECT_FALSE(ModelScaler::instance().isScaling(&model));

    SceneObject& gone = SceneObject::create("Gone");
    ModelScaler::instance().ScaleMode(gone, glm::vec3(2));
    destroy(gone);
    play(0.2f);  // its scaler finds no model and changes nothing; nothing faults
}

TEST_F(CompanionsTest, ModelShowWrapsAroundAndIgnoresAnIdPastItsList) {
    SceneObject& shelf = SceneObject::create("Shelf");
    ModelShow& show = shelf.addComponent<ModelShow>();
    SceneObject* models[3];
    for (int i = 0; i < 3; ++i) {
        models[i] = &SceneObject::create("M" + std::to_string(i), &shelf);
        show.Models.emplace_back(models[i]);
    }
    // Three models make 0 to 2 the valid ids. With 7 nothing is switched, so all three stay
    // visible as they were created. From 2 the next id is 0, and from 0 the previous one is 2.
    show.ID = 7;
    play(0.05f);
    for (SceneObject* m : models) EXPECT_TRUE(m->activeSelf()) << "nothing new is shown";
    show.ID = 2;
    show.NextBtn();
    EXPECT_EQ(show.ID, 0);
    EXPECT_TRUE(models[0]->activeSelf());
    EXPECT_FALSE(models[2]->activeSelf());
    show.PreBtn();
    EXPECT_EQ(show.ID, 2);
    EXPECT_TRUE(models[2]->activeSelf());
    EXPECT_FALSE(models[0]->activeSelf());
}

TEST_F(CompanionsTest, LookPlayerKeepsItsBackToThePlayer) {
    SceneObject& sign = SceneObject::create("Sign");
    // The distance of 5 keeps the vector between sign and player from being zero, which could not
    // be normalized. A dot product of 1 means that the sign's forward axis points directly away
    // from the player.
    sign.setPosition(player->position() + glm::vec3(5, 0, 0));
    sign.addComponent<LookPlayer>();
    play(0.05f);
    const glm::vec3 away = glm::normalize(sign.position() - player->position());
    EXPECT_NEAR(glm::dot(sign.forward(), away), 1, 1e-4);
}

TEST_F(CompanionsTest, InAnEnemyLevelThePetRunsBesideThePlayersRoadPoint) {
    SceneObject& level = SceneObject::create("Level");
    LevelModelManager& goal = level.addComponent<LevelModelManager>();
    LevelModelManager::Instance = &goal;
    goal.type = LevelType::Enemy;
    SceneObject& container = SceneObject::create("PetContainer");
    PetControl& pets = container.addComponent<PetControl>();
    // Here x goes along the container's right and y along its up axis. The expected point below
    // adds 1.5 and 0.5 to the player's point on the road, which is the start of the track plus the
    // distance covered along moveDir.
    pets.runOffset = {1.5f, 0.5f, 0};
    play(0.5f);
    ASSERT_TRUE(control->playerTrackInfo.curGround);
    world.step();  // the pet places itself after the player's update
    const glm::vec3 expected =
        control->playerTrackInfo.start +
        control->playerTrackInfo.moveDir * control->playerTrackInfo.trackPoint.deltaDistance +
        container.right() * 1.5f + container.up() * 0.5f;
    EXPECT_NEAR(glm::distance(container.position(), expected), 0, 1e-3);
    EXPECT_NEAR(glm::dot(container.forward(), control->playerTrackInfo.moveDir), 1, 1e-3)
        << "facing along the road";
    LevelModelManager::Instance.reset();
}
