/*
 * Turns pointer drags and clicks into calls on the shared static `hub` and into the component's
 * event lists. `beDrag` is set from the first move to the end of the drag, and a click that
 * arrives meanwhile is dropped.
 */
#include "ui/framework/input/ui_drag_event.h"

#include "engine/data/type.h"
#include "ui/framework/panels/ui_manager.h"

void UIDragEvent::describe(Type<UIDragEvent>& type) {
    type.field("leftAction", &UIDragEvent::leftAction);
    type.field("rightAction", &UIDragEvent::rightAction);
    type.field("endAction", &UIDragEvent::endAction);
    type.field("clickAction", &UIDragEvent::clickAction);
}
RIPPLE_TYPE(UIDragEvent);

namespace {
void raise(const std::vector<MethodBinding>& list) {
    for (const MethodBinding& b : list)
        if (b) b.invoke();
}
}  // namespace

bool UIDragEvent::hubOnTop() const {
    // An empty panel or a missing manager answers false, so the handlers ignore input until `hub`
    // is filled in.
    UIManager* manager = UIManager::instance.get();
    return hub.panel && manager && manager->GetTopPanel() == hub.panel.get();
}

void UIDragEvent::onBeginDrag(const PointerEvent& e) {
    if (!hubOnTop()) return;
    initPointV2 = lastPointV2 = e.position;
    beDrag = false;
}

void UIDragEvent::onDrag(const PointerEvent& e) {
    if (!hubOnTop()) return;
    beDrag = true;
    // The reference point follows each reversal; the flag tells whether the drag moves left.
    bool rightOfStart = e.position.x > initPointV2.x;
    bool reversed = rightOfStart ? e.delta.x < 0 : e.delta.x > 0;
    // From a start at x 100, moving up to 150 gives false. Stepping back to 140 is a reversal,
    // gives true and makes 140 the new reference; going on to 130 still gives true.
    bool left = rightOfStart == reversed;
    if (reversed) initPointV2 = e.position;
    if (hub.setRoleMove) hub.setRoleMove(left);
    if (e.position != lastPointV2 && hub.doMoveDrag) hub.doMoveDrag(e.position - lastPointV2);
    lastPointV2 = e.position;
}

void UIDragEvent::onEndDrag(const PointerEvent&) {
    if (!hubOnTop()) return;
    initPointV2 = glm::vec2(0);
    raise(endAction);
    beDrag = false;
}

void UIDragEvent::onPointerClick(const PointerEvent&) {
    if (!hubOnTop() || beDrag) return;
    raise(clickAction);
}
