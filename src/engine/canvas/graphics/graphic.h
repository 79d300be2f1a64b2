// Base of what the canvas draws (images, text). A graphic fills its object's
// rectangle; it draws in hierarchy order, and when `raycastTarget` is set it
// takes the pointer where it is topmost. A graphic adds a `RectTransform` to
// its object when it has none.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiBatch;
class RectTransform;

/// What a graphic needs to know about the frame it is drawn in.
struct GraphicFrame {
    float pixelsPerUnit = 1;    ///< Screen pixels per design unit.
    glm::vec2 screenPixels{0};  ///< The screen's size.
    glm::mat4 toCanvas{1};      ///< The graphic's local units to canvas units.
};

class Graphic : public Component {
public:
    static void describe(Type<Graphic>& type);

    /// RGBA multiplied with the picture; alpha also multiplies with the canvas groups above.
    glm::vec4 color{1};
    /// Multiplies the colour's alpha when drawn, leaving `color` as it is (fades that
    /// must not touch the colour set in content).
    float displayAlpha = 1;
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    /// The size the content asks for in design units (a picture's pixels, a text's
    /// extent when wrapped at `width`); 0 on an axis that asks nothing.
    virtual glm::vec2 preferredSize(float width, const GraphicFrame& frame) { return glm::vec2(0); }

protected:
    friend class CanvasLayout;
    /// Adds the graphic to `batch` in local units; `rect` is x0, y0, x1, y1.
    virtual void draw(UiBatch& batch, glm::vec4 rect, glm::vec4 color, const GraphicFrame& frame) = 0;

    void onCreated() override;
};
