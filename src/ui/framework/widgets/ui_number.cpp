/*
 * Draws a string as a row of images, one per char, reusing the images from earlier calls and
 * hiding the surplus. init first assigns the sprites and sums the size, then, if setAnichor is
 * true, places the images from the anchor. With setAnichor false the positions are left alone.
 */
#include "ui/framework/widgets/ui_number.h"

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "ui/framework/widgets/widget_images.h"

void UINumber::describe(Type<UINumber>& type) {
    type.field("m_listSprite", &UINumber::m_listSprite).required();
    type.field("m_anchor", &UINumber::m_anchor);
    type.field("m_stringName", &UINumber::m_stringName);
}
RIPPLE_TYPE(UINumber);

namespace {
glm::vec2 sizeOf(const UiImage& image) {
    auto* rect = image.getComponent<RectTransform>();
    return rect ? rect->size : glm::vec2(0);
}
}  // namespace

void UINumber::init(const std::string& number, bool setAnichor) {
    // Further images are copied from the first, so without it there is nothing to draw with.
    if (m_listSprite.empty() || !m_listSprite.front()) return;
    if (setAnichor) initAnichor();
    _width = 0;
    _height = 0;
    glm::vec2 cell = sizeOf(*m_listSprite.front());
    for (size_t i = 0; i < number.size(); ++i) {
        UiImage* image = widget_images::imageAt(m_listSprite, i);
        image->object().setActive(true);
        widget_images::setSpriteCustom(image, text::format(m_stringName, std::string(1, number[i])));
        _width += cell.x;
        _height = std::max(_height, cell.y);
    }
    widget_images::hideFrom(m_listSprite, number.size());
    if (!setAnichor) return;
    // Needs the finished total from the first loop. Two characters in cells 20 wide with an anchor
    // of 0.5 start at -20, and pictures 20 wide are then centred at -10 and 10.
    float x = -_width * m_anchor.x;
    for (size_t i = 0; i < number.size(); ++i) {
        UiImage* image = m_listSprite[i].get();
        float w = image->preferredSize(0, GraphicFrame{}).x;
        glm::vec3 at(x + w * 0.5f, _height * 0.5f - _height * m_anchor.y, 0);
        image->object().setLocalPosition(at);
        x = at.x + w * 0.5f;
    }
}
