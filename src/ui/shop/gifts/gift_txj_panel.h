// The explorer's welfare pack (gift 7003): diamonds, coins and revives.
// Sold for money once; the price shows whenever the screen opens.
#pragma once

#include "ui/shop/gifts/gift_pack_panel.h"

class Gift_TXJPanel : public GiftPackPanel {
public:
    static void describe(Type<Gift_TXJPanel>& type);
    static constexpr const char* PanelName = "4_探险家的福利_0.1";
    static constexpr int kGiftId = 7003;
    static inline Ref<Gift_TXJPanel> Instance;

    Gift_TXJPanel() : GiftPackPanel(kGiftId, PanelName) {}
    /// `clickCall` hears true after a purchase, false when closed without one.
    static void Show(CallBack_Void_B clickCall);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
};
