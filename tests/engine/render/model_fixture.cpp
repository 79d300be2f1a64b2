/*
 * Builds a complete glTF scene in memory and writes it as one binary file, so that loaders can be
 * checked against known numbers. Vertex, index, bind-pose and key-frame data are packed one after
 * another into buffer 0 by addAccessor, and the index it returns is what the mesh, skin or
 * animation stores. The parts of the scene refer to each other by index, so the order in which
 * they are pushed decides what each number means.
 */
#include "model_fixture.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <tiny_gltf.h>

namespace {

// Appends the data to buffer 0, which must already exist, and describes it with a new view and
// accessor. Zero bytes bring the buffer up to a multiple of 4 so that the next block starts
// aligned for floats; the view's length leaves them out.
template <typename T>
int addAccessor(tinygltf::Model& m, const std::vector<T>& data, int componentType, int type, int target,
                std::vector<double> lo = {}, std::vector<double> hi = {}) {
    auto& buffer = m.buffers[0].data;
    size_t at = buffer.size();
    buffer.resize(at + data.size() * sizeof(T));
    std::memcpy(buffer.data() + at, data.data(), data.size() * sizeof(T));
    while (buffer.size() % 4) buffer.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = at;
    view.byteLength = data.size() * sizeof(T);
    view.target = target;
    m.bufferViews.push_back(view);
    tinygltf::Accessor a;
    a.bufferView = int(m.bufferViews.size()) - 1;
    a.componentType = componentType;
    a.type = type;
    // T is one scalar, not one element, so the count comes from bytes: 663 position floats are
    // 2652 bytes, and at 12 bytes per VEC3 that makes 221.
    int perElement = tinygltf::GetNumComponentsInType(uint32_t(type)) *
                     tinygltf::GetComponentSizeInBytes(uint32_t(componentType));
    a.count = data.size() * sizeof(T) / size_t(perElement);
    a.minValues = lo;
    a.maxValues = hi;
    m.accessors.push_back(a);
    return int(m.accessors.size()) - 1;
}

}  // namespace

void writeFixtureModel(const std::string& path, float r, float g, float b) {
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.buffers.resize(1);
    // A UV sphere, counter-clockwise front faces as glTF wants.
    const int rings = 12, segments = 16;
    std::vector<float> pos, nrm, col;
    std::vector<uint8_t> joints;
    std::vector<float> weights;
    std::vector<uint16_t> idx;
    // Both loops include their end value, giving 13 x 17 = 221 vertices. The extra column repeats
    // the seam, so the index arithmetic below never has to wrap round.
    for (int i = 0; i <= rings; ++i) {
        float v = float(i) / rings, phi = v * float(M_PI);
        for (int j = 0; j <= segments; ++j) {
            float u = float(j) / segments, theta = u * 2 * float(M_PI);
            float x = std::sin(phi) * std::cos(theta), y = std::cos(phi), z = std::sin(phi) * std::sin(theta);
            pos.insert(pos.end(), {FixtureModel::kCentreX + x, 1 + y, z});
            nrm.insert(nrm.end(), {x, y, z});
            float shade = 0.75f + 0.25f * y;  // baked "occlusion": darker underneath
            col.insert(col.end(), {shade, shade, shade, 1});
            // These are places in the skin's joint list, not node numbers: 0 means node 1 (Hips)
            // and 1 means node 2 (Head).
            joints.insert(joints.end(), {0, 1, 0, 0});
            // Each vertex follows a single bone, the head above the middle and the hips elsewhere,
            // and the weights still sum to 1.
            float top = y > 0 ? 1.0f : 0.0f;
            weights.insert(weights.end(), {1 - top, top, 0, 0});
        }
    }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // c lies one ring below a, and a row is 17 vertices wide, so the first quad becomes
            // triangles 0, 1, 17 and 17, 1, 18.
            uint16_t a = uint16_t(i * (segments + 1) + j), c = uint16_t(a + segments + 1);
            idx.insert(idx.end(), {a, uint16_t(a + 1), c, c, uint16_t(a + 1), uint16_t(c + 1)});
        }
    tinygltf::Primitive prim;
    // glTF requires bounds on positions. These are exact because the ring and segment counts place
    // vertices on all the axes: x runs from -0.5 to 1.5 and y from 0 to 2.
    prim.attributes["POSITION"] =
        addAccessor(m, pos, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER,
                    {FixtureModel::kCentreX - 1, 0, -1}, {FixtureModel::kCentreX + 1, 2, 1});
    prim.attributes["NORMAL"] =
        addAccessor(m, nrm, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    prim.attributes["COLOR_0"] =
        addAccessor(m, col, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    prim.attributes["JOINTS_0"] = addAccessor(m, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                              TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    prim.attributes["WEIGHTS_0"] = addAccessor(m, weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                                               TINYGLTF_TARGET_ARRAY_BUFFER);
    prim.indices = addAccessor(m, idx, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR,
                               TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    prim.material = 0;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.name = "Blob";
    mesh.primitives.push_back(prim);
    m.meshes.push_back(mesh);

    tinygltf::Material mat;
    mat.name = "Skin";
    mat.pbrMetallicRoughness.baseColorFactor = {r, g, b, 1};
    m.materials.push_back(mat);

    // Nodes: 0 root (mesh, skin), 1 hips, 2 head (child of hips, one unit up).
    tinygltf::Node root, hips, head;
    root.name = "Root";
    root.mesh = 0;
    root.skin = 0;
    root.children = {1};
    hips.name = "Hips";
    hips.children = {2};
    head.name = "Head";
    head.translation = {0, 1, 0};
    // The list takes copies, so names, children and transforms have to be set before this line.
    m.nodes = {root, hips, head};
    tinygltf::Scene scene;
    scene.nodes = {0};
    m.scenes.push_back(scene);
    m.defaultScene = 0;

    // Matrices are column-major, with the translation in the last four numbers. The hips rest at
    // the origin and need the identity; the head rests at y = 1, so its matrix moves by -1.
    std::vector<float> inverseBind = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                                      1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
    tinygltf::Skin skin;
    skin.name = "Rig";
    skin.joints = {1, 2};
    // Target 0 marks data that is neither vertices nor indices. The 32 floats count as two
    // matrices, in the same order as the joints.
    skin.inverseBindMatrices =
        addAccessor(m, inverseBind, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
    m.skins.push_back(skin);

    // "Nod": the head turns 90 degrees about z over one second.
    std::vector<float> times = {0, 1};
    // A quaternion holds half the angle, so 90 degrees uses the sine and cosine of 45, both about
    // 0.707. The keys are stored as x, y, z, w.
    float s = std::sin(float(M_PI) / 4), c = std::cos(float(M_PI) / 4);
    std::vector<float> rotations = {0, 0, 0, 1, 0, 0, s, c};
    tinygltf::AnimationSampler sampler;
    // glTF also requires bounds on key times, here 0 to 1 second.
    sampler.input = addAccessor(m, times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0, {0}, {1});
    sampler.output = addAccessor(m, rotations, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 0);
    sampler.interpolation = "LINEAR";
    tinygltf::AnimationChannel channel;
    channel.sampler = 0;
    channel.target_node = 2;
    channel.target_path = "rotation";
    tinygltf::Animation anim;
    anim.name = "Nod";
    anim.samplers.push_back(sampler);
    anim.channels.push_back(channel);
    m.animations.push_back(anim);

    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, turn off pretty printing and choose the binary form, so
    // the result needs no side files.
    if (!writer.WriteGltfSceneToFile(&m, path, true, true, false, true))
        throw std::runtime_error("cannot write " + path);
}
