/*
 * Keeps a short list of weapons and offers the one that is not in use. Show fills or trims the
 * list to two, init picks the other weapon from it and RefreshImage draws that one. A tap either
 * makes an owned weapon current and picks again from the same list, or pauses the run and opens
 * the purchase panel, whose two callbacks lead back into the run.
 */
#include "ui/hud/bars/game_run_equipment_switching_button.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "ui/collection/ui_strenthen.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/front/data_controller.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/bars/game_run_equipment_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {
constexpr int kNoWeapon = -1;
constexpr size_t kOffered = 2;  ///< the button offers two weapons: the current one and the next

int currentWeaponItem() {
    return GameDataManager::getVali(G_DataType::Weapon_Id) + EquipmentManage::kFirstEquipment;
}
// An empty entry answers 0, so the loops can compare ids without testing the pointer first.
int itemOf(const std::shared_ptr<IPayData>& weapon) { return weapon ? weapon->Iitem().itemId : 0; }

void saveLoadout() {
    if (DataController* root = DataController::instance.get()) root->SaveGameData();
}
}  // namespace

void GameRunEquipmentSwitchingButton::describe(Type<GameRunEquipmentSwitchingButton>& type) {
    type.field("m_imageNext", &GameRunEquipmentSwitchingButton::m_imageNext);
    type.method("OnClickSwicthing", &GameRunEquipmentSwitchingButton::OnClickSwicthing);
    type.method("callback_close", &GameRunEquipmentSwitchingButton::callback_close);
    type.method("callback_close1", &GameRunEquipmentSwitchingButton::callback_close1);
}
RIPPLE_TYPE(GameRunEquipmentSwitchingButton);

void GameRunEquipmentSwitchingButton::Show(std::optional<std::vector<std::shared_ptr<IPayData>>> listUnlock) {
    m_listUnlock = std::move(listUnlock);
    // No list and an empty list differ: no list hides the button, while an empty one is still
    // shown and filled from the weapons not yet owned.
    if (!m_listUnlock) {
        object().setActive(false);
        return;
    }
    object().setActive(true);
    std::vector<std::shared_ptr<IPayData>> notOwned =
        GameHelper::getListAvailableUnlock(EquipmentManage::instance());
    // A table with fewer weapons runs out of ones to add: the button offers what it has.
    while (m_listUnlock->size() < kOffered && !notOwned.empty()) {
        // With one weapon owned and three not, one is added and the loop stops at two; that added
        // weapon is what a tap offers for sale.
        m_listUnlock->push_back(notOwned.front());
        notOwned.erase(notOwned.begin());
    }
    // Trims to the first weapon that is not current, followed by the current one. With 850, 851
    // and 852 listed and 851 in use, 850 and 851 remain. If the current weapon is not in the list,
    // a single entry is left.
    if (m_listUnlock->size() > kOffered) {
        const int current = currentWeaponItem();
        std::vector<std::shared_ptr<IPayData>> two;
        for (const auto& weapon : *m_listUnlock)
            if (itemOf(weapon) != current) {
                two.push_back(weapon);
                break;
            }
        for (const auto& weapon : *m_listUnlock)
            if (itemOf(weapon) == current) {
                two.push_back(weapon);
                break;
            }
        m_listUnlock = std::move(two);
    }
    init();
    RefreshImage();
}

void GameRunEquipmentSwitchingButton::init() {
    if (!m_listUnlock) return;
    // Cleared first, so that without a weapon in use, or without another one in the list, no
    // earlier choice stays behind for a tap to act on.
    m_payDataNext = nullptr;
    if (GameDataManager::getVali(G_DataType::Weapon_Id) == kNoWeapon) return;
    const int current = currentWeaponItem();
    for (const auto& weapon : *m_listUnlock)
        if (weapon && itemOf(weapon) != current) {
            m_payDataNext = weapon;
            return;
        }
}

void GameRunEquipmentSwitchingButton::RefreshImage() {
    UiImage* image = m_imageNext.get();
    if (image && m_payDataNext) ImageUtil::SetSprite(*image, m_payDataNext->Iitem().spriteName);
}

void GameRunEquipmentSwitchingButton::OnClickSwicthing() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (!facade || !facade->IsGameRunState() || !m_payDataNext) return;
    if (!m_payDataNext->isGet()) {
        buy();
        return;
    }
    EquipmentManage::instance().setCurEquipmentItemID(itemOf(m_payDataNext));
    saveLoadout();
    GameRunUI::raiseWeaponChange();
    // The pick depends on Weapon_Id, so it is repeated only after the change has been made and
    // announced.
    init();
    RefreshImage();
}

void GameRunEquipmentSwitchingButton::buy() {
    GameRunUI* hud = GameRunUI::instance.get();
    if (!hud) return;
    // The panel's callbacks run later, when this button may be gone, so they hold a Ref and test
    // it. The weapon is copied too: the panel opens on the one tapped even if m_payDataNext
    // changes meanwhile.
    Ref<GameRunEquipmentSwitchingButton> self(this);
    std::shared_ptr<IPayData> next = m_payDataNext;
    hud->Pause([self, next] {
        UIStrenthen::Show(
            PayPosCustom::运行界面, next,
            [self] {
                if (GameRunEquipmentSwitchingButton* button = self.get()) button->callback_close();
            },
            [self] {
                if (GameRunEquipmentSwitchingButton* button = self.get()) button->callback_close1();
            },
            false);
    });
}

void GameRunEquipmentSwitchingButton::callback_close() {
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->ResumeGame();
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetState(true);
    UIStrenthen::Hide();
}

// The same way back into the run as callback_close, except that it does not hide the panel itself.
void GameRunEquipmentSwitchingButton::callback_close1() {
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->ResumeGame();
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetState(true);
}

void GameRunEquipmentSwitchingButton::game_Hide(int id) {
    GameRunEquipmentUI::s_isShowStrenthID = id;
    EquipmentManage& weapons = EquipmentManage::instance();
    // Read before it is overwritten, because the picked-up weapon is current only while the save
    // and the change event go out.
    const int chosen = weapons.getCurEquipmentItemID();
    weapons.setCurEquipmentItemID(id);
    saveLoadout();
    GameRunUI::raiseWeaponChange();
    // The game values keep the picked-up weapon for the run; the collection keeps the player's choice.
    weapons.setCurEquipmentItemID(chosen);
    Show(std::nullopt);
}
