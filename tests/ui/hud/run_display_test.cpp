// The run display on its own template: what each game mode shows, the coin
// counter, the white flash, the developer keys, the drops of phone credit,
// the rescue arrow, flying coins, and the labels it owns (score bonus,
// charge ring, power timers, box row, goal counter, tips), and its camera.
#include <functional>
#include <numeric>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "hud_fixture.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/framework/widgets/ui_number.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/bars/skill_anger_label.h"
#include "ui/hud/bars/skill_ui_context.h"
#include "ui/hud/counters/add_score_label.h"
#include "ui/hud/counters/game_run_coin_collect.h"
#include "ui/hud/counters/treasure_box_reward_label.h"
#include "ui/hud/effects/bezier.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/fights/game_run_enemy_ui.h"
#include "ui/hud/game_run_fish_ui.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/goals/game_run_introduction.h"
#include "ui/hud/goals/game_run_target_ui.h"
#include "ui/hud/goals/random_mission_manager.h"
#include "ui/hud/hud_state.h"
#include "ui/rewards/treasure_box_manager.h"

namespace {

// Each test opens the display with show(), then lets time pass through steps(), which counts
// frames, or seconds(). Both come from HudTest, as do the items, input queue, world and panel
// manager used below.
class RunDisplayTest : public HudTest {
protected:
    // The box manager is a singleton that outlives a single test. Destroying it here keeps a box
    // count set by one test, such as the 3 in the box row test, out of the next.
    ~RunDisplayTest() override { TreasureBoxManager::DestorySingleton(); }
    /// Opens the display for a run of game mode `mode`.
    GameRunUI& show(GameModel mode) {
        // Mode and health are stored before Show(), because the display takes them over as it
        // opens: the first test expects three hearts right after this call.
        GameDataManager::setVal(G_DataType::Game_Mode, static_cast<int>(mode));
        GameDataManager::setVal(G_DataType::Health_Max, 3);
        GameRunUI::Show();
        // An ASSERT_TRUE would not compile here: it leaves the function with a plain return, and
        // this one has to return a reference.
        EXPECT_TRUE(GameRunUI::instance);
        return *GameRunUI::instance;
    }
    // activeInHierarchy() also asks the parents, so a part that is switched on under a hidden
    // parent counts as not shown. A null reference counts as not shown too.
    static bool shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
};

// The same display is opened again for each mode without a Hide() in between, so every Show() has
// to set both parts for its own mode and not just add to what the last mode left visible.
TEST_F(RunDisplayTest, EachModeShowsItsParts) {
    struct Case {
        GameModel mode;
        bool main;
    };
    for (Case c :
         {Case{GameModel::冒险模式, true}, Case{GameModel::竞技场模式, true}, Case{GameModel::捕鱼模式, true},
          Case{GameModel::射击模式, true}, Case{GameModel::多人模式, false}, Case{GameModel::None, false}}) {
        GameRunUI& hud = show(c.mode);
        // The mode is printed as a number so that a failure names the case of the table that
        // broke.
        EXPECT_EQ(shown(hud.m_objectUI), c.main) << int(c.mode);
        EXPECT_EQ(shown(hud.m_objectPause), c.main) << int(c.mode);
        EXPECT_TRUE(hud.m_tipsUI->object().activeInHierarchy()) << "the tips layer always stays";
        EXPECT_FALSE(hud.m_targetUI->object().activeSelf());
    }
    // Opening a normal mode after None also proves that the display recovers from a mode that hid
    // its main parts.
    GameRunUI& hud = show(GameModel::冒险模式);
    EXPECT_EQ(hud.m_bloods->GetBloodNumber(), 3);
    // The argument is the health that is left, not the damage taken: 0 empties all three hearts,
    // where a damage of 0 would leave the count at 3.
    hud.OnPlayerHurt(0);
    EXPECT_EQ(hud.m_bloods->GetBloodNumber(), 0);
}

TEST_F(RunDisplayTest, TheDisplaysCameraIsFoundOnceKeptTillItGoesAndMapsScreenPointsAsTheCanvasDoes) {
    GameRunUI& hud = show(GameModel::冒险模式);
    Camera* camera = GameRunUI::UICamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->object().name(), "UICamera");
    EXPECT_TRUE(camera->object().isChildOf(hud.object()));
    // It only maps points: no camera of the frame.
    EXPECT_EQ(Camera::main(), nullptr);
    // Kept: a later object of that name changes nothing while the display's camera lives.
    SceneObject& stranger = SceneObject::create("UICamera");
    Camera& strangers = stranger.addComponent<Camera>();
    // The second camera stays disabled throughout, yet UICamera() returns it once the first is
    // gone. The search goes by the object's name and does not ask for an enabled camera.
    strangers.setEnabled(false);
    EXPECT_EQ(GameRunUI::UICamera(), camera);

