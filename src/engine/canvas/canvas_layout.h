// Inside the canvas: one frame's layout of every root canvas, flattened into
// nodes in hierarchy order, which the drawing, the pointer and the scripted
// player's tappables all read. Not for game code.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/graphics/graphic.h"

class SceneObject;
class RectTransform;
class Canvas;
class UiBatch;

struct CanvasNode {
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;                ///< Null for objects listed only as widgets.
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  ///< Canvas units: x0, y0, x1, y1.
    float alpha = 1;
    bool raycastable = true;  ///< No canvas group above lets the pointer through.
    bool drawn = true;        ///< False for a mask that hides its own graphic.
    int order = 0;            ///< Sorting order of its subtree.
};

class CanvasLayout {
public:
    /// Lays out every root canvas now.
    static CanvasLayout& refresh();
    /// The last layout (possibly stale).
    static CanvasLayout& last();

    float pixelsPerUnit = 1;
    glm::vec2 designSize{720, 1280};
    /// Every graphic in hierarchy order, then every selectable without a graphic.
    std::vector<CanvasNode> nodes;
    /// Indices into `nodes` in drawing order (by sorting order, then hierarchy).
    std::vector<uint32_t> drawOrder;
    std::vector<Canvas*> roots;
    /// Under the last covering canvas in drawing order: the subtrees drawn before it (its
    /// earlier siblings and its ancestors' earlier siblings) and the roots before its own.
    /// Their graphics are neither drawn nor hit; their models stay out of the pass.
    std::vector<const SceneObject*> coveredTrees;

    /// True when `object` lies in a subtree that a covering canvas hides.
    bool covered(const SceneObject& object) const;

    /// The object of the topmost raycast target at `design`, or null.
    SceneObject* raycast(glm::vec2 design) const;
    /// The objects of every raycast target at `design`, topmost first, covered ones too.
    std::vector<SceneObject*> raycastAll(glm::vec2 design) const;
    /// Adds every drawn graphic to `batch`.
    void build(UiBatch& batch) const;
    GraphicFrame frame() const { return {pixelsPerUnit, designSize * pixelsPerUnit}; }

private:
    void run();
    void measure(SceneObject& object);
    void place(SceneObject& object, glm::vec4 parentRect, const glm::mat4& parent, glm::vec4 clip,
               float alpha, bool raycastable, int order, bool root);
    glm::vec2 groupedSize(SceneObject& child) const;
    void hideCovered();

    struct Cover {
        SceneObject* object;
        uint32_t firstNode;  ///< the first node placed under it
        int order;
    };
    std::vector<Cover> covers_;
};
