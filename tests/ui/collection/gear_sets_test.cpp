// Hats, outfit sets, the player's level and the pet model variants: their
// rows and lookups, what a deal grants, and tables a download may have broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/hat_manager.h"
#include "meta/pets/pet_manager.h"
#include "meta/player_level_manager.h"
#include "ui/collection/gear/collocation_manager.h"
#include "ui/collection/gear_fixture.h"
#include "ui/collection/pets/cancel_load_pet_warning_ui.h"
#include "ui/collection/pets/pet_anims_ctrl.h"
#include "ui/collection/pets/pet_model_ctrl.h"
#include "ui/collection/pets/pet_wave_position.h"
#include "ui/collection/ships/ui_ship.h"
#include "ui/collection/ships/ui_ship_upgrade.h"

namespace {

// Item 1 is the currency that priceInDiamond charges and item 2 the one priceInCoin charges. The
// tags separate the kinds of gear that the tables below refer to by item id.
constexpr const char* kSetItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>31</itemId><name>小螃蟹</name><tag>pet</tag></Item>
  <Item><itemId>400</itemId><name>草帽</name><tag>hat</tag></Item>
  <Item><itemId>401</itemId><name>船长帽</name><tag>hat</tag></Item>
  <Item><itemId>600</itemId><name>度假套装</name><tag>collocation</tag></Item>
  <Item><itemId>601</itemId><name>坏套装</name><tag>collocation</tag></Item>
  <Item><itemId>850</itemId><name>水枪</name><tag>equipment</tag></Item>
</ArrayOfItem>)";

// The rows stand out of index order, so a lookup by index cannot pass by reading positions. Hat
// 400 carries ten bonuses, two groups of five levels, and two upgrade prices. Hat 401 has no lists
// at all, which makes it the case for empty ones.
constexpr const char* kHats = R"(<ArrayOfHatConfig>
  <HatConfig><index>2</index><itemID>401</itemID></HatConfig>
  <HatConfig><index>1</index><itemID>400</itemID><unlockPayConfigID>40000</unlockPayConfigID>
    <upgradePayConfigID>40001,40002</upgradePayConfigID><quickUpgradePayConfigId>40099</quickUpgradePayConfigId>
    <propertyInfo>11,12,13,14,15,21,22,23,24,25</propertyInfo></HatConfig>
</ArrayOfHatConfig>)";

/// Set 601 lacks its third piece, which would read as diamonds.
constexpr const char* kSets = R"(<ArrayOfCollocationConfig>
  <CollocationConfig><itemID>601</itemID><itemIDA>850</itemIDA><itemIDB>401</itemIDB></CollocationConfig>
  <CollocationConfig><itemID>600</itemID><itemIDA>850</itemIDA><itemIDB>400</itemIDB><itemIDC>31</itemIDC>
    <priceAll>10</priceAll><priceAB>11</priceAB><priceAC>12</priceAC><priceBC>13</priceBC></CollocationConfig>
</ArrayOfCollocationConfig>)";

// Adds hats and sets to the gear fixture. Every test starts from the same four tables, and the
// managers are reached through their singletons, so each test must bring the counts it depends on
// to known values itself.
class GearSetsTest : public GearTest {
protected:
    // The tables are packed first because the LoadConfig calls at the end read them. Only the pay
    // rows that a test really charges exist: 11 for the set without its third piece, and 40000,
    // 40001 and 40099 for the hat. Ids such as 10, 13 or 40002 are only compared as numbers, so
    // paying with one needs a new row here.
    GearSetsTest() {
        packTable("items", kSetItems);
        packTable("HatAttrs", kHats);
        packTable("CollocationAttrs", kSets);
        packTable("payCfg", R"(<ArrayOfPayConfigItem>
  <PayConfigItem><id>11</id><priceInDiamond>30</priceInDiamond><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>40000</id><priceInCoin>100</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>40001</id><priceInCoin>10</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>40099</id><priceInCoin>50</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
</ArrayOfPayConfigItem>)");
        relaunchGear();
        HatManager::instance().LoadConfig();
        CollocationManager::instance().LoadConfig();
    }
    static HatManager& hats() { return HatManager::instance(); }
    static CollocationManager& sets() { return CollocationManager::instance(); }
};

