/*
 * Stateless helpers: projecting a point on a line, drawing an index by weight, resetting and
 * layering scene objects, and reading digits out of text. Input they cannot use gives 0, −1 or
 * nothing instead of an error.
 */
#include "foundation/sorvik/sorvik_util.h"

#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

float SorvikMathUtil::PointToLine(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) const {
    glm::vec3 d = b - a;
    float length2 = glm::dot(d, d);
    // Negated so that a NaN length also ends here instead of reaching the division.
    if (!(length2 > 0)) return 0;
    return glm::dot(p - a, d) / length2;
}

int SorvikMathUtil::RandomWeight(const std::vector<int>& weights) const {
    if (weights.empty()) return -1;
    long long sum = 0;
    for (int w : weights) sum += w;
    if (sum <= 0 || sum > INT32_MAX) return -1;
    int r = Random::range(0, static_cast<int>(sum));
    long long running = 0;
    // Weights {2, 0, 3} with r = 2 run 2, 2, 5 and give index 2; the strict comparison keeps a
    // zero weight from being drawn.
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

void SorvikMonoUtil::ResetLocal(SceneObject& object) {
    object.setLocalPosition({0, 0, 0});
    object.setLocalRotation({1, 0, 0, 0});
    object.setLocalScale({1, 1, 1});
}

void SorvikMonoUtil::SetLayer(SceneObject* object, int layer) {
    if (!object) return;
    object->setLayer(layer);
    for (SceneObject* child : object->children()) SetLayer(child, layer);
}

int SorvikStringUtil::ToInt(std::string_view str) {
    int64_t value = 0;
    bool any = false;
    for (char32_t c : text::decodeUtf8(str)) {
        int digit = -1;
        if (c >= U'0' && c <= U'9')
            digit = static_cast<int>(c - U'0');
        else if (c >= U'\uFF10' && c <= U'\uFF19')
            digit = static_cast<int>(c - U'\uFF10');  // full width
        if (digit < 0) continue;
        any = true;
        value = value * 10 + digit;
        // Tested at each digit, so a long run cannot overflow the 64-bit value.
        if (value > INT32_MAX) return 0;
    }
    return any ? static_cast<int>(value) : 0;
}
