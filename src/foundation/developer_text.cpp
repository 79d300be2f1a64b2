/*
 * Collects the items pushed during a step and turns them into scene objects when EndStep runs. The
 * box, label and button calls all go through one push into a shared pending list. EndStep takes
 * that list, creates the layer if needed and hands the items to show, which does as little as the
 * difference from the last shown items allows. Each item becomes a holder under the layer, with a
 * text child and, for boxes and buttons, a backing image.
 */
#include "foundation/developer_text.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/developer_mode.h"

namespace {

constexpr glm::vec4 kBoxBacking{0, 0, 0, 0.6f};
constexpr glm::vec4 kButtonFace{0.32f, 0.34f, 0.42f, 0.9f};
constexpr glm::vec4 kOutline{0.05f, 0.05f, 0.1f, 1};
constexpr float kOutlinePixels = 1.5f;
constexpr float kInsetPixels = 2;     ///< between a box's edge and its text
// Only boxes get this lower limit, because addText sets it just for texts with an inset.
constexpr float kSmallestPixels = 6;  ///< a box's long line shrinks to fit, down to this

std::vector<developer_text::Item>& pending() {
    static std::vector<developer_text::Item> items;
    return items;
}

void push(developer_text::Look look, glm::vec4 rect, std::string text, const DeveloperTextStyle& style) {
    // Dropping the item here means the three public calls need no check of their own.
    if (!developer_mode::enabled()) return;
    pending().push_back({look, rect, std::move(text), style});
}

float designPerPixel() { return 1 / std::max(Canvas::scaleFactor(), 1e-3f); }

/// A rectangle of screen pixels under the layer's canvas.
/// Holders are named by their look ("Box", "Label", "Button"), so a script can tell them apart.
const char* lookName(developer_text::Look look) {
    switch (look) {
        case developer_text::Look::Box:
            return "Box";
        case developer_text::Look::Label:
            return "Label";
        case developer_text::Look::Button:
            return "Button";
    }
    // Reached only by a value outside the enum, since every look returns above.
    return "Item";
}

SceneObject& pixelRect(SceneObject& parent, glm::vec4 rect, developer_text::Look look) {
    const float perPixel = designPerPixel();
    SceneObject& holder = SceneObject::create(lookName(look), &parent);
    RectTransform& area = holder.addComponent<RectTransform>();
    // Anchors and pivot sit at the parent's top left corner, where y grows upwards. The pushed y
    // grows downwards, so it is negated below: y = 40 pixels at scale 2 becomes -20 units.
    area.anchorMin = area.anchorMax = area.pivot = {0, 1};
    area.size = glm::vec2(rect.z, rect.w) * perPixel;
    holder.setLocalPosition(glm::vec3(rect.x * perPixel, -rect.y * perPixel, 0));
    return holder;
}

void addText(SceneObject& holder, const developer_text::Item& item, TextAnchor alignment, float insetPixels) {
    const float perPixel = designPerPixel();
    SceneObject& caption = SceneObject::create("Text", &holder);
    RectTransform& area = caption.addComponent<RectTransform>();
    area.stretch();
    // The area is stretched over its holder, so a negative size shrinks it. An inset of 2 pixels
    // makes the text 4 pixels narrower and lower than the box, 2 on each side.
    area.size = glm::vec2(-2 * insetPixels * perPixel);
    Text& text = caption.addComponent<Text>();
    text.text = item.text;
    text.size = item.style.fontSize * perPixel;
    text.color = item.style.color;
    text.outline = kOutlinePixels * perPixel;
    text.outlineColor = kOutline;
    text.alignment = alignment;
    text.wrap = false;
    // A box keeps its words inside it, as a text field would.
    if (insetPixels > 0) text.minSize = kSmallestPixels * perPixel;
    text.raycastTarget = false;
}

void addBacking(SceneObject& holder, glm::vec4 colour) {
    UiImage& backing = holder.addComponent<UiImage>();
    backing.color = colour;
    backing.raycastTarget = false;
}

}  // namespace

