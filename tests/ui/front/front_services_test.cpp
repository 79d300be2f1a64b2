// Pooled panels, object pools, item labels, price buttons, the shop table,
// award texts and the screens' stub of the run.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/templates.h"
#include "engine/storage/files.h"
#include "foundation/tables/file_util.h"
#include "front_fixture.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/item_listener.h"
#include "ui/front/store_manager.h"
#include "ui/front/ui_buffer_helper.h"
#include "ui/front/ui_interface.h"
#include "ui/front/word_config_ui.h"

namespace {

class ServicesTest : public FrontTest {
protected:
    ServicesTest() {
        // Panels go under templates/UI and the pooled Coin directly under templates. The name is
        // compared as a string, because comparing two character pointers would compare addresses.
        for (const char* name : {"PanelX", "PanelY", "Coin"})
            writeTemplate(std::string(name == std::string("Coin") ? "" : "UI/") + name,
                          std::string("<Object name=\"") + name + "\"><RectTransform/></Object>");
        content::clearCache();
        // The pool dictionary is static, so lists filled by another test would still be there.
        UIBufferHelper::s_dictPoor().clear();
    }
    // Returns nothing because ASSERT macros only work in void functions; a failure here ends this
    // helper, not the test that called it.
    void writeTemplate(const std::string& path, const std::string& xml) {
        ASSERT_TRUE(files::writeAtomic(contentDir / ("templates/" + path + ".xml"), xml));
    }
};

}  // namespace

TEST_F(ServicesTest, PooledPanelsParkInTheirStateAndHideOtherwise) {
    UIManager& m = panels();
    GameHelper::ShowPanelPoor(m, "PanelX", 100);
    GameHelper::HidePanelPoor(m, "PanelX", true);  // nothing registered: a plain hide
    // Destruction takes effect during a step, so the panel is looked up only after one.
    steps(1);
    EXPECT_EQ(m.GetPanel("PanelX"), nullptr);

    // Panels are registered per state first; entering a state then creates the ones on its list.
    GameHelper::addPoor(m, "UI", {"PanelY"});
    GameHelper::addPoor(m, "GAME", {"PanelX"});
    GameHelper::initPoor(m, "GAME");
    SceneObject* x = m.GetPanel("PanelX");
    ASSERT_NE(x, nullptr) << "entering a state makes and parks its panels";
    // A parked panel stays active and is merely shrunk to scale 0 and moved far aside. activeSelf
    // therefore does not tell whether it can be seen; isOnEnable does.
    EXPECT_TRUE(x->activeSelf());
    EXPECT_EQ(x->localScale(), glm::vec3(0));
    EXPECT_EQ(x->localPosition().x, 99999);
    EXPECT_TRUE(m.showUIList.empty());
    x->addComponent<ItemListener>();
    EXPECT_FALSE(GameHelper::isOnEnable(*x->getComponent<ItemListener>())) << "parked: not visible";

    GameHelper::ShowPanelPoor(m, "PanelX", 300);
    EXPECT_TRUE(GameHelper::isOnEnable(*x->getComponent<ItemListener>()));
    // The depth passed to ShowPanelPoor becomes a negative z: 300 gives −300. Position and scale
    // are both restored from the parked values.
    EXPECT_EQ(x->localPosition(), glm::vec3(0, 0, -300));
    EXPECT_EQ(x->localScale(), glm::vec3(1));
    EXPECT_EQ(m.GetTopPanel(), x);
    GameHelper::HidePanelPoor(m, "PanelX", true);
    EXPECT_EQ(m.GetPanel("PanelX"), x) << "a parked panel ignores destruction";
    EXPECT_TRUE(m.showUIList.empty());

    // PanelY belongs to the UI state but is shown here during GAME, so the change of state has to
    // take over a panel that already exists and park it.
    GameHelper::ShowPanelPoor(m, "PanelY", 10);
    GameHelper::initPoor(m, "UI");  // destroys the GAME panels, parks the UI ones
    steps(1);
    EXPECT_EQ(m.GetPanel("PanelX"), nullptr);
    ASSERT_NE(m.GetPanel("PanelY"), nullptr);
    EXPECT_TRUE(GameHelper::isPoorState(m, "UI"));
    EXPECT_EQ(m.GetPanel("PanelY")->localScale(), glm::vec3(0));
}

