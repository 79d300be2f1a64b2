// Where an interface object sits inside its parent's rectangle: anchors (a
// share of the parent's rectangle each corner follows), a pivot (the point of
// its own rectangle that its position names) and a size. Design units: 720
// across a portrait phone, y up. The canvas lays every rectangle out again
// each frame, so a resize or a changed anchor shows at once.
//
// The object's local x and y are its pivot's offset from the anchors'
// reference point; the canvas keeps that offset when the parent's rectangle
// moves, so `at="0 120"` in a template means 120 units above the anchors.
// Moved under another parent (keeping its place on screen), it keeps the place
// it was given and measures its offset from the new anchors from then on.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

class RectTransform : public Component {
public:
    static void describe(Type<RectTransform>& type);

    /// Shares (0..1) of the parent's rectangle; equal anchors pin a point.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    /// Share of its own rectangle that sits at its position; (0.5, 0.5) is the centre.
    glm::vec2 pivot{0.5f};
    /// Design units added to the anchors' span: the whole size when the anchors meet,
    /// 0 to match the parent exactly when they are (0, 0) and (1, 1).
    glm::vec2 size{100};

    /// Anchors at the parent's corners and no extra size: fills the parent.
    void stretch();
    /// Own rectangle in local units, pivot at the origin: x0, y0, x1, y1 (after layout).
    glm::vec4 rect() const;
    glm::vec2 rectSize() const { return computed_; }
    /// False until the canvas has laid the rectangle out once (its size is then a guess).
    bool laidOut() const { return laidOutUnder_ != ObjectId{}; }
    /// Local units to the canvas's design units, as drawn last (after layout).
    const glm::mat4& toCanvas() const { return toCanvas_; }
    /// A canvas point in local units; false when a zero scale flattens the object.
    bool canvasToLocal(glm::vec2 canvas, glm::vec2& local) const;
    /// Centre of the rectangle in canvas units.
    glm::vec2 canvasCentre() const;

    /// Extra scale about the pivot when drawn and hit, leaving the transform alone
    /// (a pressed button's squash). Default 1.
    float drawScale = 1;
    /// At 0 or more, a rectangle larger than its parent's less this margin
    /// (design units at each side, x and y) is drawn and hit smaller, about its
    /// pivot, to fit (a tall dialog on a short screen); under a parent wider than
    /// the 720 design units it is drawn larger with the width, as far as that
    /// room allows (a dialog on a tablet fills as much of the width as on a
    /// phone). Its transform is left alone. Below 0 it never is.
    glm::vec2 fitMargin{-1};
    /// On a screen taller than the 1280 design units, the share (0..1) of the extra height by
    /// which the rectangle stands lower than its anchors put it: a group pinned to the top of a
    /// phone moves toward the middle of a tall screen instead of leaving an empty band below it.
    /// 0 (the default) keeps it where its anchors are.
    float tallDrop = 0;

private:
    friend class CanvasLayout;
    glm::vec2 computed_{100};
    glm::vec2 anchorOffset_{0};  ///< Anchor reference point folded into the local position.
    glm::mat4 toCanvas_{1};
    glm::vec2 preferred_{0};  ///< Content size found by measuring, design units.
    ObjectId laidOutUnder_;   ///< The parent of the last layout; empty before the first.
    bool stretchAll_ = false;
    bool placedByGroup_ = false;

    void onCreated() override;
};