    // The points cover the middle, a corner and places off the centre, on windows of different
    // proportions, so a mapping that holds for 720 by 1280 alone would fail.
    struct Case {
        glm::vec2 screen;  // window pixels
        glm::vec3 point;   // a screen point, with the depth the run's camera gives it
    };
    for (const Case& c : {Case{{720, 1280}, {360, 640, 12}}, Case{{720, 1280}, {0, 1280, 3}},
                          Case{{540, 960}, {100, 850, 40}}, Case{{768, 1024}, {700, 80, 0}}}) {
        // The scene and the canvas are each told the window size, and the canvases are laid out
        // again before anything is mapped. Without the new layout the expected value could still
        // rest on the previous case's size.
        RenderScene::setScreenSize(c.screen);
        Canvas::setScreenPixels(glm::ivec2(c.screen));
        Canvas::layoutAll();
        const glm::vec3 expected = hud_state::screenToCanvas(c.point);
        EXPECT_EQ(GameRunUI::screenToDisplay(c.point), expected) << c.point.x;
        // The enemy marks stand there too.
        auto* marks = hud.m_enemyUI->getComponent<GameRunEnemyUI>();
        // Show() replaces the marks of the call before: the list holds one position on each of the
        // four passes instead of growing to four.
        marks->Show({c.point});
        ASSERT_EQ(marks->m_position.size(), 1u);
        EXPECT_EQ(marks->m_position[0], expected) << c.point.x;
    }
    // Back to the first window size, where (360, 640) is the exact centre. The checks that follow
    // rely on that.
    RenderScene::setScreenSize({720, 1280});
    Canvas::setScreenPixels({720, 1280});
    // The displays map through it: moved, it moves what they place.
    camera->object().setPosition({10, 20, 0});
    // The window's centre maps to the camera's own x and y, here 10 and 20. The point's depth of 5
    // does not reach the result, whose z stays 0.
    EXPECT_NEAR(glm::distance(GameRunUI::screenToDisplay({360, 640, 5}), glm::vec3(10, 20, 0)), 0, 1e-3);
    // Gone, the next object of that name serves; with none, the canvas's own mapping.
    destroy(camera->object());
    // The frame lets the destroy() take effect before the camera is looked up again.
    steps(1);
    EXPECT_EQ(GameRunUI::UICamera(), &strangers);
    destroy(stranger);
    steps(1);
    EXPECT_EQ(GameRunUI::UICamera(), nullptr);
    // With no camera left, the window's centre falls on the canvas origin, so the earlier offset
    // of 10 and 20 is gone as well.
    EXPECT_EQ(GameRunUI::screenToDisplay({360, 640, 5}), glm::vec3(0));
}

TEST_F(RunDisplayTest, TheRunsDistanceWinsTheArmedMission) {
    RandomMissionManager& mission = SceneObject::create("Mission").addComponent<RandomMissionManager>();
    show(GameModel::冒险模式);
    // Initialize() arms the mission. The test asserts the type it gets, since the distance target
    // and the prize, item 30, are checked for that type.
    mission.Initialize();
    ASSERT_EQ(mission.curMissionType, RandomMissionType::Doudou);
    // Half a unit short of the target tests the limit from below; the exact target further down
    // must already win, so the comparison includes equality.
    DynamicData::setRunDistance(float(mission.targetDistance) - 0.5f);
    steps(2);
    EXPECT_EQ(mission.curMissionType, RandomMissionType::Doudou) << "short of the target";
    EXPECT_EQ(items->GetItem(30).Count(), 0);
    DynamicData::setRunDistance(float(mission.targetDistance));
    steps(2);
    EXPECT_EQ(mission.curMissionType, RandomMissionType::None);
    EXPECT_EQ(items->GetItem(30).Count(), 1);
    // The distance still stands at the target in these frames. The mission type is None by now,
    // and that state must keep the prize from being paid in every further frame.
    steps(2);
    EXPECT_EQ(items->GetItem(30).Count(), 1) << "won once";
}

