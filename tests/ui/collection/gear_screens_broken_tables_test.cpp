// Every gear screen opens, pages and closes on the shipped templates while one
// gear table (a download may replace any of them) is empty, cut short or has a
// garbled row: the cause is logged and the inventory stays as it was. And the
// companion upgrade popup, opened empty, shows no picture or price of its template. A carried
// weapon or ship whose row the table lost opens its screen on the first page.
#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "../hud/hud_fixture.h"
#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "foundation/logs/log.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/collection/hat_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "meta/pets/pet_manager.h"
#include "ui/collection/companions/companion_up_down.h"
#include "ui/collection/companions/ui_companion.h"
#include "ui/collection/companions/ui_companion_main.h"
#include "ui/collection/gear/collocation_manager.h"
#include "ui/collection/gear/equipment_ui.h"
#include "ui/collection/gear/ui_backpack.h"
#include "ui/collection/gear/ui_bottom_button.h"
#include "ui/collection/gear/ui_hat.h"
#include "ui/collection/pets/ui_pet.h"
#include "ui/collection/ships/my_testing.h"
#include "ui/collection/ships/ui_ship.h"
#include "ui/collection/ships/ui_ship_upgrade.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/framework/widgets/ui_number.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/button_pay_config.h"
#include "ui/result/rewards/ui_companion_upgrade.h"
#include "ui/shop/packages/package_manager.h"

namespace {

struct Table {
    const char* name;
    const char* row;  ///< the record's element name
    const char* key;  ///< its integer key, garbled in one bad row and left out of another
};

// The gear tables and the bonus rows their levels name.
constexpr Table kTables[] = {
    {"petConfigList", "PetConfig", "m_PetId"},
    {"equipmentattrs", "EquipmentConfig", "equipmentID"},
    {"HatAttrs", "HatConfig", "itemID"},
    {"BackpackAttrs", "BackpackConfig", "itemID"},
    {"CompanionAttr", "CompanionConfig", "itemID"},
    {"ShipAttr", "ShipConfig", "itemID"},
    {"CollocationAttrs", "CollocationConfig", "itemIDA"},
    {"additionCfg", "AdditionItem", "id"},
};

constexpr const char* kShipped[] = {"items",         "payCfg",         "skillConfig",      "roleAttrs",
                                    "petConfigList", "equipmentattrs", "HatAttrs",         "BackpackAttrs",
                                    "CompanionAttr", "ShipAttr",       "CollocationAttrs", "additionCfg"};

/// Each item owned, at its level: the first and the last of each kind, the last carried.
constexpr struct {
    int id, level;
} kOwned[] = {{31, 3},  {36, 2},  {850, 3},  {853, 2},  {400, 2},  {402, 2},
              {500, 2}, {503, 2}, {1400, 2}, {1403, 2}, {1300, 2}, {1302, 2}};

std::string shipped(const std::string& name) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    return files::read(std::string(source ? source : ".") + "/content/tables/" + name + ".xml").value_or("");
}

/// The ways a table comes broken: empty; cut off halfway; its first row's key garbled (the table no
/// longer reads); only its first row; every list cut to its first entry; the first row without its key.
std::vector<std::pair<std::string, std::string>> broken(const Table& table) {
    const std::string whole = shipped(table.name);
    const std::size_t body = whole.find("-->") == std::string::npos ? 0 : whole.find("-->");
    const std::string open = std::string("<") + table.key + ">";
    const std::string close = std::string("</") + table.key + ">";
    const std::size_t key = whole.find(open, body);
    std::string garbled = whole, keyless = whole;
    garbled.insert(key + open.size(), "x");
    keyless.erase(key, whole.find(close, key) + close.size() - key);
    const std::string rowEnd = std::string("</") + table.row + ">";
    const std::size_t first = whole.find(rowEnd, body) + rowEnd.size();
    const std::string oneRow = whole.substr(0, first) + "\n" + whole.substr(whole.rfind("</"));
    const std::string shortLists = std::regex_replace(whole, std::regex(">(-?[0-9]+)[,#][^<]*<"), ">$1<");
    std::vector<std::pair<std::string, std::string>> all = {{"empty", ""},
                                                            {"cut short", whole.substr(0, whole.size() / 2)},
                                                            {"a garbled key", garbled},
                                                            {"one row", oneRow},
                                                            {"a row without its key", keyless}};
    if (shortLists != whole) all.emplace_back("short lists", shortLists);
    return all;
}

