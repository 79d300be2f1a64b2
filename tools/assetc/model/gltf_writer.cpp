/*
 * Turns a built model into one binary glTF: geometry first, then material and mesh, nodes, skin
 * and animations, all appended to a single tinygltf model. Writer holds that model and its one
 * buffer; its helpers append bytes and hand back indexes, which later steps store as references.
 * Positions, normals, bone heads and animation keys are mirrored in x on the way in, and triangle
 * order is swapped to match. Bone nodes follow the root and mesh nodes in rig order, so a bone's
 * rig number serves as its joint number and, with an offset, as its node number.
 */
#include "gltf_writer.h"

#include <cstring>
#include <sstream>

#include <tiny_gltf.h>

#include "clip_set.h"
#include "model_builder.h"

namespace assetc {
namespace {

glm::vec3 flip(glm::vec3 v) { return glm::vec3(-v.x, v.y, v.z); }
// Mirroring x keeps turns about x and reverses those about y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). Components are in glTF's order, x y z w.
glm::vec4 flipQuat(glm::vec4 q) { return glm::vec4(q.x, -q.y, -q.z, q.w); }

class Writer {
public:
    tinygltf::Model gltf;

    Writer() {
        gltf.asset.version = "2.0";
        gltf.asset.generator = "assetc model";
        gltf.buffers.emplace_back();
    }

    // Appends the raw bytes of data to buffer 0 and returns the index of a new view over them.
    // Padding goes in before the offset is taken, so each view starts on a multiple of 4 as float
    // data needs: after a view of 6 bytes the next starts at 8. The padding belongs to no view.
    template <class T>
    int view(const std::vector<T>& data, int target) {
        std::vector<unsigned char>& buf = gltf.buffers[0].data;
        while (buf.size() % 4) buf.push_back(0);
        tinygltf::BufferView v;
        v.buffer = 0;
        v.byteOffset = buf.size();
        v.byteLength = data.size() * sizeof(T);
        v.target = target;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data.data());
        buf.insert(buf.end(), bytes, bytes + v.byteLength);
        gltf.bufferViews.push_back(v);
        return int(gltf.bufferViews.size()) - 1;
    }

    // Gives data a view of its own and describes its elements. The count is in elements, not
    // components, and componentType and type must match the memory layout of T, since the bytes
    // are copied as they are.
    template <class T>
    int accessor(const std::vector<T>& data, int componentType, int type, int target,
                 bool normalized = false) {
        tinygltf::Accessor a;
        a.bufferView = view(data, target);
        a.componentType = componentType;
        a.type = type;
        a.normalized = normalized;
        a.count = data.size();
        gltf.accessors.push_back(a);
        return int(gltf.accessors.size()) - 1;
    }

    // glTF requires min and max on POSITION, so p must be the same, already mirrored list that the
    // accessor was made from. An empty list leaves min above max.
    void bounds(int accessorIndex, const std::vector<glm::vec3>& p) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (glm::vec3 v : p) lo = glm::min(lo, v), hi = glm::max(hi, v);
        gltf.accessors[accessorIndex].minValues = {lo.x, lo.y, lo.z};
        gltf.accessors[accessorIndex].maxValues = {hi.x, hi.y, hi.z};
    }
};

}  // namespace

