/*
 * Answers the pet module's requests by passing them on to the store, the notice popup and the item
 * list, each looked up at the moment of the call, so a singleton that is absent yields an empty or
 * zero answer.
 */
#include "ui/collection/pets/pet_inf_impl.h"

#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "ui/framework/dialogs/notice_ui.h"
#include "ui/front/data_controller.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/shop/store/store_ui.h"

namespace {
constexpr int kNoticeDefaultDepth = -1;

// Null while the facade singleton does not exist, so each caller checks the pointer before use.
UIInterface* run() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    return facade ? &facade->inf() : nullptr;
}
}  // namespace

void PetInfImpl::AddCoin() { StoreUI::Show(); }

void PetInfImpl::AddDiamond() { StoreUI::Show(); }

// Only the callback is used; a second call replaces the one stored before.
void PetInfImpl::StartPay(PetPayReason, int, int, CallBack_Void callBack) { callback = std::move(callBack); }

void PetInfImpl::ShowNoticeUI(const std::string& message, int itemId, int depth) {
    if (itemId > 0) return;
    NoticeUI::Show(message, nullptr, static_cast<float>(depth), kNoticeDefaultDepth);
}

std::string PetInfImpl::GetSkillName(int petId) {
    UIInterface* game = run();
    const int itemId = game ? game->getSkillItemId(petId) : 0;
    // Covers both a missing interface, which gave 0 above, and a pet without a skill item.
    if (itemId < 1) return {};
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(itemId).name : std::string();
}

float PetInfImpl::GetSkillCDTime(int petid, int evoLevel) {
    UIInterface* game = run();
    return game ? game->GetSkillCDTime(petid, evoLevel) : 0;
}

bool PetInfImpl::GetShowFinger() { return DataController::GetShowFingerInButton(false); }

void PetInfImpl::OpenShop() {
    SorvikLog::Log("OpenShop");
    StoreUI::Show();
}

void PetInfImpl::OnPayResult(int, int, int, bool) {}