TEST_F(GearSetsTest, HatsArePagedAndTheirListsReadInBounds) {
    ASSERT_EQ(hats().getHatConfigCount(), 2);
    auto straw = hats().getHatConfigByIndex(1);
    ASSERT_TRUE(straw);
    EXPECT_EQ(straw->itemID, 400);
    // The hat's index is its place in the screen's order and differs from its item id. An id
    // without a row gives a null pointer, so callers have to check before using the result.
    EXPECT_EQ(hats().getHatConfigByItemID(401)->index, 2);
    EXPECT_EQ(hats().getHatConfigByItemID(999), nullptr);
    struct Case {
        int level, index, expected;
    };
    // Levels from 0 here; a level outside the stage, or a list cut short, reads no bonus.
    for (Case c : {Case{0, 0, 11}, {4, 0, 15}, {1, 1, 22}, {5, 0, 0}, {-1, 0, 0}, {2, 2, 0}})
        EXPECT_EQ(straw->getPropertyInfoByLevel(c.level, c.index), c.expected) << c.level << "/" << c.index;
    // Upgrade prices count levels from 1, unlike the bonuses above: level 1 takes the first entry.
    EXPECT_EQ(straw->getPayConfigIDUpgradeByLevel(1), 40001);
    EXPECT_EQ(straw->getPayConfigIDUpgradeByLevel(9), 40002) << "past the list: its last entry";
    EXPECT_EQ(hats().getHatConfigByIndex(2)->getPayConfigIDUpgradeByLevel(1), 0) << "an empty list";
    // A hat has no quick rebirth price, and asking for one throws instead of returning an id that
    // a deal might then charge.
    EXPECT_THROW(straw->getPayConfigIDQuickReborn(), NotImplementedError);
}

// Follows one wallet through three deals: 200 - 100 for the unlock leaves 100, then 10 for the
// upgrade and 50 for the quick upgrade leave 40. A null callback is passed each time, so a deal
// has to work with nobody waiting for its answer.
TEST_F(GearSetsTest, AHatIsBoughtUpgradedAndWornThroughARestart) {
    items().AddItem(2, 200);
    auto straw = hats().getHatConfigByIndex(1);
    // -1 stands for no hat worn.
    EXPECT_EQ(hats().getCurHatItemID(), -1);
    GameHelper::dealPay(straw, DealReason::Unlock, PayPosCustom::帽子界面, nullptr);
    EXPECT_EQ(count(400), 1);
    EXPECT_EQ(level(400), 1);
    EXPECT_EQ(count(2), 100);
    GameHelper::dealPay(straw, DealReason::Upgrade, PayPosCustom::帽子界面, nullptr);
    GameHelper::dealPay(straw, DealReason::QuickUpgrade, PayPosCustom::帽子界面, nullptr);
    EXPECT_EQ(level(400), 5) << "a hat has no rebirth: the quick upgrade reaches its top";
    EXPECT_EQ(count(2), 40);
    EXPECT_TRUE(hats().isBuySomeThing());
    // Lists the item ids still to be bought, so hat 400 has left it and 401 remains.
    EXPECT_EQ(hats().getNotBuyList(), std::vector<int>{401});
    hats().setCurHatItemID(400);
    // Nothing is saved explicitly before the restart, so both the worn hat and the level must
    // already have been stored when they were set.
    relaunchGear();
    EXPECT_EQ(hats().getCurHatItemID(), 400);
    EXPECT_EQ(level(400), 5);
}

