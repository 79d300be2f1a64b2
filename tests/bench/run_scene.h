// A scene as heavy as a run on the palm river: water, banks, hills, palms,
// rocks, coins, a gate, clouds and a runner on a board, about 40,000
// triangles in about 84 items, seen by the run camera. Built from simple
// shapes as scene objects with mesh renderers in the current world, and drawn
// the way the game draws: cameras and culling through the render scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/backend/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"

class RunScene {
public:
    explicit RunScene(glm::ivec2 pixels);

    /// Fills `list` for time `seconds` (water drifts, the runner bobs).
    void build(DrawList& list, float seconds) const;

    size_t itemCount() const { return items_; }
    size_t triangleCount() const;

private:
    const Mesh& keep(MeshData data);
    const Mesh& quadMesh();
    const Material& material(const char* shader, glm::vec4 color);
    void add(const Mesh& mesh, const Material& material, const glm::mat4& model);

    glm::ivec2 pixels_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    std::vector<std::shared_ptr<Material>> materials_;
    size_t items_ = 0;
    size_t triangles_ = 0;
    Material* water_ = nullptr;
    const Mesh* runner_ = nullptr;  // skinned: body on bone 0, head on bone 1
    const Material* runnerMaterial_ = nullptr;
    const Material* spray_ = nullptr;
    const Material* wake_ = nullptr;
    const Mesh* quad_ = nullptr;
};
