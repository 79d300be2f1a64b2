// Pause, its question, the game-over panel's two views and the options.
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_id.h"
#include "foundation/values/dynamic_data.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_complete_manager.h"
#include "meta/levels/model_level_manager.h"
#include "meta/music_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run_end_fixture.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/select_model_ui.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/fights/game_run_boss_ui.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/goals/game_run_target_ui.h"
#include "ui/levels/notice_buy_bullet_ui.h"
#include "ui/levels/ui_game_result.h"
#include "ui/meta/boss_system.h"
#include "ui/result/end/game_over_fish_ui.h"
#include "ui/result/end/game_over_run_ui.h"
#include "ui/result/end/game_over_shoot_ui.h"
#include "ui/result/end/game_over_ui.h"
#include "ui/result/end/game_retreat_panel.h"
#include "ui/result/options/game_help_and_about_panel.h"
#include "ui/result/options/game_option_panel.h"
#include "ui/result/pause/game_exit_panel.h"
#include "ui/result/pause/game_pause_panel.h"

namespace {

using RunPanelsTest = RunEndTest;

// The activity's level as a plain number, for the calls that take a level id.
constexpr int kActivityRace = static_cast<int>(TypeModelSpecial::竞技场);

/// The run as the pause panels see it: how often it was told to go on.
struct CountingRun : TestUIInterface {
    int resumes = 0;
    // Only counts, so a test can tell one resume from two.
    void ResumeGame() override { ++resumes; }
};

// Puts a counting run behind the facade, so that resumes asked for by the panels land in the
// counter.
class ResumeTest : public RunEndTest {
protected:
    ResumeTest() { SceneObject::create("Facade").addComponent<KqUIInterface>().SetUIInterface(run); }
    // Created before the constructor body hands it over. The test keeps its share to read the
    // count.
    std::shared_ptr<CountingRun> run = std::make_shared<CountingRun>();
};

TEST_F(ResumeTest, TheBackKeyOnPauseAndTheBulletNoticesCloseResumeTheRunAtOnce) {
    GamePausePanel::Show();
    ASSERT_EQ(top(), GamePausePanel::c_name);
    queue.push({.kind = InputEventKind::Back});
    // A single step is allowed, so any count-down before resuming would leave the counter at 0.
    steps(1);
    EXPECT_EQ(run->resumes, 1) << "no count before the run goes on";
    EXPECT_NE(top(), GamePausePanel::c_name);

    // The bullet notice resumes on closing, whoever paused the run, and only on closing.
    NoticeBuyBulletUI::Show(-1);
    ASSERT_EQ(top(), NoticeBuyBulletUI::Name);
    SceneObject* notice = manager->GetPanel(NoticeBuyBulletUI::Name);
    ASSERT_TRUE(notice);
    NoticeBuyBulletUI& bullets = *notice->getComponent<NoticeBuyBulletUI>();
    // Confirming starts a purchase and does not resume by itself; a failed payment leaves the
    // notice open and the count at 1.
    bullets.OnConfirm();
    bullets.OnPayResult(false, 0, 0);
    EXPECT_EQ(run->resumes, 1);
    EXPECT_EQ(top(), NoticeBuyBulletUI::Name);
    // A successful payment closes the notice, and closing it resumes exactly once.
    bullets.OnPayResult(true, 0, 0);
    EXPECT_EQ(run->resumes, 2);
    EXPECT_NE(top(), NoticeBuyBulletUI::Name);
    NoticeBuyBulletUI::Show(-1);
    bullets.OnClose();
    EXPECT_EQ(run->resumes, 3);
}

TEST_F(RunPanelsTest, LeavingFromPauseAsksFirstAndACancelKeepsThePause) {
    GameDataManager::setVal(G_DataType::Coin_Collection, 42);
    GamePausePanel::Show();
    EXPECT_EQ(GamePausePanel::instance->coinNum->text, "42");
    GamePausePanel::instance->OnClickMenu();
    EXPECT_EQ(top(), GameExitPanel::PanelName);
    // One Back answers the question alone and must not reach the pause panel below it.
    queue.push({.kind = InputEventKind::Back});
    steps(1);
    EXPECT_EQ(top(), GamePausePanel::c_name) << "cancelled: still paused";
    GamePausePanel::instance->OnClickMenu();
    // Agreeing closes both the question and the pause panel.
    GameExitPanel::Instance->OnClickToOK();
    EXPECT_EQ(top(), "");
    // The 42 coins of the run are dropped, unlike in the game-over panel, whose menu credits them.
    EXPECT_EQ(count(2), 0) << "leaving books nothing";
}

TEST_F(RunPanelsTest, TheEndViewBooksAndThePauseViewDoesNot) {
    // This mode selects the running view inside the panel; the shooting and fishing views stay
    // hidden.
    GameDataManager::setVal(G_DataType::Game_Mode, static_cast<int>(GameModel::竞技场模式));
    GameDataManager::setVal(G_DataType::Coin_Collection, 30);
    DynamicData::setRunScore(500);
    DynamicData::setRunTime(3725);
    GameDataManager::setVal(G_DataType::Game_Level, -1);
    // A marker unlike the run's 500, so it shows which of the two views wrote the score.
    GameDataManager::setVal(G_DataType::Score_Game, 7);

    // True asks for the pause view and false for the end view. The same panel instance serves
    // both.
    GameOverUI::Show(true);
    GameOverUI& over = *GameOverUI::instance;
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Score_Game), 7) << "the pause view books nothing";
    // The two lists exclude each other: the pause objects are on exactly when the game-over
    // objects are off.
    EXPECT_TRUE(over.m_listObjectPause[0]->activeSelf());
    EXPECT_FALSE(over.m_listObejctOver[0]->activeSelf());
    EXPECT_TRUE(over.m_runUI->object().activeSelf());
    EXPECT_FALSE(over.m_fishUI->object().activeSelf());
    over.OnClickMenu();
    EXPECT_EQ(count(2), 30) << "the menu credits the coins in both views";

    GameOverUI::Show(false);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Score_Game), 500);
    // Booking an endless run must leave the level at -1.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Level), -1);
    EXPECT_FALSE(over.m_listObjectPause[0]->activeSelf());
    EXPECT_TRUE(over.m_listObejctOver[0]->activeSelf());

    GameDataManager::setVal(G_DataType::Game_Mode, 1);
    GameOverUI::Show(false);
    EXPECT_FALSE(over.m_runUI->object().activeSelf()) << "other modes show the frame alone";
}

