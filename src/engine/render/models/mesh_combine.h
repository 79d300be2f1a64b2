// Joins meshes into one, each placed by its own matrix: positions as points,
// normals and tangents as directions, faces kept facing out under mirroring
// matrices. Arrays a part lacks but another has are filled with zeros.
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/render/models/mesh_data.h"

struct CombineInstance {
    const MeshData* mesh = nullptr;  ///< skipped when null
    glm::mat4 transform{1};          ///< from the part's space into the result's
};

/// One submesh; bone weights are dropped.
MeshData combineMeshes(std::span<const CombineInstance> parts);