TEST_F(RunDisplayTest, TheCoinCounterSettlesOnTheExactCount) {
    GameRunUI& hud = show(GameModel::冒险模式);
    Text& label = *hud._gameRunCoinCollect->_coinNumText;
    // A gain this small is the hard case for a rolling counter: a step cut to a whole number could
    // stay at 0 and never arrive.
    GameDataManager::setVal(G_DataType::Coin_Collection, 3);
    steps(3);
    EXPECT_EQ(label.text, "3") << "a few coins show at once, not as 0";
    // A gain of 1000 has to be seen rolling. After one frame the number lies strictly between 3
    // and 1003, and two seconds later it must be the exact total, not a value close to it.
    GameDataManager::setVal(G_DataType::Coin_Collection, 1003);
    steps(1);
    const int eased = hud._gameRunCoinCollect->curCoin;
    EXPECT_GT(eased, 3);
    EXPECT_LT(eased, 1003) << "a big gain rolls";
    seconds(2);
    EXPECT_EQ(label.text, "1003");
}

TEST_F(RunDisplayTest, AWhiteFlashShowsAgainWhatWasVisible) {
    GameRunUI& hud = show(GameModel::冒险模式);
    hud.ShowTargetPanel(true);
    GameRunTargetUI& goal = *hud.m_targetUI;
    // The flash hides the goal's tips but leaves the goal object itself active, so the tips have
    // their own visibility to be remembered and restored.
    hud.ShowBlankView(1);
    EXPECT_FALSE(shown(hud.m_objectUI));
    EXPECT_FALSE(shown(hud.m_objectPause));
    EXPECT_TRUE(goal.object().activeSelf());
    EXPECT_FALSE(goal.m_objectTips->activeSelf());
    // Everything is hidden already when this call comes. If it recorded the visible parts afresh
    // it would record none, and nothing would return after the flash; the checks at 1.1 seconds
    // prove that the first record is kept.
    hud.ShowBlankView(1);  // a second flash half-way prolongs the first
    seconds(0.9);
    EXPECT_FALSE(shown(hud.m_objectUI));
    seconds(0.2);
    EXPECT_TRUE(shown(hud.m_objectUI));
    EXPECT_TRUE(shown(hud.m_objectPause));
    EXPECT_TRUE(goal.m_objectTips->activeSelf()) << "the goal's introduction was showing";

    // Hidden meanwhile (the run ended), the display stays hidden.
    hud.SetState(false);
    hud.ShowBlankView(0.5f);
    GameRunUI::Hide();
    // Twice the flash's length, so its end has surely passed and had its chance to bring the parts
    // back.
    seconds(1);
    EXPECT_FALSE(hud.m_objectUI->activeSelf());
    EXPECT_FALSE(hud.m_objectPause->activeSelf());
}

TEST_F(RunDisplayTest, ADeveloperKeyCountsOncePerPress) {
    GameRunUI& hud = show(GameModel::冒险模式);
    // Just the presses are queued, no releases, so both keys stay down for all ten frames.
    // Counting the held state instead of the press would give 10 for each.
    queue.push({.kind = InputEventKind::Key, .key = Key::C, .pressed = true});
    queue.push({.kind = InputEventKind::Key, .key = Key::B, .pressed = true});
    steps(10);  // held down for ten frames
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Box), 1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Card), 1);
    EXPECT_TRUE(hud.getCardContext->activeSelf());
}

// The listener is a plain function that can capture nothing, so its count lives outside the test.
// The test sets it to 0 after the display has opened, which keeps events of the opening out of the
// count.
int dataChanges = 0;
void countDataChange(const EventSender&, GameEvent&) { ++dataChanges; }