TEST_F(RunPanelsTest, ShootingRowsGrowByCopiesAndHideWhatTheyNoLongerNeed) {
    GameDataManager::setVal(G_DataType::Game_Mode, static_cast<int>(GameModel::射击模式));
    // One slot with three rewards. The second number of a pair is the amount, so {1, 5} reads "X5"
    // below.
    GameRunBossUI::s_bossCount = {{{2, 100}, {1, 5}, {3, 1}}};
    GameOverUI::Show(false);
    GameOverShootUI& shoot = *GameOverUI::instance->m_shootUI;
    ASSERT_EQ(shoot.m_RewardItem0.size(), 3u);
    // The first cell's place is the origin of the row; cell i stands i * m_FOffsetX to its right.
    const glm::vec3 first = shoot.m_listVec3[0];
    EXPECT_EQ(shoot.m_RewardItem0[2]->object().localPosition(),
              first + glm::vec3(2 * shoot.m_FOffsetX, 0, 0));
    EXPECT_EQ(shoot.m_RewardItem0[1]->m_labNum->text, "X5");

    // The row shrinks from three rewards to one: the spare cells are hidden and kept, so the
    // vector does not get shorter.
    GameRunBossUI::s_bossCount = {{{2, 100}}};
    shoot.RefreshReward();
    EXPECT_TRUE(shoot.m_RewardItem0[0]->object().activeSelf());
    EXPECT_FALSE(shoot.m_RewardItem0[1]->object().activeSelf());
    size_t offered = 0;
    // A bool adds 0 or 1, which makes this a count of the cells on show.
    for (const Ref<RewardItemUI>& cell : shoot.m_RewardItem1) offered += cell->object().activeSelf();
    // There is no second entry in s_bossCount, so the second row falls back to the boss system's
    // list for slot 1.
    EXPECT_EQ(offered, BossSystem::instance().getRewardItem(1).size())
        << "a slot not reached shows what it offers";
    // The list is static and would otherwise carry over into later tests.
    GameRunBossUI::s_bossCount.clear();
}