void DeveloperTextStyle::describe(Type<DeveloperTextStyle>& type) {
    type.field("color", &DeveloperTextStyle::color);
    type.field("fontSize", &DeveloperTextStyle::fontSize);
}
RIPPLE_TYPE(DeveloperTextStyle);

namespace developer_text {

void box(glm::vec4 rect, std::string text, const DeveloperTextStyle& style) {
    push(Look::Box, rect, std::move(text), style);
}
void label(glm::vec4 rect, std::string text, const DeveloperTextStyle& style) {
    push(Look::Label, rect, std::move(text), style);
}
void button(glm::vec4 rect, std::string text, const DeveloperTextStyle& style) {
    push(Look::Button, rect, std::move(text), style);
}
const std::vector<Item>& pushed() { return pending(); }

}  // namespace developer_text

void DeveloperTextLayer::describe(Type<DeveloperTextLayer>&) {}
RIPPLE_TYPE(DeveloperTextLayer);

void DeveloperTextLayer::EndStep() {
    // The list is taken before the mode check, so items left over when developer mode goes off are
    // discarded and do not turn up in a later step.
    std::vector<developer_text::Item> items = std::move(pending());
    // A moved-from vector has no guaranteed content; clearing it makes sure the next step starts
    // empty.
    pending().clear();
    if (!developer_mode::enabled()) return;
    if (!instance) {
        // No canvas is made until there is something to draw. Once a layer exists, an empty list
        // still goes to show, which removes the old items.
        if (items.empty()) return;
        SceneObject& root = SceneObject::create("DeveloperText");
        root.addComponent<RectTransform>();
        root.addComponent<Canvas>().sortingOrder = kSortingOrder;
        instance = root.addComponent<DeveloperTextLayer>();
    }
    instance->show(items);
}

namespace {
/// Whether `b` differs from `a` in its texts alone.
bool onlyTextsDiffer(const std::vector<developer_text::Item>& a, const std::vector<developer_text::Item>& b) {
    // Items are paired by index, so an added, dropped or reordered item normally leads to a
    // rebuild.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].look != b[i].look || a[i].rect != b[i].rect || a[i].style != b[i].style) return false;
    return true;
}
}  // namespace

// Chooses between three costs: nothing when items and scale are unchanged, new words in the
// existing texts when only those differ, and otherwise a full rebuild. The rebuild creates one
// child per item in list order, and the text update relies on that pairing.
void DeveloperTextLayer::show(const std::vector<developer_text::Item>& items) {
    // Positions and sizes were converted with the scale of the last rebuild, so a changed scale
    // makes them stale even if the items are equal.
    const bool sameScale = Canvas::scaleFactor() == shownScale_;
    if (items == shown_ && sameScale) return;
    SceneObject& self = object();
    // The child count is checked too, so that child i still belongs to item i before its text is
    // overwritten.
    if (sameScale && onlyTextsDiffer(shown_, items) && self.childCount() == int(items.size())) {
        // A counter that moves on: the same items, new words.
        for (size_t i = 0; i < items.size(); ++i)
            if (Text* text = self.child(int(i))->getComponentInChildren<Text>()) text->text = items[i].text;
        shown_ = items;
        return;
    }
    shown_ = items;
    shownScale_ = Canvas::scaleFactor();
    // Goes backwards because destroying a child at once shifts the indices of those after it.
    for (int i = self.childCount() - 1; i >= 0; --i)
        if (SceneObject* child = self.child(i)) destroyImmediate(*child);
    for (const developer_text::Item& item : items) {
        SceneObject& holder = pixelRect(self, item.rect, item.look);
        switch (item.look) {
            case developer_text::Look::Box:
                addBacking(holder, kBoxBacking);
                addText(holder, item, TextAnchor::UpperLeft, kInsetPixels);
                break;
            case developer_text::Look::Label:
                addText(holder, item, TextAnchor::UpperLeft, 0);
                break;
            case developer_text::Look::Button:
                addBacking(holder, kButtonFace);
                addText(holder, item, TextAnchor::MiddleCenter, 0);
                break;
        }
    }
}
