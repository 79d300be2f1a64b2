// The level map's scroll view: it scrolls as any other, and a drag that ends
// close to where it began (under a tenth of the interface's height) counts as
// a tap on the button it began on, so a finger that wobbles on a level button
// still opens the level.
#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/widgets/scroll_view.h"

template <class T>
class Type;

class ScrollViewCustom : public ScrollView {
public:
    static void describe(Type<ScrollViewCustom>& type);

    glm::vec2 startPos{0};  ///< where the drag began, design units

    void onBeginDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
};
