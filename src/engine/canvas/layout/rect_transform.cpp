#include "engine/canvas/layout/rect_transform.h"

#include <cmath>

#include "engine/data/type.h"

void RectTransform::describe(Type<RectTransform>& type) {
    type.field("anchorMin", &RectTransform::anchorMin);
    type.field("anchorMax", &RectTransform::anchorMax);
    type.field("pivot", &RectTransform::pivot);
    type.field("size", &RectTransform::size);
    type.field("stretch", &RectTransform::stretchAll_);
    type.field("fitMargin", &RectTransform::fitMargin);
    type.field("tallDrop", &RectTransform::tallDrop);
    // Kept by the layout; copies carry it, so a copy of a placed widget lands where the original is.
    type.field("anchorOffset", &RectTransform::anchorOffset_);
}

RIPPLE_TYPE(RectTransform);

void RectTransform::onCreated() {
    if (stretchAll_) stretch();
}

void RectTransform::stretch() {
    anchorMin = glm::vec2(0);
    anchorMax = glm::vec2(1);
    size = glm::vec2(0);
}

glm::vec4 RectTransform::rect() const {
    glm::vec2 low = -pivot * computed_, high = (1.0f - pivot) * computed_;
    return {low, high};
}

bool RectTransform::canvasToLocal(glm::vec2 canvas, glm::vec2& local) const {
    // Only x and y matter: solve the 2 × 2 part, which a zero scale makes singular.
    const glm::mat4& m = toCanvas_;
    float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    float det = a * d - b * c;
    if (!std::isfinite(det) || std::abs(det) < 1e-8f) return false;
    glm::vec2 p = canvas - glm::vec2(m[3]);
    local = {(d * p.x - b * p.y) / det, (a * p.y - c * p.x) / det};
    return std::isfinite(local.x) && std::isfinite(local.y);
}

glm::vec2 RectTransform::canvasCentre() const {
    glm::vec4 r = rect();
    return glm::vec2(toCanvas_ * glm::vec4((r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, 0, 1));
}
