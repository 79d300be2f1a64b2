// The mysterious-trio pack (gift 7002): two pets and a rider.
// Sold for money once; the price shows whenever the screen opens.
#pragma once

#include "ui/shop/gifts/gift_pack_panel.h"

class Gift_SJKPanel : public GiftPackPanel {
public:
    static void describe(Type<Gift_SJKPanel>& type);
    static constexpr const char* PanelName = "3_神秘三剑客_30";
    static constexpr int kGiftId = 7002;
    static inline Ref<Gift_SJKPanel> Instance;

    Gift_SJKPanel() : GiftPackPanel(kGiftId, PanelName) {}
    /// `clickCall` hears true after a purchase, false when closed without one.
    static void Show(CallBack_Void_B clickCall);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
};
