// The VIP screen: one VIP level with its figure, name, bonus and daily
// reward, and one button that buys the level or collects today's reward. A
// VIP who collected today's reward sees the next level, when there is one.
// A count-down of five to seven hours is shown for show.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class ButtonPayConfig;
class UIModelHelper;
class RewardItemUI;
class Text;
class TweenPop;
class UITimer;
class VipMessage;
enum class PayPosCustom : int;

class UIVIP : public Component {
public:
    static void describe(Type<UIVIP>& type);
    static constexpr std::string_view c_name = "UIVIP";
    static inline Ref<UIVIP> s_instance;
    static constexpr float kPaidMessageDelay = 1.6f;  ///< seconds

    Ref<UIModelHelper> m_model;  ///< shows the level's bound collectible; may be empty
    std::shared_ptr<VipMessage> m_vipMessage;
    int m_level = 0;
    Ref<Text> m_labelVIPName;
    Ref<Text> m_textVIPTips;
    std::string m_stringVIPFormat = "成为{0}";
    Ref<Text> m_labelAddtion;
    std::vector<Ref<RewardItemUI>> m_listDailyRewards;
    Ref<ButtonPayConfig> m_buttonOne;
    std::string m_stringUnlock = "解锁";
    std::string m_stringUpgrade = "升级";
    std::string m_stringGet = "领取";
    std::string m_stringGetNot = "已领取";
    std::vector<Ref<TweenPop>> m_ListTweenPop;
    Ref<UITimer> m_timer;
    PayPosCustom m_payPos{};

    /// `level` is not read: the level shown is chosen from the player's.
    static void Show(PayPosCustom payPos, int level, int depth);
    /// `level` −1 chooses; any other is shown as it is.
    void init(PayPosCustom payPos, int level);
    void Refresh();
    void OnClickButtonOne();
    void OnPayResult();
    void OnClose();
    /// The level shown for a player of VIP level `vip` (0: none).
    static int chooseLevel(int vip);

private:
    void onCreated() override;
    void onDestroyed() override;
    void RefreshModel();
    void RefreshVIPName();
    void RefreshAddition();
    void RefreshDailyRewards();
    void RefreshButton();
    /// Under the package switch: 1 puts `text` on the button, 2 also takes its price away.
    void RefreshSpecailText(const std::string& text);
    void RefresTime();
    void getDailyRewards(float delay);
    Routine tellLater(std::string message, float delay);
};
