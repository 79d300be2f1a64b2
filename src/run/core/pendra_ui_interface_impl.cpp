/*
 * Reads the coin count afresh from the item manager on each call, giving 0 while no manager
 * exists; the camera getter returns null.
 */
#include "run/core/pendra_ui_interface_impl.h"

#include "engine/core/log.h"
#include "engine/core/pending.h"
#include "foundation/item_id.h"
#include "foundation/item_manager.h"

Camera* PendraUIInterfaceImpl::GetMainCamera() {
    pending("CameraFollowSc::instance");
    return nullptr;
}

int PendraUIInterfaceImpl::GetCoinNum() {
    Console::info("PendraUIInterfaceImpl->GetCoinNum");
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(ItemID::Coin).Count() : 0;
}
