// A weapon or pet at the top of a stage it can still evolve from, on the
// shipped tables: the upgrade offer shows the price its press charges, and the
// screens' quick upgrade, which would aim at the level already held, takes nothing.
// And a pet bought while the pet screen shows its package page becomes the carried one.
#include <string>

#include "../hud/hud_fixture.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "meta/pets/pet_manager.h"
#include "ui/collection/gear/equipment_ui.h"
#include "ui/collection/pets/ui_pet.h"
#include "ui/collection/ui_push_helper.h"
#include "ui/front/button_pay_config.h"

namespace {

constexpr const char* kShipped[] = {"items",         "payCfg",         "skillConfig",      "roleAttrs",
                                    "petConfigList", "equipmentattrs", "CollocationAttrs", "additionCfg"};
constexpr int kCoins = 20000, kDiamonds = 500;

std::string shipped(const std::string& name) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    return files::read(std::string(source ? source : ".") + "/content/tables/" + name + ".xml").value_or("");
}

class GearRebirthDueTest : public HudTest {
protected:
    GearRebirthDueTest() {
        for (const char* name : kShipped) packTable(name, shipped(name));
        content::clearCache();
        destroyImmediate(items->object());
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        SceneObject::create("Pets").addComponent<PetManager>();
        load();
        items->AddItem(1, kDiamonds);
        items->AddItem(2, kCoins);
        // Both at level 5, the top of their first stage of three.
        for (int id : {850, 31}) {
            items->AddItem(id, 1);
            items->UpgradeItemTo(id, 5);
        }
    }
    // The managers are the game's own: the next test finds them empty again.
    ~GearRebirthDueTest() override {
        packTable("petConfigList", "");
        packTable("equipmentattrs", "");
        load();
    }
    static void load() {
        PayConfigTable::reload();
        GameHelper::resetPayment();
        AdditionManager::instance().OnCfgUpgradeResult("additionCfg");
        if (PetManager* pets = PetManager::instance.get()) pets->Initialize(nullptr);
        EquipmentManage::instance().loadEquipmentAttrs();
    }
    int coins() { return items->GetItem(2).Count(); }
    int diamonds() { return items->GetItem(1).Count(); }
};

}  // namespace

TEST_F(GearRebirthDueTest, TheOfferShowsThePriceItsPressCharges) {
    struct Case {
        int item, price;  ///< the upgrade from level 5, in coins
    };
    for (const Case c : {Case{850, 1700}, Case{31, 1600}}) {
        SceneObject& host = SceneObject::create("Offer", manager->UIRoot.get());
        UIPushHelper& offer = host.addComponent<UIPushHelper>();
        ButtonPayConfig& button = SceneObject::create("Button", &host).addComponent<ButtonPayConfig>();
        offer.m_buttonUnlockAndQuickUpgrade = &button;
        offer.m_data = c.item == 850 ? GameHelper::getDataByItemID(EquipmentManage::instance(), c.item)
                                     : GameHelper::getDataByItemID(*PetManager::instance, c.item);
        ASSERT_TRUE(offer.m_data) << c.item;
        ASSERT_TRUE(GameHelper::isReborn(*offer.m_data)) << c.item;
        offer.Refresh();
        ASSERT_TRUE(button.m_payConfig) << c.item;
        EXPECT_EQ(button.m_payConfig->priceInCoin, c.price) << c.item;
        EXPECT_EQ(button.m_payConfig->priceInDiamond, 0) << c.item;
        const int before = coins();
        offer.OnClickUnlockAndQuickUpgrade();
        EXPECT_EQ(before - coins(), c.price) << c.item;
        EXPECT_EQ(diamonds(), kDiamonds) << c.item;
        EXPECT_EQ(items->GetItem(c.item).Level(), 6) << c.item;
        destroyImmediate(host);
    }
}

TEST_F(GearRebirthDueTest, TheQuickUpgradeTakesNothingWhileAnEvolutionIsDue) {
    // Each screen opens on a page of its own choice; then on page 1: weapon 850, pet 31.
    EquipmentUI::Show();
    EquipmentUI::Show(1);
    seconds(1);
    ASSERT_TRUE(EquipmentUI::s_instance);
    ASSERT_EQ(EquipmentUI::s_instance->m_index, 1);
    EquipmentUI::s_instance->OnClickQuickUpgrade();
    seconds(0.5);
    EquipmentUI::s_instance->OnClose();
    seconds(0.5);
    UIPet::Show();
    UIPet::Show(1);
    seconds(1);
    ASSERT_TRUE(UIPet::s_instance);
    ASSERT_EQ(UIPet::s_instance->m_index, 1);
    UIPet::s_instance->OnClickQuickUpgrade();
    seconds(0.5);
    UIPet::s_instance->OnClose();
    seconds(0.5);
    EXPECT_EQ(diamonds(), kDiamonds);
    EXPECT_EQ(coins(), kCoins);
    EXPECT_EQ(items->GetItem(850).Level(), 5);
    EXPECT_EQ(items->GetItem(31).Level(), 5);
}

TEST_F(GearRebirthDueTest, APetBoughtOnThePackagePageBecomesTheCarriedPet) {
    UIPet::Show();
    UIPet::Show(0);
    seconds(1);
    ASSERT_TRUE(UIPet::s_instance);
    ASSERT_EQ(UIPet::s_instance->m_index, 0);
    items->AddItem(32, 1);
    ItemUpgradeEvent bought(32);
    GameEventDispatcher::dispatcherEvent(nullptr, bought);
    seconds(0.5);
    EXPECT_EQ(PetManager::instance->getCurPetItemID(), 32);
    EXPECT_EQ(UIPet::s_instance->m_index, 0) << "the page stays";
    UIPet::s_instance->OnClose();
    seconds(0.5);
}
