// The privilege pack (gift 7004): diamonds, revives and a lasting coin bonus,
// sold for money once.
#pragma once

#include "ui/shop/gifts/gift_pack_panel.h"

class VIPPanel : public GiftPackPanel {
public:
    static void describe(Type<VIPPanel>& type);
    static constexpr const char* PanelName = "1_特权礼包_12";
    static constexpr int kGiftId = 7004;
    static inline Ref<VIPPanel> Instance;

    VIPPanel() : GiftPackPanel(kGiftId, PanelName) {}
    /// `clickCall` hears true after a purchase, false when closed without one.
    static void Show(CallBack_Void_B clickCall);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
};
