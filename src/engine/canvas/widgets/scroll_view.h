// A list that scrolls by dragging: `content` (a child, usually with a layout
// group and a size fitter) moves inside this object's rectangle, which clips
// it when the object has a `Mask`. Past the ends it stretches elastically and
// springs back; let go while moving, it glides and slows down. Steps in
// unscaled time, so it scrolls in a paused game.
#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class RectTransform;

class ScrollView : public Component, public DragHandler, public PointerDownHandler, public ScrollHandler {
public:
    static void describe(Type<ScrollView>& type);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    float elasticity = 0.1f;  ///< Seconds to spring back, roughly.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< Share of the speed left after one second.
    float scrollStep = 60;            ///< Design units per wheel step.

    /// How far the content is scrolled, 0 at the start (top or left) and 1 at the end.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 share);
    glm::vec2 velocity() const { return velocity_; }
    /// Stops any glide.
    void stopMovement() { velocity_ = glm::vec2(0); }

    void onPointerDown(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void onScroll(const PointerEvent& e) override;

private:
    void onUpdate() override;
    /// How far the content lies outside its allowed range, per axis (local units).
    glm::vec2 overshoot(glm::vec2 position) const;
    glm::vec2 toLocalDelta(glm::vec2 canvasDelta) const;
    glm::vec2 axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    glm::vec2 velocity_{0};
    glm::vec2 dragStart_{0};     ///< Content position when the drag began.
    glm::vec2 pointerStart_{0};  ///< Local pointer position when the drag began.
    glm::vec2 lastPosition_{0};
    bool dragging_ = false;
};
