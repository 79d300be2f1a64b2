// What a component implements to hear the pointer over the canvas. The
// topmost graphic under the finger that is a raycast target takes it; each
// event goes to the nearest component, from that graphic's object upwards,
// that implements the event's interface:
//
//     class PetDrag : public Component, public DragHandler {
//         void onBeginDrag(const PointerEvent& e) override;
//         void onDrag(const PointerEvent& e) override;
//         void onEndDrag(const PointerEvent& e) override;
//     };
//
// A drag starts once the finger has moved `PointerEvent::kDragThreshold`
// units; when another object than the pressed one takes the drag (a list
// scrolled from one of its buttons), the press ends without a click.
#pragma once

#include <glm/glm.hpp>

class SceneObject;

struct PointerEvent {
    static constexpr float kDragThreshold = 12;  ///< Design units.

    glm::vec2 position{0};       ///< Canvas design units, origin at the centre, y up.
    glm::vec2 pressPosition{0};  ///< Where the finger went down.
    glm::vec2 delta{0};          ///< Movement since the last event of this press.
    glm::vec2 scroll{0};         ///< Wheel steps, for `onScroll`.
    SceneObject* hit = nullptr;  ///< The graphic under the finger when pressed (may be gone later).
};

class PointerDownHandler {
public:
    virtual void onPointerDown(const PointerEvent& e) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void onPointerUp(const PointerEvent& e) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Down and up on the same object, with no drag taken elsewhere between.
class PointerClickHandler {
public:
    virtual void onPointerClick(const PointerEvent& e) = 0;

protected:
    ~PointerClickHandler() = default;
};

class DragHandler {
public:
    virtual void onBeginDrag(const PointerEvent& e) {}
    virtual void onDrag(const PointerEvent& e) = 0;
    virtual void onEndDrag(const PointerEvent& e) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void onScroll(const PointerEvent& e) = 0;

protected:
    ~ScrollHandler() = default;
};
