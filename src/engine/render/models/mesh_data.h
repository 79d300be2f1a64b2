// A mesh on the CPU side: what generators build, what model files load into,
// and what the renderer uploads. Plain data, no GL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/color32.h"

/// A range of `MeshData::indices` drawn with one material slot.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Up to four bone influences of one vertex; weights sum to 1 when used.
struct BoneWeights {
    glm::u8vec4 bones{0};
    glm::vec4 weights{0};
};

/// Triangle lists with clockwise front faces (left-handed, y up).
/// Every per-vertex array is either empty or as long as `positions`.
struct MeshData {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;
    std::vector<glm::vec2> uv0;
    std::vector<glm::vec2> uv1;
    std::vector<Color32> colors;
    std::vector<BoneWeights> skin;
    std::vector<uint32_t> indices;
    /// Empty means one submesh over all indices.
    std::vector<SubMesh> subMeshes;
    /// A coarser copy of a one-part mesh, drawn far off: its triangles (over vertices
    /// of its own, after the mesh's), and how far it strays from the mesh at most, in
    /// the mesh's units. Empty for none.
    std::vector<uint32_t> farIndices;
    float farError = 0;

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return positions.empty(); }
};