TEST_F(GearSetsTest, ASetIsPricedByThePiecesOwnedAndGrantsThemAll) {
    EXPECT_EQ(sets().getCount(), 1) << "the set naming diamonds as a piece is left out";
    // Piece 850 is named by both rows, and the rejected row 601 comes first in the table. Finding
    // 600 shows that rejected rows do not take part in this lookup either.
    EXPECT_EQ(sets().getCollocationByBuyItemID(850)->itemID, 600);
    EXPECT_EQ(sets().getCollocationByItemID(601), nullptr);
    EXPECT_EQ(sets().getCollocationByBuyItemID(1), nullptr);
    auto set = sets().getCollocationByItemID(600);
    // The price id depends on which pieces are missing. With none owned it is priceAll, 10. Owning
    // A (850) leaves B and C, so 13; owning B (400) gives 12; owning C (31) gives 11. With two
    // owned there is no price for the single piece left, and the id is 0.
    struct Case {
        std::vector<int> owned;
        int price;
    };
    for (const Case& c : {Case{{}, 10}, {{850}, 13}, {{400}, 12}, {{31}, 11}, {{850, 31}, 0}}) {
        // Adding the negated count empties each piece, so a case does not inherit what the one
        // before it owned.
        for (int piece : set->pieces()) items().AddItem(piece, -count(piece));
        for (int piece : c.owned) items().AddItem(piece, 1);
        EXPECT_EQ(set->getPayConfigIDUnlock(), c.price) << c.owned.size();
        // Owning pieces is not owning the set: isGet stays false even with two of the three in
        // hand.
        EXPECT_FALSE(set->isGet());
    }
    for (int piece : set->pieces()) items().AddItem(piece, -count(piece));
    // Three copies of piece C are given on purpose. The deal then uses pay row 11, which costs 30
    // of the 100 diamonds, and must leave one copy of each piece, not add a fourth to the three.
    items().AddItem(31, 3);
    items().AddItem(1, 100);
    GameHelper::dealPay(set, DealReason::Unlock, PayPosCustom::宠物界面, nullptr);
    EXPECT_EQ(count(1), 70);
    for (int piece : {850, 400, 31, 600}) EXPECT_EQ(count(piece), 1) << piece;
    // A bought set goes straight to level 2, which is its top level, so the maximum check below
    // holds at once.
    EXPECT_EQ(level(600), 2);
    EXPECT_TRUE(set->isGet());
    EXPECT_TRUE(GameHelper::isMaxLevel(*set));
    set->dealSuccess(DealReason::Upgrade, 5);
    EXPECT_EQ(level(600), 2) << "a set has no upgrade";
}

// The needs follow from the numbers: 60 for level 0, 100 for level 1 and 200 for level 2. Adding
// 70 leaves 10 at level 1. Adding 500 makes 510, and taking off 100 leaves 410 at level 2,
// although 410 would cover the next level too.
TEST_F(GearSetsTest, ThePlayerGainsOneLevelAnAddition) {
    PlayerLevelManager& player = PlayerLevelManager::instance();
    player.Load();
    std::vector<int> reached;
    // The listener has to be a plain function pointer, so its lambda cannot capture. It reaches
    // the local vector through this static pointer, which needs no capture. The listener must be
    // removed before the vector is destroyed, or a later event would write through a dangling
    // pointer.
    static std::vector<int>* heard = nullptr;
    heard = &reached;
    auto listen = +[](const EventSender&, GameEvent& e) {
        heard->push_back(static_cast<PlayerLevelUpEvent&>(e).curLevel);
    };
    GameEventDispatcher::addListener(gameEventTag<PlayerLevelUpEvent>(), listen);
    player.ExpUp(70, nullptr);
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(player.Exp(), 10);
    EXPECT_FLOAT_EQ(player.ExpProgress(), 0.1f);
    player.ExpUp(500, nullptr);
    EXPECT_EQ(player.Level(), 2);
    EXPECT_EQ(player.Exp(), 410);
    // Adding nothing still runs the level check, so the surplus of 410 pays for one more level and
    // leaves 210. Callers can use this to work off a surplus step by step.
    player.ExpUp(0, nullptr);
    EXPECT_EQ(player.Level(), 3);
    EXPECT_EQ(player.Exp(), 210);
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3}));
    // A level past the end of the list needs as much as the last entry.
    EXPECT_EQ(player.getLevelExp(7), 200);
    GameEventDispatcher::removeListener(gameEventTag<PlayerLevelUpEvent>(), listen);
    relaunch();
    player.Load();
    EXPECT_EQ(player.Level(), 3) << "both values are stored";
    EXPECT_EQ(player.Exp(), 210);
}

