/*
 * Evaluates one cubic segment from four control points: position, derivative and arc length. The
 * arc length adds up the magnitude of the derivative at fixed sample parameters. Nothing clamps t,
 * so values outside 0..1 run on along the same cubic.
 */
#include "engine/math/catmull_rom.h"

namespace math::catmull_rom {

namespace {

// Five-point Gauss-Legendre nodes and weights on -1..1.
constexpr float kNodes[5] = {0.0f, -0.5384693101f, 0.5384693101f, -0.9061798459f, 0.9061798459f};
constexpr float kWeights[5] = {0.5688888889f, 0.4786286705f, 0.4786286705f, 0.2369268851f, 0.2369268851f};

}  // namespace

glm::vec3 point(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 derivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t) {
    // Differentiates the polynomial in point() term by term, so a coefficient changed there must
    // change here too.
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

float length(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float from,
             float to) {
    // Four pieces of five points: the speed of a sharply bent segment varies
    // too much for one.
    constexpr int kPieces = 4;
    float piece = (to - from) / kPieces, half = 0.5f * piece;
    float sum = 0.0f;
    for (int k = 0; k < kPieces; ++k) {
        float middle = from + piece * (k + 0.5f);
        for (int i = 0; i < 5; ++i)
            sum += kWeights[i] * glm::length(derivative(p0, p1, p2, p3, middle + half * kNodes[i]));
    }
    // The weights sum to 2, so half scales them to a piece's width; it is negative when to < from,
    // which gives the result its sign.
    return sum * half;
}

}  // namespace math::catmull_rom
