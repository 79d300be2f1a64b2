/*
 * Reads a glTF file through tinygltf into plain ModelData, mirroring positions, directions,
 * rotations and matrices on the way. loadModel drives it: materials first, then each mesh's
 * primitives merged into one MeshData, then nodes, skins and animations. Vertex attributes,
 * indices and animation keys go through `read`, while inverse bind matrices are copied straight
 * from their buffer. Vertex lists grow primitive by primitive, so finishLists must run after a
 * mesh's last one. Materials, meshes, nodes and skins keep the file's order, so its indices for
 * them stay valid. Faults found here throw through `fail`, with the path in front.
 */
#include "engine/render/models/model_data.h"

#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <tiny_gltf.h>
#include <glm/gtc/matrix_transform.hpp>

// glTF is right-handed with models facing +z; the engine is left-handed.
// Negating x keeps "forward" and "up" and puts the model's right side at +x.
// The model still looks the same, so its counter-clockwise front faces stay
// counter-clockwise; each triangle's last two corners swap to make them clockwise.
namespace {

const glm::vec3 kMirror(-1, 1, 1);

glm::vec3 mirrored(glm::vec3 v) { return v * kMirror; }
// Mirroring x keeps a turn about x and reverses turns about y and z: 90 degrees about y becomes
// -90 degrees.
glm::quat mirrored(glm::quat q) { return glm::quat(q.w, q.x, -q.y, -q.z); }
glm::mat4 mirrored(const glm::mat4& m) {
    glm::mat4 s = glm::scale(glm::mat4(1), kMirror);
    // The mirror is its own inverse, so the right-hand one undoes the new space, `m` acts in the
    // file's space and the left-hand one mirrors the result back.
    return s * m * s;
}

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(fmt::format("{}: {}", path, what));
}

float normalised(const unsigned char* p, int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return *reinterpret_cast<const float*>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return *p / 255.0f;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return *reinterpret_cast<const uint16_t*>(p) / 65535.0f;
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            // Signed types have one more step below zero than above: -128 / 127 is about -1.008,
            // so it is held at -1. Shorts behave the same way.
            return std::max(-1.0f, *reinterpret_cast<const int8_t*>(p) / 127.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return std::max(-1.0f, *reinterpret_cast<const int16_t*>(p) / 32767.0f);
        default:
            return 0;
    }
}

uint32_t integer(const unsigned char* p, int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return *p;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return *reinterpret_cast<const uint16_t*>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return *reinterpret_cast<const uint32_t*>(p);
        // Signed and float components are not read as integers; they give 0.
        default:
            return 0;
    }
}

// Reads an accessor as up to four floats per element (normalised integers
// become 0..1), or as integers when `asInteger`.
struct Column {
    // Components the accessor lacks stay 0, so a scalar such as a key time is found in x.
    std::vector<glm::vec4> values;
    // How many of the four were in the file, 1 to 4; this tells a colour without alpha from one
    // whose alpha is 0.
    int components = 0;
};

Column read(const tinygltf::Model& m, int index, const std::string& path, bool asInteger = false) {
    if (index < 0 || index >= int(m.accessors.size())) fail(path, "accessor out of range");
    const auto& a = m.accessors[size_t(index)];
    Column out;
    out.components = tinygltf::GetNumComponentsInType(uint32_t(a.type));
    if (out.components < 1 || out.components > 4) fail(path, "accessor of matrices where vectors belong");
    out.values.assign(a.count, glm::vec4(0));
    if (a.bufferView < 0) return out;  // all zero
    const auto& view = m.bufferViews[size_t(a.bufferView)];
    const auto& buffer = m.buffers[size_t(view.buffer)];
    int componentSize = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
    // A stride of 0 in the view means tightly packed: the next element starts where the last one
    // ends.
    size_t stride = view.byteStride ? view.byteStride : size_t(componentSize * out.components);
    size_t start = view.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a whole stride: three float vec3s at stride
    // 16 need 2 * 16 + 12 = 44 bytes. An empty accessor skips the test, since count - 1 would wrap
    // around.
    if (a.count &&
        start + stride * (a.count - 1) + size_t(componentSize * out.components) > buffer.data.size())
        fail(path, "accessor runs past its buffer");
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = buffer.data.data() + start + i * stride;
        for (int c = 0; c < out.components; ++c) {
            const unsigned char* q = p + c * componentSize;
            out.values[i][c] =
                asInteger ? float(integer(q, a.componentType)) : normalised(q, a.componentType);
        }
    }
    return out;
}

