// Turns a recipe into one skinned, vertex-coloured mesh.
#pragma once

#include <string>

#include "engine/render/models/mesh_data.h"
#include "rig.h"

namespace assetc {

struct Recipe;

struct BuiltModel {
    std::string name;
    MeshData mesh;  ///< Model space, left-handed, y up, the front facing +z; skin indices into `rig.bones`.
    Rig rig;
    bool skinned = false;  ///< False for models with one bone only (coins, obstacles, scenery).
};

/// Meshes, simplifies to the recipe's budget, bakes occlusion and skin weights.
/// Throws SourceError when the result cannot meet the budget.
BuiltModel buildModel(const Recipe& recipe);

}  // namespace assetc
