/*
 * Drives SkillControl, which keeps a runner's timed effects, and SkillManager, which starts skills
 * on the player. Props arrive as CharacterGetPropEvent through the static dispatcher, or a test
 * sets a Character flag by hand; world steps then advance the clocks, and the checks read flags,
 * clocks and effect objects. A step lasts 0.02 s, so durations turn into step counts.
 * GameControl::instance and DynamicData are static and would carry over from test to test, so the
 * fixture resets both.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/skill_v2.h"
#include "run/core/game/game_control.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/spawn/prop_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

/// The player and a rival, each with a skill runner, and the run's shared flags.
class SkillControlTest : public ObstacleTest {
protected:
    SkillControlTest() {
        flags = &SceneObject::create("Flags").addComponent<PlayerFlags>();
        me = &player();
        mine = &me->object().addComponent<SkillControl>();
        other = &rival();
        theirs = &other->object().addComponent<SkillControl>();
        // DynamicData is static: without this, prop time added by an earlier level test would
        // still be counted here.
        DynamicData::Clear();
        world.step();  // starts: the runners listen for props
    }
    // Only levelMode sets the instance. Left in place, it would make a later test such as
    // OutsideALevelNoPowerUpTimeIsKept run as if in a level.
    ~SkillControlTest() override { GameControl::instance.reset(); }
    // Turns on level mode for the rest of the test. Call it before the steps whose prop time is to
    // be counted.
    void levelMode() {
        SceneObject& run = SceneObject::create("Run");
        run.setActive(false);  // its start would set up a whole run
        GameControl::instance = &run.addComponent<GameControl>();
        GameControl::instance->isLevelMode = true;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    // Dereferences without a check, so the runner must already have its character, as both fixture
    // runners do.
    Character& of(CharacterControl* runner) { return *runner->character.get(); }

    PlayerFlags* flags = nullptr;
    CharacterControl *me = nullptr, *other = nullptr;
    SkillControl *mine = nullptr, *theirs = nullptr;
};

}  // namespace

// Dispatch is synchronous and passes the event by reference: the taker's handler writes the
// default into taken.duration, which is read back at once. Both runners hear both events, so an
// event without a runner must leave its duration at 0.
TEST_F(SkillControlTest, APropWithoutDurationLastsTenSecondsAndOnlyItsTakerActs) {
    CharacterGetPropEvent taken(me, int(PropSpawnType::Magnet), 0, 0);
    GameEventDispatcher::dispatcherEvent(nullptr, taken);
    EXPECT_EQ(taken.duration, SkillControl::kDefaultPropDuration);

    CharacterGetPropEvent nobodys(nullptr, int(PropSpawnType::Shield), 0, 0);
    GameEventDispatcher::dispatcherEvent(nullptr, nobodys);
    EXPECT_EQ(nobodys.duration, 0);
}

TEST_F(SkillControlTest, AnEffectEndsOnTheFirstStepPastItsDuration) {
    // Setting the flag directly skips UseMagnet, so the duration, launcher and effect object are
    // filled in by hand below.
    of(me).isMagnet = true;
    // The limit is 0.061 s. Three steps bring the clock to 0.06, still inside; the fourth brings
    // it to 0.08 and ends the effect. The extra 0.001 keeps float rounding from deciding the third
    // step.
    mine->magnetDuration = 3 * float(Time::kStep) + 0.001f;
    mine->skillLauncher = SkillLauncher::PLAYER;
    SceneObject& effect = SceneObject::create("MagnetEffect");
    mine->magnetEffectObj = effect;
    steps(3);
    EXPECT_EQ(mine->skillLauncher, SkillLauncher::PLAYER);
    EXPECT_TRUE(mine->magnetEffectObj);
    steps(1);
    EXPECT_EQ(mine->skillLauncher, SkillLauncher::NONE);
    EXPECT_FALSE(mine->magnetEffectObj);  // ending any effect takes the effect object away
}

// The shield clock moves only when the runner is not bouncing and the game state is Running. Each
// condition is broken on its own, and the exact zeros show that the clock was not touched at all,
// rather than advanced and set back.
TEST_F(SkillControlTest, ClocksHoldWhileBouncingAndOutsideTheRun) {
    of(me).isShield = true;
    of(me).isBounce = true;
    steps(5);
    EXPECT_EQ(mine->shieldTime, 0);
    of(me).isBounce = false;
    Master::SetState(GameState::Pause);
    steps(5);
    EXPECT_EQ(mine->shieldTime, 0);
    Master::SetState(GameState::Running);
    steps(5);
    // Only the last five of the fifteen steps count, 0.1 s; the tolerance covers the rounding of
    // repeated float additions.
    EXPECT_NEAR(mine->shieldTime, 5 * Time::kStep, 1e-5);
}

// The flag lives in PlayerFlags, shared by the whole run, while each SkillControl has its own
// clock and duration. If the rival's runner also acted on it, its duration would cut the player's
// effect short.
TEST_F(SkillControlTest, OnlyThePlayersRunnerCountsTheSharedDoubleCoin) {
    flags->isDoubleCoin = true;
    mine->doubleCoinDuration = 0.5f;
    steps(10);  // the rival's runner, whose clock says 0, must not end it
    EXPECT_TRUE(flags->isDoubleCoin);
    EXPECT_EQ(theirs->curDoubleCoinTime, 0);
    // Even an explicit end of everything on the rival must leave the shared flag alone.
    theirs->endAllSkill();
    EXPECT_TRUE(flags->isDoubleCoin);
    // Ten steps made 0.2 s; twenty more make 0.6 s, past the 0.5 s duration on the player's own
    // clock.
    steps(20);
    EXPECT_FALSE(flags->isDoubleCoin);
}

TEST_F(SkillControlTest, InALevelThePlayersPowerUpsAddToTheirTime) {
    levelMode();
    of(other).isMagnet = true;  // a rival's power-up is not the player's
    steps(5);
    EXPECT_EQ(DynamicData::UsePropTime(), 0);
    of(me).isMagnet = true;
    of(me).isShield = true;  // two at once count once
    // Five steps add 0.1 s. Counting per effect instead of per step would give 0.2.
    steps(5);
    EXPECT_NEAR(DynamicData::UsePropTime(), 5 * Time::kStep, 1e-4);
}

// The same magnet as in the level test, but without levelMode there is no GameControl instance,
// and the total stays at 0.
TEST_F(SkillControlTest, OutsideALevelNoPowerUpTimeIsKept) {
    of(me).isMagnet = true;
    steps(5);
    EXPECT_EQ(DynamicData::UsePropTime(), 0);
}

TEST_F(SkillControlTest, SurfingEarnsWholeCoinsAndKeepsTheFraction) {
    // The coin total is static and not reset by the fixture, so it is zeroed here to make the
    // counts below absolute.
    GameDataManager::setVal(G_DataType::Coin_Collection, 0);
    of(me).isSurf = true;
    mine->surfCoinPerSec = 30;  // 0.6 a step
    steps(1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection), 0);
    // The pool reaches 1.2: one whole coin is paid out and 0.2 stays for the next step. Dropping
    // the fraction, or rounding each step's 0.6, would give a different total.
    steps(1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection), 1);
    EXPECT_NEAR(mine->surfCoinPool, 0.2f, 1e-4f);
    steps(5);  // 4.2 in all
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection), 4);
}

// endAllSkill passes over the shield: both the flag and the bubble must survive, since a flag
// without its bubble, or the reverse, would leave the two out of step.
TEST_F(SkillControlTest, EndingEverythingLeavesTheShield) {
    of(me).isShield = true;
    SceneObject& bubble = SceneObject::create("Bubble");
    mine->shieldParticle = bubble;
    mine->endAllSkill();
    EXPECT_TRUE(of(me).isShield);
    EXPECT_TRUE(mine->shieldParticle);
}

// --- shield, magnet, double coin, music, clearing ----------------------------------------

namespace {

// Sends a prop as if the runner had picked it up. The handler has finished when this returns, so
// callers can check flags without a step. A duration of 0 would be replaced by the default, so
// pass a positive one to control the length.
void take(CharacterControl* runner, PropSpawnType kind, float duration) {
    CharacterGetPropEvent taken(runner, int(kind), 0, duration);
    GameEventDispatcher::dispatcherEvent(nullptr, taken);
}

}  // namespace

TEST_F(SkillControlTest, AShieldPropPutsABubbleOnTheRunnerAndANewOneReplacesIt) {
    // The two children are looked up by name when the shield bursts; PaoPao_posui starts inactive
    // and is shown only then.
    putTemplate("Fx/Bubble", R"(<Object name="Shell"/><Object name="PaoPao_posui" active="false"/>)");
    mine->ShieldPrefab = TemplateRef("Fx/Bubble");
    take(me, PropSpawnType::Shield, 5);
    ASSERT_TRUE(of(me).isShield);
    SceneObject* first = mine->shieldParticle.get();
    ASSERT_TRUE(first);
    const Ref<SceneObject> firstRef(first);  // outlives the bubble, unlike the pointer
    EXPECT_EQ(first->parent(), &me->object());
    EXPECT_EQ(first->localPosition(), SkillControl::kShieldOffset);
    // Lets 0.2 s pass so that the clock is above zero; otherwise the reset checked below would
    // prove nothing.
    steps(10);
    // The new duration replaces what was left of the old one: 4.8 s remained, and 2 s is what
    // counts now, neither the longer of the two nor their sum.
    take(me, PropSpawnType::Shield, 2);
    EXPECT_EQ(mine->shieldTime, 0);
    EXPECT_EQ(mine->shieldDuration, 2);
    // From here on first serves as an address to compare and is not dereferenced, because the old
    // bubble may already be on its way out.
    EXPECT_NE(mine->shieldParticle.get(), first);
    steps(1);
    EXPECT_FALSE(firstRef);  // the old bubble is gone

    // With the step above this makes 102 steps, 2.04 s, just past the 2 s duration.
    steps(int(2 / Time::kStep) + 1);  // the clock runs out: the bubble goes at once
    EXPECT_FALSE(of(me).isShield);
    EXPECT_FALSE(mine->shieldParticle);
}

// A burst differs from a shield that runs out: the protection ends at once, but the bubble stays
// for about a second with its Shell hidden and PaoPao_posui shown, and then goes.
TEST_F(SkillControlTest, AHitBurstsTheShieldAndTheBubbleGoesASecondLater) {
    putTemplate("Fx/Bubble", R"(<Object name="Shell"/><Object name="PaoPao_posui" active="false"/>)");
    mine->ShieldPrefab = TemplateRef("Fx/Bubble");
    mine->EquipShield(10);
    // Holds its own reference, so the test follows the bubble itself and not whatever the
    // component's field says after the burst.
    Ref<SceneObject> bubble = mine->shieldParticle;
    mine->DestroyShield();
    EXPECT_FALSE(of(me).isShield);
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->findChild("Shell")->activeSelf());
    EXPECT_TRUE(bubble->findChild("PaoPao_posui")->activeSelf());
    steps(int(0.9 / Time::kStep));
    EXPECT_TRUE(bubble);
    // Brings the total to about 1.1 s; the two waits bracket the one-second delay from both sides.
    steps(int(0.2 / Time::kStep));
    EXPECT_FALSE(bubble);
}

TEST_F(SkillControlTest, MagnetAndDoubleCoinPropsRunForTheirDuration) {
    take(me, PropSpawnType::Magnet, 1);
    take(me, PropSpawnType::双倍金币, 1);
    EXPECT_TRUE(of(me).isMagnet);
    EXPECT_EQ(mine->skillLauncher, SkillLauncher::PLAYER);
    EXPECT_TRUE(flags->isDoubleCoin);
    // 52 steps, 1.04 s; the two spare steps keep rounding in the clocks from leaving an effect one
    // step short of its end.
    steps(int(1 / Time::kStep) + 2);
    EXPECT_FALSE(of(me).isMagnet);
    EXPECT_FALSE(flags->isDoubleCoin);
}

// A pet's magnet would hang on the pet. With none there, the effect is still made, but it has no
// parent and stands at a fixed position.
TEST_F(SkillControlTest, ThePetsMagnetWithoutAPetLeavesItsEffectWhereItWasMade) {
    putTemplate("Fx/Magnet");
    mine->MagnetEffectPrefab = TemplateRef("Fx/Magnet");
    mine->UseMagnet(4, SkillLauncher::PET);
    ASSERT_TRUE(mine->magnetEffectObj);
    EXPECT_FALSE(mine->magnetEffectObj->parent());
    EXPECT_LT(
        glm::distance(mine->magnetEffectObj->position(), glm::vec3(-0.06864758f, 0.1308696f, -0.2737223f)),
        1e-5f);
    Ref<SceneObject> effect = mine->magnetEffectObj;
    // SnowBall is not running and has nothing to do with the magnet, yet the shared clean-up still
    // applies. The magnet itself keeps pulling, because isMagnet is not cleared by ending another
    // type; its 4 s are far from over.
    mine->endSkill(SkillType::SnowBall);  // any end takes the pet magnet's effect and launcher
    steps(1);
    EXPECT_FALSE(effect);
    EXPECT_EQ(mine->skillLauncher, SkillLauncher::NONE);
    EXPECT_TRUE(of(me).isMagnet);
}

TEST_F(SkillControlTest, MusicStepsEveryThreeTenthsUntilSpent) {
    // A count of zero must not switch music on, not even for one step.
    mine->UseMusic(0);
    steps(1);
    EXPECT_FALSE(of(me).isMusic);
    mine->UseMusic(2);
    // The quotient is cut to a whole number and can fall just below 15, so one step is added to be
    // sure the first interval has passed. The count then goes from 2 to 1.
    steps(int(0.3 / Time::kStep) + 1);
    EXPECT_EQ(mine->musicCount, 1);
    EXPECT_TRUE(of(me).isMusic);
    steps(int(0.6 / Time::kStep) + 2);
    EXPECT_FALSE(of(me).isMusic);
}

// What is cleared depends on the obstacle's triggerResult. A cleared obstacle is deactivated, not
// destroyed, so the rock can still be asked for its state.
TEST_F(SkillControlTest, ObstaclesThatHurtAreClearedAndOthersStay) {
    mine->skillLauncher = SkillLauncher::PLAYER;
    mine->ObstacleToGold(false);  // nothing on the road: nothing happens at all
    EXPECT_EQ(mine->skillLauncher, SkillLauncher::PLAYER);

    SceneObject& rock = SceneObject::create("Rock");
    rock.addComponent<ObstacleComponent>().triggerResult = TriggerResult::角色受伤;
    SceneObject& pad = SceneObject::create("Pad");
    pad.addComponent<ObstacleComponent>().triggerResult = TriggerResult::弹跳;
    mine->ObstacleToGold(false);
    EXPECT_FALSE(rock.activeSelf());
    EXPECT_TRUE(pad.activeSelf());
    // The launcher is reset only when there were obstacles to work on; the empty call above
    // returned before reaching that.
    EXPECT_EQ(mine->skillLauncher, SkillLauncher::NONE);
}

// --- the skill manager and the legacy skill record ---------------------------------------

TEST(SkillRecord, PerLevelValuesAddSecondsOrAShareOfTheBase) {
    // Levels count from 1, and a default record has values for levels 1 to 4. Levels outside that
    // range give 0 and a log entry instead of reading past the list.
    Skill skill;
    EXPECT_EQ(skill.GetCDTime(1), 8);
    EXPECT_EQ(skill.GetCDTime(2), 7);
    EXPECT_EQ(skill.GetCDTime(4), 4);
    // The second entry, 3, is added to the base: 10 + 3 = 13.
    EXPECT_EQ(Skill::atLevel(10, "2,3,5,6", 2), 13);
    // A percent sign after the number makes it a share of the base: 10 + 20% of 10 = 12.
    EXPECT_FLOAT_EQ(*Skill::atLevel(10, "20%,5", 1), 12);
    EXPECT_EQ(Skill::atLevel(10, "%20", 1), std::nullopt);  // a share needs its number first
    // Capturing starts after the valid calls, so the message found can only come from the two
    // out-of-range ones.
    LogCapture log;
    EXPECT_EQ(skill.GetCDTime(0), 0);
    EXPECT_EQ(skill.GetCDTime(5), 0);
    EXPECT_TRUE(log.contains("GetCDTime"));
}

TEST_F(SkillControlTest, TheManagerBindsThePlayerAndCountsTheLightDown) {
    SkillManager& skills = SceneObject::create("SkillManager").addComponent<SkillManager>();
    // The instance is set as soon as the component is added, with no step in between.
    EXPECT_EQ(SkillManager::Instance(), &skills);
    EXPECT_FALSE(skills.canUseSkill);  // until the run's opening allows them
    skills.Initialize();
    EXPECT_EQ(static_cast<CharacterControl*>(skills.player.get()), me);
    skills.isLightEffect = true;
    // Each call takes one step off: 0.05 goes to 0.03, then 0.01, then below zero, so the light
    // goes out on the third call.
    skills.lightDuration = 0.05f;
    skills.UpdateLightEffect();
    skills.UpdateLightEffect();
    EXPECT_TRUE(skills.isLightEffect);
    skills.UpdateLightEffect();
    EXPECT_FALSE(skills.isLightEffect);
    EXPECT_FALSE(skills.UseProp(1));  // no fishing award level here
}

TEST_F(SkillControlTest, TheHudsShieldSkillGoesOnThePlayerAndThePetsNeedsAPet) {
    SkillManager& skills = SceneObject::create("SkillManager").addComponent<SkillManager>();
    SkillV2 shield;
    shield.skillType = SkillManager::kShield;
    shield.durationList = {6};
    // Here the level is an index from 0: it selects the first entry of durationList, the 6 that
    // ends up as shieldDuration.
    shield.initByLevel(0);
    EXPECT_TRUE(skills.UseSkill(shield));
    EXPECT_TRUE(of(me).isShield);
    EXPECT_EQ(mine->shieldDuration, 6);

    SkillV2 pet;
    pet.skillType = SkillManager::kPet;
    EXPECT_FALSE(skills.UseSkill(pet));
    SkillV2 unknown;
    unknown.skillType = 0;
    // A type of 0 still returns true, so a true result alone does not show that an effect has
    // started.
    EXPECT_TRUE(skills.UseSkill(unknown));
}

namespace {
// Kept outside the test because the listener is a plain function and cannot capture a local.
std::vector<std::pair<SkillType, float>> petSkills;
void onPetSkill(const EventSender& sender, UsePetSkillEvent& e) {
    // Events from other senders are ignored, so a recorded entry also proves that the manager was
    // the sender.
    if (sender.object == SkillManager::Instance()) petSkills.emplace_back(e.skillType, e.duration);
}
}  // namespace

TEST_F(SkillControlTest, ThePetSkillEntriesEachSendTheirEffectWithTheSkillsDuration) {
    SkillManager& skills = SceneObject::create("SkillManager").addComponent<SkillManager>();
    SkillV2 skill;
    skill.durationList = {7.5f};
    skill.initByLevel(0);
    petSkills.clear();
    const OnGameEvent listener(&onPetSkill);
    GameEventDispatcher::addListener(listener);
    using Entry = void (SkillManager::*)(SkillV2&);
    // The expected enumerator and its number are held separately: the number check fails if the
    // enum is reordered, which a comparison of enumerators alone would not notice.
    struct Case {
        Entry entry;
        SkillType type;
        int number;
    };
    for (const Case& c : {Case{&SkillManager::SpeedUp, SkillType::SPEEDUP, 3},
                          Case{&SkillManager::RideDriver, SkillType::RIDE_DRIVER, 9},
                          Case{&SkillManager::FlyByPet, SkillType::FLY_BY_PET, 4},
                          Case{&SkillManager::GrowUp, SkillType::GrowUp, 1},
                          Case{&SkillManager::UseMagnet, SkillType::MAGNET, 2},
                          Case{&SkillManager::ClearObstacle, SkillType::CLEANOBSTACLE, 5},
                          Case{&SkillManager::ObstacleToGold, SkillType::OBSTACLE_TO_GOLD, 7},
                          Case{&SkillManager::EquipShield, SkillType::SHIELD, 6}}) {
        petSkills.clear();
        (skills.*c.entry)(skill);
        // Must stop the test on failure, since the next lines index the first entry.
        ASSERT_EQ(petSkills.size(), 1u) << c.number;
        EXPECT_EQ(int(petSkills[0].first), c.number);
        EXPECT_EQ(petSkills[0].first, c.type);
        EXPECT_FLOAT_EQ(petSkills[0].second, 7.5f);
    }
    GameEventDispatcher::removeListener(listener);
    EXPECT_FALSE(of(me).isShield) << "the event asks; nothing listens";
}

// With true, a cleared obstacle is replaced by a pickup from the pool. The coin is entered in the
// group's addPickupSpawnList and parented to the group, not to the rock, whose inactive state
// would otherwise hide it.
TEST_F(SkillControlTest, ObstaclesTurnedToGoldLeaveACoinInTheirGroup) {
    putTemplate("Pickups/Coin", R"(<PickupSpawn spawnID="1"/>)");
    pool->pickups = {TemplateRef("Pickups/Coin")};
    ObstacleGroup& group = SceneObject::create("障碍方案1").addComponent<ObstacleGroup>();
    SceneObject& rock = SceneObject::create("Rock", &group.object());
    rock.setPosition({3, 0, 40});
    rock.addComponent<ObstacleComponent>().triggerResult = TriggerResult::角色受伤;
    mine->ObstacleToGold(true);
    EXPECT_FALSE(rock.activeSelf());
    ASSERT_EQ(group.addPickupSpawnList.size(), 1u);
    SceneObject* coin = group.addPickupSpawnList[0].get();
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->parent(), &group.object());
    // The coin stands one unit above the rock's place: (3, 0, 40) becomes (3, 1, 40).
    EXPECT_EQ(coin->position(), glm::vec3(3, 1, 40));
    EXPECT_TRUE(coin->activeSelf());
}
