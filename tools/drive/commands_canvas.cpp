// The canvas for scripts: what `tap NAME` and `tree` can reach (every
// active widget and raycast target, with its caption and whether something
// above it takes the pointer there) and `text.OBJECT`, the text an object shows.
#include <algorithm>

#include "driver.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/canvas/ui_image.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/dialog_veil.h"

namespace {

bool onScreen(glm::vec2 p, glm::vec2 design) {
    return std::abs(p.x) <= design.x / 2 && std::abs(p.y) <= design.y / 2;
}

void listTappables(Driver&, std::vector<Driver::Tappable>& out) {
    CanvasLayout& layout = CanvasLayout::refresh();
    for (const CanvasNode& n : layout.nodes) {
        bool widget = n.object->getComponent<Selectable>() != nullptr;
        if (!widget && !(n.graphic && n.graphic->raycastTarget && n.raycastable)) continue;
        Driver::Tappable t;
        t.name = n.object->name();
        Text* caption = n.object->getComponentInChildren<Text>();
        if (caption) t.caption = caption->text;
        t.at = n.rect->canvasCentre();
        glm::vec2 size = n.rect->rectSize();
        bool clipped = t.at.x < n.clip.x || t.at.x > n.clip.z || t.at.y < n.clip.y || t.at.y > n.clip.w;
        t.visible = n.alpha > 0 && size.x > 0 && size.y > 0 && !clipped && onScreen(t.at, layout.designSize);
        SceneObject* top = layout.raycast(t.at);
        t.covered = t.visible && (!top || !top->isChildOf(*n.object));
        out.push_back(std::move(t));
    }
}

void registerCanvas() {
    Driver::addTappables(listTappables);
    // Builds a template as a root (a screen to look at before any scene shows it).
    Driver::addCommand("instantiate", "instantiate TEMPLATE", [](Driver& d, const ScriptLine& line) {
        content::instantiate(Driver::word(line, 1));
        d.step();
    });
    Driver::addProbe("text.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        CanvasLayout::refresh();
        SceneObject* object = SceneObject::find(name);
        if (!object) return std::nullopt;
        if (Text* text = object->getComponentInChildren<Text>()) return text->text;
        return std::nullopt;
    });
    // 1 while an object (by name or path) is shown, 0 when there is none active.
    Driver::addProbe("shown.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        return SceneObject::find(name) ? "1" : "0";
    });
    // How many dialog dims draw: one however many dialogs are stacked.
    Driver::addProbe("veils", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(DialogVeil::Drawing());
    });
    // The picture an object (by name or path, "Music/Icon") shows.
    Driver::addProbe("sprite.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const size_t slash = name.find('/');
        SceneObject* object = SceneObject::find(name.substr(0, slash));
        if (object && slash != std::string::npos) object = object->findChild(name.substr(slash + 1));
        UiImage* image = object ? object->getComponent<UiImage>() : nullptr;
        if (!image) return std::nullopt;
        return image->sprite;
    });
}

DriveRegistration registration(registerCanvas);

}  // namespace
