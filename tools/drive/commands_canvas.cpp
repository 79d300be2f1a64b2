// The canvas for scripts: what `tap NAME` and `tree` can reach (every
// active widget and raycast target, with its caption and whether something
// above it takes the pointer there) and `text.OBJECT`, the text an object shows.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "driver.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_layout.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/selectable.h"
#include "engine/core/text.h"
#include "engine/data/templates.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/dialogs/dialog_veil.h"

namespace {

bool onScreen(glm::vec2 p, glm::vec2 design) {
    return std::abs(p.x) <= design.x / 2 && std::abs(p.y) <= design.y / 2;
}

/// The `n`th (from 1) active object named `name`, in the order the screen draws them.
SceneObject* nthNamed(std::string_view name, int n) {
    for (const CanvasNode& node : CanvasLayout::refresh().nodes)
        if (node.object->name() == name && --n == 0) return node.object;
    return nullptr;
}

/// An object by name or path; a path's first name may be any object's (a
/// panel's "Name(Clone)"), the rest runs down from it. "NAME[N]" is the Nth shown
/// object of that name (the third row of a list).
SceneObject* findByPath(const std::string& name) {
    if (const size_t open = name.rfind('['); open != std::string::npos && name.ends_with(']'))
        if (std::optional<int> n = text::parseInt(name.substr(open + 1, name.size() - open - 2)); n && *n > 0)
            return nthNamed(std::string_view(name).substr(0, open), *n);
    if (SceneObject* whole = SceneObject::find(name)) return whole;
    const size_t slash = name.find('/');
    if (slash == std::string::npos) return nullptr;
    SceneObject* first = SceneObject::find(name.substr(0, slash));
    return first ? first->findChild(name.substr(slash + 1)) : nullptr;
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
        SceneObject* object = findByPath(name);
        if (!object) return std::nullopt;
        if (Text* text = object->getComponentInChildren<Text>()) return text->text;
        return std::nullopt;
    });
    // 1 while an object (by name or path) is shown, 0 when there is none active.
    Driver::addProbe("shown.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const SceneObject* object = findByPath(name);
        return object && object->activeInHierarchy() ? "1" : "0";
    });
    // An object's height in its parent (by name or path), three decimals: a floating pet's bob.
    Driver::addProbe("lift.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const SceneObject* object = findByPath(name);
        if (!object) return std::nullopt;
        return fmt::format("{:.3f}", object->localPosition().y);
    });
    // The share (0 to 1, two decimals) of an object's rectangle that lies on the
    // screen: 1 for a card shown whole, near 0 for one folded below the edge.
    Driver::addProbe("onscreen.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        CanvasLayout& layout = CanvasLayout::refresh();
        SceneObject* object = findByPath(name);
        RectTransform* rect = object ? object->getComponent<RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        // As drawn: a layout that shrinks its cells to fit scales them.
        SceneObject* top = object;
        while (top->parent()) top = top->parent();
        const glm::vec3 scale = object->lossyScale(), base = top->lossyScale();
        const glm::vec2 drawn{base.x != 0 ? std::abs(scale.x / base.x) : 1,
                              base.y != 0 ? std::abs(scale.y / base.y) : 1};
        const glm::vec2 centre = rect->canvasCentre(), size = rect->rectSize() * drawn,
                        half = layout.designSize / 2.0f;
        if (size.x <= 0 || size.y <= 0) return "0";
        const glm::vec2 low = glm::max(centre - size / 2.0f, -half),
                        high = glm::min(centre + size / 2.0f, half);
        const glm::vec2 inside = glm::max(high - low, glm::vec2(0));
        return fmt::format("{:.2f}", inside.x * inside.y / (size.x * size.y));
    });
    // The horizontal and vertical centre of an object's rectangle, design units from the screen's middle.
    for (int axis : {0, 1})
        Driver::addProbe(axis == 0 ? "x." : "y.",
                         [axis](Driver&, const std::string& name) -> std::optional<std::string> {
                             CanvasLayout::refresh();
                             SceneObject* object = findByPath(name);
                             RectTransform* rect = object ? object->getComponent<RectTransform>() : nullptr;
                             if (!rect) return std::nullopt;
                             return fmt::format("{:.0f}", rect->canvasCentre()[axis]);
                         });
    // The angle an object is turned to on the screen, whole degrees from 0 (upright) to 359.
    Driver::addProbe("angle.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        SceneObject* object = findByPath(name);
        if (!object) return std::nullopt;
        const int degrees = static_cast<int>(std::lround(object->eulerAngles().z)) % 360;
        return std::to_string(degrees);
    });
    // An object's width as drawn, in canvas units (after the scales of its parents and its own).
    Driver::addProbe("width.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        CanvasLayout::refresh();
        SceneObject* object = findByPath(name);
        RectTransform* rect = object ? object->getComponent<RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        return fmt::format("{:.0f}", glm::length(glm::vec3(rect->toCanvas()[0])) * rect->rectSize().x);
    });
    // "below.A,B": how far B's rectangle lies below A's, design units from A's bottom edge down to
    // B's top edge (below 0 where they overlap), as drawn after every scale.
    Driver::addProbe("below.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const size_t comma = name.find(',');
        if (comma == std::string::npos) return std::nullopt;
        CanvasLayout::refresh();
        SceneObject* upper = findByPath(name.substr(0, comma));
        SceneObject* lower = findByPath(name.substr(comma + 1));
        RectTransform* a = upper ? upper->getComponent<RectTransform>() : nullptr;
        RectTransform* b = lower ? lower->getComponent<RectTransform>() : nullptr;
        if (!a || !b) return std::nullopt;
        auto height = [](const RectTransform& r) {
            return glm::length(glm::vec3(r.toCanvas()[1])) * r.rectSize().y;
        };
        const float gap = (a->canvasCentre().y - height(*a) / 2) - (b->canvasCentre().y + height(*b) / 2);
        return fmt::format("{:.0f}", gap);
    });
    // "apart.THING,PANEL": how far a thing of the world, as the run camera shows it, stands from an
    // interface rectangle: design units from its middle to the rectangle's nearest edge (below 0
    // inside it), "none" without a camera.
    Driver::addProbe("apart.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const size_t comma = name.find(',');
        if (comma == std::string::npos) return std::nullopt;
        CanvasLayout::refresh();
        SceneObject* thing = findByPath(name.substr(0, comma));
        SceneObject* panel = findByPath(name.substr(comma + 1));
        RectTransform* rect = panel ? panel->getComponent<RectTransform>() : nullptr;
        const Camera* eye = Camera::main();
        if (!thing || !rect) return std::nullopt;
        if (!eye) return std::string("none");
        const glm::vec3 p = eye->worldToScreenPoint(thing->position());
        const glm::vec2 screen = glm::vec2(Canvas::screenPixels());
        const glm::vec2 at = Canvas::pixelsToDesign({p.x, screen.y - p.y});
        const glm::vec2 half{glm::length(glm::vec3(rect->toCanvas()[0])) * rect->rectSize().x / 2,
                             glm::length(glm::vec3(rect->toCanvas()[1])) * rect->rectSize().y / 2};
        const glm::vec2 off = glm::abs(at - rect->canvasCentre()) - half;
        const float gap =
            off.x > 0 || off.y > 0 ? glm::length(glm::max(off, glm::vec2(0))) : std::max(off.x, off.y);
        return fmt::format("{:.0f}", gap);
    });
    // The clip an object's clip player plays ("none" when it plays none).
    Driver::addProbe("clip.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        SceneObject* object = findByPath(name);
        Animation* clips = object ? object->getComponent<Animation>() : nullptr;
        if (!clips) return std::nullopt;
        for (AnimationState* state : clips->states())
            if (clips->isPlaying(state->name())) return state->name();
        return "none";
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