TEST_F(GearSetsTest, ABadDownloadedNeedListKeepsThePreviousOne) {
    PlayerLevelManager& player = PlayerLevelManager::instance();
    // The needs are separated by underscores: level 0 needs 5 and level 1 needs 6, which also
    // serves for higher levels such as 9.
    packTable("playerLevelExperienceCfg",
              "<PlayerLevelExpsCfg><maxLevel>3</maxLevel><exps>5_6</exps></PlayerLevelExpsCfg>");
    player.Load();
    EXPECT_EQ(player.getLevelExp(0), 5);
    EXPECT_EQ(player.getLevelExp(9), 6);
    packTable("playerLevelExperienceCfg",
              "<PlayerLevelExpsCfg><maxLevel>9</maxLevel><exps>7_x_8</exps></PlayerLevelExpsCfg>");
    // The new list starts with a readable 7 before the broken entry. Replacing the needs while
    // parsing would leave a mixture, so the whole table has to be read before any of it is taken
    // over. The maximum level of 9 is refused along with the list and stays 3.
    player.OnCfgUpgradeResult("playerLevelExperienceCfg");
    EXPECT_EQ(player.getLevelExp(1), 6) << "the needs read before stay whole";
    EXPECT_EQ(player.attribute().maxLevel, 3);
}

// The cost of 500 is more than the 300 in the wallet, so min(500, 300) = 300 moves into the run's
// start coins. These are stored apart from the wallet, which is how they can be given back after a
// restart.
TEST_F(GearSetsTest, TheCoinsTheShipScreenTakesComeBackAfterALostRun) {
    items().AddItem(2, 300);
    UIShip& screen = SceneObject::create("ShipScreen").addComponent<UIShip>();
    screen.m_coinCost = 500;
    screen.m_index = 2;
    screen.callback_startGame();
    EXPECT_EQ(count(2), 0) << "at most the wallet is taken";
    EXPECT_EQ(ships().startCoins(), 300);
    // The screen's index 2 selects ship 1301, and starting the game makes it the current one.
    EXPECT_EQ(ships().getCurrentShip(), 1301);
    // The game ends before the run settles: the next launch gives the purse back.
    relaunchGear();
    ships().UseLastCoins();
    EXPECT_EQ(count(2), 300);
}

// The first colon separates the name from its value and is kept. Text with one colon or none comes
// back unchanged. The function is static and needs no scene, so this is a plain test without a
// fixture.
TEST(ShipUpgradeRows, ADescriptionIsCutAtItsSecondColon) {
    EXPECT_EQ(UIShipUpgrade::rowText("速度:+5%"), "速度:+5%");
    EXPECT_EQ(UIShipUpgrade::rowText("速度:+5%:说明"), "速度:+5%");
    EXPECT_EQ(UIShipUpgrade::rowText("速度"), "速度");
}

constexpr const char* kOnePet = R"(<ArrayOfPetConfig>
  <PetConfig><m_PetId>31</m_PetId><index>1</index><minLevel>1</minLevel><maxLevel>5</maxLevel></PetConfig>
</ArrayOfPetConfig>)";