/// Whether a message names `table` for a cause, not only as the plain table it read.
bool names(const LogCapture& log, const std::string& table) {
    for (const LogCapture::Entry& entry : log.entries())
        if (entry.text.find(table) != std::string::npos &&
            entry.text.find("文件没有加密") == std::string::npos)
            return true;
    return false;
}

class GearScreensBrokenTablesTest : public HudTest {
protected:
    GearScreensBrokenTablesTest() {
        Log::SetPrintLogTypes(PrintLogLevel::ALL);
        for (const char* name : kShipped) packTable(name, shipped(name));
        content::clearCache();
        destroyImmediate(items->object());
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        SceneObject::create("Pets").addComponent<PetManager>();
        startAll();
        items->AddItem(1, 500);
        items->AddItem(2, 20000);
        for (const auto& owned : kOwned) {
            items->AddItem(owned.id, 1);
            items->UpgradeItemTo(owned.id, owned.level);
        }
        PetManager::instance->setCurPetItemID(36);
        EquipmentManage::instance().setCurEquipmentItemID(853);
        HatManager::instance().setCurHatItemID(402);
        BackpackManager::instance().setCurBackpackItemID(503);
        CompanionManager::instance().setCurrentItemIDByIndex(0, 1403);
        ShipManager::instance().setCurrentShipByItemID(1302);
    }
    // The managers are the game's own: the next test finds them empty again.
    ~GearScreensBrokenTablesTest() override {
        for (const Table& table : kTables) packTable(table.name, "");
        startAll();
        GameHelper::resetPayment();
    }

    /// Every gear manager loads its tables again, as after a download.
    void startAll() {
        PayConfigTable::reload();
        GameHelper::resetPayment();
        AdditionManager::instance().OnCfgUpgradeResult("additionCfg");
        if (PetManager* pets = PetManager::instance.get()) pets->Initialize(nullptr);
        EquipmentManage::instance().loadEquipmentAttrs();
        HatManager::instance().LoadConfig();
        BackpackManager::instance().LoadConfig();
        CompanionManager::instance().LoadConfig();
        ShipManager::instance().loadingConfig();
        CollocationManager::instance().LoadConfig();
    }

    /// Opens a screen, lets its slide-in end, pages both ways and closes it.
    void visit(const std::string& what, const std::function<void()>& open,
               const std::function<SceneObject*()>& shown, const std::function<void()>& page,
               const std::function<void()>& close) {
        open();
        seconds(1);
        SceneObject* screen = shown();
        ASSERT_TRUE(screen && screen->activeInHierarchy()) << what << ": the screen opens";
        page();
        seconds(1);
        close();
        seconds(0.5);
    }

    template <class Screen>
    static SceneObject* objectOf(const Ref<Screen>& screen) {
        return screen ? &screen->object() : nullptr;
    }

