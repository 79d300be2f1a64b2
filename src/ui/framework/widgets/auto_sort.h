// Lays the children of a list out in one direction, `itemSize` apart from the
// first child's place, skipping inactive ones. The order is taken once, when
// the list is created; a child with `UISortItem` re-lays the list when it is
// switched on or off.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;

enum class SortDirect : int { TopToBottm = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };
void describe(Enum<SortDirect>& e);

/// One child of a list, in list order.
struct SortItem {
    Ref<SceneObject> obj;
    SortDirect dirct = SortDirect::BottomToTop;
    /// Negative when this comes first along the list's direction.
    int CompareTo(const SortItem& item) const;
};

class AutoSort : public Component {
public:
    static void describe(Type<AutoSort>& type);

    glm::vec3 anchorPos{0};  ///< Local place of the first item.
    SortDirect direct = SortDirect::BottomToTop;
    int itemSize = 160;  ///< Local units between items.
    std::vector<SortItem> sorts;

    void Sort();
    void Flush() {}

private:
    void onCreated() override;
    void onEnabled() override { Sort(); }
};

/// On a child of a list: re-lays the list when switched on or off.
class UISortItem : public Component {
public:
    static void describe(Type<UISortItem>& type);
    Ref<AutoSort> sort;

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
};
