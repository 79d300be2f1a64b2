/*
 * Draws a tab from a stored inventory item and sends its click to a gear screen. `init` looks the
 * item up and keeps it with the chosen flag; the Refresh steps then draw from those fields and do
 * not depend on each other's order. The item's tag picks the manager that is asked about it, both
 * for the marks and for the page number. A click works the page out anew from the stored item.
 */
#include "ui/collection/gear/ui_bottom_button.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/collectible_row.h"
#include "meta/collection/equipment_manage.h"
#include "meta/collection/hat_manager.h"
#include "meta/game_helper.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "ui/collection/gear/equipment_ui.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/gear/ui_backpack.h"
#include "ui/collection/gear/ui_hat.h"
#include "ui/collection/pets/ui_pet.h"
#include "ui/framework/sprites/image_util.h"

// `m_item` and `m_isChoose` are not listed: they hold run-time state that `init` fills.
void UIBottomButton::describe(Type<UIBottomButton>& type) {
    type.field("m_button", &UIBottomButton::m_button);
    type.field("m_backgroundChoose", &UIBottomButton::m_backgroundChoose);
    type.field("m_backgroundChooseNot", &UIBottomButton::m_backgroundChooseNot);
    type.field("m_spriteItem", &UIBottomButton::m_spriteItem);
    type.field("m_labelItem", &UIBottomButton::m_labelItem);
    type.field("m_objectOff", &UIBottomButton::m_objectOff);
    type.field("m_objectEquiped", &UIBottomButton::m_objectEquiped);
    type.method("OnClickEquipment", &UIBottomButton::OnClickEquipment);
    type.method("OnClickHat", &UIBottomButton::OnClickHat);
    type.method("OnClickBackpack", &UIBottomButton::OnClickBackpack);
    type.method("OnClickPet", &UIBottomButton::OnClickPet);
}
RIPPLE_TYPE(UIBottomButton);

void UIBottomButton::init(int itemID, bool isChoose) {
    m_item = CollectibleRow::inventoryItem(itemID);
    m_isChoose = isChoose;
    Refresh();
}

void UIBottomButton::Refresh() {
    RefreshOff();
    RefreshEquiped();
    RefreshChoose();
    RefreshInfo();
}

void UIBottomButton::RefreshOff() {
    const std::string& tag = m_item.tag;
    // A tag that matches no branch, such as "package", keeps true and shows the mark. In the hat,
    // backpack and pet branches a missing config gives false instead, so an id without a config
    // hides it.
    bool off = true;
    if (tag == EquipmentConfig::c_tag) {
        off = false;
    } else if (tag == HatConfig::c_tag) {
        auto hat = HatManager::instance().getHatConfigByItemID(m_item.itemId);
        off = hat && hat->off;
    } else if (tag == BackpackConfig::c_tag) {
        auto bag = BackpackManager::instance().getBackpackConfigByItemID(m_item.itemId);
        off = bag && bag->off;
    } else if (tag == "pet") {
        const PetManager* pets = PetManager::instance.get();
        // The pet manager may be absent, unlike the managers reached through `instance()`; `pet`
        // is then null and `off` ends up false.
        const PetConfig* pet = pets ? pets->getPetConfigByItemID(m_item.itemId) : nullptr;
        off = pet && pet->off;
    }
    gear_page::show(m_objectOff, off);
}

// Compares with the manager's current item at the time of the call, so after a change of worn item
// the owner has to refresh the tab. Tags without a branch leave the mark hidden.
void UIBottomButton::RefreshEquiped() {
    const std::string& tag = m_item.tag;
    bool worn = false;
    if (tag == EquipmentConfig::c_tag)
        worn = EquipmentManage::instance().getCurEquipmentItemID() == m_item.itemId;
    else if (tag == HatConfig::c_tag)
        worn = HatManager::instance().getCurHatItemID() == m_item.itemId;
    else if (tag == "pet")
        worn = PetManager::instance && PetManager::instance->getCurPetItemID() == m_item.itemId;
    gear_page::show(m_objectEquiped, worn);
}

void UIBottomButton::RefreshChoose() {
    GameHelper::SetSpriteCustom(m_button.get(), m_isChoose ? m_backgroundChoose : m_backgroundChooseNot);
}

void UIBottomButton::RefreshInfo() {
    if (UiImage* icon = m_spriteItem.get()) ImageUtil::SetSprite(*icon, m_item.spriteName);
    if (UiImage* name = m_labelItem.get()) ImageUtil::SetSprite(*name, m_item.name);
}

// Reads the index from the config of the item's kind and falls back to page 1 when there is none.
// A hat whose config has index 4 gives 4; a pet looked up without a pet manager gives 1.
int UIBottomButton::page() const {
    const std::string& tag = m_item.tag;
    const int id = m_item.itemId;
    if (tag == "package") return 0;
    if (tag == EquipmentConfig::c_tag) {
        auto row = EquipmentManage::instance().getEquipmentByItemID(id);
        return row ? row->index : 1;
    }
    if (tag == HatConfig::c_tag) {
        auto row = HatManager::instance().getHatConfigByItemID(id);
        return row ? row->index : 1;
    }
    if (tag == BackpackConfig::c_tag) {
        auto row = BackpackManager::instance().getBackpackConfigByItemID(id);
        return row ? row->index : 1;
    }
    if (tag == "pet") {
        auto pet = PetManager::instance ? PetManager::instance->getPetAttributeByItemID(id) : nullptr;
        return pet ? pet->m_Config.index : 1;
    }
    return 1;
}

// The handler decides the screen, the item's tag the number: a tab for hat index 3 bound to the
// backpack handler would ask for backpack page 3. Binding and item kind therefore have to match.
void UIBottomButton::OnClickEquipment() { EquipmentUI::Show(page()); }
void UIBottomButton::OnClickHat() { UIHat::Show(page()); }
void UIBottomButton::OnClickBackpack() { UIBackpack::Show(page()); }
void UIBottomButton::OnClickPet() { UIPet::Show(page()); }