    void visitAll(const std::string& what) {
        visit(
            what + " pets", [] { UIPet::Show(); }, [] { return objectOf(UIPet::s_instance); },
            [] {
                UIPet::s_instance->OnClickNextpet();
                UIPet::s_instance->OnClickPreviousPet();
                UIPet::s_instance->OnClickPreviousPet();
            },
            [] { UIPet::s_instance->OnClose(); });
        visit(
            what + " weapons", [] { EquipmentUI::Show(); }, [] { return objectOf(EquipmentUI::s_instance); },
            [] {
                EquipmentUI::s_instance->OnClickNextEquipment();
                EquipmentUI::s_instance->OnClickPreviousEquipment();
                EquipmentUI::s_instance->OnClickPreviousEquipment();
            },
            [] { EquipmentUI::s_instance->OnClose(); });
        visit(
            what + " hats", [] { UIHat::Show(); }, [] { return objectOf(UIHat::s_instance); },
            [] {
                UIHat::s_instance->OnClickNextHat();
                UIHat::s_instance->OnClickPreviousHat();
                UIHat::s_instance->OnClickPreviousHat();
            },
            [] { UIHat::s_instance->OnClose(); });
        visit(
            what + " backpacks", [] { UIBackpack::Show(); }, [] { return objectOf(UIBackpack::s_instance); },
            [] {
                UIBackpack::s_instance->OnClickNextBackpack();
                UIBackpack::s_instance->OnClickPreviousBackpack();
                UIBackpack::s_instance->OnClickPreviousBackpack();
            },
            [] { UIBackpack::s_instance->OnClose(); });
        visit(
            what + " companions", [] { UICompanionMain::Show(); },
            [] { return objectOf(UICompanionMain::instance); },
            [] {
                UICompanionMain::instance->OnClickNext();
                UICompanionMain::instance->OnClickPrevious();
                UICompanionMain::instance->OnClickPrevious();
            },
            [] { UICompanionMain::instance->OnClose(); });
        visit(
            what + " companion choice", [] { UICompanion::Show(nullptr); },
            [] { return objectOf(UICompanion::instance); },
            [] {
                UICompanion::instance->OnClickNext();
                UICompanion::instance->OnClickPrevious();
            },
            [] { UICompanion::instance->OnClose(); });
        visit(
            what + " ships", [] { UIShip::Show(); }, [] { return objectOf(UIShip::s_instance); },
            [] {
                UIShip::s_instance->OnClickNextShip();
                UIShip::s_instance->OnClickPreviousShip();
                UIShip::s_instance->OnClickPreviousShip();
            },
            [] { UIShip::s_instance->OnClose(); });
        visit(
            what + " ship upgrade",
            [] {
                ShipManager& ships = ShipManager::instance();
                UIShipUpgrade::Show(ships.getShipConfigByItemID(ships.getCurrentShip()), 100, nullptr);
            },
            [] { return objectOf(UIShipUpgrade::instance); }, [] {},
            [] { UIShipUpgrade::instance->OnClose(); });
    }

    void expectInventoryIntact(const std::string& what) {
        EXPECT_EQ(items->GetItem(1).Count(), 500) << what;
        EXPECT_EQ(items->GetItem(2).Count(), 20000) << what;
        for (const auto& owned : kOwned) {
            EXPECT_EQ(items->GetItem(owned.id).Count(), 1) << what << ": item " << owned.id;
            EXPECT_EQ(items->GetItem(owned.id).Level(), owned.level) << what << ": item " << owned.id;
        }
    }
};

TEST_F(GearScreensBrokenTablesTest, TheShippedTablesOpenEveryScreen) {
    {
        LogCapture log;
        startAll();
        for (const Table& table : kTables) EXPECT_FALSE(names(log, table.name)) << table.name << " is sound";
    }
    visitAll("shipped tables:");
    expectInventoryIntact("shipped tables");
}

TEST_F(GearScreensBrokenTablesTest, EveryScreenOpensOnABrokenTableAndTheInventoryStays) {
    for (const Table& table : kTables) {
        for (const auto& [how, bytes] : broken(table)) {
            const std::string what = std::string(table.name) + " " + how + ":";
            packTable(table.name, bytes);
            content::clearCache();
            LogCapture log;
            startAll();
            visitAll(what);
            // A table of one sound row is no fault; every other way names the table.
            if (how != "one row") {
                EXPECT_TRUE(names(log, table.name)) << what << " the log names the table";
            }
            expectInventoryIntact(what);
        }
        packTable(table.name, shipped(table.name));
        content::clearCache();
    }
}

