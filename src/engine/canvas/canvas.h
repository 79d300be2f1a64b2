// The interface layer. A `Canvas` with no canvas above it is a root: its
// rectangle is the whole window in design units (720 × 1280 or what the
// scaler makes of the window's shape), origin in the centre, y up. Each frame
// it lays out its tree, draws every graphic in hierarchy order (never sorted
// by z) into one batch, and routes the pointer to the topmost raycast target.
// A canvas below a root with `overrideSorting` moves its subtree to
// `sortingOrder` (overlays, tips): higher orders draw later and take the
// pointer first. One with `coversBelow` hides whatever is drawn before it.
//
// Models and particles inside panels draw first, under an orthographic camera
// spanning z ±5000 (nearer is smaller z; a panel at depth p sits at z = -p),
// then the graphics with depth test and no depth write, so a model can stand
// between two panels.
//
// Layout runs at the start of every step (in the input phase, before any
// update reads a rectangle), before drawing, and when asked. The pointer
// events of a step reach their handlers in that same phase, in order.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class DrawList;
struct Pass;
struct HostCard;
class RectTransform;
class Graphic;

class Canvas : public Component {
public:
    static void describe(Type<Canvas>& type);

    /// For a canvas under another: draw this subtree at `sortingOrder` instead of in place.
    bool overrideSorting = false;
    int sortingOrder = 0;
    /// For a canvas under another: while it is shown, nothing drawn before it shows or takes
    /// the pointer (the screens below a full-screen scene view), so the cameras' picture shows
    /// wherever it draws nothing. The last one drawn counts.
    bool coversBelow = false;

    /// True when no canvas is above this one.
    bool isRoot() const;
    /// Enabled root canvases of the current world, by sorting order, then as enabled.
    static std::vector<Canvas*> roots();

    // ---- the screen: every root canvas covers it
    /// The window's drawable size in pixels; the app sets it each step. Default 720 × 1280.
    static void setScreenPixels(glm::ivec2 pixels);
    static glm::ivec2 screenPixels();
    /// Pixels per design unit on the current screen (the first root's scaler).
    static float scaleFactor();
    /// Window pixels (origin top-left, y down) to design units, and back.
    static glm::vec2 pixelsToDesign(glm::vec2 pixels);
    static glm::vec2 designToPixels(glm::vec2 design);
    /// The screen in design units.
    static glm::vec2 designSize();

    // ---- frames
    /// Lays out every root canvas of the current world (also done before input and drawing).
    static void layoutAll();
    /// The object of the topmost raycast target at `design`, or null.
    static SceneObject* raycast(glm::vec2 design);
    /// The objects of every raycast target at `design`, topmost first, covered ones too.
    static std::vector<SceneObject*> raycastAll(glm::vec2 design);
    /// Adds the canvas pass to `list`: panel models, then the graphics, then the host's card.
    static void drawAll(DrawList& list, const HostCard* card = nullptr);
    /// Draws of the last `drawAll`'s interface batch.
    static int lastBatchDraws();

    /// Puts the models and particles under `root` into its pass (whoever draws
    /// meshes registers one); `toCanvas` maps world space to the canvas's.
    using ModelSource = std::function<void(const Canvas& root, const glm::mat4& toCanvas, DrawList&, Pass&)>;
    static void addModelSource(ModelSource source);

    /// Sends a wheel turn at `design` to the scroll handler under it.
    static void scroll(glm::vec2 design, glm::vec2 steps);
    /// Runs this step's pointer events through the canvases (a world system does it).
    static void dispatchInput();

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    /// A screen stays where it is when the world's origin moves.
    void onOriginShift(glm::vec3 offset) override;
};
