// The adventure-team pack (gift 7001): two roles and coins.
// Sold for money once; the price shows whenever the screen opens.
#pragma once

#include "ui/shop/gifts/gift_pack_panel.h"

class Gift_JTHTPanel : public GiftPackPanel {
public:
    static void describe(Type<Gift_JTHTPanel>& type);
    static constexpr const char* PanelName = "2_探险团合体_20";
    static constexpr int kGiftId = 7001;
    static inline Ref<Gift_JTHTPanel> Instance;

    Gift_JTHTPanel() : GiftPackPanel(kGiftId, PanelName) {}
    /// `clickCall` hears true after a purchase, false when closed without one.
    static void Show(CallBack_Void_B clickCall);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
};
