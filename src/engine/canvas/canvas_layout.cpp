/*
 * Flattens the root canvases into one node list and answers drawing and pointer queries from it.
 * For each root, `measure` climbs from the leaves to fill preferred sizes, then `place` descends,
 * fixing rectangles, matrices, clips and inherited alpha and appending nodes as it goes. A stable
 * sort then gives the drawing order, and `hideCovered` switches off what lies behind the last
 * cover. `build` reads that order forwards and the raycasts backwards. All of it lives in one
 * static instance that `refresh` rewrites in place, so pointers into `nodes` do not outlast the
 * next run.
 */
#include "engine/canvas/canvas_layout.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/canvas_group.h"
#include "engine/canvas/graphics/mask.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/selectable.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/render/backend/ui_batch.h"

namespace {

constexpr glm::vec4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};
constexpr float kDrawnDepth = 4980;  // inside the canvas camera's ±5000, behind the host's card

/// What the layout reads of one object, found in one pass over its components: its
/// rectangle (enabled or not), the first enabled component of each other kind, and
/// whether any canvas group is enabled.
struct Parts {
    RectTransform* rect = nullptr;
    ContentSizeFitter* fit = nullptr;
    LayoutGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    Slider* slider = nullptr;
    bool canvasGroups = false;
};

/// Where each kind the layout reads lies inside a component class, found once a class
/// (as `componentAs` does for one kind): the layout asks every object of every canvas.
class Kinds {
public:
    // The order must match the positional list in `find`. The trailing underscores keep an
    // enumerator from hiding the class of the same name inside `Kinds`.
    enum Kind { Rect, Fit, Group, Graphic_, Selectable_, Canvas_, Mask_, Slider_, CanvasGroup_, Count };
    // Zero cannot mean "absent": a base may lie right at the component's own address.
    static constexpr int32_t kNone = INT32_MIN;
    using Offsets = std::array<int32_t, Count>;

    /// Where in `c` each kind lies, and a bit for each kind it is.
    struct Found {
        Offsets offsets;
        uint32_t kinds = 0;
    };