TEST_F(GearScreensBrokenTablesTest, TheCompanionUpgradePopupShowsNothingBorrowedWhenEmpty) {
    pooled_panels::show(UICompanionUpgrade::c_name, 100);
    UICompanionUpgrade& popup = *UICompanionUpgrade::instance;
    const auto shown = [](const auto& part) { return part && part->object().activeInHierarchy(); };
    // Opened by name, with no companion: no skill pictures, stars or prices.
    EXPECT_FALSE(popup.m_imageSkill->enabled());
    EXPECT_FALSE(popup.m_imageSkillItem->enabled());
    EXPECT_FALSE(shown(popup.m_bloodCurrecent));
    EXPECT_FALSE(shown(popup.m_buttonUnlock));
    EXPECT_FALSE(shown(popup.m_buttonUpgrade));
    // Given the owned gull at level 2, whose skill this fixture does not load: no skill pictures
    // still, but its stars now and next and its upgrade prices.
    popup.init(CompanionManager::instance().getCompanionByItemID(1400), false, nullptr, false);
    EXPECT_FALSE(popup.m_imageSkill->enabled());
    EXPECT_TRUE(shown(popup.m_bloodCurrecent));
    EXPECT_TRUE(shown(popup.m_bloodNext));
    EXPECT_TRUE(shown(popup.m_buttonUpgrade));
    EXPECT_TRUE(shown(popup.m_buttonQuickUpgrade));
    popup.OnClose();
    expectInventoryIntact("the companion upgrade popup");
}

}  // namespace

TEST_F(GearScreensBrokenTablesTest, ACarriedWeaponOrShipTheTableLostOpensItsScreenOnTheFirstPage) {
    // Tables of their first row only: the carried weapon 853 and ship 1302 have no row.
    for (const Table& table : {kTables[1], kTables[5]})
        for (const auto& [how, bytes] : broken(table))
            if (how == "one row") packTable(table.name, bytes);
    content::clearCache();
    startAll();
    ASSERT_EQ(EquipmentManage::instance().getCurEquipmentItemID(), 853);
    ASSERT_EQ(ShipManager::instance().getCurrentShip(), 1302);
    EquipmentUI::Show();
    seconds(1);
    ASSERT_TRUE(EquipmentUI::s_instance);
    EXPECT_EQ(EquipmentUI::s_instance->m_index, 1);
    EquipmentUI::s_instance->OnClose();
    seconds(0.5);
    UIShip::Show();
    seconds(1);
    ASSERT_TRUE(UIShip::s_instance);
    EXPECT_EQ(UIShip::s_instance->m_index, 1);
    UIShip::s_instance->OnClose();
    seconds(0.5);
    expectInventoryIntact("one-row weapon and ship tables");
}

TEST_F(GearScreensBrokenTablesTest, TheBackpackScreensVIPMarkerBeckonsFromItsStartEachTimeItOpens) {
    for (int opening = 0; opening < 2; ++opening) {
        UIBackpack::Show();
        ASSERT_TRUE(UIBackpack::s_instance);
        TweenPlayer* vip = UIBackpack::s_instance->m_tweenVIP.get();
        ASSERT_NE(vip, nullptr);
        EXPECT_LT(vip->tween().elapsed(), 0.05f) << "opening " << opening;
        seconds(0.4);
        EXPECT_GT(vip->tween().elapsed(), 0.3f);
        UIBackpack::s_instance->OnClose();
        seconds(0.5);
    }
}

