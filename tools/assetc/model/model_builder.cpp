/*
 * Builds a model's mesh from a recipe: blended shapes are meshed from their distance field, while
 * lathed and extruded parts come with exact geometry. Hard parts are made first because they
 * cannot be simplified; the soft surfaces share what they leave of the triangle budget. All
 * vertices then go into common arrays, with the far copy's behind the model's, and occlusion and
 * skin weights are baked over the whole list. Two orders hold the steps together: soups are
 * indexed by surface number, and rigidBone runs parallel to the vertices.
 */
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

// Returns the longest side of the box around all surfaces, without hard parts. With no shapes at
// all it returns 0 and leaves lo above hi.
float modelExtent(const Recipe& r, glm::vec3& lo, glm::vec3& hi) {
    lo = glm::vec3(1e9f);
    hi = glm::vec3(-1e9f);
    for (int s = 0; s < r.field.surfaceCount; ++s) {
        glm::vec3 l, h;
        r.field.bounds(s, l, h, 0);
        // A surface without shapes reports min above max; merging it would spoil the box.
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
    // A surface with no added shapes keeps this huge value, which meshSurfaces clamps to the
    // coarsest cell. Each r below is a radius or half extent, so half a thickness.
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
                // A tapering capsule counts as at least half its thick end, so that a pointed tip
                // does not force tiny cells: radii 0.1 and 0.01 give 0.05, while 0.1 and 0.08 give
                // 0.08.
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
    // Takes five samples outward along the normal. Over open, flat ground the field at distance d
    // is d and nothing is added; the more it falls short, the more occlusion. Near samples weigh
    // most: 0.5, 0.3, 0.18 and so on. The result is 1 in the open and 0 when closed in; a field at
    // half of d everywhere gives about 0.37.
    float occ = 0, weight = 0.5f;
    for (int i = 1; i <= 5; ++i) {
        float d = step * float(i);
        // A sample inside a shape has a negative distance and counts as fully closed, no more.
        float e = std::max(f.all(p + n * d), 0.0f);
        occ += weight * std::max(d - e, 0.0f) / d;
        weight *= 0.6f;
    }
    return std::clamp(1.0f - 1.1f * occ, 0.0f, 1.0f);
}

// Expects components in 0 to 1, clamps what lies outside and rounds: 0.5 becomes 128. Alpha is
// opaque.
Color32 toColor(glm::vec3 c) {
    auto b = [](float v) { return uint8_t(std::clamp(std::lround(v * 255.0f), 0l, 255l)); };
    return Color32{b(c.x), b(c.y), b(c.z), 255};
}

// Weights up to four nearest bones by how much farther each is than the nearest. Distances 0.01,
// 0.03 and 0.09 with falloff 0.02 give 1, 0.37 and 0.02; the last is dropped, and the rest scale
// to 0.73 and 0.27. The list of bones must not be empty, and bone numbers must fit a byte.
BoneWeights weightsAt(const Field& f, const std::vector<int>& bones, glm::vec3 p, float falloff) {
    std::vector<std::pair<float, int>> d;
    for (int b : bones) d.emplace_back(f.boneDistance(b, p), b);
    std::sort(d.begin(), d.end());
    BoneWeights w;
    float sum = 0;
    for (size_t i = 0; i < 4 && i < d.size(); ++i) {
        float x = std::exp(-(d[i].first - d[0].first) / falloff);
        // Distances are sorted, so all later bones would fall below the limit too.
        if (x < 0.03f) break;
        w.bones[int(i)] = uint8_t(d[i].second);
        w.weights[int(i)] = x;
        sum += x;
    }
    // The nearest bone has weight 1 before scaling, so the sum is never zero.
    w.weights /= sum;
    return w;
}

// The model's bounds and cell size, shared by the steps below.
struct Frame {
    glm::vec3 lo{0}, hi{0};
    float extent = 0;  ///< Longest side, metres.
    float cell = 0;    ///< Surface-net cell of the big parts, metres.
};

std::vector<HardMesh> buildHardParts(const Recipe& r, size_t& triangles) {
    std::vector<HardMesh> hard;
    triangles = 0;
    for (const HardPart& h : r.hard) {
        // Entry h stays paired with recipe part h; assemble takes colour and bone by that index.
        hard.push_back(buildHardPart(h));
        triangles += hard.back().indices.size() / 3;
    }
    // Stops before the costly meshing, and guarantees that buildModel can subtract this count from
    // the budget without wrapping below zero.
    if (triangles > size_t(r.budget))
        throw SourceError(r.file, r.hard.front().line,
                          fmt::format("lathed and extruded parts take {} triangles, over the budget of {}",
                                      triangles, r.budget));
    return hard;
}

// One surface net per colour, in parallel. Small parts (eyes, noses, mouths) get finer cells so
// that they stay round.
std::vector<TriangleSoup> meshSurfaces(const Field& f, const Frame& frame) {
    std::vector<std::future<TriangleSoup>> jobs;
    for (int s = 0; s < f.surfaceCount; ++s) {
        // Half the smallest radius puts about four cells across a thin part, within a third of the
        // common cell and the whole of it. With a common cell of 0.03, a radius of 0.02 gives 0.01
        // and a radius of 0.1 gives 0.03.
        float c = std::clamp(smallestFeature(f, s) * 0.5f, frame.cell / 3.0f, frame.cell);
        // The jobs share the field by reference and just read it, so it must be prepared
        // beforehand. The futures wait for their threads even when one of them throws, so the
        // field outlives every job.
        jobs.push_back(std::async(std::launch::async, [&f, s, c] {
            TriangleSoup soup = meshSurface(f, s, c);
            dropHidden(soup, f, s, c * 0.75f);
            return soup;
        }));
    }
    std::vector<TriangleSoup> soups;
    // Collected in launch order, which keeps soups[s] the mesh of surface s; get also rethrows an
    // error from its job.
    for (auto& job : jobs) soups.push_back(job.get());
    return soups;
}

// Shares what the hard parts leave of the budget by area, with a floor so that small parts keep
// their shape.
void simplifyToBudget(std::vector<TriangleSoup>& soups, const Field& f, size_t budget) {
    float totalArea = 0;
    for (const TriangleSoup& s : soups) totalArea += s.area();
    // Three percent is held back as slack before the budget check in buildModel. With a budget of
    // 3000 and two surfaces, 2910 - 120 = 2790 is left to share, and a surface with a quarter of
    // the area gets 60 + 697 = 757. On a tight budget this goes negative, and each surface gets
    // just the floor.
    float spare = float(budget) * 0.97f - float(kMinSurfaceTriangles * soups.size());
    for (TriangleSoup& s : soups) {
        if (s.indices.empty()) continue;
        simplify(
            s, kMinSurfaceTriangles + size_t(std::max(spare, 0.0f) * s.area() / std::max(totalArea, 1e-6f)));
    }
    for (int s = 0; s < int(soups.size()); ++s) orientAlongField(soups[s], f, s);
}

// Surfaces first, then hard parts. `rigidBone` gets each vertex's bone when it is rigid, else -1.
void assemble(MeshData& m, std::vector<int>& rigidBone, const Recipe& r,
              const std::vector<TriangleSoup>& soups, const std::vector<HardMesh>& hard) {
    for (int s = 0; s < int(soups.size()); ++s) {
        uint32_t base = uint32_t(m.positions.size());
        for (glm::vec3 p : soups[s].positions) {
            m.positions.push_back(p);
            // Normals come from the field, not the triangles, so shading stays smooth after
            // simplification.
            m.normals.push_back(r.field.normal(s, p));
            m.colors.push_back(toColor(r.surfaceColours[s]));
            rigidBone.push_back(-1);
        }
        // Indexes in a soup start at 0, so they are shifted past the vertices already there.
        for (uint32_t i : soups[s].indices) m.indices.push_back(base + i);
    }
    for (size_t h = 0; h < hard.size(); ++h) {
        uint32_t base = uint32_t(m.positions.size());
        for (size_t v = 0; v < hard[h].positions.size(); ++v) {
            m.positions.push_back(hard[h].positions[v]);
            m.normals.push_back(hard[h].normals[v]);
            m.colors.push_back(toColor(r.hard[h].colour));
            rigidBone.push_back(r.hard[h].bone);
        }
        for (uint32_t i : hard[h].indices) m.indices.push_back(base + i);
    }
}

// The far copy's parts, over vertices of their own after the model's.
void assembleFar(MeshData& m, std::vector<int>& rigidBone, const Recipe& r) {
    // The vertices join the common arrays, so occlusion and skinning cover them too, while the
    // indexes go to a list of their own.
    for (const HardPart& part : r.far) {
        HardMesh h = buildHardPart(part);
        uint32_t base = uint32_t(m.positions.size());
        for (size_t v = 0; v < h.positions.size(); ++v) {
            m.positions.push_back(h.positions[v]);
            m.normals.push_back(h.normals[v]);
            m.colors.push_back(toColor(part.colour));
            rigidBone.push_back(part.bone);
        }
        for (uint32_t i : h.indices) m.farIndices.push_back(base + i);
    }
    m.farError = r.farError;
    // A far copy that saves no triangles is an error. Needs the model's own indexes to be
    // complete.
    if (!r.far.empty() && m.farIndices.size() >= m.indices.size())
        throw SourceError(r.file, r.far.front().line,
                          fmt::format("the far copy takes {} triangles, no fewer than the model's {}",
                                      m.farIndices.size() / 3, m.triangleCount()));
}

// Occlusion from the field of every surface (hard parts receive it but cast none).
void bakeOcclusion(MeshData& m, const Field& f, const Frame& frame) {
    // With no surfaces nothing casts occlusion, and the frame has no valid box or extent to divide
    // by.
    if (f.surfaceCount == 0) return;
    // For a model 1 m long the samples lie 0.035 m apart and reach 0.175 m. Models under 0.2 m use
    // the step of a 0.2 m one.
    float step = std::max(frame.extent, 0.2f) * 0.035f;
    for (size_t v = 0; v < m.positions.size(); ++v) {
        // Starts slightly off the surface, because mesh vertices lie near the field's zero level
        // and not exactly on it.
        float ao = occlusion(f, m.positions[v] + m.normals[v] * (frame.cell * 0.2f), m.normals[v], step);
        // The lowest part of a figure sits in its own shadow a little.
        float height = (m.positions[v].y - frame.lo.y) / (0.25f * frame.extent);
        // Darkening fades out over a quarter of the extent: 0.82 at the bottom, 0.91 halfway up, 1
        // above.
        ao *= 0.82f + 0.18f * std::clamp(height, 0.0f, 1.0f);
        glm::vec3 c = glm::vec3(m.colors[v].r, m.colors[v].g, m.colors[v].b) / 255.0f;
        // Full occlusion multiplies the colour by the tint, none leaves it alone. White at 0.5
        // becomes (191, 181, 227).
        m.colors[v] = toColor(c * glm::mix(kOcclusionTint, glm::vec3(1), ao));
    }
}

// Skin weights from the distance to each bone's shapes.
void bakeSkin(MeshData& m, const Recipe& r, const std::vector<int>& rigidBone, const Frame& frame) {
    const Field& f = r.field;
    std::vector<int> used;
    // Only bones with at least one added shape can attract vertices; the others have no distance
    // to compare.
    for (int b = 0; b < int(r.rig.bones.size()); ++b)
        if (std::any_of(f.shapes.begin(), f.shapes.end(),
                        [b](const Shape& s) { return s.bone == b && !s.subtract; }))
            used.push_back(b);
    // A tiny falloff drives all but the nearest bone to zero, so each vertex follows one bone,
    // save for near-exact ties.
    float falloff = r.rigidSkin ? 1e-6f : std::max(frame.extent, 0.2f) * 0.02f;
    m.skin.resize(m.positions.size());
    for (size_t v = 0; v < m.positions.size(); ++v) {
        if (rigidBone[v] >= 0 || used.empty()) {
            // Hard parts follow their own bone in full. If no bone has shapes, -1 becomes bone 0.
            m.skin[v].bones[0] = uint8_t(std::max(rigidBone[v], 0));
            m.skin[v].weights = glm::vec4(1, 0, 0, 0);
        } else {
            m.skin[v] = weightsAt(f, used, m.positions[v], falloff);
        }
    }
}

}  // namespace