TEST_F(RunDisplayTest, WeaponStatisticsStartAtTheirDefaultsAndEveryWeaponUpgradeIsReread) {
    // Checked before init() runs: these are the values an object has from its construction alone.
    Game_EquipmentProperty fresh;
    EXPECT_EQ(fresh.attack, 100);
    EXPECT_EQ(fresh.attackDistance, 100);
    EXPECT_EQ(fresh.attackSpeed, 150);
    EXPECT_FLOAT_EQ(fresh.critAdd, 0.2f);
    EXPECT_EQ(fresh.bulletType, 1);
    EXPECT_EQ(fresh.bulletNumber, 0);
    // A weapon id of -1 stands for no weapon. init() has to overwrite the bullet type, which was 1
    // from construction, and not merely skip the reading.
    GameDataManager::setVal(G_DataType::Weapon_Id, -1);
    fresh.init();
    EXPECT_EQ(fresh.bulletType, 0) << "no weapon, no bullets";

    show(GameModel::冒险模式);
    dataChanges = 0;
    GameEventDispatcher::addListener("GameDataChangeEvent", OnGameEvent(&countDataChange));
    // Three upgrades but two events: item 850 is the weapon and is upgraded twice, while item 150
    // is the prop and must add nothing.
    items->UpgradeItem(850, 1);
    items->UpgradeItem(850, 1);
    items->UpgradeItem(150, 1);
    // Removed through the same function address it was added with, so later tests do not go on
    // counting here.
    GameEventDispatcher::removeListener("GameDataChangeEvent", OnGameEvent(&countDataChange));
    EXPECT_EQ(dataChanges, 2) << "each weapon upgrade, owned or not; a prop's none";
}

TEST_F(RunDisplayTest, PhoneCreditDropsStopOnceSeventyArePlaced) {
    GameRunUI& hud = show(GameModel::冒险模式);
    // 69 is the last count that still gives drops. The result then has nine entries that add up to
    // 15; how the 15 is split among them is left open. At 70 the optional itself is empty, which
    // differs from a list without entries.
    GameDataManager::setVal(G_DataType::红包, 2, 69);
    std::optional<std::vector<int>> drops = hud.fromUI_getDropCalls();
    ASSERT_TRUE(drops);
    EXPECT_EQ(drops->size(), 9u);
    EXPECT_EQ(std::accumulate(drops->begin(), drops->end(), 0), 15);
    GameDataManager::setVal(G_DataType::红包, 2, 70);
    EXPECT_FALSE(hud.fromUI_getDropCalls());
}

TEST_F(RunDisplayTest, TheRescueArrowPointsTheWayToSwipe) {
    GameRunUI& hud = show(GameModel::冒险模式);
    SceneObject& arrow = *hud.sercueDirectionTF;
    struct Case {
        int dir;
        bool shown;
        float z;
    };
    // Directions 0 to 4 show the arrow, and 4 shares the angle of 2. The hidden cases come after
    // the visible ones, so 5 has to switch off an arrow that is still on. Angles are read back as
    // positive degrees, hence 270 rather than -90.
    for (Case c : {Case{0, true, 270}, Case{1, true, 90}, Case{2, true, 0}, Case{3, true, 180},
                   Case{4, true, 0}, Case{5, false, 0}, Case{7, false, 0}}) {
        hud.ShowRescueDirection(c.dir);
        EXPECT_EQ(arrow.activeSelf(), c.shown) << c.dir;
        if (c.shown) {
            EXPECT_NEAR(arrow.localEulerAngles().z, c.z, 0.01f) << c.dir;
        }
    }
}

TEST_F(RunDisplayTest, FlyingCoinsReuseTheirPoolAndGrowItWhenAllFly) {
    GameRunUI& hud = show(GameModel::冒险模式);
    // The pool opens with a single coin. The second call finds that one still in flight and adds
    // another, while the third, a second later, finds a landed one.
    ASSERT_EQ(hud.collectCoinEffects.size(), 1u);
    hud.ShowCoinEffect({0, 0, 10});
    hud.ShowCoinEffect({0, 0, 10});
    EXPECT_EQ(hud.collectCoinEffects.size(), 2u);
    seconds(1);
    // Being inactive is what marks a pooled coin as free to fly again.
    EXPECT_FALSE(hud.collectCoinEffects[0]->activeSelf());
    hud.ShowCoinEffect({0, 0, 10});
    EXPECT_EQ(hud.collectCoinEffects.size(), 2u) << "a landed coin flies again";
}