std::vector<uint32_t> readIndices(const tinygltf::Model& m, int index, const std::string& path) {
    Column c = read(m, index, path, true);
    std::vector<uint32_t> out(c.values.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = uint32_t(c.values[i].x);
    return out;
}

void appendPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& prim, MeshData& mesh,
                     const std::string& path) {
    // A mode of -1 is taken as triangles, which is glTF's default when none is given.
    if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) fail(path, "only triangle lists are read");
    auto attr = [&](const char* name) {
        auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
    };
    int positionAt = attr("POSITION");
    if (positionAt < 0) fail(path, "a primitive has no positions");
    Column positions = read(m, positionAt, path);
    // `base` is taken before this primitive's positions go in: it is both the offset for its
    // indices and the length that optional lists must reach before its values are added.
    size_t base = mesh.positions.size(), n = positions.values.size();
    // Arrays that only some primitives have are padded, so every list stays full or empty.
    auto pad = [&](auto& list, auto value, bool present) {
        // If a first primitive has 100 vertices without normals and a second has 50 with them, the
        // normals grow from 0 to 100 here and then take the 50. A gap after the last primitive
        // that has the list is left to finishLists.
        if (present && list.size() < base) list.resize(base, value);
    };
    for (const auto& p : positions.values) mesh.positions.push_back(mirrored(glm::vec3(p)));
    if (int at = attr("NORMAL"); at >= 0) {
        pad(mesh.normals, glm::vec3(0, 1, 0), true);
        for (const auto& v : read(m, at, path).values) mesh.normals.push_back(mirrored(glm::vec3(v)));
    }
    if (int at = attr("TANGENT"); at >= 0) {
        pad(mesh.tangents, glm::vec4(1, 0, 0, 1), true);
        // Mirroring turns the cross product of normal and tangent around, so w, the bitangent's
        // sign, flips along with x.
        for (const auto& v : read(m, at, path).values) mesh.tangents.push_back({-v.x, v.y, v.z, -v.w});
    }
    for (auto [name, list] : {std::pair{"TEXCOORD_0", &mesh.uv0}, std::pair{"TEXCOORD_1", &mesh.uv1}}) {
        if (int at = attr(name); at >= 0) {
            pad(*list, glm::vec2(0), true);
            for (const auto& v : read(m, at, path).values) list->push_back(glm::vec2(v));
        }
    }
    if (int at = attr("COLOR_0"); at >= 0) {
        pad(mesh.colors, Color32{}, true);
        Column c = read(m, at, path);
        for (auto v : c.values) {
            // A colour without alpha was read with w at 0 and would turn out fully transparent.
            if (c.components == 3) v.w = 1;
            // Adding a half makes the cast below round to nearest: 0.5 gives 128, and 1 gives
            // 255.5, which is cut to 255.
            glm::vec4 b = glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f;
            mesh.colors.push_back({uint8_t(b.x), uint8_t(b.y), uint8_t(b.z), uint8_t(b.w)});
        }
    }
    int jointsAt = attr("JOINTS_0"), weightsAt = attr("WEIGHTS_0");
    // Joints without weights, or weights without joints, add no skin.
    if (jointsAt >= 0 && weightsAt >= 0) {
        pad(mesh.skin, BoneWeights{}, true);
        Column joints = read(m, jointsAt, path, true), weights = read(m, weightsAt, path);
        for (size_t i = 0; i < n; ++i) {
            glm::vec4 w = weights.values[i];
            float sum = w.x + w.y + w.z + w.w;
            BoneWeights bw;
            // Bone numbers are stored as bytes, so they are held to 0..255 before the cast.
            bw.bones = glm::u8vec4(glm::clamp(joints.values[i], 0.0f, 255.0f));
            // Weights are scaled to add up to 1: 0.5 and 0.25 become about 0.67 and 0.33. A vertex
            // with no weight at all hangs fully on its first bone, which also avoids dividing by
            // zero.
            bw.weights = sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0);
            mesh.skin.push_back(bw);
        }
    }
    SubMesh sub{uint32_t(mesh.indices.size()), 0};
    if (prim.indices >= 0) {
        for (uint32_t i : readIndices(m, prim.indices, path)) {
            // Checked against this primitive's own count before `base` is added; afterwards a bad
            // index could land unnoticed on another primitive's vertices.
            if (i >= n) fail(path, "an index points past the vertices");
            mesh.indices.push_back(uint32_t(base) + i);
        }
    } else {
        // Without indices the vertices form triangles in the order they are stored.
        for (size_t i = 0; i < n; ++i) mesh.indices.push_back(uint32_t(base + i));
    }
    sub.indexCount = uint32_t(mesh.indices.size()) - sub.firstIndex;
    if (sub.indexCount % 3) fail(path, "a triangle list whose length is not a multiple of three");
    // Starts at this primitive's first index, since swapping earlier triangles again would undo
    // their turn. Corners 0, 1, 2 become 0, 2, 1.
    for (uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    mesh.subMeshes.push_back(sub);
}

