/*
 * Fills one shared confirmation panel and lays it out anew for each question. `Show` opens it by
 * name, then `init` stores the callback, picks the info label that fits the picture, and arranges
 * the buttons for one or two choices. The button handlers do no more than pass true or false to
 * the callback, which has to call `Hide` itself.
 */
#include "ui/framework/dialogs/ui_universal_view.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/widgets/widget_images.h"

void UIUniversalView::describe(Type<UIUniversalView>& type) {
    type.field("m_labelTitle", &UIUniversalView::m_labelTitle).required();
    type.field("m_spriteItem", &UIUniversalView::m_spriteItem);
    type.field("m_labelInfoItem", &UIUniversalView::m_labelInfoItem).required();
    type.field("m_labelInfo", &UIUniversalView::m_labelInfo).required();
    type.field("m_labelOK", &UIUniversalView::m_labelOK).required();
    type.field("m_labelCancel", &UIUniversalView::m_labelCancel).required();
    type.field("m_buttonOK", &UIUniversalView::m_buttonOK).required();
    type.field("m_buttonCancel", &UIUniversalView::m_buttonCancel).required();
    type.field("m_listOne", &UIUniversalView::m_listOne);
    type.field("m_listTwo", &UIUniversalView::m_listTwo);
    type.field("m_objectFingerOK", &UIUniversalView::m_objectFingerOK);
    type.field("m_objectFingerCancel", &UIUniversalView::m_objectFingerCancel);
    type.field("m_tweenPop", &UIUniversalView::m_tweenPop);
    type.method("OnClickOK", &UIUniversalView::OnClickOK);
    type.method("OnClose", &UIUniversalView::OnClose);
}
RIPPLE_TYPE(UIUniversalView);

void UIUniversalView::onCreated() { instance = this; }

void UIUniversalView::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIUniversalView::Show(const std::string& tile, const std::string& info, const std::string& spriteName,
                           const std::string& ok, const std::string& cancel, CallBack_Void_B callback,
                           bool fingerOK, bool fingerCancel, int depth) {
    // Above every panel shown, so that a model stage below (the role main panel's) stays behind.
    if (depth == -1)
        pooled_panels::show(c_name, 0);
    else
        pooled_panels::showAbove(c_name, depth);
    // `instance` is set in `onCreated`, so it is looked up only after the panel was opened.
    if (UIUniversalView* view = instance.get())
        view->init(tile, info, spriteName, ok, cancel, std::move(callback), fingerOK, fingerCancel);
}

void UIUniversalView::Hide() { pooled_panels::hide(c_name, false); }

namespace {
// Switches the label's parent rather than the label, so whatever else sits under that parent comes
// and goes with the text. A label without a parent is left as it is.
void showParentOf(const Ref<Text>& label, bool shown) {
    if (Text* t = label.get(); t && t->object().parent()) t->object().parent()->setActive(shown);
}
void setAll(const std::vector<Ref<SceneObject>>& list, bool active) {
    for (const Ref<SceneObject>& o : list)
        if (o) o->setActive(active);
}
}  // namespace

void UIUniversalView::init(const std::string& tile, const std::string& info, const std::string& spriteName,
                           const std::string& ok, const std::string& cancel, CallBack_Void_B calback,
                           bool fingerOK, bool fingerCancel) {
    m_callback = std::move(calback);
    TweenPop::init(m_tweenPop.get());
    SceneObject& okButton = m_buttonOK->object();
    SceneObject& cancelButton = m_buttonCancel->object();
    // Zero means not yet taken. The homes must be read before the layout below moves the OK
    // button, or the midpoint would be taken for its home.
    if (m_vec3OK == glm::vec3(0)) m_vec3OK = okButton.localPosition();
    if (m_vec3Cancel == glm::vec3(0)) m_vec3Cancel = cancelButton.localPosition();

    showParentOf(m_labelTitle, !tile.empty());
    if (!tile.empty()) m_labelTitle->setText(tile);

    widget_images::setSpriteCustom(m_spriteItem.get(), spriteName);
    // The two info labels stand in for each other: the same text goes to one of them, and the
    // parent of the other is hidden.
    const Ref<Text>& shown = spriteName.empty() ? m_labelInfo : m_labelInfoItem;
    const Ref<Text>& hidden = spriteName.empty() ? m_labelInfoItem : m_labelInfo;
    showParentOf(shown, true);
    showParentOf(hidden, false);
    shown->setText(info);

    if (SceneObject* finger = m_objectFingerOK.get()) finger->setActive(fingerOK);
    if (SceneObject* finger = m_objectFingerCancel.get()) finger->setActive(fingerCancel);

    m_labelOK->setText(ok);
    m_labelCancel->setText(cancel);
    bool one = cancel.empty();
    // Hiding comes before showing, so an object that is in both lists ends up visible.
    setAll(one ? m_listTwo : m_listOne, false);
    setAll(one ? m_listOne : m_listTwo, true);
    // A lone OK button goes halfway between the two homes: with homes at x -120 and 120 it stands
    // at 0. It is set on each call, so a later two-button question brings it back.
    okButton.setLocalPosition(one ? (m_vec3OK + m_vec3Cancel) * 0.5f : m_vec3OK);
    // The cancel button is not hidden here. With one button it disappears only if it, or a parent
    // of it, is in `m_listTwo`.
    cancelButton.setLocalPosition(m_vec3Cancel);
}

void UIUniversalView::OnClickOK() {
    // Calls a copy, since the callback may open the next question and so replace `m_callback`
    // while it runs.
    if (CallBack_Void_B call = m_callback) call(true);
}

void UIUniversalView::OnClose() {
    if (CallBack_Void_B call = m_callback) call(false);
}
