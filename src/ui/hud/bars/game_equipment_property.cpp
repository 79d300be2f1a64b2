/*
 * Fills the run's weapon statistics from the collection's bonuses and from the table row that
 * Weapon_Id selects, and hands the first weapon to a player who lacks it. The handout goes through
 * init as well, so the current weapon has to be set before that call.
 */
#include "ui/hud/bars/game_equipment_property.h"

#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/equipment_manage.h"
#include "ui/front/data_controller.h"
#include "ui/hud/game_run_ui.h"

namespace {
constexpr int kNoWeapon = -1;
constexpr int kFirstWeaponItem = 850;  ///< Weapon ids count from this item.
}  // namespace

void Game_EquipmentProperty::init() {
    const AdditionManager& bonus = AdditionManager::instance();
    attack = static_cast<float>(bonus.CalcAttack());
    attackDistance = static_cast<float>(bonus.CalcAttackDistance());
    attackSpeed = static_cast<float>(bonus.CalcAttackSpeed());
    critAdd = bonus.CalcCritAddResult();
    // Weapon_Id is an offset, not an item id: adding kFirstEquipment gives the id the table is
    // searched by. The value -1 means no weapon and skips the search.
    const int weapon = GameDataManager::getVali(G_DataType::Weapon_Id);
    if (weapon == kNoWeapon) {
        bulletType = 0;
        bulletNumber = 0;
    } else if (auto row = EquipmentManage::instance().getEquipmentByItemID(
                   weapon + EquipmentManage::kFirstEquipment)) {
        bulletType = row->bulletType();
        bulletNumber = row->bulletNumber();
    } else {
        bulletType = 0;  // a weapon the table lost shoots nothing
        bulletNumber = 0;
    }
    SorvikLog::Log("init -- bulleetNumber: ", bulletNumber);
}

void Game_EquipmentProperty::initFreeWeapon() {
    ItemManager* items = ItemManager::instance.get();
    if (items && items->GetItem(kFirstWeaponItem).Count() < 1) {
        EquipmentManage::instance().setCurEquipmentItemID(kFirstWeaponItem);
        GameDataManager::setVal(G_DataType::Weapon_Id, 0);
        if (DataController* root = DataController::instance.get()) root->SaveGameData();
        init();
        items->AddItem(kFirstWeaponItem, 1);
        items->UpgradeItemTo(kFirstWeaponItem, 1);
    }
    // Raised even when nothing was given, so listeners re-read the values in both cases.
    GameRunUI::raiseGameDataChange();
}
