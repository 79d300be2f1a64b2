// A plain confirm screen for a pack: a title, a text and a price. It buys
// nothing itself: OK tells the opener true, cancel false.
#pragma once

#include <string>

#include "ui/shop/gifts/gift_pack_panel.h"
#include "ui/shop/prices/payment_manager.h"

class Text;

class GiftNomalPanel : public GiftPackPanel {
public:
    static void describe(Type<GiftNomalPanel>& type);
    static constexpr const char* PanelName = "7_通用礼包界面";
    static inline Ref<GiftNomalPanel> Instance;

    Ref<Text> titleText;
    Ref<Text> descrideText;
    std::string _title;
    std::string _descride;
    PaymentData paymentData;

    GiftNomalPanel() : GiftPackPanel(0, PanelName) {}
    static void Show(std::string title, std::string descride, const PaymentData& data,
                     CallBack_Void_B clickCall);
    void Refresh();
    void OnClickToOK();
    /// The button click, not the back click, then closes.
    void OnClickToCancle();

private:
    void onCreated() override;
    void onDestroyed() override;
};
