/*
 * Forwards the bonus text to AdditionManager and the two switches to DataController, passing false
 * to each switch; RefreshModel throws on every call, whatever its arguments.
 */
#include "ui/shop/vip/vip_inf_imp.h"

#include "meta/collection/addition_manager.h"
#include "ui/front/data_controller.h"

std::string VIPInfImp::GetAdditionDesc(int additionId) {
    return AdditionManager::instance().GetAddition(additionId).desc;
}

bool VIPInfImp::GetCloseAllColliderInVIPUI() { return DataController::GetCloseAllColliderInVIPUI(false); }

bool VIPInfImp::GetShowFingerInButton() { return DataController::GetShowFingerInButton(false); }

void VIPInfImp::RefreshModel(int, int, bool, const std::string&, bool) {
    throw NotImplementedError("VIPInfImp::RefreshModel");
}
