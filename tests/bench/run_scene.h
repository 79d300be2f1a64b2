// A scene as heavy as a run on the palm river: water, banks, hills, palms,
// rocks, coins, a gate, clouds and a runner on a board, about 40,000
// triangles in about 84 items, seen by the run camera. Built from simple
// shapes; used by the benchmarks and for looking at the renderer.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

class RunScene {
public:
    explicit RunScene(glm::ivec2 pixels);

    /// Fills `list` for time `seconds` (water drifts, the runner bobs).
    void build(DrawList& list, float seconds) const;

    size_t itemCount() const { return items_.size(); }
    size_t triangleCount() const;

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        glm::mat4 model;
    };
    const Mesh& keep(MeshData data);
    const Mesh& quadMesh();
    const Material& material(const char* shader, glm::vec4 color);
    void add(const Mesh& mesh, const Material& material, const glm::mat4& model);

    glm::ivec2 pixels_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<Item> items_;
    Material* water_ = nullptr;
    const Mesh* runner_ = nullptr;  // skinned: body on bone 0, head on bone 1
    const Material* runnerMaterial_ = nullptr;
    const Material* spray_ = nullptr;
    const Material* wake_ = nullptr;
    const Mesh* quad_ = nullptr;
};