std::string writeGlb(const BuiltModel& model, const ClipSet* clips) {
    Writer w;
    tinygltf::Model& g = w.gltf;
    const MeshData& m = model.mesh;

    std::vector<glm::vec3> positions, normals;
    for (glm::vec3 p : m.positions) positions.push_back(flip(p));
    for (glm::vec3 n : m.normals) normals.push_back(flip(n));
    tinygltf::Primitive prim;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    prim.attributes["POSITION"] = w.accessor(positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                             TINYGLTF_TARGET_ARRAY_BUFFER);
    w.bounds(prim.attributes["POSITION"], positions);
    prim.attributes["NORMAL"] =
        w.accessor(normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    // Normalized bytes: 255 is read as 1.0. Each colour must be exactly four packed bytes for this
    // layout to hold.
    prim.attributes["COLOR_0"] = w.accessor(m.colors, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                            TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER, true);
    if (model.skinned) {
        std::vector<glm::u8vec4> joints;
        std::vector<glm::vec4> weights;
        // Bone numbers are written unchanged as joint numbers, which works because skin.joints
        // below is filled in rig order.
        for (const BoneWeights& b : m.skin) joints.push_back(b.bones), weights.push_back(b.weights);
        prim.attributes["JOINTS_0"] = w.accessor(joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                 TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.attributes["WEIGHTS_0"] = w.accessor(weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                                                  TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    // Mirroring turns clockwise into counter-clockwise already; glTF wants counter-clockwise fronts.
    // Our triangles have their numeric cross product outward, which after the mirror points inward: swap.
    if (m.vertexCount() <= 65535) {
        // With at most 65535 vertices the highest index is 65534: it fits 16 bits and stays clear
        // of 65535, which glTF reserves for primitive restart.
        std::vector<uint16_t> idx;
        // Triangle 0 1 2 goes out as 0 2 1.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
            idx.insert(idx.end(),
                       {uint16_t(m.indices[i]), uint16_t(m.indices[i + 2]), uint16_t(m.indices[i + 1])});
        prim.indices = w.accessor(idx, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    } else {
        std::vector<uint32_t> idx;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
            idx.insert(idx.end(), {m.indices[i], m.indices[i + 2], m.indices[i + 1]});
        prim.indices = w.accessor(idx, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }
    tinygltf::Material mat;
    mat.name = "lit";
    // glTF takes a missing metallic factor as 1, so the 0 has to be set. The base colour stays at
    // its default white, which lets the vertex colours through unchanged.
    mat.pbrMetallicRoughness.metallicFactor = 0;
    mat.pbrMetallicRoughness.roughnessFactor = 1;
    g.materials.push_back(mat);
    prim.material = 0;
    tinygltf::Mesh mesh;
    mesh.name = model.name;
    mesh.primitives.push_back(prim);
    if (!m.farIndices.empty()) {
        // The far copy: a second primitive over the same vertices, marked with its error.
        tinygltf::Primitive far = prim;
        // These indexes are 32 bit whatever the vertex count. The attributes and the material come
        // from the copy of prim, so both must be set before this block.
        std::vector<uint32_t> idx;
        for (size_t i = 0; i + 2 < m.farIndices.size(); i += 3)
            idx.insert(idx.end(), {m.farIndices[i], m.farIndices[i + 2], m.farIndices[i + 1]});
        far.indices = w.accessor(idx, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                 TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        tinygltf::Value::Object extras;
        extras["far"] = tinygltf::Value(double(m.farError));
        far.extras = tinygltf::Value(extras);
        mesh.primitives.push_back(far);
    }
    g.meshes.push_back(mesh);

    // Nodes: the model, its first skin "level1" (or the mesh named after the model), then the bones.
    tinygltf::Node root;
    root.name = model.name;
    g.nodes.push_back(root);
    tinygltf::Node meshNode;
    meshNode.mesh = 0;
    meshNode.name = model.skinned ? "level1" : model.name + "_mesh";
    g.nodes.push_back(meshNode);
    g.nodes[0].children.push_back(1);
    // This is 2 here, after the root (0) and the mesh node (1); the literal node numbers in this
    // function rely on that order.
    int firstBone = int(g.nodes.size());
    const Rig& rig = model.rig;
    if (model.skinned) {
        // A bone's parent must come before it in the rig, because the parent's node is looked up
        // as soon as the child's is added.
        for (size_t b = 0; b < rig.bones.size(); ++b) {
            const Bone& bone = rig.bones[b];
            tinygltf::Node n;
            n.name = bone.name;
            // Nodes carry offsets from their parent, while heads are in model space. A parent head
            // at (0, 1, 0) and a child head at (0.2, 1.5, 0) give (0.2, 0.5, 0), mirrored to
            // (-0.2, 0.5, 0). No rotation is written, so at rest the bones share the model's axes.
            glm::vec3 local = bone.parent >= 0 ? bone.head - rig.bones[bone.parent].head : bone.head;
            local = flip(local);
            if (glm::length(local) > 0) n.translation = {local.x, local.y, local.z};
            g.nodes.push_back(n);
            // Bones without a parent hang from the model's root node.
            int parent = bone.parent >= 0 ? firstBone + bone.parent : 0;
            g.nodes[parent].children.push_back(firstBone + int(b));
        }
        tinygltf::Skin skin;
        skin.name = rig.name;
        skin.skeleton = firstBone;
        std::vector<glm::mat4> inverseBind;
        for (size_t b = 0; b < rig.bones.size(); ++b) {
            skin.joints.push_back(firstBone + int(b));
            glm::vec3 h = flip(rig.bones[b].head);
            // At rest a bone's global transform is a pure translation to its head, so the inverse
            // is a translation by the negated head. It goes in column 3, as glm stores matrices by
            // column.
            glm::mat4 ib(1);
            ib[3] = glm::vec4(-h, 1);
            inverseBind.push_back(ib);
        }
        skin.inverseBindMatrices =
            w.accessor(inverseBind, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
        g.skins.push_back(skin);
        g.nodes[1].skin = 0;
    }

    // Without a skin there are no bone nodes to animate, so the clips are left out.
    if (clips && model.skinned) {
        for (const Clip& clip : clips->clips) {
            tinygltf::Animation anim;
            anim.name = clip.name;
            for (const BakedTrack& t : bakeClip(clip, rig)) {
                tinygltf::AnimationSampler s;
                s.interpolation = "LINEAR";
                s.input = w.accessor(t.times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0);
                // glTF requires min and max on key times. Taking the first and last key needs a
                // track with at least one key and times in ascending order.
                g.accessors[s.input].minValues = {t.times.front()};
                g.accessors[s.input].maxValues = {t.times.back()};
                tinygltf::AnimationChannel ch;
                ch.target_node = firstBone + t.bone;
                if (t.channel == Channel::Rotation) {
                    std::vector<glm::vec4> q;
                    for (glm::vec4 v : t.values) q.push_back(flipQuat(v));
                    s.output = w.accessor(q, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 0);
                    ch.target_path = "rotation";
                } else {
                    std::vector<glm::vec3> v;
                    // Mirroring does not change a scale along an axis, so only positions are
                    // flipped; the fourth component is dropped for both. A glTF channel replaces
                    // the node's value instead of adding to it, so position keys must be whole
                    // offsets from the parent.
                    for (glm::vec4 x : t.values)
                        v.push_back(t.channel == Channel::Position ? flip(glm::vec3(x)) : glm::vec3(x));
                    s.output = w.accessor(v, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 0);
                    ch.target_path = t.channel == Channel::Position ? "translation" : "scale";
                }
                anim.samplers.push_back(s);
                // Sampler numbers count within this animation, not across the file.
                ch.sampler = int(anim.samplers.size()) - 1;
                anim.channels.push_back(ch);
            }
            g.animations.push_back(anim);
        }
    }

    tinygltf::Scene scene;
    scene.name = model.name;
    // Listing the root is enough: the mesh node and the bones are reached as its descendants.
    scene.nodes.push_back(0);
    g.scenes.push_back(scene);
    g.defaultScene = 0;

    tinygltf::TinyGLTF io;
    std::ostringstream out;
    // The flags choose compact JSON and the binary container.
    io.WriteGltfSceneToStream(&g, out, false, true);
    return out.str();
}

}  // namespace assetc
