/*
 * Records a list's children in order along one axis when it is created, then places the active
 * ones at equal steps from the recorded anchor. Sort reads that stored order and anchor, so it can
 * run repeatedly without drift, but children added later are not in it. A UISortItem finds the
 * AutoSort on its parent and calls Sort when its own enabled state changes.
 */
#include "ui/framework/widgets/auto_sort.h"

#include <algorithm>

#include "engine/data/type.h"

namespace {
/// Past the end of the list on its axis, so any child is nearer the start.
constexpr float kFar = 9999;

/// A child's place along the list, smaller coming first.
float along(SortDirect direct, const glm::vec3& p) {
    switch (direct) {
        case SortDirect::TopToBottm:
            return -p.y;
        case SortDirect::BottomToTop:
            return p.y;
        case SortDirect::LeftToRight:
            return p.x;
        case SortDirect::RightToLeft:
            return -p.x;
    }
    // Reached only by a value outside the four enumerators.
    return 0;
}

glm::vec3 step(SortDirect direct) {
    switch (direct) {
        case SortDirect::TopToBottm:
            return {0, -1, 0};
        case SortDirect::BottomToTop:
            return {0, 1, 0};
        case SortDirect::LeftToRight:
            return {1, 0, 0};
        case SortDirect::RightToLeft:
            return {-1, 0, 0};
    }
    return {0, 0, 0};
}
}  // namespace

void describe(Enum<SortDirect>& e) {
    e.sequence({"TopToBottm", "BottomToTop", "LeftToRight", "RightToLeft"});
}

// Both items are measured along this item's direction, and both obj references must be set.
int SortItem::CompareTo(const SortItem& item) const {
    float a = along(dirct, obj->localPosition()), b = along(dirct, item.obj->localPosition());
    return a < b ? -1 : a > b ? 1 : 0;
}

void AutoSort::describe(Type<AutoSort>& type) {
    type.field("direct", &AutoSort::direct);
    type.field("itemSize", &AutoSort::itemSize);
    type.method("Sort", &AutoSort::Sort);
    type.method("Flush", &AutoSort::Flush);
}
RIPPLE_TYPE(AutoSort);

void AutoSort::onCreated() {
    // Starts the anchor far along the list, so the loop can pull it back to the nearest child. For
    // TopToBottm it is y = -9999, which ranks 9999, while a child at y = 100 ranks -100 and
    // replaces it.
    anchorPos = kFar * step(direct);
    sorts.clear();
    for (SceneObject* child : object().children()) {
        sorts.push_back({child, direct});
        if (along(direct, child->localPosition()) < along(direct, anchorPos))
            anchorPos = child->localPosition();
    }
    // A stable sort keeps children at equal places in their sibling order.
    std::stable_sort(sorts.begin(), sorts.end(),
                     [](const SortItem& a, const SortItem& b) { return a.CompareTo(b) < 0; });
}

void AutoSort::Sort() {
    glm::vec3 delta = static_cast<float>(itemSize) * step(direct);
    int i = 0;
    for (const SortItem& item : sorts) {
        SceneObject* child = item.obj.get();
        if (!child || !child->activeSelf()) continue;
        // The index rises only for placed children, so inactive ones leave no gap. With itemSize
        // 160 and LeftToRight, the second active child stands 160 to the right of the anchor.
        child->setLocalPosition(anchorPos + static_cast<float>(i++) * delta);
    }
}

void UISortItem::describe(Type<UISortItem>&) {}
RIPPLE_TYPE(UISortItem);

void UISortItem::onCreated() {
    if (SceneObject* parent = object().parent()) sort = parent->getComponent<AutoSort>();
}

void UISortItem::onEnabled() {
    if (AutoSort* list = sort.get()) list->Sort();
}

void UISortItem::onDisabled() {
    if (AutoSort* list = sort.get()) list->Sort();
}
