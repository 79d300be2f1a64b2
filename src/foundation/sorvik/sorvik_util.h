// Static helpers of the utility library.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "foundation/sorvik/sorvik_instance.h"

class SceneObject;

class SorvikMathUtil : public SorvikInstanceEasy<SorvikMathUtil> {
public:
    /// Where `p` projects on the line from `a` (0) to `b` (1), unbounded; 0 when a == b.
    float PointToLine(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) const;
    /// An index drawn by weight; −1 for no weights or a sum that is not positive.
    int RandomWeight(const std::vector<int>& weights) const;
};

struct SorvikMonoUtil {
    /// Local position 0, rotation identity, scale 1.
    static void ResetLocal(SceneObject& object);
    /// The layer of `object` and of everything below it; nothing for null.
    static void SetLayer(SceneObject* object, int layer);
};

struct SorvikStringUtil {
    /// The digits of `str` read as one number ("a1b2c3" -> 123); 0 without
    /// digits or past the 32-bit range.
    static int ToInt(std::string_view str);
};