TEST_F(RunPanelsTest, OptionsClearTheCodeAndTheMusicSwitchComesBack) {
    MusicManager& music = SceneObject::create("Music").addComponent<MusicManager>();
    GameOptionPanel::Show();
    // The reference stays good over closing and reopening, because the panel is kept and shown
    // again.
    GameOptionPanel& options =
        *manager->GetPanel(GameOptionPanel::PanelName)->getComponent<GameOptionPanel>();
    options.cdKeyInputField->setText("ABC");
    options.OnClickToCloset();
    GameOptionPanel::Show();
    EXPECT_EQ(options.cdKeyInputField->text, "") << "opening clears the gift code";
    EXPECT_FALSE(options.btnAbout->activeSelf());
    const bool before = music.IsMusicOn();
    options.OnClickToMusic();
    EXPECT_NE(music.IsMusicOn(), before);
    // The signs run against their names: mussicOn is active while the music is off. Starting from
    // on, one click gives an active mussicOn.
    EXPECT_EQ(options.mussicOn->activeSelf(), before) << "the off sign shows while the music is off";
    options.OnClickToMusic();
    EXPECT_EQ(music.IsMusicOn(), before);

    // 3 fits none of the pages, so all three stay hidden; 1 is the about page.
    GameHelpAndAboutPanel::Show(3);
    GameHelpAndAboutPanel& help = *GameHelpAndAboutPanel::Instance;
    for (const Ref<SceneObject>* page : {&help.helpText, &help.aboutText, &help.kefuText})
        EXPECT_FALSE((*page)->activeSelf());
    GameHelpAndAboutPanel::Show(1);
    EXPECT_TRUE(help.aboutText->activeSelf());
    EXPECT_TRUE(help.aboutitile->activeSelf());
}

// The music has one switch: the title's round button and the options show it alike, whichever
// of the two turned it last.
TEST_F(RunPanelsTest, TheTitlesMusicButtonAndTheOptionsShowTheOneSwitch) {
    // Made before the title is shown, so that the title can read the switch for its icon.
    MusicManager& music = SceneObject::create("Music").addComponent<MusicManager>();
    SelectModelUI::Show(false);
    ASSERT_TRUE(SelectModelUI::s_instance);
    SelectModelUI& title = *SelectModelUI::s_instance;
    // Bound once and read after every change, so the checks see the title's live icon.
    const UiImage& icon = *title.musicIcon;
    ASSERT_TRUE(music.IsMusicOn());
    EXPECT_EQ(icon.sprite, title.musicOnSprite);

    GameOptionPanel::Show();
    GameOptionPanel& options =
        *manager->GetPanel(GameOptionPanel::PanelName)->getComponent<GameOptionPanel>();
    options.OnClickToMusic();
    EXPECT_FALSE(music.IsMusicOn());
    // The title was not touched, so its icon has to follow the switch and not its own clicks.
    EXPECT_EQ(icon.sprite, title.musicOffSprite) << "the options turned it off";
    options.OnClickToCloset();

    title.OnClickMusic();
    EXPECT_TRUE(music.IsMusicOn()) << "the title's next press turns it on";
    EXPECT_EQ(icon.sprite, title.musicOnSprite);
    // Shown again after the title turned the music, so the signs must be taken from the switch on
    // opening.
    GameOptionPanel::Show();
    EXPECT_TRUE(options.musicOff->activeSelf()) << "the options show it on";
    EXPECT_FALSE(options.mussicOn->activeSelf());
}

}  // namespace