// While a gift package is left to buy, page 0 is the package page: the last of one dot more than
// there are backpacks, and the page that the round of pages passes through both ways. Once none is
// left, the round runs over the backpack pages alone.
TEST_F(GearScreensBrokenTablesTest, TheBackpackPackagePageIsTheLastDotWhileAPackageIsLeftToBuy) {
    packTable("PackageAttr", R"(<ArrayOfPackageConfigUI>
  <PackageConfigUI><itemID>121</itemID><GiftItemID>1401</GiftItemID><GiftItemCount>1</GiftItemCount><GiftLevel>0</GiftLevel><unlockPayID>12100</unlockPayID></PackageConfigUI>
</ArrayOfPackageConfigUI>)");
    PackageManager::instance().LoadConfig();
    UIBackpack::Show();
    seconds(0.5);
    ASSERT_TRUE(UIBackpack::s_instance);
    UIBackpack& screen = *UIBackpack::s_instance;
    const int last = screen.getCount();
    ASSERT_EQ(last, 4);
    ASSERT_TRUE(screen.m_positionPoint);
    const UIPositionPoint& dots = *screen.m_positionPoint;
    // The dots' pictures, so that the lit one can be told from the others.
    for (const std::string& sprite : {dots.m_spriteNodesFill, dots.m_spriteNodesEmpty})
        ImageUtil::AddSprite(sprite, sprite);
    struct Lit {
        int shown = 0, lit = -1;
    };
    auto litDot = [&] {
        Lit d;
        for (const Ref<UiImage>& dot : dots.m_listNode)
            if (dot && dot->object().activeSelf()) {
                if (dot->sprite == dots.m_spriteNodesFill) d.lit = d.shown;
                ++d.shown;
            }
        return d;
    };
    struct Step {
        void (UIBackpack::*click)();
        int from, to, dot;
    };
    auto walk = [&](const std::vector<Step>& steps, int dotCount, const char* what) {
        for (const Step& s : steps) {
            screen.init(s.from);
            (screen.*s.click)();
            EXPECT_EQ(screen.m_index, s.to) << what << ", from page " << s.from;
            const Lit d = litDot();
            EXPECT_EQ(d.shown, dotCount) << what;
            EXPECT_EQ(d.lit, s.dot) << what << ", from page " << s.from;
        }
    };
    ASSERT_FALSE(screen.isGetPackage());
    walk({{&UIBackpack::OnClickNextBackpack, last, 0, last},
          {&UIBackpack::OnClickNextBackpack, 0, 1, 0},
          {&UIBackpack::OnClickPreviousBackpack, 0, last, last - 1},
          {&UIBackpack::OnClickPreviousBackpack, 1, 0, last}},
         last + 1, "a package to buy");
    screen.init(0);
    seconds(0.5);
    ASSERT_TRUE(screen.m_objectInfo);
    EXPECT_FALSE(screen.m_objectInfo->activeSelf()) << "the package page has no backpack's information";
    EXPECT_FALSE(screen.m_objectCarry->activeSelf());
    EXPECT_TRUE(screen.m_buttonUnlock->object().activeSelf());
    EXPECT_FALSE(screen.m_buttonUpgrade->object().activeSelf());
    EXPECT_FALSE(screen.m_buttonQuickUpgrade->object().activeSelf());

    items->AddItem(1401, 1);
    ASSERT_TRUE(screen.isGetPackage());
    walk({{&UIBackpack::OnClickNextBackpack, last, 1, 0},
          {&UIBackpack::OnClickPreviousBackpack, 1, last, last - 1}},
         last, "every package owned");
    screen.OnClose();
    seconds(0.5);
    packTable("PackageAttr", "");
    PackageManager::instance().LoadConfig();
}

// At the top level the owned backpack's upgrade buttons say so, the unlock button shows the
// top-level caption, and only the two bonus lines of the level reached are shown.
TEST_F(GearScreensBrokenTablesTest, ABackpackAtTheTopLevelShowsItsTopCaptionsAndTwoBonusLines) {
    UIBackpack::Show();
    seconds(0.5);
    ASSERT_TRUE(UIBackpack::s_instance);
    UIBackpack& screen = *UIBackpack::s_instance;
    auto caption = [](const Ref<ButtonPayConfig>& button) {
        return button && button->object().activeSelf() && button->m_labelButton ? button->m_labelButton->text
                                                                                : std::string("(hidden)");
    };
    auto shownOrHidden = [](const std::string& text) {
        return text.empty() ? std::string("(hidden)") : text;
    };
    SceneObject* after = screen.m_listLabelUpgradeInformation[2]->object().parent();
    ASSERT_NE(after, nullptr);

    screen.init(1);  // 500, owned at level 2 of 5
    seconds(0.5);
    EXPECT_EQ(caption(screen.m_buttonUpgrade), screen.m_stringUpgrade);
    EXPECT_EQ(caption(screen.m_buttonUnlock), "(hidden)") << "below the top the unlock button has no caption";
    EXPECT_TRUE(after->activeSelf());
    EXPECT_FALSE(screen.m_objectMax->activeSelf());

    items->UpgradeItemTo(500, 5);
    screen.init(1);
    seconds(0.5);
    EXPECT_EQ(caption(screen.m_buttonUpgrade), shownOrHidden(screen.m_stringUgradeMax));
    EXPECT_EQ(caption(screen.m_buttonQuickUpgrade), shownOrHidden(screen.m_stringQuickMax));
    EXPECT_EQ(caption(screen.m_buttonUnlock), screen.m_stringUnlockMax);
    EXPECT_FALSE(after->activeSelf()) << "no next level to show";
    EXPECT_TRUE(screen.m_objectMax->activeSelf());
    screen.OnClose();
    seconds(0.5);
}

