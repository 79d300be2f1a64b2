/*
 * Remembers where the pointer was pressed when a drag begins and, after the base class has
 * finished the drag, may press the button found on the hit object or above it.
 */
#include "ui/levels/map/scroll_view_custom.h"

#include "engine/canvas/widgets/button.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"

void ScrollViewCustom::describe(Type<ScrollViewCustom>& type) {
    type.base<ScrollView>();
    type.field("startPos", &ScrollViewCustom::startPos);
}
RIPPLE_TYPE(ScrollViewCustom);

void ScrollViewCustom::onBeginDrag(const PointerEvent& e) {
    ScrollView::onBeginDrag(e);
    startPos = e.pressPosition;
}

void ScrollViewCustom::onEndDrag(const PointerEvent& e) {
    ScrollView::onEndDrag(e);
    const float tapDistance = GameHelper::s_rect().y / 10;
    // At a height of 1280 the limit is 128, and a move of exactly 128 is still a scroll.
    if (glm::distance(e.position, startPos) >= tapDistance || !e.hit) return;
    if (Button* button = e.hit->getComponentInParent<Button>()) button->press();
}