// Builds one pet model with five child variants, matching the pet's highest level of 5. The tests
// drive the controller directly and look at which child is active.
class PetModelTest : public CollectionTest {
protected:
    // The pet table must be packed before the manager initializes, and petID must name a row in
    // it. LevelModels is filled in level order, since the position in the list decides which level
    // a variant stands for.
    PetModelTest() {
        packTable("petConfigList", kOnePet);
        SceneObject::create("Pets").addComponent<PetManager>().Initialize(nullptr);
        SceneObject& model = SceneObject::create("PetModel");
        for (int i = 0; i < 5; ++i)
            variants.push_back(&SceneObject::create("level" + std::to_string(i + 1), &model));
        ctrl = &model.addComponent<PetModelCtrl>();
        ctrl->petID = 31;
        for (SceneObject* v : variants) ctrl->LevelModels.push_back(v);
    }
    // Gives the number of the one active variant, counted from 1. It returns 0 when none is active
    // and -1 when several are, so comparing with a single number also proves that the others are
    // hidden.
    int shown() const {
        int which = 0;
        for (size_t i = 0; i < variants.size(); ++i)
            if (variants[i]->activeSelf()) which = which ? -1 : static_cast<int>(i) + 1;
        return which;
    }
    std::vector<SceneObject*> variants;
    PetModelCtrl* ctrl = nullptr;
};

TEST_F(PetModelTest, TheVariantIsClampedAndTheGrowthStopsOnItsGoalFromEitherSide) {
    // With true as the second argument the size is set at once, and the update flag stays off
    // because nothing is left to animate.
    ctrl->UpdateToLevel(2, true);
    EXPECT_EQ(shown(), 2);
    EXPECT_FLOAT_EQ(ctrl->curScale, 0.7f);
    EXPECT_FALSE(ctrl->update);
    // A level of 0 (the evolution level before any evolution, or the stage's rebirth count) shows the first.
    ctrl->UpdateSkin(0);
    EXPECT_EQ(shown(), 1);
    ctrl->UpdatePetModel(true);
    EXPECT_EQ(shown(), 1) << "the pet has not evolved in this launch";
    ctrl->UpdatePetModelNext(true);
    // Level 9 is above the five variants and shows the last one. Without the clamp the index would
    // run past the list.
    ctrl->UpdateToLevel(9, true);
    EXPECT_EQ(shown(), 5);

    // Sets the starting size to 0.55 at once, so that the growth to 0.7 below covers a known
    // distance.
    ctrl->UpdateToLevel(1, true);
    ctrl->UpdateToLevel(2, false);
    // A step is 0.02 s and adds 0.01 to the size. After 14 steps it is about 0.69 and still
    // growing. The goal takes 15 steps; the test allows 16, so a rounding error in the sum cannot
    // fail it, and the size must stop on 0.7 without passing it.
    for (int i = 0; i < 14; ++i) world.step();
    EXPECT_TRUE(ctrl->update) << "0.15 takes 0.3 s at 0.5 a second";
    for (int i = 0; i < 2; ++i) world.step();
    EXPECT_FLOAT_EQ(ctrl->curScale, 0.7f);
    EXPECT_FALSE(ctrl->update);
    // Shrinking has to compare in the other direction. A check only for reaching or exceeding the
    // goal would end at once, as 0.7 is already above 0.55.
    ctrl->UpdateToLevel(1, false);
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_FLOAT_EQ(ctrl->curScale, 0.55f) << "a smaller goal is reached too";
    EXPECT_FALSE(ctrl->update);
}

// This model has a body child but an empty LevelModels list, so the controller must also cope with
// having no variants to switch.
TEST_F(PetModelTest, TheGrowthShowsOnTheBodyWhileTheModelStaysAtOne) {
    SceneObject& model = SceneObject::create("Pet");
    SceneObject& body = SceneObject::create("pet", &model);
    auto& grown = model.addComponent<PetModelCtrl>();
    grown.petID = 31;
    EXPECT_EQ(body.localScale(), glm::vec3(1)) << "no size before the first update";
    grown.UpdateToLevel(1, true);
    EXPECT_FLOAT_EQ(body.localScale().x, 0.55f);
    grown.UpdateToLevel(2, false);
    // Eight steps add about 0.08, which puts the size near 0.63, clearly between both ends. Ten
    // more pass the 15 steps needed.
    for (int i = 0; i < 8; ++i) world.step();
    EXPECT_GT(body.localScale().x, 0.55f);
    EXPECT_LT(body.localScale().x, 0.7f) << "it grows over frames";
    for (int i = 0; i < 10; ++i) world.step();
    EXPECT_FLOAT_EQ(body.localScale().y, 0.7f);
    EXPECT_EQ(model.localScale(), glm::vec3(1));
}

