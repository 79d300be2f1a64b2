/*
 * Gathers runners that want a debug line and rewrites one shared text with their lines every late
 * update. The first show call builds the overlay in the scene; later ones find it by name and only
 * add their runner. A runner leaves by no longer asking, or by being destroyed.
 */
#include "run/core/runner/debuff_gui.h"

#include <algorithm>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character_control.h"

namespace {
/// Above every panel and the developer's tool view.
constexpr int kOverlayOrder = 32000;
constexpr glm::vec2 kArea{520, 400};  ///< design units, from the top-left corner
constexpr float kFontSize = 22;
}  // namespace

void DebuffGUI::describe(Type<DebuffGUI>&) {}
RIPPLE_TYPE(DebuffGUI);

void DebuffGUI::show(CharacterControl& runner) {
    SceneObject* root = SceneObject::find(kName);
    DebuffGUI* overlay = root ? root->getComponent<DebuffGUI>() : nullptr;
    if (!overlay) {
        root = &SceneObject::create(kName);
        root->addComponent<RectTransform>();
        root->addComponent<Canvas>().sortingOrder = kOverlayOrder;
        SceneObject& box = SceneObject::create("Lines", root);
        RectTransform& area = box.addComponent<RectTransform>();
        // Anchors and pivot share the top-left corner, so the offset of 8, -8 below sets the box 8
        // units right and 8 down.
        area.anchorMin = area.anchorMax = area.pivot = {0, 1};
        area.size = kArea;
        box.setLocalPosition({8, -8, 0});
        Text& label = box.addComponent<Text>();
        label.size = kFontSize;
        label.color = glm::vec4(1, 1, 0, 1);
        label.wrap = true;
        label.raycastTarget = false;  // the overlay never takes a touch from the run
        overlay = &root->addComponent<DebuffGUI>();
        overlay->label_ = label;
    }
    auto& list = overlay->runners_;
    // A runner may call show repeatedly; it gets one entry, so one line.
    if (std::none_of(list.begin(), list.end(),
                     [&](const Ref<CharacterControl>& r) { return r.get() == &runner; }))
        list.emplace_back(&runner);
}

std::string DebuffGUI::text() const {
    std::string lines;
    for (const Ref<CharacterControl>& runner : runners_)
        if (const CharacterControl* r = runner.get()) {
            if (!lines.empty()) lines += '\n';
            lines += r->DebuffGUIText();
        }
    return lines;
}

void DebuffGUI::onLateUpdate() {
    // Pruned before the text is built, so a runner that stopped asking is gone this same frame;
    // with none left the text becomes empty.
    std::erase_if(runners_, [](const Ref<CharacterControl>& r) { return !r || !r->drawsDebuffGUI(); });
    if (Text* label = label_.get()) label->text = text();
}
