/*
 * Keeps a target height that drags and ScrollTo move, and carries the object toward it on each
 * update. Updates do nothing until generalCollider has measured the content and found it taller
 * than the panel.
 */
#include "ui/levels/map/map_scroller.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"

void MapScroller::describe(Type<MapScroller>& type) {
    type.field("minY", &MapScroller::minY);
    type.field("panelHeight", &MapScroller::panelHeight);
    type.field("maxHeight", &MapScroller::maxHeight);
    type.field("rate", &MapScroller::rate);
    type.method("LockDrag", &MapScroller::LockDrag);
    type.method("OnPress", &MapScroller::OnPress);
    type.method("Validate", &MapScroller::Validate);
}
RIPPLE_TYPE(MapScroller);

void MapScroller::onDestroyed() {
    if (instance == this) instance = nullptr;
}

float MapScroller::pulled(float y) const {
    if (y > 0) y = 0;
    if (y < minY) y = minY;
    return y;
}

void MapScroller::OnDrag(glm::vec2 delta) {
    if (isDragLocked) return;
    // A drag takes over from ScrollTo; nothing else here clears the flag.
    scroller = false;
    targetPos.y += delta.y;
}

void MapScroller::OnPress(bool isPressed) {
    if (!isPressed) Validate();
}

void MapScroller::ScrollTo(glm::vec3 pos) {
    targetPos = pos;
    scroller = true;
}

void MapScroller::Reset(glm::vec3 pos) {
    object().setLocalPosition(pos);
    // The target moves too, or the next update would carry the content back to the old one.
    targetPos = pos;
}

Routine MapScroller::generalCollider(float fromY, float toY) {
    maxHeight = toY - fromY;
    // Content from 0 to 2000 gives 1300 - 2000 = -700, so it may rest between -700 and 0.
    minY = kScreenHeight - maxHeight;
    BoxCollider& press = object().addComponent<BoxCollider>();
    press.size = glm::vec3(kPressWidth, maxHeight + kPressMargin, 1);
    press.center = glm::vec3(0, (toY - kPressMargin) * 0.5f, 0);
    if (maxHeight <= panelHeight)
        object().setLocalPosition(glm::vec3(0, fromY, 0));
    else
        isRegisterHeight = true;
    co_await nextFrame();
}

void MapScroller::onUpdate() {
    if (!isRegisterHeight) return;
    glm::vec3 position = object().localPosition();
    minFix = std::abs(position.y - minY) <= kNearEnd || std::abs(position.y) <= kNearEnd;
    if (minFix || scroller) {
        // The step uses the target before Validate clamps it, which lets a drag overshoot an end a
        // little: at 0 with a target of 50 and a rate of 0.1 the content moves to 5, then the
        // target returns to 0 and the next frame eases back to 4.5.
        position += (targetPos - position) * rate;
        Validate();
    } else {
        Validate();
        position = targetPos;
    }
    object().setLocalPosition(position);
}
