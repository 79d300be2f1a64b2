// The card-flip page ("CardUI"): a row of face-down cards, each hiding an item
// of the card table. The player flips one and keeps its item (collected on the
// level-over page that follows, or at once for the VIP card); the others are
// then turned to show what could have been won, and may all be collected for
// a price. A VIP card, or a VIP reward beside the cards, is kept for VIP
// players. Closing refreshes the level result.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/item.h"
#include "meta/levels/model_level_interface.h"

template <class T>
class Type;
class CardItemUI;
class Text;
class UiImage;

class CardUI : public Component {
public:
    static void describe(Type<CardUI>& type);
    static constexpr const char* Name = "CardUI";
    static constexpr int kAboveTop = 1000;
    /// More rewards than this close the page by themselves.
    static constexpr int kMostRewards = 9;
    static inline Ref<CardUI> instance;

    std::vector<Ref<CardItemUI>> cards;
    Ref<SceneObject> rlButton;  ///< collect all
    Ref<SceneObject> rlVIP;     ///< the VIP reward apart from the cards; may be empty
    Ref<UiImage> spVipRewardLogo;
    Ref<Text> labVipRewardPrice;
    Ref<SceneObject> rlPay;
    Ref<UiImage> spCurrentyLogo;
    Ref<Text> labDiamond;  ///< may be empty
    Ref<Text> labButton;
    Ref<SceneObject> rlFinger;  ///< may be empty
    Ref<SceneObject> m_buttonClose;
    bool canBack = true;
    Ref<SceneObject> m_labelInfo;  ///< shown while the page may not be left
    glm::vec3 rlButtonSingle{0, 280, 0}, rlButtonDouble{0, 210, 0};
    Item mCost;
    bool showVipAtEnd = false;
    CardType mType = CardType::最后一张VIP卡牌;
    Item vipRewardItem;
    std::vector<int> getItems;   ///< places of the cards whose item was taken
    std::vector<int> showItems;  ///< ids of the table rows on show
    bool hasGetVipReward = false;
    int animationCount = 0, addCount = 0;

    /// A negative depth opens above the top panel. Without card rows the page does not open.
    static void Show(int depth);
    void RefreshPage();
    /// 50 diamonds; nothing on the first level of level mode.
    Item GetCardCollectionAllPrice() const;
    void TryShowVip();
    /// The first flip: only while no card has been flipped and no flip is under way.
    void OnClickItem(CardItemUI& card);
    void ShowCard(CardItemUI& card, bool giveReward);
    void OnVIP();
    void NoticeBuyVip(CallBack_Void_BII callback) {}
    void onBuyVipResult(bool result, int param1, int parma2);
    /// Pays the price and collects every card not taken.
    void CollectionAll();
    void OnBuyResult(bool result, int param1, int param2);
    void OnClose();
    /// A developer hook: the page dealt again, its table loaded.
    void Test();

private:
    void onCreated() override;
    void onDestroyed() override;
    bool isVipCard(const CardItemUI& card) const;
    /// The close event of the level-over page: turns the other cards.
    void reveal();
    void checkCards();
    void showButtons(bool shown);
    void afterReward();
};
