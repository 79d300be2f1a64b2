/*
 * Checks how a level row reads its text fields and how the level manager turns a run's result into
 * stars, coins and open levels. The row tests fill a ModelLevelMessage by hand and have
 * analyzeData parse it before they ask anything. The manager tests load a table, choose a level
 * with setCurLevelID, then call CheckCanGame or gameOverAndGetReward. Effects are mostly read from
 * item counts: 2 for coins, 240 for stamina and 1150 for levels passed. Calls within one test
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "foundation/values/game_data_manager.h"
#include "levels_fixture.h"
#include "meta/levels/model_level_complete_manager.h"
#include "meta/levels/model_level_util.h"
#include "ui/levels/level_model_interface.h"

namespace {

// Builds a row from its star thresholds. The text must be set before analyzeData, which turns it
// into the numbers the getters use; completeCircle is 7 so that the boss war goal differs from
// every threshold used here.
ModelLevelMessage row(const std::string& stars, int type = 12) {
    ModelLevelMessage r;
    r.levelID = 9;
    r.levelType = type;
    r.Star_Condition_Str = stars;
    r.completeCircle = 7;
    r.analyzeData();
    return r;
}

/// Counts the reward sounds level mode asks for and adds a fixed bonus.
class CountingInterface : public LevelModelInterface {
public:
    // Half as much again, so a paid 20 becomes 30 and a paid 30 becomes 45, which tells a reward
    // with the bonus from a plain one.
    float CalcRewardResult(float rewardNum) override { return rewardNum * 1.5f; }
    void PlayMusic(PlayMusicID type) override {
        if (type == PlayMusicID::获得奖励) ++rewardSounds;
    }
    int rewardSounds = 0;
};

}  // namespace

// The order of the thresholds sets the direction. Falling ones are times: 25 meets 30 but not 20,
// so one star. Rising ones are scores: 250 meets 100 and 200, so two. Meeting a threshold exactly
// counts, and a time of 0 earns nothing although it lies below them all.
TEST(LevelRowTest, StarsCountUpForScoresAndDownForTimes) {
    struct Case {
        const char* thresholds;
        int score, stars;
    } cases[] = {
        {"30#20#10", 10, 3},    {"30#20#10", 25, 1},     {"30#20#10", 31, 0},     {"30#20#10", 0, 0},
        {"100#200#300", 99, 0}, {"100#200#300", 100, 1}, {"100#200#300", 250, 2}, {"100#200#300", 1000, 3},
        {"60#50#40", 45, 2},    {"100#200#300", -5, 0},
    };
    for (const Case& c : cases) {
        ModelLevelMessage r = row(c.thresholds);
        EXPECT_EQ(r.getResultStarNum(c.score), c.stars) << c.thresholds << " score " << c.score;
        // Asking for the stars also stores the score in the row, even one that earns no star.
        EXPECT_EQ(r.number, c.score);
    }
}

TEST(LevelRowTest, TheRunAimsAtTheEasiestThresholdOrTheBossWarCount) {
    // Both lists give their smallest number: the third star's for times, the first star's for
    // scores.
    EXPECT_EQ(row("30#20#10").getFinishGameNumber(), 10);
    EXPECT_EQ(row("100#200#300").getFinishGameNumber(), 100);
    EXPECT_EQ(row("100#200#300", ModelLevelMessage::kBossWarType).getFinishGameNumber(), 7);
    EXPECT_EQ(row("").getFinishGameNumber(), 0);  // no thresholds: nothing to index
}

TEST(LevelRowTest, GoalTextsTakeTheNextStarsThresholdEverywhere) {
    ModelLevelMessage r = row("100#200#300");
    r.targetDescription = "跑X米，再跑X米";
    r.Unit = "米";
    // The argument is the number of stars already held and picks the next threshold: 0 gives 100,
    // 1 gives 200. With 5 there is no next one, so the last, 300, stands. Each X in the text is
    // replaced.
    EXPECT_EQ(r.getTargetDescription(0), "跑100米，再跑100米");
    EXPECT_EQ(r.getTargetDescription(1), "跑200米，再跑200米");
    EXPECT_EQ(r.getTargetDescription(5), "跑300米，再跑300米");
    EXPECT_EQ(r.getTargetsDescription(), (std::vector<std::string>{"100米", "200米", "300米"}));
}

TEST(LevelRowTest, ListsParseEntryByEntry) {
    ModelLevelMessage r;
    // "#" parts the lists, "," the items in a list and "_" an item's id from its count, so this
    // text makes three lists and the first holds two items.
    r.VIP_Reward_Str = "2_500,1_10#2_800#240_5";
    // Each drop is id, count and chance. "bad" is left out and the entries after it move up, so
    // drops[1] is the one written third.
    r.dropItem = "2_100_50#bad#1_5_10";
    r.companionIDs = "3_x_5";
    // Has to exist before analyzeData runs, or the line logged for the "x" in companionIDs would
    // not be caught.
    LogCapture log;
    r.analyzeData();
    ASSERT_EQ(r.getVIPReward().size(), 3u);
    EXPECT_EQ(r.getVIPReward()[0].size(), 2u);
    EXPECT_EQ(r.getVIPRewardByVIPLevel(7)[0].itemId, 240);  // clamped to the last list
    EXPECT_TRUE(r.getVIPRewardByVIPLevel(0).empty());
    const auto& drops = r.getDropItemIDs();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[1].item.itemId, 1);
    EXPECT_EQ(drops[1].item.Count(), 5);
    EXPECT_FLOAT_EQ(drops[1].probality, 10);
    EXPECT_EQ(r.getSkillIDs(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(log.contains("companionIDs :初始化失败"));
    // Only "2_5" is a whole entry: "x_1" has no number for its id and "3" has no count.
    EXPECT_EQ(ModelLevelUtil::ChangeStringToItems("2_5,x_1,3").size(), 1u);
}

TEST_F(LevelsTest, ALevelOpensOnceEveryLevelBeforeItIsPassed) {
    start(8);
    // Four levels passed make level 5 the next one; level 6 still waits for level 5.
    items->AddItem(ModelLevelManager::kPassedLevelItem, 4);
    items->AddItem(ModelLevelManager::kStaminaItem, 20);
    levels->setCurLevelID(5);
    EXPECT_EQ(levels->CheckCanGame(false), EnterGameResult::Success);
    levels->setCurLevelID(6);
    EXPECT_EQ(levels->CheckCanGame(false), EnterGameResult::Last_Level_Not_Complete);
    levels->setCurLevelID(1);
    // The argument decides whether stamina is spent. The two checks with false took nothing, and
    // this one takes 8 of the 20.
    EXPECT_EQ(levels->CheckCanGame(true), EnterGameResult::Success);
    EXPECT_EQ(count(240), 12);  // spent only when asked
}

TEST_F(LevelsTest, LowStaminaLocksWithoutSpendingAnything) {
    start(3);
    items->AddItem(ModelLevelManager::kStaminaItem, 3);
    levels->setCurLevelID(1);
    EXPECT_EQ(levels->CheckCanGame(false), EnterGameResult::Lock_Physical);
    // Even when asked to spend, a refused entry leaves the 3 stamina alone and takes no part
    // payment.
    EXPECT_EQ(levels->CheckCanGame(true), EnterGameResult::Lock_Physical);
    EXPECT_EQ(count(240), 3);
}

TEST_F(LevelsTest, EachStarAboveTheBestPaysOnceAndPassingOpensTheLevelsBefore) {
    auto impl = std::make_shared<CountingInterface>();
    ModelLevelUIController::setModelLevelImpl(impl);
    start(9);
    items->AddItem(ModelLevelManager::kPassedLevelItem, 3);
    levels->setCurLevelID(7);
    // One star is already on record, so a three-star result owes only the second and third.
    // bestStarNum reports this earlier best, not the new one.
    levels->getModelLevelMessage()->setStar(1);

    GameOverMessage result = levels->gameOverAndGetReward(300, true, true, true);
    EXPECT_EQ(result.starNumber, 3);
    EXPECT_EQ(result.bestStarNum, 1);
    EXPECT_EQ(count(2), 30 + 45);  // the second and third star, with the bonus
    EXPECT_EQ(levels->getLevelStarNumer(7), 3);
    EXPECT_EQ(count(1150), 7);  // straight to the level passed
    for (int id = 1; id <= 7; ++id)
        EXPECT_EQ(levels->getModelLevelMessage(id)->mStatue(), LevelStatue::Open) << id;
    EXPECT_EQ(levels->getModelLevelMessage(8)->mStatue(), LevelStatue::Close);

    // A worse result later pays nothing and keeps the best.
    const int coins = count(2);
    result = levels->gameOverAndGetReward(200, true, true, true);
    EXPECT_EQ(result.starNumber, 2);
    EXPECT_EQ(count(2), coins);
    EXPECT_EQ(levels->getLevelStarNumer(7), 3);
    EXPECT_EQ(impl->rewardSounds, 4);  // one a granted list, the empty completion lists too
    // The implementation is shared by the whole program, so it is taken out again to keep the
    // counter from reaching the tests that follow.
    ModelLevelUIController::setModelLevelImpl(nullptr);
}

TEST_F(LevelsTest, ThePassedCountStepsOverThePlacesOfLevelsToCome) {
    // Places 6 and 7 have no level yet and the map hides them; 40 lies past the map's places.
    start(table({1, 2, 3, 4, 5, 8, 9, 10, 40}));
    items->AddItem(ModelLevelManager::kStaminaItem, 100);
    items->AddItem(ModelLevelManager::kPassedLevelItem, 4);
    levels->setCurLevelID(5);
    // 150 earns one star and passes level 5. The count would be 5, but places 6 and 7 are hidden,
    // so it moves on to 7 and level 8 can be entered.
    levels->gameOverAndGetReward(150, true, true, true);
    EXPECT_EQ(count(1150), 7);
    levels->setCurLevelID(8);
    EXPECT_EQ(levels->CheckCanGame(false), EnterGameResult::Success);
    EXPECT_FALSE(levels->isMapLevel(6));
    EXPECT_TRUE(levels->isMapLevel(9));
    EXPECT_FALSE(levels->isMapLevel(10));

    // A grant that stops before a hidden place steps over it too; none past the map's last.
    items->UseItem(ModelLevelManager::kPassedLevelItem, 3);
    EXPECT_EQ(count(1150), 4);
    items->AddItem(ModelLevelManager::kPassedLevelItem, 1);
    // 4 + 1 = 5 stops just before the hidden places and moves on to 7. The next grant, 7 + 2 = 9,
    // ends on the map's last place and stays there.
    EXPECT_EQ(count(1150), 7);
    items->AddItem(ModelLevelManager::kPassedLevelItem, 2);
    EXPECT_EQ(count(1150), 9);
}

TEST_F(LevelsTest, APassedCountAtTheLargestIntOpensTheWholeMapAndStays) {
    start(table({1, 2, 3, 4, 5, 8, 9, 10, 40}));
    items->AddItem(ModelLevelManager::kStaminaItem, 100);
    items->AddItem(ModelLevelManager::kPassedLevelItem, std::numeric_limits<int>::max());
    // Runs the start-up pass again over the full count; adding even 1 to the largest int would
    // overflow.
    levels->Initialize();  // as at a launch
    EXPECT_EQ(count(1150), std::numeric_limits<int>::max()) << "nothing added to a full count";
    for (int id : {1, 3, 5}) EXPECT_EQ(levels->getModelLevelMessage(id)->mStatue(), LevelStatue::Open) << id;
    levels->setCurLevelID(9);
    EXPECT_EQ(levels->CheckCanGame(false), EnterGameResult::Success);
}

TEST_F(LevelsTest, AResultThatIsNoNormalSuccessPaysItsStarsButStoresNothing) {
    start(3);
    levels->setCurLevelID(2);
    GameOverMessage result = levels->gameOverAndGetReward(250, true, false, true);
    EXPECT_EQ(result.starNumber, 2);
    EXPECT_EQ(count(2), 10 + 20);
    // The level's star number stays 0 although two stars were paid, so what a lost try has paid is
    // remembered apart from it.
    EXPECT_EQ(levels->getLevelStarNumer(2), 0);
    EXPECT_EQ(count(1150), 0);

    result = levels->gameOverAndGetReward(0, true, true, true);
    EXPECT_EQ(result.starNumber, 0);
    EXPECT_TRUE(result.rewardItems.empty());
    EXPECT_TRUE(result.VIP_Reward.empty());
    EXPECT_EQ(count(2), 30);
    EXPECT_EQ(levels->getModelLevelMessage(2)->mStatue(), LevelStatue::Close);
}

// A race that failed (the retreat hands over the metres it had left) has no place and earns no
// star, even where those metres would read as a podium place; a race run to its line keeps both.
TEST_F(LevelsTest, AFailedRaceHasNoPlaceAndNoStar) {
    start(
        "<ArrayOfModelLevelMessage><ModelLevelMessage><levelID>41</levelID><levelType>9</levelType>"
        "<Star_Condition_Str>3#2#1</Star_Condition_Str><Star_Reward_Str>2_10#2_20#2_30</Star_Reward_Str>"
        "</ModelLevelMessage></ArrayOfModelLevelMessage>");
    levels->setCurLevelID(41);
    // 910 meets no threshold in any case; 2 would meet 3 and 2 and earn two stars, so it is the
    // value that shows the failure being taken into account.
    for (int metresLeft : {910, 2}) {
        GameOverMessage result = levels->gameOverAndGetReward(metresLeft, true, false, true);
        EXPECT_EQ(result.rank, 0) << metresLeft;
        EXPECT_EQ(result.starNumber, 0) << metresLeft;
    }
    EXPECT_EQ(count(2), 0) << "nothing paid";
    GameOverMessage finished = levels->gameOverAndGetReward(2, true, true, true);
    EXPECT_EQ(finished.rank, 2);
    EXPECT_EQ(finished.starNumber, 2);
}

TEST_F(LevelsTest, ProgressSurvivesALaunch) {
    start(4);
    levels->setCurLevelID(2);
    levels->gameOverAndGetReward(150, true, true, true);
    restart();
    EXPECT_EQ(levels->getLevelStarNumer(2), 1);
    EXPECT_EQ(ModelLevelCompleteManager::instance().GetAllStarNumber(), 1);  // levels 1..min(2, passed 2)
}

TEST_F(LevelsTest, TheInterfaceAnswersItsFixedRulesAndCachesSprites) {
    start(1);
    LevelModelInterface impl;
    for (int level : {1, 2, 3, 4, 5, 7}) EXPECT_FALSE(impl.ShowUpgradeBtnInLevelDesc(level)) << level;
    for (int level : {6, 8}) EXPECT_TRUE(impl.ShowUpgradeBtnInLevelDesc(level)) << level;
    impl.PlayMusic(PlayMusicID(7));  // nothing, and no fault without sounds

    impl.setGameBuyID(12);
    impl.setGameBuyShow(true);
    // Setting and reading on either side of a restart shows that both values come back from the
    // save.
    restart();
    EXPECT_EQ(impl.getGameBuyID(), 12);
    EXPECT_TRUE(impl.isGameBuyShow());

    // The lookup counter is shared, so only its growth is compared: the first call looks the
    // sprite up and the second is answered from the cache.
    const int before = MethodHelper::lookups();
    EXPECT_EQ(impl.getSpriteName(2), "xr_jinbi");
    EXPECT_EQ(impl.getSpriteName(2), "xr_jinbi");
    EXPECT_EQ(MethodHelper::lookups(), before + 1);
}

// A lost try pays the stars it reached, and no try pays them again: dying
// after the second star, again and again, and then winning pays each star once.
TEST_F(LevelsTest, AStarPaysOnceWhetherItsTryWasLostOrWon) {
    start(3);
    levels->setCurLevelID(2);
    levels->gameOverAndGetReward(250, true, false, true);
    EXPECT_EQ(count(2), 10 + 20);
    for (int again = 0; again < 3; ++again) levels->gameOverAndGetReward(250, true, false, true);
    EXPECT_EQ(count(2), 10 + 20) << "the lost tries pay their stars once";
    levels->gameOverAndGetReward(150, true, true, true);
    EXPECT_EQ(count(2), 10 + 20) << "a win with fewer stars pays none again";
    const int twoStars = count(2);
    levels->gameOverAndGetReward(300, true, true, true);
    // Taken as a difference, so the test does not depend on how much the third star pays, only on
    // its paying once.
    const int third = count(2) - twoStars;
    EXPECT_GT(third, 0) << "the third star is new";
    levels->gameOverAndGetReward(300, true, false, true);
    EXPECT_EQ(count(2), twoStars + third);
}
