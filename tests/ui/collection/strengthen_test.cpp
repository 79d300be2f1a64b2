// The strengthen popup: it closes in the step it opens, its one button follows
// the model's kind and state, and only its own model's upgrades refresh it.
#include <optional>

#include "engine/canvas/graphics/text.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/pay/pay_config_table.h"
#include "ui/collection/ui_strenthen.h"
#include "ui/front/button_pay_config.h"
#include "ui/hud/hud_fixture.h"

namespace {

/// A model of a kind (its item tag), owned or not, at a level; ten levels a
/// stage and `reborns` rebirths.
struct Model : IPayData {
    std::string tag;
    bool owned = true;
    int level = 1;
    int reborns = 1;
    int refreshed = 0;
    Item Iitem() const override {
        Item item(77);
        item.tag = tag;
        item.setLevel(level);
        return item;
    }
    void dealSuccess(DealReason, int) override {}
    int getPayConfigIDUnlock() override { return 11; }
    int getPayConfigIDUpgradeByLevel(int at) override { return 100 + at; }
    int getPayConfigIDQuickReborn() override { return 13; }
    int getPayConfigIDQuickUpgrade() override { return 14; }
    int getMaxLevel() override { return 10; }
    int getMinLevel() override { return 1; }
    bool isGet() override { return owned; }
    int getRebornMaxCount() override { return reborns; }
};

class StrengthenTest : public HudTest {
protected:
    StrengthenTest() {
        std::string rows;
        for (int id : {11, 13, 14, 104, 105})
            rows += "<PayConfigItem><id>" + std::to_string(id) + "</id><priceInCoin>" + std::to_string(id) +
                    "</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>";
        packTable("payCfg", "<ArrayOfPayConfigItem>" + rows + "</ArrayOfPayConfigItem>");
        PayConfigTable::reload();
    }
    ~StrengthenTest() override { PayConfigTable::reload(); }
    std::shared_ptr<Model> model(std::string tag, bool owned, int level, int reborns) {
        auto m = std::make_shared<Model>();
        m->tag = std::move(tag);
        m->owned = owned;
        m->level = level;
        m->reborns = reborns;
        return m;
    }
    UIStrenthen& popup() { return *UIStrenthen::instance; }
    std::string caption(const Ref<ButtonPayConfig>& button) { return button->m_labelButton->text; }
};

TEST_F(StrengthenTest, ShowClosesAtOnceAndRunsTheClosingCallbackOnce) {
    int closed = 0;
    UIStrenthen::Show(
        PayPosCustom::活动界面, model("pet", false, 1, 1), nullptr, [&] { ++closed; }, false);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(UIManager::GetPanelPrefabName(manager->GetTopPanel()), "");
    UIStrenthen::Show(PayPosCustom::活动界面, model("pet", false, 1, 1), nullptr, nullptr, true);
    EXPECT_TRUE(popup().m_objectOther->activeSelf());
    EXPECT_EQ(closed, 1);
    // Without a model it picks one itself; with no collectibles in the tables there is none to offer.
    UIStrenthen::Show(
        PayPosCustom::活动界面, nullptr, nullptr, [&] { ++closed; }, false);
    EXPECT_EQ(closed, 2);
}

TEST_F(StrengthenTest, TheButtonFollowsTheModelsKindAndState) {
    struct Case {
        const char* tag;
        bool owned;
        int level;
        int reborns;
        bool main;
        std::optional<int> payId;  ///< of the button that shows; none for the top level
        const char* label;
    };
    for (Case c : {
             Case{"companion", false, 1, 0, true, 11, "解锁"},
             Case{"companion", true, 4, 0, true, 104, "升级"},  // no rebirths: an upgrade of its level
             Case{"backpack", true, 10, 0, true, std::nullopt, "已满级"},
             Case{"backpack", true, 5, 2, true, 13, "进化"},
             Case{"equipment", true, 12, 1, true, 14, "一键升级"},
             Case{"role", true, 12, 1, false, 14, "一键升级"},  // the quick-upgrade button instead
             Case{"role", true, 3, 2, true, 13, "进化"},
         }) {
        UIStrenthen::Show(PayPosCustom::活动界面, model(c.tag, c.owned, c.level, c.reborns), nullptr, nullptr,
                          false);
        UIStrenthen& p = popup();
        const std::string where = std::string(c.tag) + " level " + std::to_string(c.level);
        EXPECT_EQ(p.m_buttonUnlock->object().activeSelf(), c.main) << where;
        EXPECT_EQ(p.m_buttonQuickUpgrade->object().activeSelf(), !c.main) << where;
        EXPECT_FALSE(p.m_buttonUpgrade->object().activeSelf()) << where;
        const Ref<ButtonPayConfig>& shown = c.main ? p.m_buttonUnlock : p.m_buttonQuickUpgrade;
        EXPECT_EQ(caption(shown), c.label) << where;
        if (c.payId) {
            ASSERT_TRUE(shown->m_payConfig) << where;
            EXPECT_EQ(shown->m_payConfig->id, *c.payId) << where;
        }
    }
}

TEST_F(StrengthenTest, OnlyItsOwnModelsUpgradeRefreshesIt) {
    std::shared_ptr<Model> pet = model("pet", false, 1, 1);
    UIStrenthen::Show(PayPosCustom::活动界面, pet, nullptr, nullptr, false);
    manager->ShowPanel("UIStrenthen", 0);  // on screen again, as while a button is pressed
    pet->owned = true;
    ItemUpgradeEvent other(78);
    GameEventDispatcher::dispatcherEvent(nullptr, other);
    EXPECT_EQ(caption(popup().m_buttonUnlock), "解锁");
    ItemUpgradeEvent own(77);
    GameEventDispatcher::dispatcherEvent(nullptr, own);
    EXPECT_EQ(caption(popup().m_buttonUnlock), "进化");
}

}  // namespace
