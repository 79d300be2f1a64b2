// What every gift-pack screen shares: the money price of its gift, a buy
// button and a way out. The opener hears once: true after a purchase, false
// when the screen is closed without one. A failed purchase leaves it open.
#pragma once

#include <string>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

class EffectShowManager;
class ShowCostLabel;

class GiftPackPanel : public Component {
public:
    static void describe(Type<GiftPackPanel>& type);
    static constexpr int kDepth = 2000;

    Ref<ShowCostLabel> showCost;           ///< may be empty
    Ref<EffectShowManager> effectShowMgr;  ///< may be empty; its effects show in turn at each opening
    CallBack_Void_B clickCall;             ///< may be empty

    void OnClickToOK();
    void OnClickToCancle();
    void OnClose();

    GiftPackPanel() = default;

protected:
    GiftPackPanel(int giftId, const char* panelName) : giftId_(giftId), panelName_(panelName) {}
    void showMoneyPrice();
    /// Buys the gift; a success closes the screen and tells the opener.
    void buy();
    void onEnabled() override;
    void onDisabled() override;

    int giftId_ = 0;
    const char* panelName_ = "";
    bool buying_ = false;  ///< between the purchase request and its answer
};
