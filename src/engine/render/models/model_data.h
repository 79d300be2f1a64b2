// A model as loaded from a glTF file: meshes, a node tree, skins and
// animation clips, converted to the engine's left-handed space (z forward).
// Plain data; the scene makes objects and renderers from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/models/mesh_data.h"

struct ModelMaterial {
    std::string name;
    glm::vec4 baseColor{1};  ///< Linear RGBA; multiplies vertex colours.
    bool transparent = false;
    bool doubleSided = false;
};

struct ModelNode {
    std::string name;
    int parent = -1;  ///< Index into `ModelData::nodes`; -1 for a root.
    std::vector<int> children;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    int mesh = -1;  ///< Index into `ModelData::meshes`, or -1.
    int skin = -1;  ///< Index into `ModelData::skins`, or -1.
};

struct ModelSkin {
    std::string name;
    std::vector<int> joints;             ///< Node indices; a vertex's bone i is joints[i].
    std::vector<glm::mat4> inverseBind;  ///< Model space to bone space, one per joint.
};

enum class KeyPath : uint8_t { Position, Rotation, Scale };

/// Keys of one node property. Values are vec4: xyz for position and scale, a
/// quaternion (x, y, z, w) for rotation. Cubic keys are sampled as linear.
struct AnimationChannel {
    int node = -1;
    KeyPath path = KeyPath::Position;
    bool step = false;
    std::vector<float> times;  ///< Seconds, rising.
    std::vector<glm::vec4> values;
};

struct ModelAnimation {
    std::string name;
    float length = 0;  ///< Seconds: the last key of any channel.
    std::vector<AnimationChannel> channels;
};

struct ModelData {
    std::string name;
    std::vector<MeshData> meshes;
    /// Per mesh, the material index of each submesh (-1: none).
    std::vector<std::vector<int>> meshMaterials;
    std::vector<ModelMaterial> materials;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<ModelSkin> skins;
    std::vector<ModelAnimation> animations;

    /// Node's transform relative to the model's root, from the rest pose.
    glm::mat4 worldOf(int node) const;
};

/// Reads a .glb or .gltf file. Throws std::runtime_error naming the file and the fault.
ModelData loadModel(const std::string& path);