TEST_F(GearScreensBrokenTablesTest, TheDeveloperHookOpensTheUpgradeOfTheShipSailed) {
    SceneObject::create("Hook").addComponent<MyTesting>().test();
    seconds(0.5);
    ASSERT_TRUE(UIShipUpgrade::instance);
    EXPECT_TRUE(UIShipUpgrade::instance->object().activeInHierarchy());
    ASSERT_TRUE(UIShipUpgrade::instance->m_shipConfig);
    EXPECT_EQ(UIShipUpgrade::instance->m_shipConfig->itemID, 1302);
    UIShipUpgrade::instance->OnClose();
    seconds(0.5);
}

TEST_F(GearScreensBrokenTablesTest, OneEmptyCompanionSlotBeckonsAndACarriedOneNever) {
    // Slot 0 carries 1403; slots 1 and 2 are empty.
    for (int opening = 0; opening < 6; ++opening) {
        UICompanionMain::Show();
        seconds(0.3);
        ASSERT_TRUE(UICompanionMain::instance);
        const auto& hints = UICompanionMain::instance->m_listTweenAnimationButton;
        ASSERT_EQ(hints.size(), 3u);
        int beckoning = 0;
        for (size_t slot = 0; slot < hints.size(); ++slot) {
            const bool playing = hints[slot]->tween().isPlaying();
            if (slot == 0) {
                EXPECT_FALSE(playing) << "the carried slot, opening " << opening;
            }
            beckoning += playing;
        }
        EXPECT_EQ(beckoning, 1) << "opening " << opening;
        UICompanionMain::instance->OnClose();
        seconds(0.5);
    }
}

// The hat screen's strip: one tab per hat, centred, and the package's tab last while the package is
// still to own; the pages wrap through the package page only while it exists.
TEST_F(GearScreensBrokenTablesTest, TheHatStripCentresItsTabsAndThePackagePageComesAndGoes) {
    UIHat::Show();
    seconds(0.5);
    ASSERT_TRUE(UIHat::s_instance);
    UIHat& hat = *UIHat::s_instance;
    ASSERT_EQ(hat.getCount(), 3);
    auto tabItems = [&] {
        std::vector<int> ids;
        for (const Ref<UIBottomButton>& tab : hat.m_listBottomButton)
            ids.push_back(tab ? tab->m_item.itemId : 0);
        return ids;
    };
    const float step = hat.m_bottomButtonInterval;
    EXPECT_EQ(tabItems(), (std::vector<int>{400, 401, 402, 122}));
    for (size_t k = 0; k < hat.m_listBottomButton.size(); ++k)
        EXPECT_FLOAT_EQ(hat.m_listBottomButton[k]->object().localPosition().x, step * k - step * 1.5f) << k;
    EXPECT_EQ(hat.m_listNode.size(), 4u);
    UIBottomButton& package = *hat.m_listBottomButton[3];
    EXPECT_TRUE(package.m_objectOff->activeSelf()) << "a package always wears the off mark";
    EXPECT_FALSE(package.m_objectEquiped->activeSelf());
    EXPECT_TRUE(hat.m_listBottomButton[2]->m_objectEquiped->activeSelf()) << "402 is worn";

    struct Step {
        void (UIHat::*click)();
        int from, to;
    };
    const Step withPackage[] = {
        {&UIHat::OnClickNextHat, 3, 0}, {&UIHat::OnClickNextHat, 0, 1}, {&UIHat::OnClickPreviousHat, 0, 3}};
    for (const Step& s : withPackage) {
        hat.init(s.from);
        (hat.*s.click)();
        EXPECT_EQ(hat.m_hatIndex, s.to) << "package to own, from page " << s.from;
    }
    hat.init(0);
    EXPECT_TRUE(hat.m_listBottomButton[3]->m_isChoose) << "page 0 chooses the package tab";

    // The package's items owned: no package page and no package tab.
    items->AddItem(103, 1);
    items->AddItem(930, 1);
    const Step withoutPackage[] = {{&UIHat::OnClickNextHat, 3, 1}, {&UIHat::OnClickPreviousHat, 1, 3}};
    for (const Step& s : withoutPackage) {
        hat.init(s.from);
        (hat.*s.click)();
        EXPECT_EQ(hat.m_hatIndex, s.to) << "package owned, from page " << s.from;
    }
    EXPECT_EQ(tabItems(), (std::vector<int>{400, 401, 402}));
    EXPECT_FLOAT_EQ(hat.m_listBottomButton[0]->object().localPosition().x, -step);
    hat.OnClose();
    seconds(0.5);
}