// A mesh's far copy: a primitive over the first one's vertices, with its error.
void appendFarCopy(const tinygltf::Model& m, const tinygltf::Mesh& mesh, const tinygltf::Primitive& prim,
                   MeshData& data, const std::string& path) {
    const auto& first = mesh.primitives.front();
    auto positions = [](const tinygltf::Primitive& p) {
        auto it = p.attributes.find("POSITION");
        return it == p.attributes.end() ? -1 : it->second;
    };
    // The shared vertices were appended first and start at 0 in the mesh, so the far indices need
    // no base. That holds only for the second primitive of exactly two, using the very same
    // position accessor.
    if (&prim == &first || mesh.primitives.size() != 2 || prim.indices < 0 || positions(prim) < 0 ||
        positions(prim) != positions(first))
        fail(path, "a far copy is the second primitive of a mesh, over the first one's vertices");
    const tinygltf::Value& error = prim.extras.Get("far");
    if (!error.IsNumber() || error.GetNumberAsDouble() <= 0) fail(path, "a far copy needs its error");
    const std::vector<uint32_t> indices = readIndices(m, prim.indices, path);
    if (indices.size() % 3) fail(path, "a triangle list whose length is not a multiple of three");
    const size_t n = m.accessors[size_t(positions(first))].count;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n)
            fail(path, "an index points past the vertices");
        // The last two corners swap here as they are added, matching the near triangles. No
        // submesh is made for them.
        data.farIndices.insert(data.farIndices.end(), {indices[i], indices[i + 2], indices[i + 1]});
    }
    data.farError = float(error.GetNumberAsDouble());
}

// Brings each optional list that has entries up to the vertex count, covering trailing primitives
// that lacked it. Empty lists stay empty, which marks the attribute as absent.
void finishLists(MeshData& mesh) {
    size_t n = mesh.positions.size();
    auto fill = [n](auto& list, auto value) {
        if (!list.empty()) list.resize(n, value);
    };
    fill(mesh.normals, glm::vec3(0, 1, 0));
    fill(mesh.tangents, glm::vec4(1, 0, 0, 1));
    fill(mesh.uv0, glm::vec2(0));
    fill(mesh.uv1, glm::vec2(0));
    fill(mesh.colors, Color32{});
    fill(mesh.skin, BoneWeights{});
    if (mesh.subMeshes.size() == 1) mesh.subMeshes.clear();  // one part over all indices
}

ModelMaterial readMaterial(const tinygltf::Material& mat) {
    ModelMaterial mm;
    mm.name = mat.name;
    const auto& f = mat.pbrMetallicRoughness.baseColorFactor;
    // Without four factors the default white stays.
    if (f.size() == 4) mm.baseColor = glm::vec4(f[0], f[1], f[2], f[3]);
    // Only BLEND counts as transparent; a MASK material is loaded as opaque.
    mm.transparent = mat.alphaMode == "BLEND";
    mm.doubleSided = mat.doubleSided;
    return mm;
}

