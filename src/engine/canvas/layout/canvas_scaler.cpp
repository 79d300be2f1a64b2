/*
 * Turns a screen size in pixels into pixels per design unit. Both public scale methods first
 * choose a match between width (0) and height (1), usually from the aspect, then share one blend.
 */
#include "engine/canvas/layout/canvas_scaler.h"

#include <cmath>

#include "engine/data/type.h"

namespace {

constexpr float kMatchWidthBelow = 0.65f;  // width ÷ height
constexpr float kMatchHeightAbove = 0.8f;

float scaleFor(glm::vec2 pixels, glm::vec2 reference, float match) {
    // Written as a negation so that NaN is caught along with zero and negative sizes, which have
    // no usable logarithm.
    if (!(pixels.x > 0 && pixels.y > 0 && reference.x > 0 && reference.y > 0)) return 1;
    float byWidth = std::log2(pixels.x / reference.x), byHeight = std::log2(pixels.y / reference.y);
    // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
    // match 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * glm::clamp(match, 0.0f, 1.0f));
}

}  // namespace

void CanvasScaler::describe(Type<CanvasScaler>& type) {
    type.field("referenceResolution", &CanvasScaler::referenceResolution);
    type.field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    type.field("matchByAspect", &CanvasScaler::matchByAspect);
}

RIPPLE_TYPE(CanvasScaler);

float CanvasScaler::matchForAspect(float aspect) {
    if (!(aspect > kMatchWidthBelow)) return 0;
    if (aspect >= kMatchHeightAbove) return 1;
    // Rises evenly between the limits: aspect 0.725 gives 0.075 / 0.15 = 0.5.
    return (aspect - kMatchWidthBelow) / (kMatchHeightAbove - kMatchWidthBelow);
}

float CanvasScaler::scaleFactor(glm::vec2 pixels) const {
    float match = matchByAspect && pixels.y > 0 ? matchForAspect(pixels.x / pixels.y) : matchWidthOrHeight;
    return scaleFor(pixels, referenceResolution, match);
}

float CanvasScaler::defaultScaleFactor(glm::vec2 pixels) {
    return scaleFor(pixels, {720, 1280}, pixels.y > 0 ? matchForAspect(pixels.x / pixels.y) : 0);
}
