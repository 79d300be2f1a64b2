/*
 * Evaluates a model as signed distances, negative inside a shape and positive outside. Each Shape
 * measures a point in its own local space, and Field folds the shapes of one surface together in
 * list order, adding or cutting with a soft blend. prepare() groups the shapes by surface and has
 * to run again after they change. Normals and bounds are derived from the same shapes.
 */
#include "field.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

// Scales the distance by its gradient, which is exact for a sphere and an estimate otherwise. With
// radii of 2 and p = (3, 0, 0), k0 = 1.5 and k1 = 0.75, giving 1. At the centre k1 is zero, so the
// smallest radius is returned, negated.
float ellipsoid(glm::vec3 p, glm::vec3 r) {
    float k0 = glm::length(p / r);
    float k1 = glm::length(p / (r * r));
    if (k1 < 1e-9f) return -std::min(r.x, std::min(r.y, r.z));
    return k0 * (k0 - 1) / k1;
}

// A cone with rounded ends: radius ra at a, rb at b.
float roundCone(glm::vec3 p, glm::vec3 a, glm::vec3 b, float ra, float rb) {
    glm::vec3 ba = b - a;
    float l2 = glm::dot(ba, ba);
    float rr = ra - rb;
    if (l2 < 1e-10f || rr * rr >= l2) {
        // One end swallows the other: the larger ball alone.
        return ra >= rb ? glm::length(p - a) - ra : glm::length(p - b) - rb;
    }
    float a2 = l2 - rr * rr;
    float il2 = 1.0f / l2;
    glm::vec3 pa = p - a;
    float y = glm::dot(pa, ba);
    float z = y - l2;
    glm::vec3 xv = pa * l2 - ba * y;
    float x2 = glm::dot(xv, xv);
    float y2 = y * y * l2;
    float z2 = z * z * l2;
    // Carries the sign of the radius difference; comparing with it tells whether the ball at b,
    // the ball at a or the slanted side is nearest.
    float k = (rr > 0 ? 1.0f : rr < 0 ? -1.0f : 0.0f) * rr * rr * x2;
    if ((z > 0 ? 1 : -1) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - rb;
    if ((y > 0 ? 1 : -1) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - ra;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - ra;
}

float roundBox(glm::vec3 p, glm::vec3 h, float r) {
    // A rounding larger than the smallest half-size would turn the inner box inside out.
    r = std::min(r, std::min(h.x, std::min(h.y, h.z)));
    glm::vec3 q = glm::abs(p) - (h - r);
    // The first term measures outside the inner box, the second, at most zero, inside it.
    return glm::length(glm::max(q, glm::vec3(0))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - r;
}

float torus(glm::vec3 p, float major, float minor) {
    glm::vec2 q(glm::length(glm::vec2(p.x, p.z)) - major, p.y);
    return glm::length(q) - minor;
}

}  // namespace

// Blends where the two distances differ by less than k and is a plain minimum elsewhere. The dip
// is deepest when they are equal: a = b = 1 with k = 0.2 gives 0.95.
float smoothMin(float a, float b, float k) {
    if (k <= 0) return std::min(a, b);
    float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

float Shape::localDistance(glm::vec3 p) const {
    glm::vec3 q = glm::vec3(toLocal * glm::vec4(p, 1));
    float d = 0;
    switch (kind) {
        case ShapeKind::Ellipsoid:
            d = ellipsoid(q, size);
            break;
        case ShapeKind::Capsule:
            d = roundCone(q, a, b, ra, rb);
            break;
        case ShapeKind::Box:
            d = roundBox(q, size, round);
            break;
        case ShapeKind::Torus:
            d = torus(q, major, minor);
            break;
    }
    // The distance was measured in local units; this brings it back to those of p.
    return d * scale;
}

void Field::prepare() {
    for (const Shape& s : shapes) surfaceCount = std::max(surfaceCount, s.surface + 1);
    bySurface_.assign(surfaceCount, {});
    for (int i = 0; i < int(shapes.size()); ++i) bySurface_[shapes[i].surface].push_back(i);
}

float Field::surface(int s, glm::vec3 p) const {
    float d = 1e9f;
    for (int i : of(s)) {
        const Shape& sh = shapes[i];
        float e = sh.localDistance(p);
        // Negating around the minimum makes it a maximum of d and -e. With no blend, d = -0.3 and
        // e = -0.1 give 0.1: the point is now outside. A cut affects only the shapes before it.
        if (sh.subtract)
            d = -smoothMin(-d, e, sh.blend);
        else
            d = smoothMin(d, e, sh.blend);
    }
    return d;
}

float Field::all(glm::vec3 p) const {
    float d = 1e9f;
    // Separate surfaces meet in a hard minimum; blending happens only within one.
    for (int s = 0; s < surfaceCount; ++s) d = std::min(d, surface(s, p));
    return d;
}

glm::vec3 Field::normal(int s, glm::vec3 p) const {
    const float e = 1e-3f;
    glm::vec3 g(surface(s, p + glm::vec3(e, 0, 0)) - surface(s, p - glm::vec3(e, 0, 0)),
                surface(s, p + glm::vec3(0, e, 0)) - surface(s, p - glm::vec3(0, e, 0)),
                surface(s, p + glm::vec3(0, 0, e)) - surface(s, p - glm::vec3(0, 0, e)));
    // Central differences are left undivided by 2e, since normalising removes the factor. A zero
    // gradient yields straight up instead of a division by zero.
    float l = glm::length(g);
    return l > 0 ? g / l : glm::vec3(0, 1, 0);
}

void Field::bounds(int s, glm::vec3& lo, glm::vec3& hi, float margin) const {
    lo = glm::vec3(1e9f);
    hi = glm::vec3(-1e9f);
    for (int i : of(s)) {
        const Shape& sh = shapes[i];
        // Cutting only removes volume, so it cannot widen the box.
        if (sh.subtract) continue;
        // A local box that holds the primitive, carried to model space by its eight corners.
        glm::vec3 l, h;
        switch (sh.kind) {
            case ShapeKind::Ellipsoid:
            case ShapeKind::Box:
                l = -sh.size, h = sh.size;
                break;
            case ShapeKind::Capsule:
                l = glm::min(sh.a - sh.ra, sh.b - sh.rb);
                h = glm::max(sh.a + sh.ra, sh.b + sh.rb);
                break;
            case ShapeKind::Torus:
                l = -glm::vec3(sh.major + sh.minor, sh.minor, sh.major + sh.minor);
                h = -l;
                break;
        }
        // A soft union bulges beyond its shapes, so the box grows by the blend width.
        l -= sh.blend;
        h += sh.blend;
        glm::mat4 toModel = glm::inverse(sh.toLocal);
        for (int c = 0; c < 8; ++c) {
            glm::vec3 corner(c & 1 ? h.x : l.x, c & 2 ? h.y : l.y, c & 4 ? h.z : l.z);
            glm::vec3 w = glm::vec3(toModel * glm::vec4(corner, 1));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
    }
    // With no solid shape, lo stays above hi, which marks the box as empty; the margin is then not
    // applied.
    if (lo.x <= hi.x) {
        lo -= margin;
        hi += margin;
    }
}

// Distance to the nearest solid shape of one bone, unblended and across surfaces; 1e9 when the
// bone has none.
float Field::boneDistance(int bone, glm::vec3 p) const {
    float d = 1e9f;
    for (const Shape& sh : shapes)
        if (sh.bone == bone && !sh.subtract) d = std::min(d, sh.localDistance(p));
    return d;
}

}  // namespace assetc