namespace {

TEST_F(RunPanelsTest, AFailedActivityGoalEndsInTheGameOverPanelAndFreeRetreatsArePerLevel) {
    GameDataManager::setVal(G_DataType::Game_Level, -1);
    GameRetreatPanel::Show();
    // Nothing of the retreat panel stays in front, though its instance exists and is used below.
    EXPECT_EQ(top(), GameOverUI::c_name) << "the retreat panel hands over at once";

    GameRetreatPanel& retreat = *GameRetreatPanel::instance;
    // The count is filed under the current m_level: 2 stored for level 7 leaves level 8 at 0.
    retreat.m_level = 7;
    retreat.setPrivilegeFreeUseCount(2);
    retreat.m_level = 8;
    EXPECT_EQ(retreat.m_privilegeFreeUseCount(), 0);
    // The old store is closed before the folder is opened again. Assigning directly would open the
    // second while the first still held it.
    save.reset();
    save = SaveStore::open({.folder = dataDir.path()});
    retreat.m_level = 7;
    EXPECT_EQ(retreat.m_privilegeFreeUseCount(), 2) << "kept across launches";
}

}  // namespace

// An activity's race is judged at its line as every race is: the line's prize joins the run's
// coins and the level result shows the runner's place, while the map's records of the level are
// left as they were (the activity is no level of the map).
TEST_F(RunPanelsTest, AnActivitysRaceEndsAtItsLineInTheLevelResultWithItsPlace) {
    GameDataManager::setVal(G_DataType::Game_Mode, static_cast<int>(GameModel::竞技场模式));
    GameDataManager::setVal(G_DataType::Coin_Collection, 40);
    ModelLevelManager& levels = SceneObject::create("Levels").addComponent<ModelLevelManager>();
    levels.Initialize();
    // Needs the level table, so it comes after Initialize.
    levels.setCurLevelID(kActivityRace);
    ASSERT_TRUE(levels.getModelLevelMessage()) << "the activity's race has its row";
    GameRunUI& hud = SceneObject::create("GameRunUI").addComponent<GameRunUI>();
    hud.m_type = GameModel::竞技场模式;
    // The HUD is built by hand with its mode and goal display set before the race ends.
    hud.m_targetUI = &SceneObject::create("Goal", &hud.object()).addComponent<GameRunTargetUI>();
    LevelModelManager& race = SceneObject::create("LevelRun").addComponent<LevelModelManager>();
    race.type = LevelType::BuffPropMatch;
    // Called directly in place of running to the line.
    race.OnLevelComplete();
    // The result does not come up at once; four seconds cover the wait.
    seconds(4);
    ASSERT_EQ(top(), UIGameResult::c_name);
    // No rival runs here, so the runner crossed the line first.
    EXPECT_EQ(UIGameResult::instance->m_message.rank, 1);
    EXPECT_EQ(UIGameResult::instance->m_textRank->text, "第1名");
    const int coins = GameDataManager::getVali(G_DataType::Coin_Collection);
    // 40 coins were there before, so the bounds put the prize between 300 and 499.
    EXPECT_GE(coins, 340);
    EXPECT_LT(coins, 540);
    // The result panel shows a place, yet neither the stars nor the count of passed levels may
    // change.
    EXPECT_EQ(ModelLevelCompleteManager::instance().GetStarNum(kActivityRace), 0);
    EXPECT_EQ(count(static_cast<int>(ItemID::GameLevel)), 0) << "no level of the map passed";
}
