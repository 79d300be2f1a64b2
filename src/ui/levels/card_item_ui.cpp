/*
 * Drives one card through a round: Reset lays it face down, Bind fills the hidden face, Show
 * stores a callback and Flip turns the card. Both halves of the turn pass through OnHalf to that
 * callback. The card does not decide what happens next: the callback's owner answers by calling
 * ShowContent or GiveReward, and a click is only handed on to the page. Show has to come before
 * Flip, or the turn is reported to nobody.
 */
#include "ui/levels/card_item_ui.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/levels/card_ui.h"

namespace {

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}

}  // namespace

void CardItemUI::describe(Type<CardItemUI>& type) {
    type.field("rlBack", &CardItemUI::rlBack).required();
    type.field("rlContent", &CardItemUI::rlContent).required();
    type.field("rlFlag", &CardItemUI::rlFlag);
    type.field("rlFlag2", &CardItemUI::rlFlag2);
    type.field("spLogo", &CardItemUI::spLogo);
    type.field("labNum", &CardItemUI::labNum);
    type.field("rlEffect", &CardItemUI::rlEffect);
    type.field("isVipItem", &CardItemUI::isVipItem);
    type.field("anima", &CardItemUI::anima);
    type.method("OnHalf", &CardItemUI::OnHalf);
    type.method("OnClickCard", &CardItemUI::OnClickCard);
}
RIPPLE_TYPE(CardItemUI);

// Setting `bound` is what lets the page turn or collect this card later; cards without it are
// passed over.
void CardItemUI::Bind(const CardItem& card, bool) {
    bindCard = card;
    bindItem = card.item;
    bound = true;
    ItemManager* items = ItemManager::instance.get();
    GameHelper::SetSpriteCustom(spLogo.get(),
                                items ? items->GetItem(card.itemId).spriteName : card.item.spriteName);
    if (Text* count = labNum.get()) count->setText("x" + std::to_string(card.count));
    setActive(rlFlag, false);
}

void CardItemUI::Show(std::function<void(bool)> callback, float) { onShowResult = std::move(callback); }

void CardItemUI::Flip() {
    // The clip times the halves; a tween of the same name shows the turn.
    for (TweenPlayer* turn : object().getComponentsInChildren<TweenPlayer>(Inactive::Include))
        if (turn->id == kFlipClip) turn->play();
    // With no clip, or one that will not play, both halves are reported before Flip returns. A
    // caller must therefore have its counters and its callback in place before calling it.
    Animation* clips = anima.get();
    if (clips && clips->play(kFlipClip)) return;
    OnHalf(1);
    OnHalf(2);
}

// Only 2 means the end: OnHalf(1) reports false, OnHalf(2) reports true.
void CardItemUI::OnHalf(int times) {
    // The callback may start another flip of this card: it runs from a copy.
    if (std::function<void(bool)> report = onShowResult) report(times == 2);
}

void CardItemUI::ShowContent(bool isGet) {
    setActive(rlBack, false);
    setActive(rlContent, true);
    setActive(rlFlag2, isVipItem);
    // From here on a click on the card is ignored and the page's reveal skips it.
    isShowContent = true;
    if (isGet) setActive(rlEffect, true);
}

// The two flags are independent, and with both false only the effect lights up. The amount comes
// from the bound row, so a row with count 3 adds three and the tip ends in "x 3".
void CardItemUI::GiveReward(bool showTip, bool give) {
    ItemManager* items = ItemManager::instance.get();
    if (give && items) items->AddItem(bindItem.itemId, bindCard.count);
    if (showTip && items)
        if (UIManager* ui = UIManager::instance.get())
            ui->showAlertTip("获得" + items->GetItem(bindItem.itemId).name + " x " +
                             std::to_string(bindCard.count));
    setActive(rlEffect, true);
}

// The index and the VIP mark's flag are left alone, as they belong to the page. Dropping the
// callback means that a flip still running reports to nobody.
void CardItemUI::Reset() {
    bound = false;
    bindCard = {};
    bindItem = {};
    isShowContent = false;
    onShowResult = nullptr;
    setActive(rlBack, true);
    setActive(rlContent, false);
    setActive(rlFlag2, false);
    setActive(rlEffect, false);
    setActive(rlFlag, true);
}

void CardItemUI::OnClickCard() {
    if (isShowContent) return;
    if (CardUI* page = CardUI::instance.get()) page->OnClickItem(*this);
}
