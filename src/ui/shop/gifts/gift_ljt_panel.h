// The red-envelope pack (gift 7005): bought again and again for money, and
// carrying a free reward that can be claimed once when the opener allows it.
#pragma once

#include <vector>

#include "ui/shop/gifts/gift_pack_panel.h"

class Gift_LJTPanel : public GiftPackPanel {
public:
    static void describe(Type<Gift_LJTPanel>& type);
    static constexpr const char* PanelName = "6_探险团的红包_20";
    static constexpr int kGiftId = 7005;
    static inline Ref<Gift_LJTPanel> Instance;

    std::vector<Ref<SceneObject>> freeList;  ///< shown while the free reward is on offer
    std::vector<Ref<SceneObject>> buyList;   ///< shown otherwise
    bool canFree = false;
    bool beFreeReward = false;

    Gift_LJTPanel() : GiftPackPanel(kGiftId, PanelName) {}
    static void Show(bool canfree, CallBack_Void_B clickCall);
    void Refresh();
    /// Claims the free reward (the screen stays open) or buys the gift.
    void OnClickToOK();

private:
    void onCreated() override;
    void onDestroyed() override;
};
