/*
 * Announces a picked-up box and moves it into a row of icons. Init prepares the row,
 * ShowGetTreasureBox raises the count and resets what the last flight moved, and the routine
 * `collect` runs the timed part: wait, show the row, fly the box, slide the row away.
 * `rewardBoxNum` ties these together and already includes the box in flight.
 */
#include "ui/hud/counters/treasure_box_reward_label.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/data/type.h"
#include "ui/rewards/treasure_box_manager.h"

namespace {
constexpr float kFlyTime = 0.2f;     ///< Seconds of the box's flight into its slot.
constexpr float kShrinkTime = 0.3f;  ///< Seconds the flying box takes to shrink away.
constexpr float kRowStays = 3;       ///< Seconds the row shows before it slides away.
constexpr float kRowSlideTime = 0.25f;

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
}  // namespace

void BoxReward::describe(Type<BoxReward>& type) {
    type.field("boxLabel", &BoxReward::boxLabel);
    type.field("boxIcon", &BoxReward::boxIcon);
}
RIPPLE_TYPE(BoxReward);

void TreasureBoxRewardLabel::describe(Type<TreasureBoxRewardLabel>& type) {
    type.field("boxRewardList", &TreasureBoxRewardLabel::boxRewardList);
    type.field("getBoxRewardNumTip", &TreasureBoxRewardLabel::getBoxRewardNumTip);
    type.field("getBoxRewardShow", &TreasureBoxRewardLabel::getBoxRewardShow);
    type.field("getBoxTF", &TreasureBoxRewardLabel::getBoxTF);
    type.field("delayCollectBox", &TreasureBoxRewardLabel::delayCollectBox);
    type.field("boxListTF", &TreasureBoxRewardLabel::boxListTF);
    type.field("hiddenRowOffset", &TreasureBoxRewardLabel::hiddenRowOffset);
    type.method("ShowGetTreasureBox", &TreasureBoxRewardLabel::ShowGetTreasureBox);
}
RIPPLE_TYPE(TreasureBoxRewardLabel);

void TreasureBoxRewardLabel::Init() {
    ShowBoxList(0);
    setActive(getBoxRewardShow, false);
    setActive(getBoxRewardNumTip, false);
    setActive(boxListTF, false);
    TreasureBoxManager* boxes = TreasureBoxManager::Instance();
    // The box about to be announced is left out, since ShowGetTreasureBox adds it: 3 held gives 2
    // here and 3 there. With none held the count stays at 0.
    rewardBoxNum = boxes ? std::max(0, boxes->nomalBoxData.Count - 1) : 0;
}

void TreasureBoxRewardLabel::ShowBoxList(int index) {
    for (int i = 0; i < int(boxRewardList.size()); ++i) setActive(boxRewardList[i].boxIcon, i < index);
}

void TreasureBoxRewardLabel::ShowGetTreasureBox() {
    // Once the row is full, a further box flies into the last slot again.
    rewardBoxNum = std::min(rewardBoxNum + 1, int(boxRewardList.size()));
    setActive(getBoxRewardShow, true);
    setActive(getBoxRewardNumTip, true);
    if (SceneObject* box = getBoxTF.get()) {
        // The last flight left the box at its slot with scale 0, and the row at `hiddenRowOffset`;
        // both must be put back before they show again.
        box->setLocalPosition(glm::vec3(0));
        box->setLocalScale(glm::vec3(1));
    }
    if (SceneObject* row = boxListTF.get()) row->setLocalPosition(glm::vec3(0));
    start(collect());
}

Routine TreasureBoxRewardLabel::collect() {
    co_await seconds(delayCollectBox);
    setActive(getBoxRewardNumTip, false);
    setActive(boxListTF, true);
    // The newest icon stays hidden until the box lands: with 3 boxes, slots 0 and 1 show and slot
    // 2 is the target.
    ShowBoxList(rewardBoxNum - 1);
    Canvas::layoutAll();  // the row was hidden: its slots take their places now
    const int slot = rewardBoxNum - 1;
    SceneObject* target =
        slot >= 0 && slot < int(boxRewardList.size()) ? boxRewardList[slot].boxIcon.get() : nullptr;
    if (getBoxTF && target) {
        Ref<TreasureBoxRewardLabel> self(*this);
        tween::move(getBoxTF, target->position(), kFlyTime).onComplete([self] {
            // The tween may outlast the label, so the label is looked up again through the Ref.
            if (TreasureBoxRewardLabel* label = self.get()) {
                label->ShowBoxList(label->rewardBoxNum);
                setActive(label->getBoxRewardShow, false);
            }
        });
        // Runs beside the flight and lasts 0.1 s longer, so the landing hides the announcement
        // while the box is still shrinking.
        tween::scale(getBoxTF, 0.0f, kShrinkTime);
    } else {
        ShowBoxList(rewardBoxNum);
        setActive(getBoxRewardShow, false);
    }
    // Counted from the start of the flight, not from the landing.
    co_await seconds(kRowStays);
    if (boxListTF) tween::moveLocal(boxListTF, hiddenRowOffset, kRowSlideTime);
}
