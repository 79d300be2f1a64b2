/*
 * Checks what is kept for one run: the combo chain and shield allowance of PlayerDate, the flags,
 * coins and spent items of PlayerFlags, the countdown of the light skill, and the weapon stats a
 * PlayerControl takes up. The PlayerDate tests use a bare object without a scene and pass time by
 * hand through updateInfo; the others add components to the scene of RunTest. Score, game state
 * and the count of games are reached through static calls, so a test sets them itself before it
 * relies on them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/game/master.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_date.h"
#include "run/core/runner/player_flags.h"
#include "run/skills/control/skill_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/game_run_ui.h"

TEST(PlayerDateTest, CombosRiseToAThousandAndAPauseRestartsTheChain) {
    // The score is static and each pickup adds its reward to it, so it must start from nothing for
    // the sum below: 100 + 200 + 300 + 500 + 800 + 1000 + 1000 = 3900.
    DynamicData::Clear();
    PlayerDate data;
    std::vector<int> rewards;
    for (int i = 0; i < 7; ++i) {
        rewards.push_back(data.onGotComboObj(ComboType::Track));
        // Seven gaps of 2.9 s make 20.3 s, so the chain holds only if each pickup restarts its
        // timer.
        data.updateInfo(2.9f);
    }
    EXPECT_EQ(rewards, (std::vector<int>{100, 200, 300, 500, 800, 1000, 1000}));
    EXPECT_NEAR(DynamicData::RunScore(), 3900, 0.5f);
    // The loop already left 2.9 s after the last pickup, so 5.9 s have gone by here.
    data.updateInfo(3);
    EXPECT_EQ(data.comboCount, 0);
    EXPECT_EQ(data.onGotComboObj(ComboType::Hit), 100);
}

TEST(PlayerDateTest, ThirtyShieldsARun) {
    PlayerDate data;
    // Asking spends a shield: thirty calls use up the allowance, the next is refused, and
    // onStartGame refills it. Don't call this just to look.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(data.isCanUseShield());
    EXPECT_FALSE(data.isCanUseShield());
    data.onStartGame();
    EXPECT_TRUE(data.isCanUseShield());
}

TEST_F(RunTest, PlayerFlagsClearForARunAndKeepCoinsDisguised) {
    PlayerFlags& flags = SceneObject::create("Flags").addComponent<PlayerFlags>();
    EXPECT_EQ(PlayerFlags::instance.get(), &flags);
    flags.isMagnet = flags.isDoubleCoin = true;
    flags.setSingleRoundCoin(250);
    EXPECT_EQ(flags.singleRoundCoin(), 250);
    EXPECT_NE(flags.storedCoins(), 250);
    flags.Init();
    EXPECT_EQ(flags.singleRoundCoin(), 0);
    EXPECT_FALSE(flags.isMagnet || flags.isDoubleCoin);
    EXPECT_EQ(flags.startTime.size(), 19u);  // yyyy-MM-dd HH:mm:ss

    for (int runs : {0, 1, 2, 3}) {
        PlayerFlags::setPlayGameNum(runs);
        EXPECT_EQ(PlayerFlags::isNewbie(), runs < 3) << runs;
    }
    // The count of games stops at the largest int; a count below zero (a damaged save) reads as none.
    PlayerFlags::setPlayGameNum(std::numeric_limits<int>::max());
    PlayerFlags::countPlayedGame();
    EXPECT_EQ(PlayerFlags::PlayGameNum(), std::numeric_limits<int>::max());
    EXPECT_FALSE(PlayerFlags::isNewbie());
    PlayerFlags::setPlayGameNum(std::numeric_limits<int>::min());
    // The negative count is taken as 0 before one is added, hence 1.
    PlayerFlags::countPlayedGame();
    EXPECT_EQ(PlayerFlags::PlayGameNum(), 1);
}

TEST_F(RunTest, ItemsSpentInARunAddUpUnderTheirIdAndAreForgottenAtTheNextStart) {
    PlayerFlags& flags = SceneObject::create("Flags").addComponent<PlayerFlags>();
    flags.AddCostItem(7, 2);
    flags.AddCostItem(9, 1);
    // Merges with the first call for id 7, so three calls leave two entries.
    flags.AddCostItem(7, 3);
    ASSERT_EQ(flags.costItems.size(), 2u);
    ASSERT_NE(flags.costItems.find(7), nullptr);
    EXPECT_EQ(flags.costItems.find(7)->Count(), 5);
    EXPECT_EQ(flags.costItems.find(9)->Count(), 1);
    flags.Init();
    EXPECT_EQ(flags.costItems.size(), 0u);
}

TEST_F(RunTest, ThePlayersStepCountsTheLightSkillDownOnlyWhileTheRunMoves) {
    SkillManager& skills = SceneObject::create("Skills").addComponent<SkillManager>();
    skills.isLightEffect = true;
    skills.lightDuration = 0.5f;
    Master::SetState(GameState::Pause);
    // Twice the light's 0.5 s, so the light would be out if paused time counted.
    play(1);
    EXPECT_TRUE(skills.isLightEffect) << "a paused run keeps its light";
    Master::SetState(GameState::Running);
    play(0.4f);
    EXPECT_TRUE(skills.isLightEffect);
    play(0.2f);
    EXPECT_FALSE(skills.isLightEffect) << "half a second of running ends it";
}

TEST_F(RunTest, ARunTheFrontEndStartedShootsWithTheDisplaysWeaponStatsReReadAndAnyOtherWithDefaults) {
    Game_EquipmentProperty& shared = GameRunUI::s_equipmentProperty();
    shared.attack = 12345;
    // No front end: the player's own stats, at their defaults, whatever the display holds.
    ASSERT_NE(control->equipProperty, nullptr);
    EXPECT_NE(control->equipProperty, &shared);
    EXPECT_FLOAT_EQ(control->equipProperty->attack, Game_EquipmentProperty().attack);

    SceneObject& screens = SceneObject::create("Screens");
    // Must be set before the PlayerControl is added, because the stats are chosen while it is
    // being added.
    UIManager::instance = &screens.addComponent<UIManager>();
    PlayerControl& started = SceneObject::create("Runner").addComponent<PlayerControl>();
    EXPECT_EQ(started.equipProperty, &shared);
    EXPECT_NE(shared.attack, 12345) << "the display's stats are read afresh for the run";
    UIManager::instance = nullptr;
}
