// The push panel: one item offered with its model, a notice, a buy or upgrade
// button and a continue button, on a normal page or a resurrect page. The
// run's death path opens the resurrect page, which is the resurrect offer
// itself; another page is prepared and closed again at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class ButtonPayConfig;
class GuidManager;
class IPayData;
class Item;
class Text;
class TweenPop;
class UIModelHelper;
class EventSender;
class GameEvent;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;

/// Kind of the offered item.
enum class PushType : int {
    Random = 1,
    Role = 2,
    Skin = 3,
    Pet = 4,
    Rider = 5,
    RoleGift = 6,
    PetGift = 7,
    RiderGift = 8,
    Prop = 9,
    Equip = 10,
    Backpack = 11,
    Hat = 12,
    Ship = 13,
};

enum class PushPageType : int { Normal = 0, Resurrect = 1 };

class PushUI : public Component {
public:
    static void describe(Type<PushUI>& type);
    static constexpr const char* c_name = "PushPanel";
    static inline Ref<PushUI> instance;
    static constexpr float kNoticeShown = 3, kNoticeHidden = 5;  ///< seconds

    PushPageType m_pageType = PushPageType::Normal;
    PushType m_type = PushType::Random;
    bool m_isWin = false;
    std::shared_ptr<IPayData> m_payData;
    bool m_isPayDialog = false;
    int m_endlessType = 0;
    bool m_isTips = false;
    Ref<UIModelHelper> m_model;
    Ref<Text> m_labelMessage;
    Ref<ButtonPayConfig> m_buttonContinue;
    Ref<ButtonPayConfig> m_buttonBuy;
    std::string m_stringContinueFree = "免费复活";
    std::string m_stringContinueVIP = "VIP复活";
    std::string m_stringContinue = "复活";
    std::string m_stringBuy = "购买";
    std::string m_stringUpgrade = "升级";
    std::string m_stringUpgradeMax = "已满级";
    std::vector<Ref<SceneObject>> m_listTextNotice;
    std::vector<Ref<SceneObject>> m_listTips;
    Ref<TweenPop> m_tweenPopEnable;
    Ref<GuidManager> mGuidManager;

    /// The resurrect page hands on to the resurrect offer; `type`, `itemID` and `depth` are not used.
    static void Show(PushPageType pageType, PushType type, int itemID, bool isWin, int depth);
    static void Hide(bool destroy);
    void init(PushPageType pageType, PushType type, int itemID, bool isWin, bool isPayDialog);
    void OnEnablef();
    void Refresh();
    void OnClickBuy();
    void OnClickContinue();
    void OnClose();
    bool isGuid() const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void initTypeItemID();
    void initPayData(const Item& item);
    void offerRole();
    void initGuidManager();
    void RefreshButton();
    void RefreshMessage();
    void RefreshModel();
    void RefreshNotice();
    void RefreshTips();
    Routine rotateNotices();
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& upgrade);
    void onItemCount(const EventSender& sender, const ItemCountChangeEvent& evt);
};
