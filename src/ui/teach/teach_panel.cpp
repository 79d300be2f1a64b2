#include "ui/teach/teach_panel.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/dialog_label.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/hub/select_screen_panel.h"

namespace {
/// Canvas units per local unit along x, as last drawn.
float canvasScale(const RectTransform& rect) { return glm::length(glm::vec3(rect.toCanvas()[0])); }
}  // namespace

void TeachPanel::describe(Type<TeachPanel>& type) {
    type.field("teachShadow", &TeachPanel::teachShadow).required();
    type.field("teachClickContext", &TeachPanel::teachClickContext);
    type.field("teachContextParent", &TeachPanel::teachContextParent).required();
    type.field("teachFinger", &TeachPanel::teachFinger).required();
    type.field("teachDialogContext", &TeachPanel::teachDialogContext).required();
    type.field("teachDialogLabel", &TeachPanel::teachDialogLabel).required();
    type.method("OnClickToOver", &TeachPanel::OnClickToOver);
    type.method("OnClose", &TeachPanel::OnClose);
}
RIPPLE_TYPE(TeachPanel);

void TeachPanel::onCreated() { Instance = this; }

void TeachPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void TeachPanel::Show(TeachType type, SceneObject* button, CallBack_Void call) {
    TeachManager* manager = TeachManager::Instance.get();
    if (!manager || !manager->GetTeachControl(type)) {
        if (call) call();
        return;
    }
    if (UIManager* ui = UIManager::instance.get()) ui->ShowPanel(PanelName, kDepth);
    TeachPanel* panel = Instance.get();
    if (!panel) {
        // Without the overlay the step cannot be shown; nobody may wait for it.
        if (call) call();
        return;
    }
    panel->begin(type, button, std::move(call));
}

void TeachPanel::SetEndTeach(TeachType type) {
    TeachPanel* panel = Instance.get();
    if (panel && panel->object().activeInHierarchy() && panel->teachType == type) panel->SetTeachOver(type);
}

const TeachControl* TeachPanel::entry() const {
    TeachManager* manager = TeachManager::Instance.get();
    return manager ? manager->GetTeachControl(teachType) : nullptr;
}

void TeachPanel::begin(TeachType type, SceneObject* button, CallBack_Void call) {
    // A step shown over another drops its callback, but its button goes home:
    // left under the overlay it would vanish from its screen with the overlay.
    putBack();
    endCall = std::move(call);
    btnTeach = button;
    teachType = type;
    teachFinger->setActive(false);
    teachDialogContext->setActive(false);
    fingerFrom = fingerTo = glm::vec2(0);
    fingerScale = 1;
    beShowDialog = false;
    dialogIndex = 0;

    if (button) {
        btnTeachPreParent = button->parent();
        btnTeachPrePos = button->localPosition();
        btnTeachPreIndex = button->siblingIndex();
        button->setActive(true);
        lift(*button);
    }
    const TeachControl& step = *entry();
    teachShadow->setActive(step.beShowShadow);
    if (step.hasFinger) {
        teachFinger->setActive(true);
        const glm::vec2 point = fingerTo + (glm::vec2(step.fingerLocalPos) - fingerFrom) * fingerScale;
        teachFinger->setLocalPosition({point, step.fingerLocalPos.z});
        teachFinger->setLocalEulerAngles(step.fingerlocalAnglePos);
    }
    if (step.hasDialog) {
        beShowDialog = true;
        nextLine();
        // The line may have ended the step (no lines at all).
        if (beShowDialog && teachType == type) teachDialogContext->setActive(true);
    }
}

