#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/canvas/graphics/text.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/pendra_ui_game_interface.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/goals/game_run_target_ui.h"

namespace {

/// A level row as the table would give it.
ModelLevelMessage level(int id, LevelType type, const char* stars, int minNumber = 0, int completeType = 0) {
    ModelLevelMessage row;
    row.levelID = id;
    row.levelType = int(type);
    row.Star_Condition_Str = stars;
    row.minNumber = minNumber;
    row.completeType = completeType;
    row.completeCircle = 2;
    row.analyzeData();
    return row;
}

class LevelGoalTest : public RunTest {
public:
    LevelGoalTest() {
        goal = &SceneObject::create("LevelRun").addComponent<LevelModelManager>();
        GameEventDispatcher::addListener(gameEventTag<AnimatorEvent>(),
                                         OnGameEvent(this, &LevelGoalTest::onAnimator));
    }
    ~LevelGoalTest() override {
        GameEventDispatcher::removeListener(gameEventTag<AnimatorEvent>(),
                                            OnGameEvent(this, &LevelGoalTest::onAnimator));
    }

    void onAnimator(const EventSender&, GameEvent& event) {
        auto& animation = static_cast<AnimatorEvent&>(event);
        if (animation.eventType == AnimatorEventType::Mission_Success) ++successes;
        if (animation.eventType == AnimatorEventType::Mission_Failed) ++failures;
    }

    /// A run display with the goal counter and the time line, as the run shows it.
    GameRunTargetUI& display(const char* unit) {
        SceneObject& root = SceneObject::create("GameRunUI");
        GameRunUI& hud = root.addComponent<GameRunUI>();
        GameRunTargetUI& target = SceneObject::create("Goal", &root).addComponent<GameRunTargetUI>();
        target.m_objectTips = &SceneObject::create("Tips", &target.object());
        target.m_textTargetTop = &SceneObject::create("Counter", &target.object()).addComponent<Text>();
        target.m_objectTime = &SceneObject::create("TimeLeft", &target.object());
        target.m_textTime = &SceneObject::create("Text", target.m_objectTime.get()).addComponent<Text>();
        target.m_levelMessage.Unit = unit;
        hud.m_targetUI = &target;
        GameRunUI::instance = &hud;
        return target;
    }

    LevelModelManager* goal = nullptr;
    int successes = 0, failures = 0;
};

}  // namespace

TEST_F(LevelGoalTest, TheEndLineJudgesEachKindByItsOwnRule) {
    struct Case {
        const char* name;
        ModelLevelMessage row;
        int coins;
        bool completes;
    } cases[] = {
        {"distance, whatever the counters", level(2, LevelType::RunDistance, "100#200#300", 1500), 0, true},
        {"coins, one short", level(3, LevelType::GetCoins, "5#8#10"), 4, false},
        {"coins, enough", level(3, LevelType::GetCoins, "5#8#10"), 5, true},
        // A race compares no remaining distance with its threshold: it is over at the line.
        {"race with a positive threshold", level(7, LevelType::BuffPropMatch, "1#2#3", 1500), 0, true},
    };
    for (Case& c : cases) {
        Master::SetState(GameState::Running);
        successes = failures = 0;
        DynamicData::Clear();
        GameDataManager::setVal(G_DataType::Coin_Collection, c.coins);
        goal->InitFromLevel(c.row);
        play(0.1f);
        EXPECT_FALSE(goal->isComplete || goal->isFailing()) << c.name << ": judged before the line";
        goal->isLevelFinish = true;
        play(0.1f);
        EXPECT_EQ(goal->isComplete, c.completes) << c.name;
        EXPECT_EQ(goal->isFailing(), !c.completes) << c.name;
        EXPECT_EQ(Master::gameState, GameState::Pause) << c.name;
        play(3);
        EXPECT_EQ(successes, c.completes ? 1 : 0) << c.name;
        EXPECT_EQ(failures, c.completes ? 0 : 1) << c.name;
    }
}

