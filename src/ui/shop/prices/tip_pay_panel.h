// The shortfall prompt. When a cost cannot be paid it offers to buy the
// missing quantity with another currency, to watch a video for free coins or
// diamonds, or to go to the shop; its simple form shows any text with an OK
// or a video button. The answer goes to the caller's callback: true only when
// the missing item was bought (or the simple form was confirmed).
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "ui/shop/prices/payment_manager.h"

template <class T>
class Type;
class Text;
class ItemShow;
class ShowCostLabel;
enum class VideoSite : int;

class TipPayPanel : public Component {
public:
    static void describe(Type<TipPayPanel>& type);
    static constexpr const char* PanelName = "TipsPayPanel_new";
    static constexpr int kDepth = 800;
    static inline Ref<TipPayPanel> Instance;

    Ref<SceneObject> simpleTip;
    Ref<Text> tipText;
    Ref<SceneObject> buyTip;
    Ref<Text> buyTipText;
    Ref<ItemShow> hasItem;
    Ref<ItemShow> needItem;
    Ref<ShowCostLabel> costItem;
    Ref<SceneObject> btnVideo;
    Ref<SceneObject> btnOK;
    Ref<SceneObject> btnShop;
    int showType = 0;  ///< 0 the item form, 1 the simple form.
    int payType = 0;   ///< 1 when the missing item is bought with another item, 0 with money.
    int itemId = 0;
    int needCount = 0;
    std::optional<PaymentData> costPayItem;  ///< The buy entry used; none without one.
    int needCostItemCount = 0;
    bool beEnoughPay = false;
    CallBack_Void_B clickCall;  ///< May be empty.
    std::string simpleTipStr;
    VideoSite _videoSite{};

    /// The item form for a cost of `costCount` of `itemId` the player cannot pay.
    static void Show(int itemId, int costCount, CallBack_Void_B clickCall);
    /// The simple form.
    static void Show(const std::string& tipText, bool video, VideoSite site, CallBack_Void_B clickCall);
    void OnClose();

    void OnClickOK();
    void OnClickCancel();
    void OnClickVideo();
    void OnClickShop();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void showItemForm(int item, int costCount, CallBack_Void_B call);
    /// A missing role that is bought with another item.
    void showRoleForItem();
    void showSimpleForm(const std::string& text, bool video, VideoSite site, CallBack_Void_B call);
    /// Takes the cost item and adds the missing quantity; false when the cost is short.
    bool payWithItem();
    void answer(bool result);
};
