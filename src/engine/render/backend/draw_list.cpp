/*
 * Gathers a frame's geometry into flat arrays: draw items and dynamic draws refer to ranges of the
 * shared `bones` and `dynamicVertices` by first index and count. A pass is opened with `addPass`
 * and then filled; the add methods only append, so earlier ranges stay valid as the arrays grow.
 * Billboards and trails become world-space triangles at once, from the pass's view, so that view
 * must be final before they are added.
 */
#include "engine/render/backend/draw_list.h"

#include "engine/render/models/mesh.h"

namespace {

Color32 toColor32(glm::vec4 c) {
    // The half rounds to nearest when the cast cuts off the fraction: 0.5 gives 128. Clamping
    // first keeps 1.0 at 255.
    glm::vec4 b = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(b.x), uint8_t(b.y), uint8_t(b.z), uint8_t(b.w)};
}

}  // namespace

// The reference points into `passes`, so another `addPass` may move the storage and leave it
// dangling: fill one pass before opening the next.
Pass& DrawList::addPass(const View& view) {
    passes.push_back(Pass{.view = view});
    return passes.back();
}

void DrawList::add(Pass& pass, const Mesh& mesh, const Material& material, const glm::mat4& model) {
    for (uint32_t i = 0; i < mesh.subMeshCount(); ++i)
        pass.items.push_back({.mesh = &mesh, .subMesh = i, .material = &material, .model = model});
}

// Takes the sizes noted before the additions. Only the address of `label` is kept, so the string
// must outlive the list's use.
void DrawList::label(Pass& pass, size_t items, size_t dynamics, const std::string& label) {
    for (size_t i = items; i < pass.items.size(); ++i) pass.items[i].label = &label;
    for (size_t i = dynamics; i < pass.dynamics.size(); ++i) pass.dynamics[i].label = &label;
}

void DrawList::addSkinned(Pass& pass, const Mesh& mesh, const Material& material, const glm::mat4& model,
                          const std::vector<glm::mat4>& skin) {
    // The matrices are stored once and shared by all submeshes: with 20 bones already listed, a
    // skin of 30 gives each item first 20, count 30.
    uint32_t first = uint32_t(bones.size());
    bones.insert(bones.end(), skin.begin(), skin.end());
    for (uint32_t i = 0; i < mesh.subMeshCount(); ++i)
        pass.items.push_back({.mesh = &mesh,
                              .subMesh = i,
                              .material = &material,
                              .model = model,
                              .firstBone = first,
                              .boneCount = uint32_t(skin.size())});
}

void DrawList::addBillboards(Pass& pass, const Material& material, const std::vector<Billboard>& particles) {
    if (particles.empty()) return;
    glm::mat4 inverseView = glm::inverse(pass.view.view);
    // The first two columns of the inverse view are the camera's right and up axes in world space.
    glm::vec3 right(inverseView[0]), up(inverseView[1]);
    uint32_t first = uint32_t(dynamicVertices.size());
    for (const auto& p : particles) {
        float a = glm::radians(p.rotation), h = p.size * 0.5f;
        glm::vec3 r = (right * std::cos(a) + up * std::sin(a)) * h;
        glm::vec3 u = (up * std::cos(a) - right * std::sin(a)) * h;
        Color32 c = toColor32(p.color);
        DynamicVertex v00{p.position - r - u, {0, 0}, c}, v10{p.position + r - u, {1, 0}, c};
        DynamicVertex v01{p.position - r + u, {0, 1}, c}, v11{p.position + r + u, {1, 1}, c};
        // Clockwise as the camera sees them.
        dynamicVertices.insert(dynamicVertices.end(), {v00, v01, v11, v11, v10, v00});
    }
    pass.dynamics.push_back({&material, first, uint32_t(dynamicVertices.size()) - first});
}

void DrawList::addTrail(Pass& pass, const Material& material, const std::vector<TrailPoint>& points) {
    if (points.size() < 2) return;
    uint32_t first = uint32_t(dynamicVertices.size());
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += glm::distance(points[i - 1].position, points[i].position);
    auto side = [&](size_t i) {
        // The direction at a point runs between its neighbours, or from the point itself at either
        // end, which smooths corners.
        glm::vec3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        glm::vec3 toCamera = pass.view.position - points[i].position;
        glm::vec3 s = glm::cross(along, toCamera);
        float len = glm::length(s);
        // No sideways direction exists when points coincide or the trail runs straight at the
        // camera; the width is then zero rather than NaN.
        return len > 0 ? s / len * (points[i].width * 0.5f) : glm::vec3(0);
    };
    float run = 0;
    glm::vec3 prevSide = side(0);
    for (size_t i = 1; i < points.size(); ++i) {
        // U follows distance, not point count: points at 0, 1 and 4 along a line give 0 to 0.25,
        // then 0.25 to 1.
        float u0 = total > 0 ? run / total : 0;
        run += glm::distance(points[i - 1].position, points[i].position);
        float u1 = total > 0 ? run / total : 1;
        glm::vec3 s = side(i);
        const auto &a = points[i - 1], &b = points[i];
        DynamicVertex a0{a.position - prevSide, {u0, 0}, toColor32(a.color)};
        DynamicVertex a1{a.position + prevSide, {u0, 1}, toColor32(a.color)};
        DynamicVertex b0{b.position - s, {u1, 0}, toColor32(b.color)};
        DynamicVertex b1{b.position + s, {u1, 1}, toColor32(b.color)};
        dynamicVertices.insert(dynamicVertices.end(), {a0, a1, b1, b1, b0, a0});
        // The next segment starts from this same edge, so the strip has no gaps at its joints.
        prevSide = s;
    }
    pass.dynamics.push_back({&material, first, uint32_t(dynamicVertices.size()) - first});
}

// Items hold indices into the arrays, so all three are emptied together; `environment` keeps its
// values.
void DrawList::clear() {
    passes.clear();
    bones.clear();
    dynamicVertices.clear();
}