TEST_F(LevelGoalTest, RaceLevelsRunTheirLengthOrTheirTime) {
    goal->InitFromLevel(level(7, LevelType::BuffPropMatch, "1#2#3", 1200));
    EXPECT_FLOAT_EQ(goal->distanceLimit, 1200);
    EXPECT_FLOAT_EQ(goal->timeLimit, 0);
    EXPECT_TRUE(goal->IsLevelComplete());
    goal->InitFromLevel(level(7, LevelType::BuffPropMatch, "1#2#3", 80, 1));
    EXPECT_FLOAT_EQ(goal->distanceLimit, 0);
    EXPECT_FLOAT_EQ(goal->timeLimit, 80);
}

TEST_F(LevelGoalTest, KillGoalsEndTheMomentTheCountIsReachedAndNotAtTheLine) {
    goal->InitFromLevel(level(5, LevelType::KillBoss, "2#3#4"));
    goal->isLevelFinish = true;
    play(0.5f);
    EXPECT_FALSE(goal->isComplete);
    EXPECT_FALSE(goal->isFailing());
    EXPECT_EQ(Master::gameState, GameState::Running);
    GameDataManager::setVal(G_DataType::Kill_NPC, 2);
    play(0.04f);
    EXPECT_TRUE(goal->isComplete);
    EXPECT_EQ(Master::gameState, GameState::Pause);  // after the success animation starts
    EXPECT_EQ(successes, 1);
}

// The win camera's finish judges a kill goal by its kills, not by the time run that it shows.
TEST_F(LevelGoalTest, TheFinishShowJudgesAKillGoalByItsKills) {
    for (const int kills : {1, 2}) {
        SCOPED_TRACE(kills);
        goal->InitFromLevel(level(5, LevelType::KillBoss, "2#3#4"));
        DynamicData::setRunTime(30);
        GameDataManager::setVal(G_DataType::Kill_NPC, kills);
        goal->PlayFinishAni();
        EXPECT_EQ(goal->isComplete, kills == 2);
        EXPECT_EQ(goal->isFailing(), kills == 1);
    }
}

TEST_F(LevelGoalTest, ATimeLimitEndsTheLevelInTheFailureRoutineOnce) {
    goal->InitFromLevel(level(4, LevelType::GetCoins, "5#8#10", 2, 1));
    EXPECT_FLOAT_EQ(goal->timeLimit, 2);
    play(1.9f);
    EXPECT_FALSE(goal->isFailing());
    play(0.2f);  // run time reaches 2: the frame fails it (>=), the end line need not come
    EXPECT_TRUE(goal->isFailing());
    EXPECT_EQ(Master::gameState, GameState::Pause);
    EXPECT_EQ(failures, 1);
    // The target display may call the routine as well: it runs once.
    goal->OnLevelReset();
    goal->OnLevelFail();
    play(2);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(goal->isComplete);
}

TEST_F(LevelGoalTest, TheEndDoorOnTheRoadSetsTheFinish) {
    goal->InitFromLevel(level(2, LevelType::RunDistance, "1#2#3", 1500));
    trigger("EndDoor", {0, 1, player->position().z + 12});
    play(1);
    EXPECT_TRUE(goal->isLevelFinish);
    EXPECT_TRUE(goal->isComplete);
}