TEST_F(PetModelTest, AFloatingPetBobsWithinItsSwingAndStandsStillWhileTheGameIsPaused) {
    SceneObject& pet = SceneObject::create("Floater");
    pet.setLocalPosition(glm::vec3(1, 2, 3));
    auto& wave = pet.addComponent<PetWavePosition>();
    wave.timeScale = 0.5f;
    wave.positionScale = 0.002f;
    // With these values the swing is 0.002 * 0.5 * 50 = 0.05, so the whole path from lowest to
    // highest point is about 0.1.
    const float swing = 0.002f * 0.5f * 50;  // either way of its middle
    // Both extremes begin at the starting height, so the measured range includes it.
    float low = 2, high = 2;
    for (int i = 0; i < 400; ++i) {  // eight seconds: more than two swings
        world.step();
        low = std::min(low, pet.localPosition().y);
        high = std::max(high, pet.localPosition().y);
    }
    EXPECT_NEAR(high - low, 2 * swing, 0.01f);
    // The start need not be the middle of the swing. If it is the lowest point, the pet rises a
    // full 0.1 above it, so each side allows twice the swing plus a small tolerance.
    EXPECT_LT(high, 2 + 2 * swing + 0.01f);
    EXPECT_GT(low, 2 - 2 * swing - 0.01f);
    EXPECT_EQ(pet.localPosition().x, 1);
    EXPECT_EQ(pet.localPosition().z, 3);

    Time::setScale(0);
    // The height is read after the scale becomes 0 and compared exactly, so even a tiny drift over
    // 500 steps would show. The scale is global and goes back to 1 before the check, so that other
    // tests do not run frozen.
    const float paused = pet.localPosition().y;
    for (int i = 0; i < 500; ++i) world.step();
    Time::setScale(1);
    EXPECT_EQ(pet.localPosition().y, paused) << "a long pause moves it nowhere";
}

// The controller has no transitions, so changing the two integers never leads the animator into
// another state. The test can then read back exactly what the component wrote.
constexpr const char* kPetController = R"({
 "name": "pet", "clips": "", "defaultState": "Idle",
 "parameters": [{"name": "AnimaState", "type": "int"}, {"name": "RandomAnim", "type": "int"}],
 "states": [{"name": "Idle", "clip": "Still", "speed": 1}],
 "transitions": []
})";

// The listener is a free function, so what it hears goes into globals. The counter is not reset,
// and the test therefore compares it with a value taken before each call.
int g_announced = 0;
PetAnimState g_lastAnnounced = PetAnimState::UIIdle;
void onPetAnim(const EventSender&, PetUIAnimChangeEvent& event) {
    ++g_announced;
    g_lastAnnounced = event.animState;
}

