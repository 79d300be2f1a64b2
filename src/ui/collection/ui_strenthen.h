// The strengthen popup: one step of progress on one collectible model
// (unlock, upgrade, upgrade to the top of its stage, or the next rebirth) with
// its model, a sales line and one pay button. `Show` sets it up and closes it
// in the same step, so the caller's closing callback runs at once; its buttons
// act while it is open.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class Text;
class ButtonPayConfig;
class TweenPop;
class GameEvent;
struct EventSender;
struct ItemUpgradeEvent;
class IPayData;
enum class PayPosCustom : int;
using PayDataPtr = std::shared_ptr<IPayData>;

class UIStrenthen : public Component {
public:
    static void describe(Type<UIStrenthen>& type);
    static constexpr const char* c_name = "UIStrenthen";
    static inline Ref<UIStrenthen> instance;

    Ref<SceneObject> m_model;  ///< Where the model shows.
    PayDataPtr m_data;         ///< The model offered; may be empty.
    Ref<ButtonPayConfig> m_buttonUnlock;
    std::string m_stringUnlock = "解锁";
    std::string m_stringUpgradeMax = "已满级";
    std::string m_stringReborn = "进化";
    Ref<ButtonPayConfig> m_buttonUpgrade;
    std::string m_stringUpgrade = "升级";
    Ref<ButtonPayConfig> m_buttonQuickUpgrade;
    std::string m_stringQuickUpgrade = "一键升级";
    Ref<TweenPop> m_tweenPop;   ///< Empty: the first pop-in under the popup.
    Ref<Text> m_textMessage;    ///< The sales line.
    CallBack_Void m_callback;   ///< After a successful unlock; may be empty.
    CallBack_Void m_callback1;  ///< When the popup closes; may be empty.
    PayPosCustom m_payPos{};
    bool m_other = false;
    Ref<SceneObject> m_objectOther;

    static void Show(PayPosCustom payPos, PayDataPtr payData, CallBack_Void callback, CallBack_Void callback1,
                     bool other);
    static void Hide();
    void OnClose();
    void OnEnablef();
    void init(PayPosCustom payPos, PayDataPtr payData, CallBack_Void callback, CallBack_Void callback1,
              bool other);
    /// A model to offer when the caller gives none: one not owned, else one to upgrade, else the current
    /// role.
    PayDataPtr getData();
    void Refresh();
    void OnClicUnlock();
    void OnClickUpgrade();
    void OnClickQuickUpgrade();

private:
    void onCreated() override;
    void onDestroyed() override;
    void RefreshModel();
    void RefreshButton();
    void RefreshMessage();
    void RefreshOther();
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
    /// Which row of the button table the model is in.
    enum class Kind { CompanionOrBackpack, Weapon, Other };
    Kind kind() const;
};