/// A node's own transform, from its matrix or from its translation, rotation and scale.
ModelNode readNode(const tinygltf::Node& node) {
    ModelNode n;
    n.name = node.name;
    n.mesh = node.mesh;
    n.skin = node.skin;
    n.children = node.children;
    // A full matrix wins over separate translation, rotation and scale.
    if (node.matrix.size() == 16) {
        glm::mat4 local;
        // The file stores matrices column by column, as glm does: element 13 goes to local[3][1],
        // the y translation.
        for (int i = 0; i < 16; ++i) local[i / 4][i % 4] = float(node.matrix[size_t(i)]);
        local = mirrored(local);
        n.position = glm::vec3(local[3]);
        n.scale = {glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                   glm::length(glm::vec3(local[2]))};
        // Dividing each axis by its length leaves the rotation alone; the tiny floor avoids
        // dividing by zero when an axis is scaled to nothing.
        glm::mat3 r(glm::vec3(local[0]) / std::max(n.scale.x, 1e-9f),
                    glm::vec3(local[1]) / std::max(n.scale.y, 1e-9f),
                    glm::vec3(local[2]) / std::max(n.scale.z, 1e-9f));
        n.rotation = glm::quat_cast(r);
    } else {
        if (node.translation.size() == 3)
            n.position = mirrored(glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
        // The file stores x, y, z, w, while glm's constructor takes w first.
        if (node.rotation.size() == 4)
            n.rotation = mirrored(glm::quat(float(node.rotation[3]), float(node.rotation[0]),
                                            float(node.rotation[1]), float(node.rotation[2])));
        // Scale needs no mirroring: the two sign changes on x cancel out.
        if (node.scale.size() == 3) n.scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
    }
    return n;
}

/// Every node's parent from the children lists, and the nodes without one as roots.
void linkNodes(ModelData& out, const std::string& path) {
    for (size_t i = 0; i < out.nodes.size(); ++i)
        for (int c : out.nodes[i].children) {
            if (c < 0 || c >= int(out.nodes.size())) fail(path, "a node has a child out of range");
            out.nodes[size_t(c)].parent = int(i);
        }
    // Needs a pass of its own, because a node's parent may come later in the list than the node
    // itself.
    for (size_t i = 0; i < out.nodes.size(); ++i)
        if (out.nodes[i].parent < 0) out.roots.push_back(int(i));
}

/// A skin's joints and their inverse bind matrices (identity where the file gives none).
ModelSkin readSkin(const tinygltf::Model& m, const tinygltf::Skin& skin, const std::string& path) {
    ModelSkin s;
    s.name = skin.name;
    s.joints = skin.joints;
    if (skin.inverseBindMatrices >= 0) {
        const auto& a = m.accessors[size_t(skin.inverseBindMatrices)];
        const auto& view = m.bufferViews[size_t(a.bufferView)];
        const auto& buffer = m.buffers[size_t(view.buffer)];
        size_t start = view.byteOffset + a.byteOffset;
        // Each matrix is 16 floats, 64 bytes.
        if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || start + a.count * 64 > buffer.data.size())
            fail(path, "bad inverse bind matrices");
        for (size_t i = 0; i < a.count; ++i) {
            glm::mat4 ib;
            std::memcpy(&ib[0][0], buffer.data.data() + start + i * 64, 64);
            // Model space and bone space are both mirrored, so the matrix between them is mirrored
            // on both sides.
            s.inverseBind.push_back(mirrored(ib));
        }
    }
    // Also cuts surplus matrices, so there is exactly one per joint.
    s.inverseBind.resize(s.joints.size(), glm::mat4(1));
    return s;
}