    // The multiplied address keeps its top 8 bits, so the first slot is 0 to 255, one for each of
    // `kSlots`. Collisions step on with wrap-around (254, 255, 0). Entries are never removed, so
    // an empty slot proves the class is new.
    static const Found& of(Component* c) {
        static Kinds kinds;
        const std::type_info* type = &typeid(*c);
        std::size_t i = (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56;
        for (std::size_t probe = 0; probe < kProbes; ++probe, i = (i + 1) % kSlots) {
            Seen& slot = kinds.seen_[i];
            if (slot.type == type) return slot.found;
            if (!slot.type) {
                slot = {type, find(c)};
                return slot.found;
            }
        }
        // The next crowded lookup on this thread overwrites this, so a caller has to finish with
        // one result before asking for another.
        thread_local Found crowded;  // a full table: worked out each time
        crowded = find(c);
        return crowded;
    }

private:
    static constexpr std::size_t kSlots = 256, kProbes = 8;
    struct Seen {
        const std::type_info* type = nullptr;
        Found found;
    };

    // The distance from the component to its `T` part is the same for all objects of one dynamic
    // type, which is why one cast per class is enough.
    template <class T>
    static int32_t offset(Component* c) {
        T* t = dynamic_cast<T*>(c);
        return t ? int32_t(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : kNone;
    }
    static Found find(Component* c) {
        Found found{{offset<RectTransform>(c), offset<ContentSizeFitter>(c), offset<LayoutGroup>(c),
                     offset<Graphic>(c), offset<Selectable>(c), offset<Canvas>(c), offset<Mask>(c),
                     offset<Slider>(c), offset<CanvasGroup>(c)}};
        for (int kind = 0; kind < Count; ++kind)
            if (found.offsets[kind] != kNone) found.kinds |= 1u << kind;
        return found;
    }

    std::array<Seen, kSlots> seen_{};
};

Parts partsOf(const SceneObject& object) {
    Parts parts;
    for (Component* c : object.components()) {
        const Kinds::Found& found = Kinds::of(c);
        if (!found.kinds || c->destroying()) continue;  // most of a panel's components are its own
        // Keeps the first match, and turns the cached offset back into a typed pointer without a
        // `dynamic_cast`.
        auto take = [&](auto*& slot, Kinds::Kind kind) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
            if (!slot && (found.kinds >> kind & 1u))
                slot = reinterpret_cast<T*>(reinterpret_cast<char*>(c) + found.offsets[kind]);
        };
        take(parts.rect, Kinds::Rect);
        if (!c->enabled()) continue;
        take(parts.fit, Kinds::Fit);
        take(parts.group, Kinds::Group);
        take(parts.graphic, Kinds::Graphic_);
        take(parts.selectable, Kinds::Selectable_);
        take(parts.canvas, Kinds::Canvas_);
        take(parts.mask, Kinds::Mask_);
        take(parts.slider, Kinds::Slider_);
        // Only noted here, because several groups on one object all count; `place` goes through
        // them itself.
        parts.canvasGroups = parts.canvasGroups || (found.kinds >> Kinds::CanvasGroup_ & 1u);
    }
    return parts;
}

/// The canvas-space bounding box of `rect` (local units) under `m`.
glm::vec4 bounds(const glm::mat4& m, glm::vec4 rect) {
    // Starts inside out so that the first corner sets both ends. All four corners are needed under
    // rotation: (-50, -10, 50, 10) turned by 90° becomes (-10, -50, 10, 50).
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 corner : {glm::vec2(rect.x, rect.y), glm::vec2(rect.z, rect.y), glm::vec2(rect.x, rect.w),
                             glm::vec2(rect.z, rect.w)}) {
        glm::vec2 p(m * glm::vec4(corner, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (!(std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y)))
        return {0, 0, 0, 0};
    return {lo, hi};
}

// Boxes that do not meet give an empty box, not an inverted one: x 0..10 with 20..30 yields
// 20..10, which is raised to 20..20.
glm::vec4 intersect(glm::vec4 a, glm::vec4 b) {
    glm::vec4 r(glm::max(glm::vec2(a), glm::vec2(b)), glm::min(glm::vec2(a.z, a.w), glm::vec2(b.z, b.w)));
    if (r.z < r.x) r.z = r.x;
    if (r.w < r.y) r.w = r.y;
    return r;
}

bool inside(glm::vec2 p, glm::vec4 r) { return p.x >= r.x && p.x <= r.z && p.y >= r.y && p.y <= r.w; }

// `drawScale` enters only the matrix, so the object's stored scale stays as content or code set
// it.
glm::mat4 localMatrix(const SceneObject& o, float drawScale) {
    glm::mat4 m = glm::translate(glm::mat4(1), o.localPosition()) * glm::mat4_cast(o.localRotation());
    return glm::scale(m, o.localScale() * drawScale);
}

/// The phone's shape the screens are laid out for, in design units.
constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;

/// How much larger or smaller `rt` draws to fit inside `parentRect` less its margin: on a parent
/// wider than the design width it grows with the width, as far as the room allows, so that it
/// keeps the share of the width it has on a phone; where it does not fit it shrinks.
float fitScale(const RectTransform& rt, glm::vec4 parentRect) {
    // A negative margin on either axis turns fitting off.
    if (rt.fitMargin.x < 0 || rt.fitMargin.y < 0) return 1;
    const glm::vec2 parent(parentRect.z - parentRect.x, parentRect.w - parentRect.y);
    const glm::vec2 room = parent - 2.0f * rt.fitMargin;
    const glm::vec2 need = rt.rectSize();
    // With a parent of 1440 × 1000, a margin of 20 and a need of 600 × 800, the scale starts at 2.
    // The width passes (1200 of 1400), the height does not (1600 of 960), so the result is 960 /
    // 800 = 1.2.
    float fit = std::max(1.0f, parent.x / kDesignWidth);
    for (int axis : {0, 1})
        if (need[axis] * fit > room[axis] && need[axis] > 0)
            fit = std::min(fit, std::max(room[axis], 0.0f) / need[axis]);
    return fit;
}

CanvasLayout& instance() {
    static CanvasLayout layout;
    return layout;
}

}  // namespace

// Before the first `refresh` this is an empty layout, so raycasts find nothing.
CanvasLayout& CanvasLayout::last() { return instance(); }

CanvasLayout& CanvasLayout::refresh() {
    instance().run();
    return instance();
}

void CanvasLayout::run() {
    nodes.clear();
    drawOrder.clear();
    roots.clear();
    covers_.clear();
    coveredTrees.clear();
    glm::vec2 pixels = Canvas::screenPixels();
    pixelsPerUnit = Canvas::scaleFactor();
    designSize = pixels / pixelsPerUnit;
    roots = Canvas::roots();
    // The origin is the centre: 720 × 1280 gives (-360, -640, 360, 640).
    glm::vec4 screen(-designSize / 2.0f, designSize / 2.0f);
    for (Canvas* root : roots) {
        // The whole tree is measured before any of it is placed, since `place` reads the preferred
        // sizes of an object and of its children.
        measure(root->object());
        place(root->object(), screen, glm::mat4(1), kNoClip, 1, true, root->sortingOrder, true);
    }
    drawOrder.resize(nodes.size());
    for (uint32_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = i;
    // Sorts indices, not nodes, because `Cover::firstNode` refers to positions in `nodes`.
    // Stability keeps hierarchy order within one sorting order: orders 0, 5, 0, 5 give 0, 2, 1, 3.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [&](uint32_t a, uint32_t b) { return nodes[a].order < nodes[b].order; });
    hideCovered();
}

void CanvasLayout::hideCovered() {
    if (covers_.empty()) return;
    // The last drawn cover wins: it hides the others with the rest.
    const Cover* last = &covers_.front();
    // On equal order the later first node wins. `>=` also lets a nested cover beat the one around
    // it when no node lies between them, as the inner one was recorded later.
    for (const Cover& c : covers_)
        if (c.order > last->order || (c.order == last->order && c.firstNode >= last->firstNode)) last = &c;
    for (uint32_t i = 0; i < nodes.size(); ++i) {
        CanvasNode& n = nodes[i];
        // With a cover of order 0 and first node 4, nodes 0 to 3 of order 0 go, while node 2 would
        // stay if its order were 10.
        if (n.order > last->order || (n.order == last->order && i >= last->firstNode)) continue;
        n.drawn = false;
        n.raycastable = false;
        n.alpha = 0;
    }
    const SceneObject* top = last->object;
    // Ancestors themselves are not listed, since `covered` would then also report the cover inside
    // them.
    for (const SceneObject* o = last->object; o->parent(); o = o->parent()) {
        top = o->parent();
        for (const SceneObject* sibling : o->parent()->children()) {
            if (sibling == o) break;
            coveredTrees.push_back(sibling);
        }
    }
    for (const Canvas* root : roots) {
        if (&root->object() == top) break;
        coveredTrees.push_back(&root->object());
    }
}

// The list holds only the tops of hidden subtrees, so every ancestor has to be looked up too.
bool CanvasLayout::covered(const SceneObject& object) const {
    if (coveredTrees.empty()) return false;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (std::find(coveredTrees.begin(), coveredTrees.end(), o) != coveredTrees.end()) return true;
    return false;
}

// Inside a group the anchors do not count: the size is `size` itself, replaced by the preferred
// one on fitted axes. The child must have been measured already.
glm::vec2 CanvasLayout::groupedSize(SceneObject& child) const {
    const Parts parts = partsOf(child);
    auto* rt = parts.rect;
    if (!rt) return glm::vec2(0);
    glm::vec2 size = rt->size;
    if (auto* fit = parts.fit) {
        if (fit->horizontalFit == FitMode::Preferred) size.x = rt->preferred_.x;
        if (fit->verticalFit == FitMode::Preferred) size.y = rt->preferred_.y;
    }
    return size;
}

// Children go first because a group's preferred size is built from theirs. Without both a
// rectangle and a fitter, `preferred_` is left alone; a group takes precedence over a graphic.
void CanvasLayout::measure(SceneObject& object) {
    for (SceneObject* child : object.children())
        if (child->activeSelf()) measure(*child);
    const Parts parts = partsOf(object);
    auto* rt = parts.rect;
    auto* fit = parts.fit;
    if (!rt || !fit) return;
    // `place` has not run yet, so this width is the one the previous layout left.
    float width = fit->horizontalFit == FitMode::Preferred ? 0 : rt->computed_.x;
    if (auto* group = parts.group) {
        std::vector<glm::vec2> sizes;
        for (SceneObject* child : object.children())
            if (child->activeSelf() && child->getComponent<RectTransform>())
                sizes.push_back(group->childSize(groupedSize(*child)));
        rt->preferred_ = group->preferredSize(sizes, width);
    } else if (auto* graphic = parts.graphic) {
        rt->preferred_ = graphic->preferredSize(width, frame());
    }
}

void CanvasLayout::place(SceneObject& object, glm::vec4 parentRect, const glm::mat4& parent, glm::vec4 clip,
                         float alpha, bool raycastable, int order, bool root) {
    const Parts parts = partsOf(object);
    auto* rt = parts.rect;
    glm::mat4 m(1);
    if (root) {
        // A root's rectangle is forced to the screen and its matrix stays the identity, whatever
        // its own transform says.
        if (rt) {
            rt->computed_ = designSize;
            rt->pivot = glm::vec2(0.5f);
        }
    } else {
        // A parent's group has already set size and position. The flag is cleared below, so it
        // holds for one layout and the group must renew it each time.
        if (rt && !rt->placedByGroup_) {
            glm::vec2 parentSize(parentRect.z - parentRect.x, parentRect.w - parentRect.y);
            glm::vec2 a0 = glm::vec2(parentRect) + rt->anchorMin * parentSize;
            glm::vec2 a1 = glm::vec2(parentRect) + rt->anchorMax * parentSize;
            // `size` adds to the span between the anchors: in a parent 720 wide, anchors 0 and 1
            // with a size of -40 give 680.
            glm::vec2 size = a1 - a0 + rt->size;
            if (auto* fit = parts.fit) {
                if (fit->horizontalFit == FitMode::Preferred) size.x = rt->preferred_.x;
                if (fit->verticalFit == FitMode::Preferred) size.y = rt->preferred_.y;
            }
            rt->computed_ = glm::max(size, glm::vec2(0));
            glm::vec2 reference = glm::mix(a0, a1, rt->pivot);
            // y points up, so this moves down: at a design height of 1600, a `tallDrop` of 0.5
            // lowers the object by 160.
            reference.y -=
                glm::clamp(rt->tallDrop, 0.0f, 1.0f) * std::max(designSize.y - kDesignHeight, 0.0f);
            ObjectId parentId = object.parent() ? object.parent()->id() : ObjectId{};
            if (rt->laidOutUnder_ != ObjectId{} && rt->laidOutUnder_ != parentId)
                rt->anchorOffset_ = reference;  // reparented: the transform already says where it is
            rt->laidOutUnder_ = parentId;
            // Only the change of the reference point is added, so an offset given by code or
            // animation survives a resize: when the reference goes from 360 to 400, the object
            // moves by 40.
            if (reference != rt->anchorOffset_) {
                glm::vec3 p = object.localPosition();
                object.setLocalPosition({glm::vec2(p) + reference - rt->anchorOffset_, p.z});
                rt->anchorOffset_ = reference;
            }
        }
        if (rt) rt->placedByGroup_ = false;
        m = parent * localMatrix(object, rt ? rt->drawScale * fitScale(*rt, parentRect) : 1);
    }
    if (rt) rt->toCanvas_ = m;

    if (parts.canvasGroups)
        for (Component* c : object.components()) {
            auto* g = scene_detail::componentAs<CanvasGroup>(c);
            if (!g || !g->enabled() || g->destroying()) continue;
            alpha *= glm::clamp(g->alpha, 0.0f, 1.0f);
            raycastable = raycastable && g->blocksPointer;
        }
    // Comes before the node is pushed, so the nested canvas's own graphic takes the new order and
    // counts as part of the cover, not as something beneath it.
    if (!root)
        if (auto* nested = parts.canvas) {
            if (nested->overrideSorting) order = nested->sortingOrder;
            if (nested->coversBelow) covers_.push_back({&object, uint32_t(nodes.size()), order});
        }
    auto* mask = parts.mask;
    if (rt) {
        if (auto* graphic = parts.graphic) {
            nodes.push_back(
                {&object, rt, graphic, clip, alpha, raycastable, !mask || mask->showGraphic, order});
        } else if (parts.selectable) {
            nodes.push_back({&object, rt, nullptr, clip, alpha, raycastable, false, order});
        }
    }
    if (auto* slider = parts.slider) slider->apply();

    // Without a rectangle a root offers the screen, and any other object a zero box, so its
    // children's anchors all meet at its origin.
    glm::vec4 own = rt ? rt->rect() : root ? parentRect : glm::vec4(0);
    // The mask's own graphic keeps the outer clip. A rotated mask clips to its enclosing upright
    // box.
    glm::vec4 childClip = mask && rt ? intersect(clip, bounds(m, own)) : clip;
    if (auto* group = parts.group; group && rt) {
        std::vector<SceneObject*> placed;
        std::vector<glm::vec2> sizes;
        for (SceneObject* child : object.children())
            if (child->activeSelf() && partsOf(*child).rect) {
                placed.push_back(child);
                sizes.push_back(group->childSize(groupedSize(*child)));
            }
        const float fit = group->fitScale(sizes, own);
        std::vector<glm::vec2> drawn = sizes;
        for (glm::vec2& size : drawn) size *= fit;
        std::vector<glm::vec2> centres = group->place(drawn, own);
        for (size_t i = 0; i < placed.size(); ++i) {
            auto* crt = placed[i]->getComponent<RectTransform>();
            crt->computed_ = sizes[i];
            // Turns a centre into a pivot position: centre 30, pivot 0 and a drawn width of 100
            // give -20.
            glm::vec2 at = centres[i] + (crt->pivot - 0.5f) * drawn[i];
            glm::vec3 p = placed[i]->localPosition();
            if (glm::vec2(p) != at) placed[i]->setLocalPosition({at, p.z});
            if (group->shrinkToFit) {
                glm::vec3 scale = placed[i]->localScale();
                if (scale.x != fit || scale.y != fit) placed[i]->setLocalScale({fit, fit, scale.z});
            }
            // If the group goes away while the child stays, the next layout shifts it by the
            // reference minus `at`, which lands it on its anchors.
            crt->anchorOffset_ = at;
            crt->laidOutUnder_ = object.id();  // moved out later, it measures from its new anchors
            crt->placedByGroup_ = true;
        }
    }
    for (SceneObject* child : object.children())
        if (child->activeSelf()) place(*child, own, m, childClip, alpha, raycastable, order, false);
}

namespace {
// The clip is tested in canvas space, the rectangle in local space, so rotated graphics are hit
// exactly. Alpha is not looked at: a fully transparent graphic can still take the pointer.
bool hits(const CanvasNode& n, glm::vec2 design) {
    if (!n.graphic || !n.raycastable || !n.graphic->raycastTarget) return false;
    if (!inside(design, n.clip)) return false;
    glm::vec2 local;
    return n.rect->canvasToLocal(design, local) && inside(local, n.rect->rect());
}
}  // namespace

SceneObject* CanvasLayout::raycast(glm::vec2 design) const {
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
        if (hits(nodes[*it], design)) return nodes[*it].object;
    return nullptr;
}

std::vector<SceneObject*> CanvasLayout::raycastAll(glm::vec2 design) const {
    std::vector<SceneObject*> found;
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
        if (hits(nodes[*it], design)) found.push_back(nodes[*it].object);
    return found;
}

void CanvasLayout::build(UiBatch& batch) const {
    GraphicFrame f = frame();
    for (uint32_t i : drawOrder) {
        const CanvasNode& n = nodes[i];
        if (!n.graphic || !n.drawn) continue;
        glm::vec4 color = n.graphic->color;
        color.w *= n.alpha * n.graphic->displayAlpha;
        if (color.w <= 0) continue;
        // A panel stacked deeper than the camera sees still draws, at its edge: depth only
        // decides what is in front of models, never which graphic covers which.
        glm::mat4 m = n.rect->toCanvas();
        m[3][2] = glm::clamp(m[3][2], -kDrawnDepth, kDrawnDepth);
        batch.setTransform(m);
        batch.setClip(n.clip);
        f.toCanvas = m;
        n.graphic->draw(batch, n.rect->rect(), color, f);
    }
    // Leaves no transform or clip behind for whatever is added to the batch next.
    batch.setTransform(glm::mat4(1));
    batch.noClip();
}
