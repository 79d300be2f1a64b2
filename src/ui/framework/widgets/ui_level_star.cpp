/*
 * Shows a number as filled and empty images, repainting the whole list on each init so that a
 * lower value also clears stars filled before.
 */
#include "ui/framework/widgets/ui_level_star.h"

#include <algorithm>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "ui/framework/widgets/widget_images.h"

void UILevelStar::describe(Type<UILevelStar>& type) {
    type.field("m_listBlood", &UILevelStar::m_listBlood);
    type.field("m_stringBlood", &UILevelStar::m_stringBlood);
    type.field("m_stringEmpty", &UILevelStar::m_stringEmpty);
    type.method("init", &UILevelStar::init);
    type.method("test", &UILevelStar::test);
}
RIPPLE_TYPE(UILevelStar);

void UILevelStar::init(int var) {
    // With three images, 5 becomes 3 and -1 becomes 0; with no images the result is 0.
    m_bloodNumber = std::clamp(var, 0, GetBloodCount());
    for (int i = 0; i < GetBloodCount(); ++i)
        widget_images::setSpriteCustom(m_listBlood[i].get(),
                                       i < m_bloodNumber ? m_stringBlood : m_stringEmpty);
}
