// The second level result page ("UIGameResultReward"): the level's drops, the
// three star-reward rows, a lucky bar that may run into a lucky reward out of
// the treasure, and the level's VIP reward with a button to claim it or to buy
// the VIP level that unlocks it. Only its `Show` opens it. Closing it tells
// the player what was won; the page itself adds only the VIP rewards claimed.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/items/item.h"
#include "meta/levels/model_level_records.h"

template <class T>
class Type;
class ButtonPayConfig;
class RewardItemUI;
class Text;
class TweenPlayer;
class UIProgress;

class UIGameResultReward : public Component {
public:
    static void describe(Type<UIGameResultReward>& type);
    static constexpr const char* c_name = "UIGameResultReward";
    static inline Ref<UIGameResultReward> instance;

    GameOverMessage m_message;
    std::vector<Ref<RewardItemUI>> m_listRewardItem0, m_listRewardItem1, m_listRewardItem2;
    std::vector<Ref<RewardItemUI>> m_listRewardDropProbality;
    std::vector<Item> m_listDropItem;
    std::string m_stringRewardFormat = "x{0}";
    float m_intervalX = 120;
    int m_ISliderFrom = 0, m_ISliderTo = 0;
    Ref<SceneObject> m_objectLuckyReward;
    std::vector<Ref<RewardItemUI>> m_listRewardLucky;  ///< a fixed set: further lucky items are not shown
    std::vector<Item> m_listItemLucky;
    std::vector<Ref<TweenPlayer>> m_listAnimatorReceived;  ///< one "received" mark a star row
    std::vector<Ref<RewardItemUI>> m_listRewardVIP;
    Ref<UIProgress> m_progressLucky;  ///< its parent is the bar's frame
    Ref<Text> m_textSlider;           ///< may be empty
    Ref<Text> m_textVIP;
    Ref<ButtonPayConfig> m_buttonVIP;
    std::string m_stringReceive = "领取", m_stringUpgrade = "开通VIP", m_stringReceived = "已领取";
    float m_FTimeProgress = 1;  ///< seconds of the bar's run
    int m_VIPLevelGet = 0;      ///< the VIP level whose reward is offered next
    Ref<SceneObject> m_model;   ///< the treasure, with its model stage; may be empty

    static void Show(const GameOverMessage& message, const std::vector<Item>& dropList,
                     const std::vector<Item>& luckyList, int from, int to);
    void init(const GameOverMessage& message, const std::vector<Item>& dropList,
              const std::vector<Item>& luckyList, int from, int to);
    void Refresh();
    void RefreshDropProbality();
    void RefreshReward();
    void RefreshSlider();
    /// The bar's value, "/" and its maximum.
    void RefreshSliderReward();
    void RefreshVIP();
    void RefreshVIP1();
    void RefreshAnimation();
    void RefreshLuckyReward();
    /// Adds the VIP reward of the player's VIP level and offers the next level's.
    void callback_vipReward();

    void OnClickVIP();
    /// Hides the page and tips what the drops and the lucky reward were.
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    Routine RefreshAnimation1();
    void sliderDone();
    SceneObject* barFrame() const;
};