/// The number a row of digit sprites shows: each sprite's name ends in its digit.
std::string digits(const UINumber& number) {
    std::string shown;
    for (const Ref<UiImage>& digit : number.m_listSprite)
        if (digit && digit->object().activeSelf() && !digit->sprite.empty()) shown += digit->sprite.back();
    return shown;
}

// Carrying walks the slots: the companion shown leaves the slot that holds it, or takes the first
// empty one, or replaces slot 2 when three others are carried; the change of the fighting power
// shows the old total and the difference, the rise or the drop.
TEST_F(GearScreensBrokenTablesTest, CarryingWalksTheSlotsAndShowsTheChangeOfTheFightingPower) {
    for (int id : {1401, 1402}) items->AddItem(id, 1);
    CompanionManager& companions = CompanionManager::instance();
    UICompanionMain::Show();
    seconds(0.5);
    ASSERT_TRUE(UICompanionMain::instance);
    UICompanionMain& screen = *UICompanionMain::instance;
    const struct {
        std::vector<int> before;
        int shown;  ///< item id, its page one more than its place
        std::vector<int> after;
    } cases[] = {
        {{1403, -1, -1}, 1400, {1403, 1400, -1}},
        {{1403, 1400, -1}, 1403, {1400, -1, -1}},
        {{1400, 1401, 1402}, 1403, {1400, 1401, 1403}},
    };
    for (const auto& c : cases) {
        companions.setICurrentIDs(c.before);
        screen.m_index = c.shown - 1399;
        screen.Refresh(false, false, true, true);
        const int base = companions.getCurrentFighting();
        screen.OnClickCarry();
        const int now = companions.getCurrentFighting();
        EXPECT_EQ(companions.ICurrentIDs(), c.after) << "carrying " << c.shown;
        ASSERT_NE(base, now) << "carrying " << c.shown << " changes the total";
        CompanionUpDown* shownChange = now > base ? screen.m_up.get() : screen.m_down.get();
        CompanionUpDown* other = now > base ? screen.m_down.get() : screen.m_up.get();
        EXPECT_TRUE(shownChange->object().activeSelf()) << "carrying " << c.shown;
        EXPECT_FALSE(other->object().activeSelf()) << "carrying " << c.shown;
        EXPECT_EQ(digits(*shownChange->m_numberBase), std::to_string(base)) << "carrying " << c.shown;
        EXPECT_EQ(digits(*shownChange->m_numberAdd), std::to_string(std::abs(base - now)));
        EXPECT_EQ(digits(*screen.m_number), std::to_string(now)) << "the total is the new one";
        EXPECT_EQ(screen.m_IlastFighting, now);
    }
    screen.OnClose();
    seconds(0.5);
}