TEST_F(RunDisplayTest, ARunsPopupsGoWithItOnTheWayToTheHub) {
    GameRunUI& hud = show(GameModel::捕鱼模式);
    GameRunUI::initBufferPool();
    GameRunTipsUI& tips = *hud.m_tipsUI;
    GameRunFishUI& fish = *hud.m_fishUI;
    // Twelve numbers and twelve coins are enough to fill their pools past the ten that are
    // checked. The three seconds that follow give the popups time to finish before the pools are
    // released.
    for (int i = 0; i < 12; ++i) tips.ShowNumberEnemy(5, {100, 100, 0});
    fish.game_catchFish(0, glm::vec3(200, 200, 0), 12, false);
    seconds(3);
    for (const TemplateRef* pool : {&tips.m_enemyText, &tips.m_crit, &fish.m_objectCoins})
        EXPECT_GE(GameHelper::getListPoor(*pool).size(), 10u) << pool->path();

    GameRunUI::releaseBufferPool();
    steps(1);
    for (const TemplateRef* pool : {&tips.m_enemyText, &tips.m_crit, &fish.m_objectCoins})
        EXPECT_TRUE(GameHelper::getListPoor(*pool).empty()) << pool->path();
    int copies = 0;
    // Empty pool lists alone would not prove that the copies are gone, as they could stay in the
    // scene with nothing pointing at them. So the whole tree is searched by name. The function
    // sits in a std::function because a plain lambda cannot call itself by name.
    const std::function<void(const SceneObject&)> count = [&](const SceneObject& o) {
        for (const char* name : {"EnemyNumber(Clone)", "CritNumber(Clone)", "FishCoin(Clone)"})
            if (o.name() == name) ++copies;
        for (const SceneObject* child : o.children()) count(*child);
    };
    for (const SceneObject* root : world.roots()) count(*root);
    EXPECT_EQ(copies, 0);
    // The next run makes them again.
    tips.ShowNumberEnemy(5, {100, 100, 0});
    EXPECT_EQ(Faults::count(), 0);
}

TEST_F(RunDisplayTest, TheScoreBonusRisesOnlyToAHigherRate) {
    GameRunUI& hud = show(GameModel::冒险模式);
    AddScoreLabel& bonus = *hud.addScoreLabel;
    bonus.Init(0);
    EXPECT_FALSE(bonus.addScoreNum->object().activeSelf()) << "no bonus, no number";
    bonus.Init(5);
    int ends = 0;
    // The rate equals the current one, so nothing rises and the callback is not called, even after
    // two seconds. A caller must not wait for it in this case.
    bonus.Refresh(5, [&] { ++ends; });
    seconds(2);
    EXPECT_EQ(ends, 0);
    // From 5 to 6 the number rises. The callback belongs to the end of that movement, so it has
    // not run when Refresh() returns.
    bonus.Refresh(6, [&] { ++ends; });
    EXPECT_EQ(ends, 0);
    seconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bonus.lastNum, 6);
    EXPECT_TRUE(bonus.addScoreNum->object().activeSelf());
}

TEST_F(RunDisplayTest, TheChargeRingFillsOverAHundredTimesTheSkillsDuration) {
    GameRunUI& hud = show(GameModel::冒险模式);
    SkillAngerLabel& ring = *hud.skillAngerLabel;
    // A duration of 10 makes 1000 the full charge. The ring starts at 0.2 and fills the remaining
    // 0.8 evenly: at 500 it shows 0.2 + 0.8 * 0.5 = 0.6, and at 1000 it shows 1. The button can be
    // pressed at full charge and not at the half.
    ring.maxCD = 10;
    ring.Init();
    EXPECT_FLOAT_EQ(ring.fill(), 0.2f);
    ring.DoUpdate(500);
    EXPECT_NEAR(ring.fill(), 0.6f, 1e-5f);
    EXPECT_FALSE(ring.skillBtn->interactable);
    ring.DoUpdate(1000);
    EXPECT_FLOAT_EQ(ring.fill(), 1);
    EXPECT_TRUE(ring.skillBtn->interactable);
    EXPECT_TRUE(ring.engouchEffect->activeSelf());
}

