#include "model_builder.h"

#include <algorithm>
#include <cmath>
#include <future>

#include <fmt/core.h>

#include "field.h"
#include "hard_parts.h"
#include "recipe.h"
#include "source_error.h"
#include "surface_nets.h"

namespace assetc {
namespace {

// Occlusion tint: shadowed creases go violet, never black.
const glm::vec3 kOcclusionTint(0.50f, 0.42f, 0.78f);
constexpr int kMinSurfaceTriangles = 60;

float modelExtent(const Recipe& r, glm::vec3& lo, glm::vec3& hi) {
    lo = glm::vec3(1e9f);
    hi = glm::vec3(-1e9f);
    for (int s = 0; s < r.field.surfaceCount; ++s) {
        glm::vec3 l, h;
        r.field.bounds(s, l, h, 0);
        if (l.x > h.x) continue;
        lo = glm::min(lo, l);
        hi = glm::max(hi, h);
    }
    if (lo.x > hi.x) return 0;
    glm::vec3 e = hi - lo;
    return std::max(e.x, std::max(e.y, e.z));
}

// The thickness of the thinnest shape of a surface, metres: its cells must be finer than that.
float smallestFeature(const Field& f, int s) {
    float smallest = 1e9f;
    for (const Shape& sh : f.shapes) {
        if (sh.surface != s || sh.subtract) continue;
        float r = 0;
        switch (sh.kind) {
            case ShapeKind::Ellipsoid:
            case ShapeKind::Box:
                r = std::min(sh.size.x, std::min(sh.size.y, sh.size.z));
                break;
            case ShapeKind::Capsule:
                r = std::max(std::min(sh.ra, sh.rb), 0.5f * std::max(sh.ra, sh.rb));
                break;
            case ShapeKind::Torus:
                r = sh.minor;
                break;
        }
        smallest = std::min(smallest, r * sh.scale);
    }
    return smallest;
}

// Occlusion from the whole field: how much the field closes in along the normal.
float occlusion(const Field& f, glm::vec3 p, glm::vec3 n, float step) {
    float occ = 0, weight = 0.5f;
    for (int i = 1; i <= 5; ++i) {
        float d = step * float(i);
        float e = std::max(f.all(p + n * d), 0.0f);
        occ += weight * std::max(d - e, 0.0f) / d;
        weight *= 0.6f;
    }
    return std::clamp(1.0f - 1.1f * occ, 0.0f, 1.0f);
}

Color32 toColor(glm::vec3 c) {
    auto b = [](float v) { return uint8_t(std::clamp(std::lround(v * 255.0f), 0l, 255l)); };
    return Color32{b(c.x), b(c.y), b(c.z), 255};
}

BoneWeights weightsAt(const Field& f, const std::vector<int>& bones, glm::vec3 p, float falloff) {
    std::vector<std::pair<float, int>> d;
    for (int b : bones) d.emplace_back(f.boneDistance(b, p), b);
    std::sort(d.begin(), d.end());
    BoneWeights w;
    float sum = 0;
    for (size_t i = 0; i < 4 && i < d.size(); ++i) {
        float x = std::exp(-(d[i].first - d[0].first) / falloff);
        if (x < 0.03f) break;
        w.bones[int(i)] = uint8_t(d[i].second);
        w.weights[int(i)] = x;
        sum += x;
    }
    w.weights /= sum;
    return w;
}

}  // namespace

BuiltModel buildModel(const Recipe& r) {
    BuiltModel out;
    out.name = r.name;
    out.rig = r.rig;
    out.mesh.name = r.name;
    const Field& f = r.field;

    std::vector<HardMesh> hard;
    size_t hardTriangles = 0;
    for (const HardPart& h : r.hard) {
        hard.push_back(buildHardPart(h));
        hardTriangles += hard.back().indices.size() / 3;
    }
    if (hardTriangles > size_t(r.budget))
        throw SourceError(r.file, r.hard.front().line,
                          fmt::format("lathed and extruded parts take {} triangles, over the budget of {}",
                                      hardTriangles, r.budget));

    glm::vec3 lo, hi;
    float extent = modelExtent(r, lo, hi);
    float cell = extent / float(r.cells);
    std::vector<TriangleSoup> soups(f.surfaceCount);
    {
        // Small parts (eyes, noses) get finer cells so that they stay round.
        std::vector<std::future<TriangleSoup>> jobs;
        for (int s = 0; s < f.surfaceCount; ++s) {
            float c = std::clamp(smallestFeature(f, s) * 0.8f, cell / 3.0f, cell);
            jobs.push_back(std::async(std::launch::async, [&f, s, c] {
                TriangleSoup soup = meshSurface(f, s, c);
                dropHidden(soup, f, s, c * 0.75f);
                return soup;
            }));
        }
        for (int s = 0; s < f.surfaceCount; ++s) soups[s] = jobs[s].get();
    }

    // Share the budget by area, with a floor so that small parts keep their shape.
    float totalArea = 0;
    for (const TriangleSoup& s : soups) totalArea += s.area();
    float spare =
        float(size_t(r.budget) - hardTriangles) * 0.97f - float(kMinSurfaceTriangles * f.surfaceCount);
    for (TriangleSoup& s : soups) {
        if (s.indices.empty()) continue;
        size_t target =
            kMinSurfaceTriangles + size_t(std::max(spare, 0.0f) * s.area() / std::max(totalArea, 1e-6f));
        simplify(s, target);
    }

    // Assemble: surfaces first, then hard parts.
    MeshData& m = out.mesh;
    std::vector<int> vertexBone;  // hard parts are rigid; -1 for field vertices
    std::vector<int> vertexSurface;
    for (int s = 0; s < f.surfaceCount; ++s) {
        uint32_t base = uint32_t(m.positions.size());
        for (glm::vec3 p : soups[s].positions) {
            m.positions.push_back(p);
            m.normals.push_back(f.normal(s, p));
            m.colors.push_back(toColor(r.surfaceColours[s]));
            vertexBone.push_back(-1);
        }
        for (uint32_t i : soups[s].indices) m.indices.push_back(base + i);
    }
    for (size_t h = 0; h < hard.size(); ++h) {
        uint32_t base = uint32_t(m.positions.size());
        for (size_t v = 0; v < hard[h].positions.size(); ++v) {
            m.positions.push_back(hard[h].positions[v]);
            m.normals.push_back(hard[h].normals[v]);
            m.colors.push_back(toColor(r.hard[h].colour));
            vertexBone.push_back(r.hard[h].bone);
        }
        for (uint32_t i : hard[h].indices) m.indices.push_back(base + i);
    }
    if (m.triangleCount() > size_t(r.budget))
        throw SourceError(r.file, 0,
                          fmt::format("{} triangles, over the budget of {}", m.triangleCount(), r.budget));

    // Occlusion, from the field of every surface (hard parts do not occlude).
    if (f.surfaceCount > 0) {
        float step = std::max(extent, 0.2f) * 0.035f;
        for (size_t v = 0; v < m.positions.size(); ++v) {
            float ao = occlusion(f, m.positions[v] + m.normals[v] * (cell * 0.2f), m.normals[v], step);
            // The lowest part of a figure sits in its own shadow a little.
            float ground =
                0.82f + 0.18f * std::clamp((m.positions[v].y - lo.y) / (0.25f * extent), 0.0f, 1.0f);
            ao *= ground;
            glm::vec3 c = glm::vec3(m.colors[v].r, m.colors[v].g, m.colors[v].b) / 255.0f;
            m.colors[v] = toColor(c * glm::mix(kOcclusionTint, glm::vec3(1), ao));
        }
    }

    // Skin weights from the distance to each bone's shapes.
    out.skinned = r.rig.bones.size() > 1;
    if (out.skinned) {
        std::vector<int> used;
        for (int b = 0; b < int(r.rig.bones.size()); ++b)
            if (std::any_of(f.shapes.begin(), f.shapes.end(),
                            [b](const Shape& s) { return s.bone == b && !s.subtract; }))
                used.push_back(b);
        float falloff = std::max(extent, 0.2f) * 0.02f;
        m.skin.resize(m.positions.size());
        for (size_t v = 0; v < m.positions.size(); ++v) {
            if (vertexBone[v] >= 0) {
                m.skin[v].bones[0] = uint8_t(vertexBone[v]);
                m.skin[v].weights = glm::vec4(1, 0, 0, 0);
            } else if (used.empty()) {
                m.skin[v].weights = glm::vec4(1, 0, 0, 0);
            } else {
                m.skin[v] = weightsAt(f, used, m.positions[v], falloff);
            }
        }
    }
    return out;
}

}  // namespace assetc
