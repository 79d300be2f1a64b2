/*
 * Moves the content's local position in response to drags, wheel steps and a per-step update,
 * keeping it within the range that `overshoot` allows. A drag places the content directly and
 * measures a smoothed velocity; once the drag ends, `onUpdate` takes over and either springs the
 * content back or lets it glide on that velocity. The wheel and `setNormalizedPosition` jump
 * straight to an allowed place. Rectangles are left, bottom, right, top with y pointing up, so
 * scrolling down raises the content.
 */
#include "engine/canvas/widgets/scroll_view.h"

#include <cmath>

#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/time.h"
#include "engine/data/type.h"

namespace {

// Decay alone only shrinks the speed, so this cutoff is what brings a glide to rest.
constexpr float kStopSpeed = 1;  // design units a second, below which a glide ends

/// How far an elastic end gives for `over` units of pull on a view `view` long.
float rubber(float over, float view) {
    if (view <= 0) return 0;
    return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollView::describe(Type<ScrollView>& type) {
    type.field("content", &ScrollView::content);
    type.field("horizontal", &ScrollView::horizontal);
    type.field("vertical", &ScrollView::vertical);
    type.field("elasticity", &ScrollView::elasticity);
    type.field("inertia", &ScrollView::inertia);
    type.field("decelerationRate", &ScrollView::decelerationRate);
    type.field("scrollStep", &ScrollView::scrollStep);
}

RIPPLE_TYPE(ScrollView);

// Returns the correction to add to `position`, not the distance past the end. With a view spanning
// 0..100 and a content 0..300 wide at x = -250, the right edge lies at 50, so the fix is +50 and
// the content belongs at -200. An axis that is switched off gets 0.
glm::vec2 ScrollView::overshoot(glm::vec2 position) const {
    RectTransform* c = content.get();
    auto* view = object().getComponent<RectTransform>();
    if (!c || !view) return glm::vec2(0);
    glm::vec4 v = view->rect(), r = c->rect();
    r += glm::vec4(position, position);
    glm::vec2 fix(0);
    // Across: a short content sits at the left; a long one may not leave a gap at either end.
    if (r.z - r.x <= v.z - v.x || r.x > v.x)
        fix.x = v.x - r.x;
    else if (r.z < v.z)
        fix.x = v.z - r.z;
    // Down: a short content sits at the top.
    if (r.w - r.y <= v.w - v.y || r.w < v.w)
        fix.y = v.w - r.w;
    else if (r.y > v.y)
        fix.y = v.y - r.y;
    return fix * axes();
}

glm::vec2 ScrollView::toLocalDelta(glm::vec2 canvasDelta) const {
    auto* view = object().getComponent<RectTransform>();
    glm::vec2 a, b;
    // Converting the origin as well and subtracting it cancels any offset between the two spaces,
    // so only the movement remains.
    if (!view || !view->canvasToLocal(glm::vec2(0), a) || !view->canvasToLocal(canvasDelta, b))
        return glm::vec2(0);
    return b - a;
}

void ScrollView::onPointerDown(const PointerEvent&) { stopMovement(); }

void ScrollView::onBeginDrag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c) return;
    dragging_ = true;
    velocity_ = glm::vec2(0);
    // Both start at the current position, so the first speed measured covers only movement made
    // since the drag began.
    dragStart_ = lastPosition_ = glm::vec2(c->object().localPosition());
    // Kept in canvas coordinates; `onDrag` converts the difference to local units.
    pointerStart_ = e.position;
}

void ScrollView::onDrag(const PointerEvent& e) {
    RectTransform* c = content.get();
    auto* view = object().getComponent<RectTransform>();
    if (!dragging_ || !c || !view) return;
    // Measured from the start of the drag rather than the last event, so the stretch applied below
    // doesn't build up from one event to the next.
    glm::vec2 wanted = dragStart_ + toLocalDelta(e.position - pointerStart_) * axes();
    glm::vec2 fix = overshoot(wanted);
    glm::vec2 size = view->rectSize();
    // Adding the whole fix puts the content at its end, and subtracting the rubber share lets it
    // stick out by that much: a pull of 100 past the end of a 200 long view shows as about 43.
    for (int axis = 0; axis < 2; ++axis)
        if (fix[axis] != 0) wanted[axis] += fix[axis] - rubber(fix[axis], size[axis]);
    glm::vec3 p = c->object().localPosition();
    c->object().setLocalPosition({wanted, p.z});
    float dt = Time::realDelta();
    glm::vec2 speed = (wanted - lastPosition_) / dt;
    // Averaging with the earlier value evens out jerky events: from rest, a steady 100 reads as
    // 50, 75, then 87.5.
    velocity_ = glm::mix(velocity_, speed, 0.5f);
    lastPosition_ = wanted;
}