/// One animated property of a node; none for what the engine does not animate
/// (morph weights). Cubic keys keep their values and drop their tangents.
std::optional<AnimationChannel> readChannel(const tinygltf::Model& m, const tinygltf::Animation& anim,
                                            const tinygltf::AnimationChannel& ch, const std::string& path) {
    if (ch.sampler < 0 || ch.sampler >= int(anim.samplers.size())) fail(path, "a channel has no sampler");
    const auto& sampler = anim.samplers[size_t(ch.sampler)];
    AnimationChannel c;
    c.node = ch.target_node;
    if (ch.target_path == "translation")
        c.path = KeyPath::Position;
    else if (ch.target_path == "rotation")
        c.path = KeyPath::Rotation;
    else if (ch.target_path == "scale")
        c.path = KeyPath::Scale;
    else
        return std::nullopt;
    // Anything but STEP, cubic included, is left to be blended between keys.
    c.step = sampler.interpolation == "STEP";
    bool cubic = sampler.interpolation == "CUBICSPLINE";
    for (const auto& t : read(m, sampler.input, path).values) c.times.push_back(t.x);
    Column values = read(m, sampler.output, path);
    for (size_t i = 0; i < values.values.size(); ++i) {
        // Cubic output holds three entries per key: in-tangent, value, out-tangent. Two keys give
        // six entries, of which 1 and 4 are kept.
        if (cubic && i % 3 != 1) continue;
        glm::vec4 v = values.values[i];
        if (c.path == KeyPath::Position) v = glm::vec4(mirrored(glm::vec3(v)), 0);
        // The same change as the quaternion `mirrored`, written out because these keys hold w
        // last.
        if (c.path == KeyPath::Rotation) v = glm::vec4(v.x, -v.y, -v.z, v.w);
        c.values.push_back(v);
    }
    // Compared after the tangents are dropped, so it holds for cubic channels too.
    if (c.values.size() != c.times.size()) fail(path, "an animation channel's keys and times differ");
    return c;
}

ModelAnimation readAnimation(const tinygltf::Model& m, const tinygltf::Animation& anim,
                             const std::string& path) {
    ModelAnimation a;
    a.name = anim.name;
    for (const auto& ch : anim.channels) {
        std::optional<AnimationChannel> c = readChannel(m, anim, ch, path);
        if (!c) continue;
        // Times rise, so the last is a channel's end; channels ending at 1.5 and 2 seconds give a
        // length of 2.
        if (!c->times.empty()) a.length = std::max(a.length, c->times.back());
        a.channels.push_back(std::move(*c));
    }
    return a;
}

}  // namespace

// Climbs from the node to its root, putting each parent's transform on the left so that it applies
// after the child's. An index out of range, such as -1, gives the identity.
glm::mat4 ModelData::worldOf(int node) const {
    glm::mat4 m(1);
    for (int i = node; i >= 0 && i < int(nodes.size()); i = nodes[size_t(i)].parent) {
        const auto& n = nodes[size_t(i)];
        glm::mat4 local = glm::translate(glm::mat4(1), n.position) * glm::mat4_cast(n.rotation) *
                          glm::scale(glm::mat4(1), n.scale);
        m = local * m;
    }
    return m;
}

ModelData loadModel(const std::string& path) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model m;
    std::string error, warning;
    bool binary = path.size() > 4 && path.substr(path.size() - 4) == ".glb";
    bool ok = binary ? loader.LoadBinaryFromFile(&m, &error, &warning, path)
                     : loader.LoadASCIIFromFile(&m, &error, &warning, path);
    if (!ok) fail(path, error.empty() ? "cannot read model" : error);

    ModelData out;
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "models/otter.glb"
    // gives "otter.glb".
    out.name = path.substr(path.find_last_of('/') + 1);
    for (const auto& mat : m.materials) out.materials.push_back(readMaterial(mat));
    for (const auto& mesh : m.meshes) {
        MeshData data;
        data.name = mesh.name;
        std::vector<int> materials;
        for (const auto& prim : mesh.primitives) {
            if (prim.extras.Has("far")) {
                appendFarCopy(m, mesh, prim, data, path);
                continue;
            }
            appendPrimitive(m, prim, data, path);
            // One entry per submesh, in the same order; far copies add none. A mesh with a single
            // part keeps its entry here even though finishLists clears its submesh list.
            materials.push_back(prim.material);
        }
        finishLists(data);
        out.meshes.push_back(std::move(data));
        out.meshMaterials.push_back(std::move(materials));
    }
    for (const auto& node : m.nodes) out.nodes.push_back(readNode(node));
    // Runs once all nodes are in, since children are named by index and may come later.
    linkNodes(out, path);
    for (const auto& skin : m.skins) out.skins.push_back(readSkin(m, skin, path));
    for (const auto& anim : m.animations) out.animations.push_back(readAnimation(m, anim, path));
    return out;
}
