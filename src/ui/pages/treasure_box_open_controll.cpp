/*
 * Plays the opening of a treasure box and presents its rewards tap by tap. InitData supplies the
 * box type and rewards, then StartAni resets the sequence and drops the box in. Taps enter through
 * OnClickToNext and SetOpenBox, which opens the lid for the first reward and goes straight to
 * RefreshShowReward for later ones. The flag beOpenAni blocks taps from the moment one is accepted
 * until its reward has been presented, and rewardIndex counts the rewards already shown.
 */
#include "ui/pages/treasure_box_open_controll.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/pages/page_sounds.h"
#include "ui/pages/reward_strip.h"
#include "ui/pages/treasure_box_panel.h"

void TreasureBoxOpenControll::describe(Type<TreasureBoxOpenControll>& type) {
    type.field("treasureBoxPanel", &TreasureBoxOpenControll::treasureBoxPanel);
    type.field("boxObj", &TreasureBoxOpenControll::boxObj).required();
    type.field("boxAni", &TreasureBoxOpenControll::boxAni);
    type.field("boxTypeList", &TreasureBoxOpenControll::boxTypeList);
    type.field("boxOpenEffect", &TreasureBoxOpenControll::boxOpenEffect);
    type.field("rewardRect", &TreasureBoxOpenControll::rewardRect).required();
    type.field("rewardRectAni", &TreasureBoxOpenControll::rewardRectAni);
    type.field("rewardItemIcon", &TreasureBoxOpenControll::rewardItemIcon);
    type.field("rewardItemCount", &TreasureBoxOpenControll::rewardItemCount);
    type.field("rewardItemName", &TreasureBoxOpenControll::rewardItemName);
    type.field("tapTip", &TreasureBoxOpenControll::tapTip);
    type.field("rewardRectShowTime", &TreasureBoxOpenControll::rewardRectShowTime);
    type.field("downOffestPos", &TreasureBoxOpenControll::downOffestPos);
    type.field("downDelay", &TreasureBoxOpenControll::downDelay);
    type.field("openDelay", &TreasureBoxOpenControll::openDelay);
    type.field("rewardBox", &TreasureBoxOpenControll::rewardBox);
    type.method("OnClickToNext", &TreasureBoxOpenControll::OnClickToNext);
}
RIPPLE_TYPE(TreasureBoxOpenControll);

namespace {
constexpr float kGlowPopTime = 0.35f;     ///< s, the burst of light growing to its size
constexpr float kRewardRiseTime = 0.35f;  ///< s, a reward rising out of the box to its place
constexpr const char* kLidShut = "idle";  ///< the box looks' clips: resting shut, and opening
constexpr const char* kLidOpen = "open";
}  // namespace

// Both places are recorded before any animation moves the objects. Read later, they could be a
// position in mid-fall or mid-rise, and the box or reward would settle there.
void TreasureBoxOpenControll::onCreated() {
    if (SceneObject* box = rewardBox.get()) initBoxPos = box->localPosition();
    if (SceneObject* rect = rewardRect.get()) rewardRestPos = rect->localPosition();
}

// Returns null for a type outside the list, an empty entry or a look without clips, so callers
// must test the result.
Animation* TreasureBoxOpenControll::shownLookClips() const {
    if (type < 0 || type >= static_cast<int>(boxTypeList.size())) return nullptr;
    SceneObject* look = boxTypeList[static_cast<size_t>(type)].get();
    return look ? look->getComponentInChildren<Animation>() : nullptr;
}

void TreasureBoxOpenControll::Init() {
    if (SceneObject* box = boxObj.get()) box->setActive(false);
    if (SceneObject* rect = rewardRect.get()) rect->setActive(false);
    if (SceneObject* effect = boxOpenEffect.get()) effect->setActive(false);
}

// Has to run before StartAni, which picks the look by type, and before the first tap, which reads
// the list. It does not reset rewardIndex; StartAni does.
void TreasureBoxOpenControll::InitData(int boxType, std::vector<ItemData> rewards, bool firstSeaCard) {
    type = boxType;
    rewardDataList = std::move(rewards);
    beFirstSeaCard = firstSeaCard;
    // The box's cards are in the inventory already: a card is new when the box brought all there are.
    newSeaCards.assign(rewardDataList.size(), false);
    ItemManager* items = ItemManager::instance.get();
    for (size_t i = 0; i < rewardDataList.size(); ++i) {
        const ItemData& reward = rewardDataList[i];
        // If the box brought 2 of a card and the inventory holds 2, the player had none before and
        // the card is new; holding 3 means one was there already.
        if (items && reward.itemID >= kSeaCardFirst && reward.itemID <= kSeaCardLast)
            newSeaCards[i] = items->GetItem(reward.itemID).Count() <= reward.count;
    }
}

void TreasureBoxOpenControll::StartAni() {
    if (SceneObject* box = boxObj.get()) box->setActive(true);
    if (Animator* animator = boxAni.get()) animator->play("Down");
    // Switches off the looks of other types as well, since one may still be on from an earlier
    // box.
    for (size_t i = 0; i < boxTypeList.size(); ++i)
        if (SceneObject* look = boxTypeList[i].get()) look->setActive(static_cast<int>(i) == type);
    // Clearing the flag and the index makes the next tap the opening one, even if the previous
    // sequence stopped halfway.
    beOpenAni = false;
    rewardIndex = 0;
    if (Animation* clips = shownLookClips()) clips->play(kLidShut);
    if (SceneObject* effect = boxOpenEffect.get()) effect->setActive(false);
    if (SceneObject* rect = rewardRect.get()) rect->setActive(false);
    if (Text* tip = tapTip.get()) tip->setText("点击开启宝箱");
    if (SceneObject* box = rewardBox.get()) {
        // The box jumps up by the offset and then falls back to its recorded place. Starting from
        // initBoxPos rather than the current position keeps repeated openings from drifting.
        box->setLocalPosition(initBoxPos + downOffestPos);
        tween::moveLocal(rewardBox, initBoxPos, downDelay).ease(Ease::OutBounce).link(*box).onComplete([] {
            page_sounds::boxDown();
        });
    }
}