// What the card names is what wins: the card's distance, run, ends the level won before any end
// line further on; a metre short of it, nothing.
TEST_F(LevelGoalTest, ADistanceLevelIsWonAtItsCardsDistance) {
    goal->InitFromLevel(level(47, LevelType::RunDistance, "5000#5000#5000", 5000));
    Master::SetState(GameState::Running);
    DynamicData::setRunDistance(4999);
    play(0.04f);
    EXPECT_FALSE(goal->isLevelFinish);
    EXPECT_FALSE(goal->isComplete);
    DynamicData::setRunDistance(5000);
    play(0.04f);
    EXPECT_TRUE(goal->isComplete);
    play(2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(LevelGoalTest, ProgressCountsOnlyForTheGoalsTarget) {
    struct Case {
        LevelType type;
        int target;
        LevelType reported;
        int id;
        int counted;
    } cases[] = {
        {LevelType::Boss, 2, LevelType::Boss, 2, 1},  // the cat boss
        {LevelType::Boss, 1, LevelType::Boss, 2, 0},  // not the carrot boss
        {LevelType::Fish, 9, LevelType::Fish, 0, 1},  // any fish level
        {LevelType::GetPickup, 3, LevelType::GetObstacle, 3, 0},
    };
    for (const Case& c : cases) {
        GameDataManager::setVal(G_DataType::Collect_Item, 0);
        goal->type = c.type;
        goal->targetID = c.target;
        goal->AddTargetProgress(c.reported, c.id);
        EXPECT_EQ(GameDataManager::getVali(G_DataType::Collect_Item), c.counted)
            << int(c.type) << "/" << c.target << " got " << int(c.reported) << "/" << c.id;
    }
    goal->type = LevelType::Enemy;
    goal->targetID = 0;
    EXPECT_TRUE(goal->CompareEnemyTarget(17));
    EXPECT_TRUE(goal->IsEnemyLevel());
    goal->targetID = 4;
    EXPECT_FALSE(goal->CompareEnemyTarget(17));
}

TEST_F(LevelGoalTest, TheEndLineIsNearInsideThreeHundredUnits) {
    goal->distanceLimit = 1000;
    DynamicData::setRunDistance(700.1f);
    EXPECT_TRUE(goal->isNearEndLine());
    DynamicData::setRunDistance(700);
    EXPECT_FALSE(goal->isNearEndLine());
}

TEST_F(LevelGoalTest, ADeathFillsTheResurrectOffersValues) {
    GameDataManager::setVal(G_DataType::Tmp_Data1, 42);
    goal->showNum = 61;  // seconds run: no count of a goal won by its kills
    for (LevelType killed : {LevelType::BossWar, LevelType::KillBoss, LevelType::CatchRide}) {
        goal->type = killed;
        GameDataManager::setVal(G_DataType::Tmp_Data2, 0);
        goal->OnPlayerDie();
        EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data2), -1) << int(killed);
        EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data1), 42);
    }
    // A race that fell stores the metres it still had to run, and no place.
    goal->type = LevelType::BuffPropMatch;
    goal->showNum = 743.6f;
    goal->OnPlayerDie();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data2), -1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data1), 743);
    // Other goals store the count they reached, whole.
    goal->type = LevelType::GetCoins;
    GameDataManager::setVal(G_DataType::Coin_Collection, 7);
    goal->OnPlayerDie();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data2), 7);
    goal->type = LevelType::GetProp;
    DynamicData::setUsePropTime(7.8f);
    goal->OnPlayerDie();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data2), 7);
}

TEST_F(LevelGoalTest, ATimedLevelShowsTheWholeSecondsLeftBesideItsGoal) {
    GameRunTargetUI& target = display("{0}金币");
    goal->InitFromLevel(level(8, LevelType::GetCoins, "5#8#10", 3, 1));
    Master::SetState(GameState::Running);
    play(0.1f);
    EXPECT_TRUE(target.m_objectTime->activeSelf());
    EXPECT_EQ(target.m_textTime->text, "剩余3秒");
    play(1.0f);
    EXPECT_EQ(target.m_textTime->text, "剩余2秒");
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Time_Remain), 2);
    target.init();  // the display opens after the level's opening: the line comes back at once
    play(0.1f);
    EXPECT_TRUE(target.m_objectTime->activeSelf());
    EXPECT_EQ(target.m_textTime->text, "剩余2秒");

    goal->InitFromLevel(level(3, LevelType::GetCoins, "5#8#10"));
    target.init();
    play(0.5f);
    EXPECT_FALSE(target.m_objectTime->activeSelf()) << "a level without a time limit shows no clock";
    GameRunUI::instance.reset();
}

TEST_F(LevelGoalTest, AShooterStretchCountsItsKillsInItsOwnWordsAndGivesTheCounterBack) {
    GameRunTargetUI& target = display("用时{0}秒");
    goal->InitFromLevel(level(34, LevelType::KillBoss, "1#1#1"));
    Master::SetState(GameState::Running);
    play(2.1f);
    EXPECT_EQ(target.m_textTargetTop->text, "用时2秒");
    // The road's shooter volume switches the goal to the enemies shot, as the run does.
    goal->preType = goal->type;
    goal->type = LevelType::Enemy;
    GameDataManager::setVal(G_DataType::Collect_Item, 4);
    play(0.1f);
    EXPECT_EQ(target.m_textTargetTop->text, "击倒4个");
    goal->type = goal->preType;
    play(0.1f);
    EXPECT_EQ(target.m_textTargetTop->text, "用时2秒");
    GameRunUI::instance.reset();
}

