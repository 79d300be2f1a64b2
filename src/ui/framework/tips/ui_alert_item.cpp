/*
 * Plays one tip as a routine. The long showTip stores the values of the run, places and activates
 * the object, and restarts startAnim, which reads those members as it waits, rises, slides away
 * and hides. The short showTip feeds it the defaults, which onCreated takes from the UIManager if
 * there is one at that moment.
 */
#include "ui/framework/tips/ui_alert_item.h"

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"
#include "ui/framework/panels/ui_manager.h"

namespace {
constexpr float kSlideAwaySeconds = 0.3f;
}

void UIAlertItem::describe(Type<UIAlertItem>& type) {
    type.field("tipLabel", &UIAlertItem::tipLabel);
    type.field("defaultTime", &UIAlertItem::defaultTime);
    type.method("showTip", static_cast<void (UIAlertItem::*)(const std::string&)>(&UIAlertItem::showTip));
}
RIPPLE_TYPE(UIAlertItem);

void UIAlertItem::onCreated() {
    if (!tipLabel) tipLabel = getComponent<Text>();
    mRectTrans = getComponent<RectTransform>();
    // Moves the tip to the last place among its siblings: with four children, index 3.
    if (SceneObject* parent = object().parent()) object().setSiblingIndex(parent->childCount() - 1);
    if (UIManager* manager = UIManager::instance.get()) {
        defaultEndPos = manager->defaultEndPos;
        defaultFromPos = manager->defaultFromPos;
        defaultTime = manager->defaultTime;
        defaultTopPos = manager->defaultTopPos;
    }
}

void UIAlertItem::showTip(const std::string& tips, float delay, float seconds, glm::vec3 from, glm::vec3 to,
                          glm::vec3 end, OnAlertTipFinish evt) {
    tipStr = tips;
    delayTime = delay;
    time = seconds;
    fromPos = from;
    toPos = to;
    endPos = end;
    mEvt = std::move(evt);
    if (Text* label = tipLabel.get()) label->setText(tips);
    object().setLocalPosition(from);
    object().setActive(true);
    // A tip shown again during its run must drop the old routine, which would otherwise go on and
    // hide the new tip at its own end.
    stop("startAnim");
    start(startAnim(), "startAnim");
}

void UIAlertItem::showTip(const std::string& tips) {
    showTip(tips, 0, defaultTime, defaultFromPos, defaultTopPos, defaultEndPos, mEvt);
}

Routine UIAlertItem::startAnim() {
    co_await seconds(delayTime);
    Ref<SceneObject> self(object());
    // With a time of 3 the rise takes 1.5 s, so with no delay the tip hides after 1.8 s.
    float rise = time * 0.5f;
    tween::moveLocal(self, toPos, rise);
    co_await seconds(rise);
    // The callback may reuse or hide this tip; keep a copy so it outlives that.
    OnAlertTipFinish finish = mEvt;
    if (finish) finish(*this, true);
    tween::moveLocal(self, endPos, kSlideAwaySeconds);
    co_await seconds(kSlideAwaySeconds);
    object().setActive(false);
    if (finish) finish(*this, false);
}
