// A rig: the bones that a set of models and clips share.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace assetc {

struct Bone {
    std::string name;
    int parent = -1;    ///< Index into Rig::bones, always lower than the bone's own; -1 for the root.
    glm::vec3 head{0};  ///< Rest position in model space, metres.
};

struct Rig {
    std::string name;  ///< Empty for a model without bones.
    std::vector<Bone> bones;

    int find(const std::string& name) const;  ///< -1 when absent.
    bool empty() const { return bones.empty(); }
};

/// Reads a .rig file: one line per bone, "NAME PARENT X Y Z", PARENT "-" for the root.
Rig loadRig(const std::string& path);
/// The bone named like `name` with .L and .R swapped; the bone itself when it has no side.
std::string mirroredBoneName(const std::string& name);

}  // namespace assetc
