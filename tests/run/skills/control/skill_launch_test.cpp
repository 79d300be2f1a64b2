// Configured skills: the rider's launch and its cool-down, the launch animation a type number
// picks, and the equipment cut-in that holds the clearing wave back until it ends (or drops it
// when something ends the cut-in first).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/skills/control/equip_skill.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"

namespace {

std::vector<int> shown;  // the launch animations raised
// Filled in step with shown, so the same index in both describes one event.
std::vector<const Object*> senders;
// Records Use_Skill events and skips other animator events, so that unrelated animation changes
// during a test do not enter the list.
void onAnimator(const EventSender& sender, GameEvent& e) {
    if (auto* event = dynamic_cast<AnimatorEvent*>(&e);
        event && event->eventType == AnimatorEventType::Use_Skill) {
        shown.push_back(event->param);
        senders.push_back(sender.object);
    }
}

class SkillLaunchTest : public ObstacleTest {
protected:
    SkillLaunchTest() {
        // The table has to be in place before SkillConfigManager::Initialize reads it. Skill 8 is
        // its one record, with a 3 s cool-down and a 5 s duration at both levels.
        put("tables/skillConfig.xml", R"(<ArrayOfSkillV2>
  <SkillV2><skillID>8</skillID><itemID>155</itemID><cdTimeStr>3,3</cdTimeStr><durationStr>5,5</durationStr></SkillV2>
</ArrayOfSkillV2>)");
        SkillConfigManager::Initialize();
        me = &player();
        skills = &me->object().addComponent<SkillControl>();
        // The flag is false on a new manager, so the fixture has to allow skills itself.
        SceneObject::create("Skills").addComponent<SkillManager>().canUseSkill = true;
        SceneObject& cutInObject = SceneObject::create("CutIn");
        cutIn = &cutInObject.addComponent<EquipSkill>();
        cutIn->target = me->object();
        cutIn->timeIn = cutIn->timeOut = 0.3f;
        shown.clear();
        senders.clear();
        GameEventDispatcher::addListener(gameEventTag<AnimatorEvent>(), OnGameEvent(&onAnimator));
        Master::SetState(GameState::Running);
        world.step();
    }
    // The listener list and the game state are static. Left alone, the next test would record each
    // event twice and start in whatever state this one ended.
    ~SkillLaunchTest() override {
        GameEventDispatcher::removeListener(gameEventTag<AnimatorEvent>(), OnGameEvent(&onAnimator));
        Master::SetState(GameState::None);
    }
    // Rounds to the nearest step: 3.1 s is 155 steps.
    void seconds(double s) {
        for (int i = 0; i < int(s / Time::kStep + 0.5); ++i) world.step();
    }
    Character& c() { return *me->character.get(); }

    CharacterControl* me = nullptr;
    SkillControl* skills = nullptr;
    EquipSkill* cutIn = nullptr;
};

}  // namespace

TEST_F(SkillLaunchTest, ARiderLaunchOnABoardShowsNothingYetItsCoolDownStartsAndRunsOut) {
    c().isDriverTiger = true;
    // Loads the record from the table by its ID and starts the cool-down at once, which is why
    // canUseDriver is already false below.
    skills->UseDriverSkill(8);
    ASSERT_TRUE(skills->driverSkill);
    EXPECT_EQ(skills->skillLauncher, SkillLauncher::Driver);
    EXPECT_FLOAT_EQ(skills->driverSkillCD, 3);
    EXPECT_FLOAT_EQ(skills->rideDuration, 5);
    EXPECT_FALSE(skills->canUseDriver());
    c().isDriverTiger = false;
    // 3.1 s is just past the 3 s cool-down but well short of the 5 s ride, so the two clocks are
    // told apart.
    seconds(3.1);
    EXPECT_TRUE(skills->canUseDriver()) << "a mount's skill can be used again";

    // The driverSkill left from the first launch must be emptied too, or the old skill would pass
    // for the new one.
    skills->UseDriverSkill(99);
    EXPECT_FALSE(skills->driverSkill) << "a skill the table lacks loads nothing";
}

TEST_F(SkillLaunchTest, TheTypeNumberPicksTheLaunchAnimationAndOthersRaiseNone) {
    SkillV2 skill;
    skills->skillLauncher = SkillLauncher::PLAYER;
    for (int type : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
        skill.skillType = type;
        skills->useSkill(skill);
    }
    // Nine types go in and seven animations come out, so two raise none. Comparing the whole list
    // checks the numbers, their order and the absence of extras.
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 2, 1, 5, 7, 6}));
    // The runner sends it: the pet's and the rider's models hear only their own runner.
    EXPECT_EQ(senders, std::vector<const Object*>(shown.size(), me));
}

// The runner is guarded from the call on, and the game is paused while the cut-in plays. The
// cut-in therefore has to advance during Pause, when SkillControl's effect clocks stand still;
// otherwise it would never end and the run would stay paused.
TEST_F(SkillLaunchTest, TheCutInHoldsTheRunAndAppliesItsEffectOnceAtTheEnd) {
    int applied = 0;
    // The callback refers to a local, so it has to be run or dropped before the test body ends.
    skills->PlaySkillEquip([&] { ++applied; }, 1);
    EXPECT_TRUE(c().isSkillEquip);
    EXPECT_TRUE(c().isInvicinble);
    seconds(0.5);
    EXPECT_EQ(Master::gameState, GameState::Pause);
    EXPECT_TRUE(cutIn->startGame);
    EXPECT_EQ(applied, 0);
    seconds(0.6);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(c().isSkillEquip);
    EXPECT_FALSE(c().isInvicinble);
    EXPECT_EQ(Master::gameState, GameState::Running);
    // One more second shows that the callback was let go after its single run.
    seconds(1);
    EXPECT_EQ(applied, 1);
}

TEST_F(SkillLaunchTest, ACutInEndedEarlyDropsItsEffect) {
    int applied = 0;
    skills->PlaySkillEquip([&] { ++applied; }, 1);
    seconds(0.4);
    // Ending has to undo everything the cut-in set, including the pause, and does so without
    // waiting for a step.
    skills->endAllSkill();  // as a death or the end of the run does
    EXPECT_FALSE(c().isSkillEquip);
    EXPECT_FALSE(c().isInvicinble);
    EXPECT_FALSE(cutIn->startGame);
    EXPECT_EQ(Master::gameState, GameState::Running);
    // Together with the first 0.4 s this is longer than a full cut-in, which is over by 1.1 s, so
    // a callback still waiting would have run by now.
    seconds(1.5);
    EXPECT_EQ(applied, 0);
}