BuiltModel buildModel(const Recipe& r) {
    BuiltModel out;
    out.name = r.name;
    out.rig = r.rig;
    out.mesh.name = r.name;
    // A rig of one bone has nothing to bend, so the model is left unskinned.
    out.skinned = r.rig.bones.size() > 1;

    size_t hardTriangles = 0;
    std::vector<HardMesh> hard = buildHardParts(r, hardTriangles);
    Frame frame;
    frame.extent = modelExtent(r, frame.lo, frame.hi);
    // The recipe sets cells along the longest side: 1.2 m at 60 cells gives 0.02 m.
    frame.cell = frame.extent / float(r.cells);
    std::vector<TriangleSoup> soups = meshSurfaces(r.field, frame);
    simplifyToBudget(soups, r.field, size_t(r.budget) - hardTriangles);

    std::vector<int> rigidBone;
    assemble(out.mesh, rigidBone, r, soups, hard);
    assembleFar(out.mesh, rigidBone, r);
    // Checked again because the floor per surface can push the total over a tight budget.
    if (out.mesh.triangleCount() > size_t(r.budget))
        throw SourceError(
            r.file, 0,
            fmt::format("{} triangles, over the budget of {}", out.mesh.triangleCount(), r.budget));
    // Comes after both assemble steps, since it reads finished positions and normals and darkens
    // the colours in place. Running it twice would darken twice.
    bakeOcclusion(out.mesh, r.field, frame);
    if (out.skinned) bakeSkin(out.mesh, r, rigidBone, frame);
    return out;
}

}  // namespace assetc