TEST_F(PetModelTest, EachPlayTellsTheAnimatorItsStateAndVariantAndTheUiOnesAreAnnounced) {
    SceneObject& pet = SceneObject::create("AnimatedPet");
    // The animator sits on a child, while the animation component is added to the parent. The
    // animator gets its clips and controller before that component is created.
    Animator& animator = SceneObject::create("Body", &pet).addComponent<Animator>();
    animator.setClips(std::make_shared<ClipSet>());
    animator.setController(AnimatorController::parse(kPetController, "pet"));
    PetAnimsCtrl& anims = pet.addComponent<PetAnimsCtrl>();
    GameEventDispatcher::addListener<PetUIAnimChangeEvent>(OnGameEvent(&onPetAnim));
    // Each case holds a pointer to the member function to call. The variant and the announced
    // state are ranges because some plays pick one of several at random.
    struct Case {
        const char* name;
        void (PetAnimsCtrl::*play)();
        AnimatorState state;
        int lowest, highest;       // the variant's range
        PetAnimState first, last;  // the announced state's range
        bool announced;
    };
    // The order matters. PlayBorn, IdleOver and OtherAnimaOver announce nothing and must leave
    // animState as PlayTap set it, so they follow it directly. PlayFeed comes last because the
    // check after the loop needs the pet to be feeding already.
    const Case cases[] = {
        {"PlayOnBoat", &PetAnimsCtrl::PlayOnBoat, AnimatorState::Boat, 0, 0, PetAnimState::OnBoat,
         PetAnimState::OnBoat, true},
        {"PlayOutBoat", &PetAnimsCtrl::PlayOutBoat, AnimatorState::Boat, 1, 1, PetAnimState::OutBoat,
         PetAnimState::OutBoat, true},
        {"PlayLevelUp", &PetAnimsCtrl::PlayLevelUp, AnimatorState::Upgrade, 0, 0, PetAnimState::LevelUp,
         PetAnimState::LevelUp, true},
        {"PlayTap", &PetAnimsCtrl::PlayTap, AnimatorState::Tap, 0, 1, PetAnimState::BeTap1,
         PetAnimState::BeTap2, true},
        {"PlayBorn", &PetAnimsCtrl::PlayBorn, AnimatorState::Born, 0, 0, PetAnimState::BeTap1,
         PetAnimState::BeTap2, false},
        {"IdleOver", &PetAnimsCtrl::IdleOver, AnimatorState::Idle, 1, 3, PetAnimState::BeTap1,
         PetAnimState::BeTap2, false},
        {"OtherAnimaOver", &PetAnimsCtrl::OtherAnimaOver, AnimatorState::Idle, 0, 0, PetAnimState::BeTap1,
         PetAnimState::BeTap2, false},
        {"PlayFeed", &PetAnimsCtrl::PlayFeed, AnimatorState::Feed, 0, 1, PetAnimState::Feed1,
         PetAnimState::Feed2, true},
    };
    for (const Case& c : cases) {
        const int heard = g_announced;
        (anims.*c.play)();
        EXPECT_EQ(animator.getInteger(PetAnimsCtrl::m_StateName), static_cast<int>(c.state)) << c.name;
        const int variant = animator.getInteger(PetAnimsCtrl::m_SerialName);
        EXPECT_TRUE(variant >= c.lowest && variant <= c.highest) << c.name << " variant " << variant;
        EXPECT_EQ(g_announced - heard, c.announced ? 1 : 0) << c.name;
        EXPECT_TRUE(anims.animState >= c.first && anims.animState <= c.last) << c.name;
        if (c.announced) {
            EXPECT_EQ(g_lastAnnounced, anims.animState) << c.name;
        }
    }
    // 7 lies outside the variants of every case, so if the second feed wrote the parameter again,
    // the value would change whichever variant was drawn.
    animator.setInteger(PetAnimsCtrl::m_SerialName, 7);
    const int heard = g_announced;
    anims.PlayFeed();
    EXPECT_EQ(animator.getInteger(PetAnimsCtrl::m_SerialName), 7) << "a second feed changes nothing";
    EXPECT_EQ(g_announced, heard);
    GameEventDispatcher::removeListener<PetUIAnimChangeEvent>(OnGameEvent(&onPetAnim));
}

// One ShowPage serves both answers: the callback is still held after the confirm, so the close
// reports false as well. Showing the page again with null replaces the old callback, and the close
// that follows must neither call it nor fail on an empty one.
TEST_F(PetModelTest, TheCancelPromptAnswersItsCallbackAndClosesWithoutOne) {
    CancelLoadPetWarningUI& prompt =
        SceneObject::create(std::string(CancelLoadPetWarningUI::Name)).addComponent<CancelLoadPetWarningUI>();
    std::vector<bool> answers;
    prompt.ShowPage([&](bool yes) { answers.push_back(yes); });
    prompt.OnConfirm();
    prompt.OnClose();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    prompt.ShowPage(nullptr);
    prompt.OnClose();  // only closes
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