TEST_F(ServicesTest, ObjectPoolsReuseLastInFirstOutAndSkipDestroyedCopies) {
    TemplateRef coin("Coin");
    GameHelper::initPoor(coin, 3, false);
    // A reference to the live list, so every later check sees the pool as it is at that moment.
    std::vector<Ref<SceneObject>>& pool = GameHelper::getListPoor(coin);
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_FALSE(pool[0]->activeSelf());
    SceneObject* first = pool[0].get();
    // The two entries at the end are the ones a last-in-first-out pool would hand out first. The
    // next request has to drop both and go on to entry 0, which leaves the list empty.
    destroy(*pool[1]), destroy(*pool[2]);
    steps(1);
    SceneObject& taken = GameHelper::InstantiateObject(coin);
    EXPECT_EQ(&taken, first);
    EXPECT_TRUE(taken.activeSelf());
    EXPECT_TRUE(pool.empty());

    Time::setScale(0);
    // The return to the pool is delayed by two seconds of game time: 200 steps at scale 0 do not
    // count towards it, while 101 steps at scale 1 are enough.
    GameHelper::DestroyObject(&taken, coin, 2);
    steps(200);
    EXPECT_TRUE(pool.empty()) << "game time stands still";
    Time::setScale(1);
    steps(101);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_FALSE(taken.activeSelf());
    // With a count of 0 and the last argument true, the pool is emptied, including the copy just
    // returned.
    GameHelper::initPoor(coin, 0, true);
    EXPECT_TRUE(pool.empty());
}

TEST_F(ServicesTest, AnItemLabelFollowsItsItemOnly) {
    Text& label = SceneObject::create("Coins").addComponent<Text>();
    own(2, 40);
    // Registering fills the label at once; it does not wait for the next change.
    GameHelper::addItemListener(ItemIDCustom::Coin, label);
    EXPECT_EQ(label.text, "40");
    items->AddItem(2, 5);
    EXPECT_EQ(label.text, "45");
    // A marker text: had the old "45" been left, a needless rewrite with the same number would go
    // unnoticed.
    label.setText("x");
    items->AddItem(1, 5);
    EXPECT_EQ(label.text, "x");
}

