// One card of the card-flip page: its back, its face with the item it hides
// and a VIP mark, and the flip that turns it over, reporting the half turn
// and the end to whoever asked for the flip.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/items/item.h"
#include "ui/levels/card_manager.h"

template <class T>
class Type;
class Animation;
class Text;
class UiImage;

class CardItemUI : public Component {
public:
    static void describe(Type<CardItemUI>& type);
    static constexpr const char* kFlipClip = "Flip";

    Ref<SceneObject> rlBack, rlContent;
    Ref<SceneObject> rlFlag;   ///< hidden once a card is bound; may be empty
    Ref<SceneObject> rlFlag2;  ///< the VIP mark on the face; may be empty
    Ref<UiImage> spLogo;
    Ref<Text> labNum;
    Ref<SceneObject> rlEffect;  ///< the won effect; may be empty
    bool isVipItem = false;
    Ref<Animation> anima;  ///< the flip; without one a flip turns at once
    Item bindItem;
    CardItem bindCard;
    bool bound = false;
    int bindIndex = 0;
    bool isShowContent = false;
    /// false at the half turn, true at the end.
    std::function<void(bool)> onShowResult;

    void Bind(const CardItem& card, bool showFlag);
    /// Keeps the flip's callback; the delay is not used.
    void Show(std::function<void(bool)> callback, float delay);
    /// Turns the card over, reporting to the callback kept by `Show`.
    void Flip();
    void Hide() {}
    void OnHalf(int times);
    void ShowContent(bool isGet);
    /// Shows the won effect; `give` also adds the item, `showTip` names it in a tip.
    void GiveReward(bool showTip, bool give);
    /// Face down again, nothing bound.
    void Reset();
    void OnClickCard();
};
