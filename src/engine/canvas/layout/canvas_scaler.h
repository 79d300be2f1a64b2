// How design units map to a root canvas's pixels. The canvas keeps the
// reference width or the reference height, or a blend of both: on tall phones
// (aspect below 0.65) it matches the width, so 720 units always span the
// screen; on squat tablets (above 0.8) the height; between them the match
// slides from one to the other.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

class CanvasScaler : public Component {
public:
    static void describe(Type<CanvasScaler>& type);

    glm::vec2 referenceResolution{720, 1280};  ///< Design units.
    /// 0 matches the width, 1 the height, between them a blend (in log space).
    float matchWidthOrHeight = 0;
    /// Chooses `matchWidthOrHeight` from the screen's shape at each layout.
    bool matchByAspect = true;

    /// Pixels per design unit for a screen of `pixels`.
    float scaleFactor(glm::vec2 pixels) const;
    /// The same for the default scaler (no scaler on the canvas).
    static float defaultScaleFactor(glm::vec2 pixels);
    /// The match the start-up picks for width ÷ height `aspect`.
    static float matchForAspect(float aspect);
};
