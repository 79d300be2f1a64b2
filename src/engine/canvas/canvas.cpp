/*
 * Turns the step's input events into pointer, drag, scroll and text calls on scene objects, and
 * draws the enabled canvases into one UI batch. Enabling a canvas registers the input system with
 * the current world, and disabling the last one removes it. Two function-local statics are shared
 * by all canvases: the screen, batch and live list in one, the finger's current press in the
 * other. Hit tests and drawing first refresh the layout and work in design units, whose origin is
 * the screen centre with y up, while input arrives in pixels from the top left with y down.
 */
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas_layout.h"
#include "engine/canvas/graphics/sprites.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/canvas_scaler.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/core/fault.h"
#include "engine/data/type.h"
#include "engine/platform/host_desktop.h"
#include "engine/platform/input.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/text/font.h"
#include "engine/scene/world.h"

namespace {

constexpr float kDepthRange = 5000;       // the canvas camera sees z from -5000 to 5000
constexpr float kCardDepth = -4995;       // the host's card stands in front of everything
constexpr glm::vec2 kCardSize{560, 340};  // design units

struct CanvasState {
    glm::ivec2 screen{720, 1280};
    std::vector<Canvas::ModelSource> modelSources;
    // Lives here and not in `drawAll` because the pass keeps a pointer to it after that call
    // returns.
    UiBatch batch;
    std::vector<Ref<Canvas>> live;  // enabled canvases, in the order they were enabled
    int systemId = 0;
    World* systemWorld = nullptr;
    int lastDraws = 0;
};

CanvasState& state() {
    static CanvasState s;
    return s;
}

/// One press of the finger, from down to up.
struct Press {
    Ref<SceneObject> hit;
    // Looked up once, when the finger goes down; later moves and the release go to these same
    // components, wherever the finger is by then.
    Ref<Component> down, up, click, drag;
    bool active = false;
    bool dragging = false;
    glm::vec2 pressAt{0}, last{0};
};

Press& press() {
    static Press p;
    return p;
}

/// The nearest live component from `object` upwards that implements `I`.
template <class I>
Component* handler(SceneObject* object) {
    // The search starts at the object itself, and on one object the first matching component wins.
    // A null object skips the loop and gives null, which `scroll` relies on when it hits nothing.
    for (SceneObject* o = object; o; o = o->parent())
        for (Component* c : o->components())
            if (c->activeAndEnabled() && dynamic_cast<I*>(c)) return c;
    return nullptr;
}

// The target is checked again on each call, since a component found at the press may be gone or
// disabled by the release. `target` must come from `handler<I>` with the same `I`: the cast's
// result is used without a test.
template <class I, class F>
void send(const Ref<Component>& target, const char* what, F&& call) {
    Component* c = target.get();
    if (!c || !c->activeAndEnabled()) return;
    Faults::guard(what, &c->object(), c, [&] { call(*dynamic_cast<I*>(c)); });
}

// `delta` is measured from `p.last`, so build the event before moving `last` on. With `last` at
// (10, 20) and the finger at (13, 18) it is (3, -2).
PointerEvent eventAt(glm::vec2 design) {
    Press& p = press();
    PointerEvent e;
    e.position = design;
    e.pressPosition = p.pressAt;
    e.delta = design - p.last;
    e.hit = p.hit.get();
    return e;
}

void pointerDown(glm::vec2 at) {
    Press& p = press();
    // A new down replaces any press still open; the old one's handlers hear nothing more.
    p = Press();
    SceneObject* hit = CanvasLayout::refresh().raycast(at);
    // Comes before the return for an empty hit, so a tap on bare canvas also takes the focus from
    // a text field.
    if (InputField* field = InputField::current(); field && (!hit || !hit->isChildOf(field->object())))
        field->unfocus();
    // `active` stays false here, so moves and the release are ignored until the next down.
    if (!hit) return;
    p.active = true;
    p.hit = hit;
    p.down = handler<PointerDownHandler>(hit);
    p.up = handler<PointerUpHandler>(hit);
    p.click = handler<PointerClickHandler>(hit);
    p.drag = handler<DragHandler>(hit);
    // Set before `eventAt`, which reads both: the down event then has a delta of zero and its own
    // position as `pressPosition`.
    p.pressAt = p.last = at;
    PointerEvent e = eventAt(at);
    send<PointerDownHandler>(p.down, "onPointerDown", [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void pointerMove(glm::vec2 at) {
    Press& p = press();
    if (!p.active) return;
    PointerEvent e = eventAt(at);
    // The distance runs from where the press began, not from the last move, so a slow drag adds up
    // to the threshold too. Once set, `dragging` holds until the press ends, even if the finger
    // comes back.
    if (!p.dragging && p.drag && glm::distance(at, p.pressAt) >= PointerEvent::kDragThreshold) {
        p.dragging = true;
        send<DragHandler>(p.drag, "onBeginDrag", [&](DragHandler& h) { h.onBeginDrag(e); });
        // Another object took the drag (a list under a button): the press ends without a click.
        Component* click = p.click.get();
        // When one object handles both click and drag, the press stays whole and can still end in
        // a click. Otherwise `up` is sent now and both refs are cleared, so `pointerUp` sends
        // neither a second time.
        if (click && &click->object() != &p.drag->object()) {
            send<PointerUpHandler>(p.up, "onPointerUp", [&](PointerUpHandler& h) { h.onPointerUp(e); });
            p.up.reset();
            p.click.reset();
        }
    }
    // The move that begins a drag also gets its first `onDrag`, with the same event.
    if (p.dragging) send<DragHandler>(p.drag, "onDrag", [&](DragHandler& h) { h.onDrag(e); });
    p.last = at;
}

void pointerUp(glm::vec2 at) {
    Press& p = press();
    if (!p.active) return;
    PointerEvent e = eventAt(at);
    send<PointerUpHandler>(p.up, "onPointerUp", [&](PointerUpHandler& h) { h.onPointerUp(e); });
    // A click needs the release to lead to the same click component as the press. Pressing a
    // button's label and releasing on its background counts, as both climb to the button. The
    // layout is refreshed because `onPointerUp` may have moved things.
    if (p.click) {
        SceneObject* now = CanvasLayout::refresh().raycast(at);
        if (now && handler<PointerClickHandler>(now) == p.click.get())
            send<PointerClickHandler>(p.click, "onPointerClick",
                                      [&](PointerClickHandler& h) { h.onPointerClick(e); });
    }
    if (p.dragging) send<DragHandler>(p.drag, "onEndDrag", [&](DragHandler& h) { h.onEndDrag(e); });
    p = Press();
}

/// The card the desktop host shows in place of a video: it covers and dims everything.
void drawCard(UiBatch& batch, const HostCard& card, glm::vec2 design, float pixelsPerUnit) {
    // The batch still carries the transform, clip and depth of what was drawn last, so each is set
    // anew before the card.
    batch.setTransform(glm::mat4(1));
    batch.noClip();
    batch.setDepth(kCardDepth);
    const Sprite* white = Sprites::find("builtin/white");
    const Sprite* round = Sprites::find("builtin/round");
    glm::vec2 half = design / 2.0f;
    if (white) batch.image({-half, half}, *white, {0.05f, 0.07f, 0.12f, 0.85f});
    glm::vec2 c = kCardSize / 2.0f;
    if (round) batch.sliced({-c, c}, *round, {1.0f, 0.97f, 0.9f, 1});
    if (Font* font = Text::font()) {
        auto line = [&](const std::string& text, float size, float y, glm::vec4 color) {
            // Text is laid out in pixels and scaled back when drawn. At 2 pixels a unit, size 44
            // is laid out at 88 and drawn at half scale, taking 44 units again. The wrap width
            // leaves 30 units free on each side of the card.
            TextStyle style{.size = size * pixelsPerUnit,
                            .wrapWidth = (kCardSize.x - 60) * pixelsPerUnit,
                            .align = TextAlign::Center};
            TextLayout layout = font->layout(text, style);
            batch.text(layout, {-c.x + 30, y}, color, glm::vec4(0), 1 / pixelsPerUnit);
        };
        glm::vec4 ink(0.25f, 0.2f, 0.2f, 1);
        line(card.title, 44, c.y - 40, {0.85f, 0.25f, 0.2f, 1});
        line(card.detail, 28, c.y - 120, ink);
        // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the time is out.
        line(std::to_string(int(std::ceil(std::max(0.0f, card.secondsLeft)))), 56, -c.y + 100, ink);
    }
    batch.setDepth(0);
}

}  // namespace

void Canvas::describe(Type<Canvas>& type) {
    type.field("overrideSorting", &Canvas::overrideSorting);
    type.field("sortingOrder", &Canvas::sortingOrder);
    type.field("coversBelow", &Canvas::coversBelow);
}

RIPPLE_TYPE(Canvas);

bool Canvas::isRoot() const {
    for (SceneObject* o = object().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::onOriginShift(glm::vec3 offset) {
    // Without a parent the local position is the world position, so the offset can be added
    // directly.
    if (!object().parent()) object().setLocalPosition(object().localPosition() + offset);
}

void Canvas::onCreated() {
    // Added only when missing, so a rectangle that is already there keeps its values.
    if (!object().getComponent<RectTransform>()) object().addComponent<RectTransform>();
}

void Canvas::onEnabled() {
    CanvasState& s = state();
    World* world = World::currentOrNull();
    // One system serves every canvas of a world; a canvas enabled in another world registers it
    // there afresh.
    if (world && (s.systemId == 0 || s.systemWorld != world)) {
        s.systemId = world->addSystem(StepPhase::Input, "canvas", [] { Canvas::dispatchInput(); });
        s.systemWorld = world;
    }
    s.live.push_back(this);
}

void Canvas::onDisabled() {
    CanvasState& s = state();
    std::erase_if(s.live, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
    // The id means something only to the world that gave it, hence the comparison with
    // `systemWorld` before removal.
    if (!s.live.empty() || s.systemId == 0) return;
    // The last canvas went: take the system away, so a new world starts clean.
    if (World* world = World::currentOrNull(); world && world == s.systemWorld)
        world->removeSystem(s.systemId);
    s.systemId = 0;
    s.systemWorld = nullptr;
    press() = Press();
}

// At least 1 by 1, since the scale is worked out from this size and the mappings divide by that
// scale.
void Canvas::setScreenPixels(glm::ivec2 pixels) { state().screen = glm::max(pixels, glm::ivec2(1)); }
glm::ivec2 Canvas::screenPixels() { return state().screen; }

std::vector<Canvas*> Canvas::roots() {
    std::vector<Canvas*> found;
    for (const Ref<Canvas>& ref : state().live)
        if (Canvas* c = ref.get(); c && c->activeAndEnabled() && c->isRoot()) found.push_back(c);
    // Stable, so equal orders stay as they were enabled: A, B, C with orders 5, 0, 5 come out as
    // B, A, C.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

float Canvas::scaleFactor() {
    glm::vec2 pixels = state().screen;
    // One scale holds for all canvases: the first root in sorting order that has a scaler decides
    // it.
    for (Canvas* canvas : roots())
        if (auto* scaler = canvas->object().getComponent<CanvasScaler>()) return scaler->scaleFactor(pixels);
    return CanvasScaler::defaultScaleFactor(pixels);
}

namespace {
/// Canvas-space cameras map with the canvas's own mapping.
const bool kCameraMapping = [] {
    // Runs during static initialization; the constant exists only to make that happen.
    Camera::canvasMapping = {&Canvas::designSize, &Canvas::designToPixels, &Canvas::pixelsToDesign,
                             &Canvas::screenPixels};
    return true;
}();
}  // namespace

glm::vec2 Canvas::designSize() { return glm::vec2(state().screen) / scaleFactor(); }

glm::vec2 Canvas::pixelsToDesign(glm::vec2 pixels) {
    glm::vec2 size = state().screen;
    // On a 720 by 1280 screen at scale 2, pixel (0, 0) becomes (-180, 320) and pixel (540, 960)
    // becomes (90, -160). `designToPixels` is the exact inverse, so change both together.
    return glm::vec2(pixels.x - size.x / 2, size.y / 2 - pixels.y) / scaleFactor();
}

glm::vec2 Canvas::designToPixels(glm::vec2 design) {
    glm::vec2 size = state().screen;
    float s = scaleFactor();
    return {size.x / 2 + design.x * s, size.y / 2 - design.y * s};
}

void Canvas::layoutAll() { CanvasLayout::refresh(); }

SceneObject* Canvas::raycast(glm::vec2 design) { return CanvasLayout::refresh().raycast(design); }
std::vector<SceneObject*> Canvas::raycastAll(glm::vec2 design) {
    return CanvasLayout::refresh().raycastAll(design);
}

void Canvas::addModelSource(ModelSource source) { state().modelSources.push_back(std::move(source)); }

int Canvas::lastBatchDraws() { return state().lastDraws; }

void Canvas::scroll(glm::vec2 design, glm::vec2 steps) {
    SceneObject* hit = CanvasLayout::refresh().raycast(design);
    Ref<Component> target = handler<ScrollHandler>(hit);
    PointerEvent e;
    e.position = design;
    e.scroll = steps;
    e.hit = hit;
    send<ScrollHandler>(target, "onScroll", [&](ScrollHandler& h) { h.onScroll(e); });
}

void Canvas::dispatchInput() {
    // Rectangles are current before any update of the step reads them.
    CanvasLayout::refresh();
    if (Input::blocked()) {
        // Drops the press without an `onPointerUp`; a release arriving after the block finds
        // nothing active and cannot click.
        press() = Press();
        return;
    }
    // Handled in order, so a down and an up within one step still make a click, and text after a
    // tap goes to the field focused by then.
    for (const InputEvent& event : Input::events()) {
        switch (event.kind) {
            case InputEventKind::PointerDown:
                pointerDown(pixelsToDesign(event.position));
                break;
            case InputEventKind::PointerMove:
                pointerMove(pixelsToDesign(event.position));
                break;
            case InputEventKind::PointerUp:
                pointerUp(pixelsToDesign(event.position));
                break;
            case InputEventKind::Text:
                if (InputField* field = InputField::current()) field->type(event.text);
                break;
            case InputEventKind::TextEdit:
                if (InputField* field = InputField::current()) field->setComposition(event.text);
                break;
            case InputEventKind::TextErase:
                if (InputField* field = InputField::current()) field->erase();
                break;
            default:
                break;
        }
    }
}

void Canvas::drawAll(DrawList& list, const HostCard* card) {
    CanvasState& s = state();
    CanvasLayout& layout = CanvasLayout::refresh();
    s.batch.clear();
    s.lastDraws = 0;
    if (layout.roots.empty() && !card) return;
    Font* font = Text::font();
    if (font) s.batch.setGlyphAtlas(font->atlas().get());
    // Noted before any text is laid out, to be compared after the build.
    const uint32_t glyphs = font ? font->generation() : 0;
    glm::vec2 half = layout.designSize / 2.0f;
    View view;
    view.projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kDepthRange, kDepthRange);
    view.position = {0, 0, -kDepthRange};
    // Over the scene when there is one; on its own it starts from a plain background.
    view.clearColor = list.passes.empty();
    view.background = {0.12f, 0.16f, 0.24f, 1};
    view.clearDepth = true;
    Pass& pass = list.addPass(view);
    for (Canvas* root : layout.roots) {
        glm::mat4 toCanvas = glm::inverse(root->object().localToWorld());
        for (auto& source : s.modelSources)
            Faults::guard("canvas model source", &root->object(), root,
                          [&] { source(*root, toCanvas, list, pass); });
    }
    layout.build(s.batch);
    if (font && font->generation() != glyphs) {
        // The glyph atlas grew or started over while the texts were laid out: those laid
        // out before point into rows it no longer holds, so the frame is laid out again.
        s.batch.clear();
        s.batch.setGlyphAtlas(font->atlas().get());
        layout.build(s.batch);
    }
    // Added after the possible second build, whose `clear` would have dropped it, and last so that
    // it follows all canvases in the batch.
    if (card) drawCard(s.batch, *card, layout.designSize, layout.pixelsPerUnit);
    // The pass only points at the batch, so the list must be rendered before the next `drawAll`
    // clears it.
    pass.ui = &s.batch;
    for (const auto& d : s.batch.draws())
        if (d.indexCount > 0) ++s.lastDraws;
}
