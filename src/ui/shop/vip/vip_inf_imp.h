// The screens' answer to what the VIP levels ask of them.
#pragma once

#include <string>

#include "meta/pay/vip_manager.h"

/// The screen side's answer, over the bonus calculator and the remote switches.
class VIPInfImp : public VIPInf {
public:
    std::string GetAdditionDesc(int additionId) override;
    virtual bool GetCloseAllColliderInVIPUI();
    virtual bool GetShowFingerInButton();
    /// The VIP screens show no model: throws `NotImplementedError`.
    virtual void RefreshModel(int itemId, int level, bool isNew, const std::string& levelFlag,
                              bool isDefault);
};