void TreasureBoxOpenControll::OnClickToNext() {
    // Tested before the click sound, so an ignored tap is silent too.
    if (beOpenAni) return;
    page_sounds::click();
    SetOpenBox();
}

void TreasureBoxOpenControll::SetOpenBox() {
    // With two rewards, the first tap shows number 0, the second shows number 1, and the third
    // finds the index at 2 and slides back. An empty list slides back on the first tap.
    if (rewardIndex >= static_cast<int>(rewardDataList.size())) {
        if (TreasureBoxPanel* panel = treasureBoxPanel.get()) panel->StartBoxOpenControlAni(false, type);
        return;
    }
    // Set before anything starts, so a second tap during openDelay cannot launch openFirst again.
    beOpenAni = true;
    if (SceneObject* rect = rewardRect.get()) rect->setActive(false);
    // The index is still 0 only until RefreshShowReward has run, so the lid opens once per box.
    if (rewardIndex == 0) {
        if (Animator* animator = boxAni.get()) animator->play("Open");
        // A box look with clips of its own opens its lid.
        if (Animation* clips = shownLookClips()) clips->play(kLidOpen);
        start(openFirst(), "openFirst");
    } else {
        RefreshShowReward();
    }
}

Routine TreasureBoxOpenControll::openFirst() {
    // The squash takes half of openDelay and its yoyo loop the other half: at 0.5 s that is 0.25 s
    // out and 0.25 s back, so the box regains its shape as the wait below ends.
    if (SceneObject* box = rewardBox.get())
        tween::scale(rewardBox, glm::vec3(1.15f, 0.85f, 1), openDelay * 0.5f)
            .loops(2, LoopType::Yoyo)
            .link(*box);
    co_await realSeconds(openDelay);
    if (SceneObject* effect = boxOpenEffect.get()) {
        // A burst of light out of the open box.
        effect->setActive(true);
        // Made small before growing, because a repeated opening would otherwise start from the
        // full size left by the last one.
        effect->setLocalScale(glm::vec3(0.2f));
        tween::scale(boxOpenEffect, glm::vec3(1), kGlowPopTime).ease(Ease::OutBack).link(*effect);
    }
    page_sounds::boxOpen();
    RefreshShowReward();
}

// Needs rewardIndex inside the list; SetOpenBox checks that before either route leads here.
void TreasureBoxOpenControll::RefreshShowReward() {
    const ItemData reward = rewardDataList[rewardIndex];
    const bool isNew = rewardIndex < static_cast<int>(newSeaCards.size()) && newSeaCards[rewardIndex];
    // Advanced after the reward and its new mark are read, and before the hint is chosen. With two
    // rewards, the first leaves the index at 1 and the hint says continue; the second makes it 2
    // and the hint says return.
    ++rewardIndex;
    if (Text* tip = tapTip.get())
        tip->setText(rewardIndex >= static_cast<int>(rewardDataList.size()) ? "点击返回" : "点击继续");
    if (reward.itemID >= kSeaCardFirst && reward.itemID <= kSeaCardLast) {
        // The card was added when the box was collected; the report only presents it, as new when it is.
        if (SceneObject* rect = rewardRect.get()) rect->setActive(false);
        if (SeaCardDataManager* cards = SeaCardDataManager::Instance.get())
            cards->PresentBoxCard(reward.itemID, isNew);
        // This path returns without starting holdReward, so the flag is cleared here; otherwise no
        // further tap would be accepted.
        beOpenAni = false;
        return;
    }
    if (SceneObject* rect = rewardRect.get()) {
        // Each reward comes out of the box's mouth and settles below it.
        rect->setActive(true);
        rect->setLocalScale(glm::vec3(0.3f));
        const SceneObject* box = boxObj.get();
        // Without a box object the reward starts at its resting place, so it just grows there.
        rect->setLocalPosition(box ? box->localPosition() : rewardRestPos);
        tween::scale(rewardRect, glm::vec3(1), kRewardRiseTime).ease(Ease::OutBack).link(*rect);
        tween::moveLocal(rewardRect, rewardRestPos, kRewardRiseTime).ease(Ease::OutCubic).link(*rect);
    }
    if (Animator* animator = rewardRectAni.get()) animator->play("Appear");
    if (UiImage* icon = rewardItemIcon.get()) reward_strip::setIcon(*icon, reward.itemID);
    if (Text* count = rewardItemCount.get()) count->setText("x" + std::to_string(reward.count));
    if (Text* name = rewardItemName.get()) name->setText(ItemManager::CloneItem(reward.itemID, 0).name);
    start(holdReward(), "holdReward");
}

Routine TreasureBoxOpenControll::holdReward() {
    co_await realSeconds(rewardRectShowTime);
    // Reopens the taps. With the default times the hold of 0.6 s outlasts the rise of 0.35 s, so
    // the next tap finds the reward settled; a hold shorter than the rise would let a tap
    // interrupt it.
    beOpenAni = false;
}