TEST_F(ServicesTest, PriceButtonsShowTheCurrencyFreeCaptionsAndFragments) {
    SceneObject& button = SceneObject::create("Buy");
    ButtonPayConfig& pay = button.addComponent<ButtonPayConfig>();
    auto text = [&](const char* name) { return &SceneObject::create(name, &button).addComponent<Text>(); };
    pay.m_labelButton = text("Caption");
    pay.m_labelPay = text("Amount");
    pay.m_spritePay = &SceneObject::create("Icon", &button).addComponent<UiImage>();
    SceneObject& row = SceneObject::create("Fragments", &button);
    // The row is a separate object, so the fragment price can be shown or hidden as a whole, apart
    // from the amount and the icon.
    pay.m_objectFragment = row;
    pay.m_labelFragment = &SceneObject::create("Label", &row).addComponent<Text>();
    SceneObject& badge = SceneObject::create("Badge", &button);
    pay.m_objectNumber = badge;
    auto yes = [] { return true; };

    // Each case gives a price and what must then be visible. A fragment id of −1 means no fragment
    // price. A currency price shows an icon and an amount, a price of nothing turns the upgrade
    // caption into the free one, and a fragment price replaces amount and icon with an
    // owned/needed row.
    struct Case {
        const char* what;
        PayConfigItem price;
        TypeButtonPay type;
        int fragmentsOwned;
        const char* amount;
        const char* caption;
        bool icon;
        bool fragmentRow;
        const char* fragmentText;
    } cases[] = {
        {"coins",
         [] {
             PayConfigItem p;
             p.priceInCoin = 300, p.buyInFragmentId = -1;
             return p;
         }(),
         TypeButtonPay::Unlock, 0, "X300", "购买", true, false, ""},
        {"money",
         [] {
             PayConfigItem p;
             p.priceInMoney = 6, p.buyInFragmentId = -1;
             return p;
         }(),
         TypeButtonPay::Unlock, 0, "6元", "购买", true, false, ""},
        {"free upgrade",
         [] {
             PayConfigItem p;
             p.buyInFragmentId = -1;
             return p;
         }(),
         TypeButtonPay::Upgrade, 0, "", "免费升级", false, false, ""},
        {"fragments short",
         [] {
             PayConfigItem p;
             // Too few fragments still show the row, as 3/5.
             p.buyInFragmentId = 1041, p.priceInFragment = 5;
             return p;
         }(),
         TypeButtonPay::Unlock, 3, "", "购买", false, true, "3/5"},
        {"fragments cover coins",
         [] {
             PayConfigItem p;
             // With 25 fragments for a price of 20 the coin price is not shown at all, only 25/20.
             p.buyInFragmentId = 1041, p.priceInFragment = 20, p.priceInCoin = 100;
             return p;
         }(),
         TypeButtonPay::Unlock, 25, "", "购买", false, true, "25/20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one inventory, so the count is set exactly each time instead of being
        // added to.
        own(1041, c.fragmentsOwned);
        pay.init(c.price, yes, "购买", "", c.type, 0);
        EXPECT_TRUE(button.activeSelf());
        EXPECT_EQ(pay.m_labelPay->text, c.amount);
        EXPECT_EQ(pay.m_labelButton->text, c.caption);
        EXPECT_EQ(pay.m_spritePay->enabled(), c.icon);
        EXPECT_EQ(row.activeSelf(), c.fragmentRow);
        if (c.fragmentRow) {
            EXPECT_EQ(pay.m_labelFragment->text, c.fragmentText);
        }
        EXPECT_FALSE(badge.activeSelf());
    }
    // Without a price only the caption matters, and the last argument, 2, is a number to show, so
    // the badge appears; the cases above passed 0 and kept it hidden.
    pay.init(std::nullopt, yes, "选择", "", TypeButtonPay::None, 2);
    EXPECT_TRUE(badge.activeSelf());
    // Starts from a visible badge, which shows that hiding the button also switches the badge off.
    pay.init(
        std::nullopt, [] { return false; }, "选择", "", TypeButtonPay::None, 2);
    EXPECT_FALSE(button.activeSelf()) << "not available without a caption: hidden";
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_FALSE(row.activeSelf());

    // The overload taking an id looks the price up in the table, so the row must be packed and
    // loaded before init is called.
    prices(
        R"(<PayConfigItem><id>7</id><priceInDiamond>60</priceInDiamond><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>)");
    pay.init(7, yes, "购买", "", TypeButtonPay::Unlock, 0);
    EXPECT_EQ(pay.m_labelPay->text, "X60") << "a pay point shows its table price";
    EXPECT_TRUE(pay.m_spritePay->enabled());
}

TEST_F(ServicesTest, TheShopTableAndAwardTexts) {
    // Both rows sell item 2, so each lookup has to tell them apart by something else: the confirm
    // mark, the fish mark or the count.
    packTable("shopCfg", R"(<ArrayOfStoreItemModel>
      <StoreItemModel><iconName>a</iconName><itemId>2</itemId><count>100</count></StoreItemModel>
      <StoreItemModel><iconName>b</iconName><itemId>2</itemId><count>500</count><isConfirm>true</isConfirm><fish>true</fish></StoreItemModel>
    </ArrayOfStoreItemModel>)");
    StoreManager& shop = StoreManager::instance();
    shop.LoadConfig();
    ASSERT_EQ(shop.getCount(), 2);
    EXPECT_EQ(shop.getStoreConfirmByItemID(2), "b");
    EXPECT_EQ(shop.getStoreItemByFish()->iconName, "b");
    EXPECT_EQ(shop.getStoreItemByItemIDCount(2, 100)->iconName, "a");
    // Item and count must both match; there is no falling back on the nearest count.
    EXPECT_EQ(shop.getStoreItemByItemIDCount(2, 7), nullptr);
    // Holding the shared pointer keeps the row alive after the table drops it.
    std::shared_ptr<StoreItemModel> kept = shop.getStoreItemByIndex(0);
    // Row a is not the confirming row itself; the icon comes from the row marked isConfirm for the
    // same item. It is asked for before the reload, which empties the table.
    EXPECT_EQ(kept->iconConfirm(), "b");
    packTable("shopCfg", "<ArrayOfStoreItemModel/>");
    // Reloading by table name reaches the shop manager, with no second LoadConfig call.
    FileUtil::ReloadConfig("shopCfg");
    EXPECT_EQ(shop.getCount(), 0);
    EXPECT_EQ(kept->iconName, "a") << "rows taken earlier stay valid";

    // The key is the item id, and the message names what was granted.
    own(1, 0), own(2, 0);
    // The space after the first comma is accepted. Item 9 is not in the catalogue and adds no
    // line, and the line break stands only between entries, not after the last.
    EXPECT_EQ(WordConfigUI::GiveAward("1_100, 2_50,9_1"), "恭喜您获得钻石x100\n恭喜您获得金币x50");
    EXPECT_EQ(count(1), 100);
    EXPECT_EQ(count(2), 50);
    EXPECT_EQ(WordConfigUI::GiveAward("2_10"), "恭喜您获得金币x10");
    EXPECT_EQ(WordConfigUI::GiveAward(""), "");
    // A count that is not a number raises an exception instead of being granted as 0.
    EXPECT_THROW(WordConfigUI::GiveAward("1_lots"), std::invalid_argument);
}

TEST_F(ServicesTest, TheStubAnswersScreensWithoutARun) {
    TestUIInterface stub;
    // Called through the interface, as the screens do, so it is the virtual overrides that are
    // tested.
    UIInterface& run = stub;
    EXPECT_FLOAT_EQ(run.getLoadAssetPercent(), 0.6f);
    EXPECT_TRUE(run.IsGameRunState());
    EXPECT_TRUE(run.PauseGame());
    EXPECT_TRUE(run.isAssetLoading());
    // An output of UseSkill; it starts at 0 so that the 20 can only come from the call.
    float duration = 0;
    EXPECT_TRUE(run.UseSkill(1, 10, duration));
    EXPECT_EQ(duration, 20);
    run.setAcquiredToyCardDistance(42);
    EXPECT_EQ(run.acquiredToyCardDistance(), 42);
    EXPECT_THROW(run.getCurNum(), NotImplementedError);
    EXPECT_THROW(run.isShoot(13), NotImplementedError);
}

TEST_F(ServicesTest, TheContentCheckReadsTheShippedTablesAndFlagsBadRows) {
    // RIPPLE_SOURCE names the source folder; without it the tables are looked for under the
    // current directory, so the test then has to be started from the source folder.
    const char* source = std::getenv("RIPPLE_SOURCE");
    for (const char* name : {"payCfg", "shopCfg", "ModelAttr"}) {
        std::optional<std::string> shipped =
            files::read(std::string(source ? source : ".") + "/content/tables/" + name + ".xml");
        ASSERT_TRUE(shipped) << name;
        // The shipped tables are copied into the test's own content folder, which is the one the
        // check reads.
        packTable(name, *shipped);
    }
    std::string text = content::checkAll(contentDir.path()).text();
    for (const char* name : {"payCfg", "shopCfg", "ModelAttr"})
        EXPECT_EQ(text.find(name), std::string::npos) << text;

    // Replaces the shipped table with two faults: id 5 appears twice, and id 6 names a fragment
    // item but no number of fragments.
    packTable("payCfg",
              "<ArrayOfPayConfigItem><PayConfigItem><id>5</id></PayConfigItem>"
              "<PayConfigItem><id>5</id></PayConfigItem><PayConfigItem><id>6</id><buyInFragmentId>51</"
              "buyInFragmentId>"
              "</PayConfigItem></ArrayOfPayConfigItem>");
    // A model name must be a plain name; one with path parts such as ../x is reported.
    packTable("ModelAttr",
              "<ArrayOfModelConfig><ModelConfig><ItemID>31</ItemID><modelName>../x</modelName>"
              "</ModelConfig></ArrayOfModelConfig>");
    text = content::checkAll(contentDir.path()).text();
    EXPECT_NE(text.find("pay point 5 is priced twice"), std::string::npos) << text;
    EXPECT_NE(text.find("pay point 6 names fragment item 51 without a fragment count"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"../x\" is not a plain name"), std::string::npos) << text;
}
