// The egg lottery: the free single draw's timer through a restart (a clock set
// back included), the ten-draw packs taken in turn, a ten-draw without a pack
// refused before anything is counted, and the reward panel's fragment exchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/graphics/text.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/player_utils.h"
#include "meta/pets/pet_reward_manager.h"
#include "ui/collection/gear_fixture.h"
#include "ui/collection/pets/open_egg_ui.h"
#include "ui/front/button_pay_config.h"

namespace {

// The fixture adds two egg tables to the gear tables, then puts a PetRewardManager and an
// OpenEggUI on separate scene objects. A test binds a draw to the panel with init(), clicks or
// calls openTen(), and reads the outcome from inventory counts, stored keys and the log. The timer
// and the pack turns must outlive the panel, so relaunchEggs() drops both objects and builds new
// ones that can know only what was saved. The last two tests use the same fixture for a hand-built
// EggRewardUI and for the tables the developer tools write.
constexpr const char* kEggConfig = R"(<OpenEggConfig>
  <roleEggPrice>116001,116002</roleEggPrice><roleEggItems>-1_5_100,x_1_0</roleEggItems>
  <evolveEggItems>2_200_100</evolveEggItems>
</OpenEggConfig>)";

// Pet 31 has two packs, 33 has one empty pack and 32 has no row, which are three different cases
// for a ten-draw. An entry starts with item id and count: 2_10_0 gives ten of item 2.
constexpr const char* kPetPacks = R"(<ArrayOfEggRewardPack>
  <EggRewardPack><itemId>31</itemId><content>2_10_0</content></EggRewardPack>
  <EggRewardPack><itemId>33</itemId><content></content></EggRewardPack>
  <EggRewardPack><itemId>31</itemId><content>1_3_0,0_5_1,x_1_1</content></EggRewardPack>
</ArrayOfEggRewardPack>)";

constexpr int64_t kDay = 24 * 3600;

class EggsTest : public GearTest {
protected:
    // The base constructor has already launched the gear. These tables must be packed before
    // start(), whose Initialize() loads them.
    EggsTest() {
        packTable("openEggConfig", kEggConfig);
        packTable("petEggRewardPackConfig", kPetPacks);
        start();
    }
    /// The egg data and a draw panel, as at a launch.
    void start() {
        eggs = &SceneObject::create("Eggs").addComponent<PetRewardManager>();
        eggs->Initialize();
        panel = &SceneObject::create("OpenEggPanel").addComponent<OpenEggUI>();
    }
    // The old pair goes before the save is reopened, so nothing held in memory can reach the new
    // one. Both pointers dangle until start() sets them again.
    void relaunchEggs() {
        destroyImmediate(eggs->object());
        destroyImmediate(panel->object());
        relaunchGear();
        start();
    }
    // Item 31 is built from ten of fragment 51. The reward panel test relies on these numbers:
    // holding 7 leaves 3 missing.
    static OpenEggParam role() { return {OpenEggFrom::Role_Fragment, 31, 51, 10, 0}; }
    static OpenEggParam pet(int id) { return {OpenEggFrom::Exchange_Pet, id, 51, 10, 0}; }

    PetRewardManager* eggs = nullptr;
    OpenEggUI* panel = nullptr;
};

TEST_F(EggsTest, TheFreeDrawComesOnceADayThroughARestartAndAClockSetBack) {
    panel->init(role());
    ASSERT_TRUE(panel->isNormalFree()) << "the first draw is free";
    panel->OnClickLotteryOne();
    // The entry -1_5_100 pays five of whatever fragment the bound param names, here 51.
    EXPECT_EQ(count(51), 5) << "item -1 is the draw's fragment";
    EXPECT_FALSE(panel->isNormalFree());
    panel->OnClickLotteryOne();
    EXPECT_EQ(count(51), 5) << "a paid draw completes nothing here";

    relaunchEggs();
    // The draw was taken at noon: an hour later the panel is still closed, and a day and a second
    // later it is open again.
    at(3600);
    EXPECT_FALSE(panel->isNormalFree());
    at(kDay + 1);
    EXPECT_TRUE(panel->isNormalFree());
    panel->init(role());
    panel->OnClickLotteryOne();
    EXPECT_EQ(count(51), 10);

    // The last draw was at one day and a second past noon, so it now lies eleven days ahead of the
    // clock. Left alone, the wait would run for longer than a day.
    at(-10 * kDay);
    {
        LogCapture log;
        EXPECT_FALSE(panel->isNormalFree());
        EXPECT_EQ(panel->freeAt(), Time::toSeconds(kGearNoon) - 10 * kDay + kDay)
            << "a day from now, not eleven";
        EXPECT_TRUE(log.contains("open_egg_ui_time_free"));
    }
    relaunchEggs();
    // The shortened wait ends nine days before noon, and this is one second past it. The panel is
    // new, so the time can only have come from the save.
    at(-9 * kDay + 1);
    EXPECT_TRUE(panel->isNormalFree()) << "the shortened wait was stored";

    PlayerUtils::Save("open_egg_ui_time_free", "soon");
    relaunchEggs();
    EXPECT_TRUE(panel->isNormalFree()) << "a garbled time reads as none";
}