TEST_F(RunDisplayTest, PowerTimersShowWhileTheirPowerRuns) {
    GameRunUI& hud = show(GameModel::冒险模式);
    SkillUIContext& powers = *hud.skillUIContext;
    // The fill is the second argument divided by the third, here 3 / 4 = 0.75.
    hud.UpdateSkillTime(150, 3, 4);
    const SkillUI& shield = powers.skillUIList[1];
    ASSERT_EQ(shield.skillID, 150);
    EXPECT_TRUE(shield.skill->activeSelf());
    EXPECT_FLOAT_EQ(shield.skillCD->fillAmount, 0.75f);
    EXPECT_FALSE(powers.skillUIList[0].skill->activeSelf()) << "the magnet does not run";
    // A time of -1 says that the power has ended and hides its timer.
    hud.UpdateSkillTime(150, -1, 0);
    EXPECT_FALSE(shield.skill->activeSelf());
}

TEST_F(RunDisplayTest, TheBoxRowCountsTheBoxesHeldAndStopsAtItsSlots) {
    // Set before the display opens, since the row takes its number from it then. With 3 boxes held
    // the row starts at 2, and the ShowGetTreasure() call below brings in the third.
    TreasureBoxManager::Instance()->nomalBoxData.Count = 3;
    GameRunUI& hud = show(GameModel::冒险模式);
    TreasureBoxRewardLabel& boxes = *hud.boxRewardLadel;
    EXPECT_EQ(boxes.rewardBoxNum, 2);
    hud.ShowGetTreasure();
    seconds(1.2);
    auto icons = [&] {
        int n = 0;
        // The bool counts as 0 or 1, so the sum is the number of icons switched on.
        for (const BoxReward& slot : boxes.boxRewardList) n += slot.boxIcon->activeSelf();
        return n;
    };
    EXPECT_EQ(icons(), 3);
    // Four more boxes on top of three would make seven. The row has five slots, and both the icons
    // and the stored number stop there.
    for (int i = 0; i < 4; ++i) hud.ShowGetTreasure();
    seconds(1.2);
    EXPECT_EQ(icons(), 5);
    EXPECT_EQ(boxes.rewardBoxNum, 5);
}

TEST_F(RunDisplayTest, TheGoalCounterFormatsItsClocksAndFliesOnNewWholeValues) {
    TargetLevelMessage level;
    // Places 4 to 6 count down from minNumber, places 0, 7 and 8 count up. The value is cut to a
    // whole number first: 15.7 becomes 15, leaving 90 - 15 = 75, or 1:15. At 100 the rest is -10;
    // division towards zero gives 0 minutes and -10 seconds.
    level.Unit = "{4} {5}:{6:D2} | {0} {7}:{8}";
    level.minNumber = 90;
    EXPECT_EQ(GameRunTargetUI::counterText(level, 15.7f), "75 1:15 | 15 0:15");
    EXPECT_EQ(GameRunTargetUI::counterText(level, 100), "-10 0:-10 | 100 1:40");

    GameRunUI& hud = show(GameModel::冒险模式);
    hud.ShowTargetPanel(true);
    GameRunTargetUI& goal = *hud.m_targetUI;
    goal.m_isShowChange = true;
    // The flying copies are added beside the original, under the same parent, so that parent's
    // child count tells how many are in flight.
    SceneObject* space = goal.m_objectBezier->object().parent();
    const int before = space->childCount();
    // Cut to whole numbers the values are 0, 0, 1, 1 and 2. A flight starts when the whole number
    // changes, and the first 0 starts none.
    for (float value : {0.4f, 0.9f, 1.2f, 1.7f, 2.0f}) goal.changeUIShow(value);
    steps(2);
    EXPECT_EQ(space->childCount(), before + 2) << "flights at 1.2 and 2.0";
    seconds(1);
    EXPECT_EQ(space->childCount(), before) << "flights end by themselves";
}