TEST_F(LevelGoalTest, ATryThatFailsItsGoalPaysOnlyTheStarsItsGoalReached) {
    // The shipped level table, every row of it, and the items that its rewards pay.
    const char* source = std::getenv("RIPPLE_SOURCE");
    for (const char* table : {"tables/ModelLevelData.xml", "tables/items.xml"}) {
        std::ifstream in(std::string(source ? source : ".") + "/content/" + table);
        put(table, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    ItemManager& wallet = SceneObject::create("Items").addComponent<ItemManager>();
    auto& levels = SceneObject::create("Levels").addComponent<ModelLevelManager>();
    levels.Initialize();
    PendraUIGameInterface game;
    // Where a failed try is judged: the count a death stores for the resurrect offer's result, and
    // the count the end of a failed goal reads (after a fall with or without revive, a declined
    // revive, the time-out or the end line).
    struct Way {
        const char* name;
        int (*count)(LevelModelManager&, PendraUIGameInterface&);
    } ways[] = {
        {"a death",
         [](LevelModelManager& g, PendraUIGameInterface&) {
             g.OnPlayerDie();
             return GameDataManager::getVali(G_DataType::Tmp_Data2);
         }},
        {"the failed goal's end",
         [](LevelModelManager&, PendraUIGameInterface& f) { return int(std::trunc(f.getCurNum())); }},
    };
    // Tries that counted nothing of their goal: one of 61 s and 700 m, the same inside a shooter
    // stretch with three enemies shot (the stretch counts them where the goal's count waits), and
    // one that ends on the start line. Only a goal of time run reaches anything (its stars at
    // 61 s). A goal of collected things counts a stretch's kills as its own by their shared
    // counter, so the stretch is tried on the other goals.
    struct Try {
        const char* name;
        float seconds, metres;
        bool stretch;
    } tries[] = {{"61 s, 700 m", 61, 700, false},
                 {"in a shooter stretch", 61, 700, true},
                 {"at the start", 0, 0, false}};
    const auto collects = [](LevelType kind) {
        return kind == LevelType::GetPickup || kind == LevelType::GetObstacle || kind == LevelType::Enemy ||
               kind == LevelType::Fish || kind == LevelType::Boss || kind == LevelType::BossReapet;
    };
    int rows = 0;
    for (int id = 1; id <= 600; ++id) {
        std::shared_ptr<ModelLevelMessage> row = levels.getModelLevelMessage(id);
        if (!row) continue;
        ++rows;
        levels.setCurLevelID(id);
        for (const Try& t : tries) {
            goal->InitFromLevel(*row);
            if (t.stretch && collects(goal->type)) continue;
            const int reached = goal->type == LevelType::RunTime ? row->getResultStarNum(int(t.seconds)) : 0;
            for (const Way& way : ways) {
                goal->InitFromLevel(*row);
                if (t.stretch) {
                    goal->preType = goal->type;
                    goal->type = LevelType::Enemy;
                }
                GameDataManager::setVal(G_DataType::Collect_Item, t.stretch ? 3 : 0);
                GameDataManager::setVal(G_DataType::Kill_NPC, 0);
                GameDataManager::setVal(G_DataType::Coin_Collection, 0);
                DynamicData::setUsePropTime(0);
                DynamicData::setRunScore(0);
                DynamicData::setRunTime(t.seconds);
                DynamicData::setRunDistance(t.metres);
                goal->refreshCounter();
                const int before = std::max(row->star(), row->starsPaid());
                const int coins = wallet.GetItem(int(ItemID::Coin)).Count();
                const int diamonds = wallet.GetItem(int(ItemID::Diamond)).Count();
                const GameOverMessage result =
                    levels.gameOverAndGetReward(way.count(*goal, game), true, false, true);
                const std::string where = "level " + std::to_string(id) + ", " + t.name + ", " + way.name;
                EXPECT_EQ(result.starNumber, reached) << where;
                EXPECT_EQ(std::max(row->star(), row->starsPaid()), std::max(before, reached)) << where;
                if (reached == 0) {
                    EXPECT_EQ(wallet.GetItem(int(ItemID::Coin)).Count(), coins) << where;
                    EXPECT_EQ(wallet.GetItem(int(ItemID::Diamond)).Count(), diamonds) << where;
                }
            }
        }
    }
    EXPECT_GE(rows, 40) << "is RIPPLE_SOURCE the source tree?";
}