TEST_F(EggsTest, TenDrawsTakeTheirPacksInTurnAndNeedOne) {
    const OpenEggInfo& info = eggs->GetOpenEggData().mRole;
    // The first id in roleEggPrice is the single draw's pay point. In roleEggItems the entry
    // starting with x has no numeric id and is dropped, while -1 is kept because it stands for the
    // fragment.
    EXPECT_EQ(info.configNormalId, 116001);
    EXPECT_EQ(info.EggItems.size(), 1u) << "the bad entry is left out";
    EXPECT_EQ(eggs->GetOpenEggData().mPet.configNormalId, -1) << "the default price is no pay point";
    // Of the second pack's three entries, 0_5_1 and x_1_1 are dropped and only 1_3_0 stays.
    EXPECT_EQ(eggs->GetOpenEggData().m_eggRewardPacks[31][1].items.size(), 1u) << "ids below 1 are left out";

    panel->init(pet(31));
    // Pack 0 gives 10 coins, pack 1 gives 3 diamonds, then the turn wraps to pack 0 for 10 more
    // coins.
    for (auto [coins, diamonds] : {std::pair{10, 0}, {10, 3}, {20, 3}}) {
        EXPECT_TRUE(panel->openTen());
        EXPECT_EQ(count(2), coins);
        EXPECT_EQ(count(1), diamonds);
    }

    panel->init(pet(33));
    EXPECT_TRUE(panel->openTen()) << "an empty pack gives nothing and is not shuffled";

    panel->init(pet(32));
    LogCapture log;
    panel->OnClickLotteryTen();
    EXPECT_FALSE(panel->openTen());
    EXPECT_TRUE(log.contains("no pack"));
    // The turn is stored under this prefix plus the pet's id. A refused draw must leave the key
    // unwritten, or it would use up a turn.
    EXPECT_FALSE(PlayerUtils::HasKey("c_egg_reward_pack_id_32")) << "nothing was counted";

    relaunchEggs();
    panel->init(pet(31));
    // Three draws are stored, so this one takes index 3 mod 2 = 1: diamonds go from 3 to 6 and
    // coins stay at 20.
    panel->openTen();
    EXPECT_EQ(count(2), 20) << "the turn survived the restart: the fourth draw is pack 1";
    EXPECT_EQ(count(1), 6);
}

TEST_F(EggsTest, TheRewardPanelShowsTenThenBuildsTheItemWhenTheFragmentsSuffice) {
    SceneObject& root = SceneObject::create("EggRewardUI");
    SceneObject& slot = SceneObject::create("Slot", &root);
    SceneObject& buttons = SceneObject::create("Buttons", &root);
    SceneObject& final = SceneObject::create("Final", &root);
    SceneObject& lack = SceneObject::create("Lack", &root);
    lack.addComponent<Text>();
    auto& ui = root.addComponent<EggRewardUI>();
    ui.m_listEggRewards = {Ref<EggRewardItem>(slot.addComponent<EggRewardItem>())};
    ui.m_objectFinalShow = {Ref<SceneObject>(final)};
    ui.m_listGetNot = {Ref<SceneObject>(lack)};
    ui.m_labelLack = lack.getComponent<Text>();
    ui.m_buttonOne = SceneObject::create("One", &buttons).addComponent<ButtonPayConfig>();
    ui.m_buttonTen = SceneObject::create("Ten", &buttons).addComponent<ButtonPayConfig>();

    for (auto [fragments, built] : {std::pair{7, 0}, {10, 1}}) {
        // Tops the fragments up to the exact figure: 7 from none, then 3 more to make 10, because
        // a short round spends nothing.
        items().AddItem(51, fragments - count(51));
        const int pets = count(31);
        // These rewards are only shown, not added: with 7 held, the label still asks for 3 more
        // although a fragment is in the list.
        ui.init(role(), std::nullopt,
                {ItemManager::CloneItem(2, 1), ItemManager::CloneItem(1, 1), ItemManager::CloneItem(51, 1)},
                EggType::Advanced, nullptr);
        EXPECT_FALSE(ui.m_buttonOne->object().activeSelf()) << "no egg kind: no prices";
        EXPECT_FALSE(final.activeSelf());
        // The final part is hidden straight after init() and appears as frames pass, so the world
        // has to be stepped before checking it.
        for (int i = 0; i < 100; ++i) world.step();
        EXPECT_EQ(ui.m_listEggRewards.size(), 3u) << "slots are copied as needed";
        EXPECT_TRUE(final.activeSelf());
        EXPECT_EQ(count(31) - pets, built);
        if (built)
            EXPECT_EQ(count(51), 0) << "exactly the fragments needed are spent";
        else
            EXPECT_EQ(lack.getComponent<Text>()->text, "还差3个螃蟹碎片");
    }
    // The item comes only with its fragments: short of them, nothing is built or taken.
    items().AddItem(51, 9 - count(51));
    const int pets = count(31);
    EXPECT_FALSE(ui.addItem());
    EXPECT_EQ(count(31), pets);
    EXPECT_EQ(count(51), 9);
    items().AddItem(51, 1);
    EXPECT_TRUE(ui.addItem());
    EXPECT_EQ(count(31), pets + 1);
    EXPECT_EQ(count(51), 0);
    destroyImmediate(root);
}

TEST_F(EggsTest, TheDeveloperToolsWriteTablesThatLoadBack) {
    PetRewardManager::CreateDefaultEggRewardPack();
    ShipManager::createFile();
    // Capturing starts after the tables are written, so the messages checked below come from
    // loading them.
    LogCapture log;
    eggs->Initialize();
    ships().loadingConfig();
    EXPECT_EQ(eggs->GetOpenEggData().m_eggRewardPacks[1][0].items.size(), 10u);
    EXPECT_EQ(eggs->GetOpenEggData().mRole.EggItems.size(), 4u) << "the default single draws";
    // The three rows it writes are read back; having no item, none is entered as a ship.
    EXPECT_EQ(ships().getShipCount(), 0) << "three empty rows name no item";
    EXPECT_TRUE(log.contains("ShipAttr: a row without its key (read 0) is left out"));
}

}  // namespace
