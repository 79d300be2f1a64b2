#include "hard_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "recipe.h"

namespace assetc {
namespace {

constexpr float kSharpCos = 0.82f;  // cos 35 degrees

void transform(HardMesh& m, const glm::mat4& toModel) {
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toModel)));
    for (glm::vec3& p : m.positions) p = glm::vec3(toModel * glm::vec4(p, 1));
    for (glm::vec3& n : m.normals) n = glm::normalize(normalMatrix * n);
    if (glm::determinant(glm::mat3(toModel)) < 0)
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) std::swap(m.indices[i + 1], m.indices[i + 2]);
}

// Profile (r, y) turned about y. Each profile point gets one ring of vertices, two where the
// profile bends sharply, so that the flat face of a coin meets its rim on a crisp edge.
HardMesh lathe(const HardPart& part) {
    HardMesh m;
    const std::vector<glm::vec2>& pr = part.points;
    int segs = part.segments;
    auto segmentNormal = [&](size_t i) {  // Outward normal of profile segment i -> i+1, in (r, y).
        glm::vec2 d = pr[i + 1] - pr[i];
        glm::vec2 n(d.y, -d.x);
        float l = glm::length(n);
        return l > 0 ? n / l : glm::vec2(1, 0);
    };
    // Rings: for each profile segment, a start ring and an end ring, shared where smooth.
    struct Ring {
        glm::vec2 p;
        glm::vec2 n;
    };
    std::vector<std::pair<int, int>> segmentRings;  // ring index at the start and end of each segment
    std::vector<Ring> rings;
    for (size_t i = 0; i + 1 < pr.size(); ++i) {
        glm::vec2 n = segmentNormal(i);
        int start;
        if (i > 0 && glm::dot(segmentNormal(i - 1), n) >= kSharpCos) {
            start = segmentRings.back().second;
            rings[start].n = glm::normalize(rings[start].n + n);
        } else {
            start = int(rings.size());
            rings.push_back({pr[i], n});
        }
        int end = int(rings.size());
        rings.push_back({pr[i + 1], n});
        segmentRings.emplace_back(start, end);
    }
    for (const Ring& r : rings)
        for (int s = 0; s <= segs; ++s) {
            float a = 2 * std::numbers::pi_v<float> * float(s) / float(segs);
            glm::vec3 dir(std::cos(a), 0, std::sin(a));
            m.positions.push_back(dir * r.p.x + glm::vec3(0, r.p.y, 0));
            glm::vec3 n = dir * r.n.x + glm::vec3(0, r.n.y, 0);
            m.normals.push_back(glm::normalize(n));
        }
    auto v = [&](int ring, int s) { return uint32_t(ring * (segs + 1) + s); };
    for (auto [ra, rb] : segmentRings) {
        bool pointA = rings[ra].p.x < 1e-6f, pointB = rings[rb].p.x < 1e-6f;
        for (int s = 0; s < segs; ++s) {
            uint32_t a0 = v(ra, s), a1 = v(ra, s + 1), b0 = v(rb, s), b1 = v(rb, s + 1);
            // Going up the profile and around +angle (x towards z), outward needs (a0, b0, a1) order.
            if (!pointA) m.indices.insert(m.indices.end(), {a0, b0, a1});
            if (!pointB) m.indices.insert(m.indices.end(), {a1, b0, b1});
        }
    }
    // The numeric orientation above depends on the handedness of (x, y, z); check one triangle.
    if (!m.indices.empty()) {
        glm::vec3 p = m.positions[m.indices[0]], q = m.positions[m.indices[1]], r = m.positions[m.indices[2]];
        glm::vec3 n = m.normals[m.indices[0]] + m.normals[m.indices[1]] + m.normals[m.indices[2]];
        if (glm::dot(glm::cross(q - p, r - p), n) < 0)
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
                std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
    return m;
}

float cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Ear clipping of a simple polygon given counter-clockwise (x right, y up).
std::vector<uint32_t> triangulate(const std::vector<glm::vec2>& poly) {
    std::vector<uint32_t> out;
    std::vector<int> left(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) left[i] = int(i);
    int guard = 0;
    while (left.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            if (cross2(poly[b] - poly[a], poly[c] - poly[b]) <= 0) continue;
            bool inside = false;
            for (int o : left) {
                if (o == a || o == b || o == c) continue;
                glm::vec2 p = poly[o];
                if (cross2(poly[b] - poly[a], p - poly[a]) > 0 &&
                    cross2(poly[c] - poly[b], p - poly[b]) > 0 &&
                    cross2(poly[a] - poly[c], p - poly[c]) > 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
            left.erase(left.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (left.size() == 3) out.insert(out.end(), {uint32_t(left[0]), uint32_t(left[1]), uint32_t(left[2])});
    return out;
}

HardMesh extrude(const HardPart& part) {
    HardMesh m;
    std::vector<glm::vec2> poly = part.points;
    float signedArea = 0;
    for (size_t i = 0; i < poly.size(); ++i) signedArea += cross2(poly[i], poly[(i + 1) % poly.size()]);
    if (signedArea < 0) std::reverse(poly.begin(), poly.end());
    float h = part.depth * 0.5f;
    std::vector<uint32_t> cap = triangulate(poly);
    // Caps: back at -z faces -z, front at +z faces +z.
    for (int side = 0; side < 2; ++side) {
        uint32_t base = uint32_t(m.positions.size());
        float z = side ? h : -h;
        for (glm::vec2 p : poly) {
            m.positions.emplace_back(p.x, p.y, z);
            m.normals.emplace_back(0, 0, side ? 1 : -1);
        }
        for (size_t i = 0; i + 2 < cap.size(); i += 3) {
            // Counter-clockwise in xy has its numeric cross along +z.
            if (side)
                m.indices.insert(m.indices.end(), {base + cap[i], base + cap[i + 1], base + cap[i + 2]});
            else
                m.indices.insert(m.indices.end(), {base + cap[i], base + cap[i + 2], base + cap[i + 1]});
        }
    }
    // Walls: one quad per outline edge, with smooth normals across gentle corners.
    size_t n = poly.size();
    auto edgeNormal = [&](size_t i) {
        glm::vec2 d = poly[(i + 1) % n] - poly[i];
        return glm::normalize(glm::vec2(d.y, -d.x));
    };
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 e = edgeNormal(i);
        glm::vec2 prev = edgeNormal((i + n - 1) % n), next = edgeNormal((i + 1) % n);
        glm::vec2 na = glm::dot(prev, e) >= kSharpCos ? glm::normalize(prev + e) : e;
        glm::vec2 nb = glm::dot(next, e) >= kSharpCos ? glm::normalize(next + e) : e;
        glm::vec2 a = poly[i], b = poly[(i + 1) % n];
        uint32_t base = uint32_t(m.positions.size());
        m.positions.insert(m.positions.end(), {{a, -h}, {b, -h}, {b, h}, {a, h}});
        m.normals.insert(m.normals.end(), {{na, 0}, {nb, 0}, {nb, 0}, {na, 0}});
        uint32_t q[4] = {base, base + 1, base + 2, base + 3};
        glm::vec3 cr =
            glm::cross(m.positions[q[1]] - m.positions[q[0]], m.positions[q[2]] - m.positions[q[0]]);
        if (glm::dot(cr, glm::vec3(e, 0)) < 0) std::swap(q[1], q[3]);
        m.indices.insert(m.indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    return m;
}

}  // namespace

HardMesh buildHardPart(const HardPart& part) {
    HardMesh m = part.kind == HardPart::Kind::Lathe ? lathe(part) : extrude(part);
    transform(m, part.toModel);
    return m;
}

}  // namespace assetc