// The velocity is left as it is, for `onUpdate` to glide on.
void ScrollView::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::onScroll(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c) return;
    glm::vec3 p = c->object().localPosition();
    glm::vec2 moved = glm::vec2(p) + glm::vec2(-e.scroll.x, -e.scroll.y) * scrollStep * axes();
    // The whole fix is applied at once, so the wheel stops dead at an end instead of stretching.
    moved += overshoot(moved);
    c->object().setLocalPosition({moved, p.z});
}

void ScrollView::onUpdate() {
    RectTransform* c = content.get();
    // During a drag `onDrag` owns the position; springing back here would pull against the
    // pointer.
    if (dragging_ || !c) return;
    // Unmeasured, the view and its content have no true size yet: a content placed before
    // the first layout (a list scrolled to its row as the panel opens) is left where it is.
    auto* view = object().getComponent<RectTransform>();
    if (!view || !view->laidOut() || !c->laidOut()) return;
    float dt = Time::realDelta();
    glm::vec3 p = c->object().localPosition();
    glm::vec2 position(p), fix = overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (fix[axis] != 0) {
            // Spring back: most of the way within `elasticity` seconds.
            float k = 1 - std::exp(-dt * 3 / std::max(elasticity, 0.01f));
            // With a step of 1/60 s and elasticity 0.1, k is about 0.39, and after 0.1 s some 95%
            // of the way is done. The last half unit is closed in one go, since the curve would
            // only creep towards the end.
            position[axis] += std::abs(fix[axis]) < 0.5f ? fix[axis] : fix[axis] * k;
            velocity_[axis] = 0;
        } else if (inertia && velocity_[axis] != 0) {
            // Raising the rate to `dt` makes the slowdown independent of step length: at 0.135, a
            // speed of 1000 is 135 after one second. The clamp keeps a rate above 1 from speeding
            // the glide up.
            velocity_[axis] *= std::pow(glm::clamp(decelerationRate, 0.0f, 1.0f), dt);
            if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
            position[axis] += velocity_[axis] * dt;
        } else {
            velocity_[axis] = 0;
        }
    }
    if (position != glm::vec2(p)) c->object().setLocalPosition({position, p.z});
}

glm::vec2 ScrollView::normalizedPosition() const {
    RectTransform* c = content.get();
    auto* view = object().getComponent<RectTransform>();
    if (!c || !view) return glm::vec2(0);
    glm::vec4 v = view->rect(), r = c->rect() + glm::vec4(glm::vec2(c->object().localPosition()),
                                                          glm::vec2(c->object().localPosition()));
    glm::vec2 range(r.z - r.x - (v.z - v.x), r.w - r.y - (v.w - v.y));
    glm::vec2 done(v.x - r.x, r.w - v.w);
    return {range.x > 0 ? done.x / range.x : 0, range.y > 0 ? done.y / range.y : 0};
}

void ScrollView::setNormalizedPosition(glm::vec2 share) {
    RectTransform* c = content.get();
    auto* view = object().getComponent<RectTransform>();
    if (!c || !view) return;
    glm::vec3 p = c->object().localPosition();
    glm::vec4 v = view->rect(), r = c->rect();
    // A content shorter than the view gets a range of 0, so each share places it at the left or
    // top.
    glm::vec2 range(std::max(0.0f, r.z - r.x - (v.z - v.x)), std::max(0.0f, r.w - r.y - (v.w - v.y)));
    glm::vec2 at(v.x - r.x - glm::clamp(share.x, 0.0f, 1.0f) * range.x,
                 v.w - r.w + glm::clamp(share.y, 0.0f, 1.0f) * range.y);
    // `axes()` holds 0 or 1, so it picks per axis: the current position where scrolling is off,
    // the new one where it is on.
    at = glm::mix(glm::vec2(p), at, axes());
    c->object().setLocalPosition({at, p.z});
    // A leftover glide would otherwise carry the content away from the place just set.
    stopMovement();
}
