/*
 * Answers the boat run's camera and coin queries through singletons that may be absent, giving
 * null or 0 then.
 */
#include "run/core/game/pendra_ui_interface_impl.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "run/modes/boat/camera_follow_sc.h"

Camera* PendraUIInterfaceImpl::GetMainCamera() {
    // The camera is looked up again on each call, so no pointer to it is kept here.
    CameraFollowSc* follow = CameraFollowSc::self.get();
    return follow ? follow->getComponentInChildren<Camera>() : nullptr;
}

int PendraUIInterfaceImpl::GetCoinNum() {
    Console::info("PendraUIInterfaceImpl->GetCoinNum");
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(ItemID::Coin).Count() : 0;
}