void TeachPanel::lift(SceneObject& button) {
    // A button shown just now has not been placed by its row yet: its
    // transform still says where it stood when it was last laid out (or the
    // row's centre). Lay out first, so the move keeps its real place.
    Canvas::layoutAll();
    SceneObject* parent = button.parent();
    auto* rect = button.getComponent<RectTransform>();
    if (parent && rect && parent->getComponent<LayoutGroup>()) {
        // Its row would close up behind it and slide the neighbours under the
        // lifted button; an empty stand-in of its size keeps the slot.
        SceneObject& standIn = SceneObject::create(button.name() + " (lifted)", parent);
        standIn.setLayer(button.layer());
        auto& slot = standIn.addComponent<RectTransform>();
        slot.anchorMin = rect->anchorMin;
        slot.anchorMax = rect->anchorMax;
        slot.pivot = rect->pivot;
        slot.size = rect->rectSize();
        standIn.setSiblingIndex(button.siblingIndex());
        btnTeachStandIn = standIn;
    }
    // Its screen may draw it larger or smaller than its transforms say (a dialog fitted to the
    // screen); lifted out of it, it keeps the size and place it was seen at, and the finger, placed
    // for the button as its transforms stand, moves and scales with it.
    const glm::vec2 seenAt = rect ? rect->canvasCentre() : glm::vec2(0);
    const float seenScale = rect ? canvasScale(*rect) : 1;
    btnTeachPreScale = button.localScale();
    button.setParent(teachContextParent.get());
    glm::vec3 at = button.localPosition();
    button.setLocalPosition({at.x, at.y, kLiftedZ});
    fingerFrom = fingerTo = glm::vec2(0);
    fingerScale = 1;
    auto* panel = object().getComponent<RectTransform>();
    if (!rect || !panel) return;
    Canvas::layoutAll();
    const glm::vec2 placedAt = rect->canvasCentre();
    const float placedScale = canvasScale(*rect);
    if (placedScale > 0) fingerScale = seenScale / placedScale;
    if (std::abs(fingerScale - 1) < 1e-4f && glm::distance(seenAt, placedAt) < 0.01f) return;
    glm::vec2 from, to, scaledAt;
    if (!panel->canvasToLocal(placedAt, from) || !panel->canvasToLocal(seenAt, to)) return;
    button.setLocalScale(btnTeachPreScale * fingerScale);
    Canvas::layoutAll();  // scaled about its pivot, its centre may have moved
    if (!panel->canvasToLocal(rect->canvasCentre(), scaledAt)) scaledAt = from;
    button.setLocalPosition(button.localPosition() + glm::vec3(to - scaledAt, 0));
    fingerFrom = from;
    fingerTo = to;
}

void TeachPanel::putBack() {
    SceneObject* button = btnTeach.get();
    SceneObject* parent = btnTeachPreParent.get();
    if (button && parent) {
        button->setParent(parent);
        button->setSiblingIndex(btnTeachPreIndex);
        button->setLocalPosition(btnTeachPrePos);
        button->setLocalScale(btnTeachPreScale);
    }
    if (SceneObject* standIn = btnTeachStandIn.get()) {
        // Out of this frame's layout at once; freed at the end of the step.
        standIn->setActive(false);
        destroy(*standIn);
    }
    btnTeach = nullptr;
    btnTeachPreParent = nullptr;
    btnTeachStandIn = nullptr;
}

void TeachPanel::nextLine() {
    const TeachControl* step = entry();
    if (!step || dialogIndex >= static_cast<int>(step->dialogStrList.size())) {
        beShowDialog = false;
        SetTeachOver(teachType);
        return;
    }
    teachDialogLabel->InitDialog(step->dialogStrList[dialogIndex], kLineSeconds);
    ++dialogIndex;
}

void TeachPanel::onUpdate() {
    if (beShowDialog && teachDialogLabel && teachDialogLabel->CheckEnd()) nextLine();
}

void TeachPanel::OnClickToOver() {
    if (beShowDialog) {
        if (teachDialogLabel->CheckAniEnd())
            nextLine();
        else
            teachDialogLabel->SetEndAni();
        return;
    }
    SelectScreenPanel* hub = SelectScreenPanel::instance.get();
    if (teachType == TeachType::角色属性_角色 && hub && hub->object().activeInHierarchy())
        hub->OnClickToRole();
}

void TeachPanel::SetTeachOver(TeachType type) {
    if (type != teachType) return;
    beShowDialog = false;
    if (TeachManager* manager = TeachManager::Instance.get()) manager->SetTeachOver(type);
    putBack();
    pooled_panels::hide(PanelName, false);
    // The callback may start the next step on this overlay.
    CallBack_Void call = std::move(endCall);
    endCall = nullptr;
    if (call) call();
}