// The display opens for a new level after its goal first counted 0 there: the
// counter speaks the new level's unit at once, not the last one's until it moves.
TEST_F(RunDisplayTest, TheGoalCounterShowsItsOwnUnitFromTheStart) {
    GameRunUI& hud = show(GameModel::冒险模式);
    hud.ShowTargetPanel(true);
    GameRunTargetUI& goal = *hud.m_targetUI;
    goal.m_levelMessage.Unit = "金币";
    goal.changeUIShow(12);
    ASSERT_EQ(goal.m_textTargetTop->text, "12金币");
    // The count is 0 both before and after the unit changes. init() therefore has to write the
    // text again although the value is the same; a check for a changed value would leave the old
    // unit standing.
    goal.changeUIShow(0);  // the next level's first count, before its display opens
    goal.m_levelMessage.Unit = "块";
    goal.init();
    EXPECT_EQ(goal.m_textTargetTop->text, "0块");
}

TEST_F(RunDisplayTest, ARaceCounterShowsThePlaceNotTheDistanceLeft) {
    GameRunUI& hud = show(GameModel::冒险模式);
    hud.ShowTargetPanel(true);
    GameRunTargetUI& goal = *hud.m_targetUI;
    goal.m_levelMessage.Unit = "名";
    goal.changeUIShow(1181);
    EXPECT_EQ(goal.m_textTargetTop->text, "1181名") << "before the race reports a place";
    // From the first reported place on, the place owns the label. Later calls of changeUIShow()
    // must leave it alone, while a later ShowRank() still changes it.
    goal.ShowRank(3);
    EXPECT_EQ(goal.m_textTargetTop->text, "第3名");
    goal.changeUIShow(1100);
    EXPECT_EQ(goal.m_textTargetTop->text, "第3名") << "the distance left no longer shows";
    goal.ShowRank(1);
    EXPECT_EQ(goal.m_textTargetTop->text, "第1名");
}

TEST_F(RunDisplayTest, SpecialPickupTextsPayTheirValue) {
    GameRunUI& hud = show(GameModel::冒险模式);
    hud.PlayBingGanAni("4_44_2");
    // This text has no third part, and the next has no number in the middle. Both must pass
    // without adding to the two counters checked below; the first text alone pays, with its last
    // part, 2.
    hud.PlayBingGanAni("4_39");
    hud.PlayBingGanAni("4_x_3");
    steps(2);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Collect_Fragment), 2);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection), 0);
    // Zero takes a plus sign like a gain; a negative number brings its own sign.
    EXPECT_EQ(GameRunTipsUI::numberText(0), "+0");
    EXPECT_EQ(GameRunTipsUI::numberText(-7), "-7");
}

TEST_F(RunDisplayTest, EachIntroductionOpensAndItsCloseRunsTheCallbackOnce) {
    struct Case {
        const char* panel;
        std::function<void(CallBack_Void)> show;
        // A function and not a stored pointer, because the instance is set by Show(), after this
        // table has been built.
        std::function<RunIntroduction*()> popup;
    };
    for (const Case& c : {Case{GameRunEndlessIntrodution::c_name, &GameRunEndlessIntrodution::Show,
                               [] { return GameRunEndlessIntrodution::instance.get(); }},
                          Case{GameRunShootIntrodution::c_name, &GameRunShootIntrodution::Show,
                               [] { return GameRunShootIntrodution::instance.get(); }}}) {
        int closed = 0;
        c.show([&] { ++closed; });
        ASSERT_NE(c.popup(), nullptr) << c.panel;
        EXPECT_EQ(UIManager::GetPanelPrefabName(manager->GetTopPanel()), c.panel);
        EXPECT_EQ(closed, 0);
        c.popup()->OnClose();
        EXPECT_EQ(closed, 1) << c.panel;
        // The popup is still reached through its instance after OnClose(), so closing hides the
        // panel and keeps the object.
        EXPECT_FALSE(c.popup()->object().activeInHierarchy()) << c.panel;
    }
}

}  // namespace
