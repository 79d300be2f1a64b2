/*
 * Loads glTF models into plain arrays, poses them on the CPU and rasterises them into one contact
 * sheet saved as a PNG. load flattens a file into nodes, primitives, skins and animations; pose
 * samples a clip, builds world matrices and skins the vertices into one triangle list; background,
 * blobShadow, draw and caption then paint a square cell, in that order. The cells share one Image
 * at twice the final size, whose depth buffer is filled at construction and not cleared between
 * cells. renderSheet measures the rest poses first to fix one scale, and averages the samples down
 * at the end.
 */
#include "preview.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>

#include <fmt/core.h>
#include <tiny_gltf.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_easy_font.h>
#include <stb_image_write.h>

#include "text_util.h"

namespace assetc {
namespace {

// The game's lit shader, as LOOK describes it.
const glm::vec3 kShade(0.60f, 0.64f, 0.86f);
const glm::vec3 kLight(1.06f, 1.03f, 0.96f);
const glm::vec3 kSkyTop(0.26f, 0.62f, 0.96f), kSkyBottom(0.86f, 0.94f, 0.99f);

// One animated property of one node. times ascend and pair with values by index; a rotation is
// stored x, y, z, w as in glTF, while translation and scale leave w at 0.
struct Channel {
    int node;
    std::string path;
    std::vector<float> times;
    std::vector<glm::vec4> values;
    bool step = false;
};

struct Animation {
    std::string name;
    float length = 0;
    std::vector<Channel> channels;
};

// Holds either t, r, s or a ready matrix: with hasMatrix set, globals ignores the other three,
// even when a channel animates them. The defaults are the identity, and parent -1 marks a root.
struct Node {
    int parent = -1;
    glm::vec3 t{0};
    glm::quat r{1, 0, 0, 0};
    glm::vec3 s{1};
    glm::mat4 matrix{1};
    bool hasMatrix = false;
};

// pos, nrm and col run in parallel, one entry per vertex; joints and weights do too, or stay empty
// when the file has no skinning data. joints index the joint list of the skin, not the nodes.
struct Prim {
    int node = -1;
    std::vector<glm::vec3> pos, nrm, col;
    std::vector<glm::u16vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<uint32_t> idx;
    int skin = -1;
};

struct Loaded {
    std::vector<Node> nodes;
    std::vector<Prim> prims;
    std::vector<std::vector<int>> skinJoints;
    std::vector<std::vector<glm::mat4>> inverseBind;
    std::vector<Animation> anims;
};

// Unpacks an accessor by widening each element to as many as 16 floats and repacking those as T;
// components the file does not supply stay 0. Because values pass through float, which is exact
// for whole numbers up to 16,777,216, vertex indices must not exceed that.
template <class T>
std::vector<T> readAccessor(const tinygltf::Model& g, int index) {
    const tinygltf::Accessor& a = g.accessors[index];
    const tinygltf::BufferView& v = g.bufferViews[a.bufferView];
    const unsigned char* base = g.buffers[v.buffer].data.data() + v.byteOffset + a.byteOffset;
    int comps = tinygltf::GetNumComponentsInType(a.type);
    int csize = tinygltf::GetComponentSizeInBytes(a.componentType);
    size_t stride = v.byteStride ? v.byteStride : size_t(comps * csize);
    std::vector<T> out(a.count);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = base + i * stride;
        float f[16] = {0};
        for (int c = 0; c < comps && c < 16; ++c) {
            const unsigned char* q = p + c * csize;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    f[c] = *reinterpret_cast<const float*>(q);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    f[c] = a.normalized ? *q / 255.0f : *q;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t u = *reinterpret_cast<const uint16_t*>(q);
                    f[c] = a.normalized ? u / 65535.0f : u;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                    f[c] = float(*reinterpret_cast<const uint32_t*>(q));
                    break;
                default:
                    break;
            }
        }
        if constexpr (std::is_same_v<T, uint32_t>)
            out[i] = uint32_t(f[0]);
        else if constexpr (std::is_same_v<T, float>)
            out[i] = f[0];
        else if constexpr (std::is_same_v<T, glm::vec3>)
            out[i] = glm::vec3(f[0], f[1], f[2]);
        else if constexpr (std::is_same_v<T, glm::vec4>)
            out[i] = glm::vec4(f[0], f[1], f[2], f[3]);
        else if constexpr (std::is_same_v<T, glm::u16vec4>)
            out[i] = glm::u16vec4(f[0], f[1], f[2], f[3]);
        else if constexpr (std::is_same_v<T, glm::mat4>) {
            // glTF and glm both store matrices by column: element 13 lands in column 3, row 1, the
            // y of the translation.
            for (int k = 0; k < 16; ++k) out[i][k / 4][k % 4] = f[k];
        }
    }
    return out;
}

// Copies what the sheet needs out of tinygltf's model, which is dropped on return. Throws with the
// path when the file cannot be loaded. The extension test is case-sensitive: whatever does not end
// in .glb is read as JSON text.
Loaded load(const std::string& path) {
    tinygltf::TinyGLTF io;
    tinygltf::Model g;
    std::string err, warn;
    bool ok = path.size() > 4 && path.substr(path.size() - 4) == ".glb"
                  ? io.LoadBinaryFromFile(&g, &err, &warn, path)
                  : io.LoadASCIIFromFile(&g, &err, &warn, path);
    if (!ok) throw std::runtime_error(path + ": " + err);
    Loaded m;
    m.nodes.resize(g.nodes.size());
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const tinygltf::Node& n = g.nodes[i];
        Node& o = m.nodes[i];
        if (n.translation.size() == 3) o.t = glm::vec3(n.translation[0], n.translation[1], n.translation[2]);
        // glTF writes a quaternion as x, y, z, w, while this glm constructor takes w first.
        if (n.rotation.size() == 4)
            o.r = glm::quat(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]),
                            float(n.rotation[2]));
        if (n.scale.size() == 3) o.s = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
        if (n.matrix.size() == 16) {
            o.hasMatrix = true;
            for (int k = 0; k < 16; ++k) o.matrix[k / 4][k % 4] = float(n.matrix[k]);
        }
        // The file lists children, but globals walks upwards, so the link is turned round. nodes
        // already has its full size, since a child may have a higher index than its parent.
        for (int c : n.children) m.nodes[c].parent = int(i);
    }
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const tinygltf::Node& n = g.nodes[i];
        if (n.mesh < 0) continue;
        for (const tinygltf::Primitive& p : g.meshes[n.mesh].primitives) {
            if (p.mode != TINYGLTF_MODE_TRIANGLES || !p.attributes.count("POSITION")) continue;
            Prim o;
            o.node = int(i);
            o.skin = n.skin;
            o.pos = readAccessor<glm::vec3>(g, p.attributes.at("POSITION"));
            o.nrm = p.attributes.count("NORMAL") ? readAccessor<glm::vec3>(g, p.attributes.at("NORMAL"))
                                                 : std::vector<glm::vec3>(o.pos.size(), glm::vec3(0, 1, 0));
            // The material colour multiplies the vertex colours, as glTF defines; without COLOR_0
            // it stands alone. Alpha is dropped.
            glm::vec3 base(1);
            if (p.material >= 0) {
                auto& f = g.materials[p.material].pbrMetallicRoughness.baseColorFactor;
                base = glm::vec3(f[0], f[1], f[2]);
            }
            if (p.attributes.count("COLOR_0")) {
                const tinygltf::Accessor& a = g.accessors[p.attributes.at("COLOR_0")];
                if (a.type == TINYGLTF_TYPE_VEC4) {
                    for (glm::vec4 c : readAccessor<glm::vec4>(g, p.attributes.at("COLOR_0")))
                        o.col.push_back(glm::vec3(c) * base);
                } else {
                    for (glm::vec3 c : readAccessor<glm::vec3>(g, p.attributes.at("COLOR_0")))
                        o.col.push_back(c * base);
                }
            } else {
                o.col.assign(o.pos.size(), base);
            }
            if (p.attributes.count("JOINTS_0") && p.attributes.count("WEIGHTS_0")) {
                o.joints = readAccessor<glm::u16vec4>(g, p.attributes.at("JOINTS_0"));
                o.weights = readAccessor<glm::vec4>(g, p.attributes.at("WEIGHTS_0"));
            }
            if (p.indices >= 0) {
                o.idx = readAccessor<uint32_t>(g, p.indices);
            } else {
                for (size_t k = 0; k < o.pos.size(); ++k) o.idx.push_back(uint32_t(k));
            }
            m.prims.push_back(std::move(o));
        }
    }
    for (const tinygltf::Skin& s : g.skins) {
        m.skinJoints.push_back(s.joints);
        m.inverseBind.push_back(s.inverseBindMatrices >= 0
                                    ? readAccessor<glm::mat4>(g, s.inverseBindMatrices)
                                    : std::vector<glm::mat4>(s.joints.size(), glm::mat4(1)));
    }
    for (const tinygltf::Animation& a : g.animations) {
        Animation o;
        o.name = a.name;
        for (const tinygltf::AnimationChannel& c : a.channels) {
            const tinygltf::AnimationSampler& s = a.samplers[c.sampler];
            Channel ch;
            ch.node = c.target_node;
            ch.path = c.target_path;
            ch.step = s.interpolation == "STEP";
            ch.times = readAccessor<float>(g, s.input);
            if (ch.path == "rotation")
                ch.values = readAccessor<glm::vec4>(g, s.output);
            else if (ch.path == "translation" || ch.path == "scale")
                for (glm::vec3 v : readAccessor<glm::vec3>(g, s.output)) ch.values.emplace_back(v, 0);
            else
                continue;
            if (!ch.times.empty()) o.length = std::max(o.length, ch.times.back());
            o.channels.push_back(std::move(ch));
        }
        m.anims.push_back(std::move(o));
    }
    return m;
}

// Value of a channel at t seconds, held at the first or last key outside the key range. Inside it,
// upper_bound finds the first key after t: with keys at 0, 0.5 and 1 and t = 0.6 that is index 2,
// so i = 1 and u = 0.1 / 0.5 = 0.2. The two early returns guarantee that key i + 1 exists.
glm::vec4 sample(const Channel& c, float t) {
    if (c.times.empty()) return glm::vec4(0);
    if (t <= c.times.front()) return c.values.front();
    if (t >= c.times.back()) return c.values.back();
    size_t i = size_t(std::upper_bound(c.times.begin(), c.times.end(), t) - c.times.begin()) - 1;
    if (c.step) return c.values[i];
    float u = (t - c.times[i]) / (c.times[i + 1] - c.times[i]);
    if (c.path == "rotation") {
        glm::quat a(c.values[i].w, c.values[i].x, c.values[i].y, c.values[i].z);
        glm::quat b(c.values[i + 1].w, c.values[i + 1].x, c.values[i + 1].y, c.values[i + 1].z);
        glm::quat q = glm::slerp(a, b, u);
        return glm::vec4(q.x, q.y, q.z, q.w);
    }
    return glm::mix(c.values[i], c.values[i + 1], u);
}

// World matrix of each node, with the clip at t seconds laid over the rest pose; a null anim gives
// the rest pose itself. It works on a copy of the nodes, so properties without a channel keep
// their rest value and the model can be posed again.
std::vector<glm::mat4> globals(const Loaded& m, const Animation* anim, float t) {
    std::vector<Node> nodes = m.nodes;
    if (anim)
        for (const Channel& c : anim->channels) {
            glm::vec4 v = sample(c, t);
            Node& n = nodes[c.node];
            if (c.path == "rotation") n.r = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
            if (c.path == "translation") n.t = glm::vec3(v);
            if (c.path == "scale") n.s = glm::vec3(v);
        }
    std::vector<glm::mat4> g(nodes.size());
    std::vector<int> done(nodes.size(), 0);
    // Resolves parents first by recursion and keeps each result, since nodes can stand in any
    // order in the file. The returned references stay valid because g does not change size; the
    // parent links must not form a loop.
    std::function<const glm::mat4&(int)> world = [&](int i) -> const glm::mat4& {
        if (done[i]) return g[i];
        const Node& n = nodes[i];
        glm::mat4 local = n.hasMatrix ? n.matrix
                                      : glm::translate(glm::mat4(1), n.t) * glm::mat4_cast(n.r) *
                                            glm::scale(glm::mat4(1), n.s);
        g[i] = n.parent >= 0 ? world(n.parent) * local : local;
        done[i] = 1;
        return g[i];
    };
    for (size_t i = 0; i < nodes.size(); ++i) world(int(i));
    return g;
}

struct Posed {
    std::vector<glm::vec3> pos, nrm, col;
    std::vector<uint32_t> idx;
};

// Posed triangles in the engine's frame (x negated back from glTF).
Posed pose(const Loaded& m, const Animation* anim, float t) {
    Posed out;
    std::vector<glm::mat4> g = globals(m, anim, t);
    for (const Prim& p : m.prims) {
        uint32_t base = uint32_t(out.pos.size());
        std::vector<glm::mat4> joint;
        if (p.skin >= 0 && !p.joints.empty()) {
            const std::vector<int>& js = m.skinJoints[p.skin];
            // The inverse bind matrix takes a vertex from the bind pose into the joint's space,
            // and the joint's world matrix takes it on to the posed place.
            for (size_t j = 0; j < js.size(); ++j) joint.push_back(g[js[j]] * m.inverseBind[p.skin][j]);
        }
        for (size_t v = 0; v < p.pos.size(); ++v) {
            glm::mat4 M(0);
            if (!joint.empty()) {
                for (int k = 0; k < 4; ++k)
                    if (p.weights[v][k] > 0 && p.joints[v][k] < joint.size())
                        M += joint[p.joints[v][k]] * p.weights[v][k];
            } else {
                M = g[p.node];
            }
            glm::vec3 q = glm::vec3(M * glm::vec4(p.pos[v], 1));
            glm::vec3 n = glm::normalize(glm::mat3(M) * p.nrm[v]);
            // Negating x turns glTF's right-handed frame into the engine's left-handed one. The
            // view frame is left-handed too, so front faces still appear counter-clockwise on the
            // sheet, which the culling in draw relies on.
            out.pos.emplace_back(-q.x, q.y, q.z);
            out.nrm.emplace_back(-n.x, n.y, n.z);
            out.col.push_back(p.col[v]);
        }
        for (uint32_t i : p.idx) out.idx.push_back(base + i);
    }
    return out;
}

// Colours stay unclamped floats until the PNG is written. depth holds camera z, smaller being
// nearer, and starts at 1e9 so that the first surface drawn at a pixel wins.
struct Image {
    int w = 0, h = 0;
    std::vector<glm::vec3> rgb;
    std::vector<float> depth;
    Image(int w_, int h_) : w(w_), h(h_), rgb(size_t(w_) * h_), depth(size_t(w_) * h_, 1e9f) {}
};

struct View {
    glm::mat3 rotation;    // model to camera: x right, y up, z away from the camera
    float pixelsPerMetre;  // at the supersampled size
    glm::vec2 origin;      // pixel of the model's origin
};

// Yaw turns the model about its y axis first, then the pitch tips it. With a positive pitch,
// points further away rise on the sheet, as for a camera looking down.
glm::mat3 viewRotation(float yaw, float pitch) {
    glm::mat4 r = glm::rotate(glm::mat4(1), glm::radians(-pitch), glm::vec3(1, 0, 0)) *
                  glm::rotate(glm::mat4(1), glm::radians(yaw), glm::vec3(0, 1, 0));
    return glm::mat3(r);
}

void background(Image& img, int x0, int y0, int size) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = float(y) / float(size - 1);
            img.rgb[size_t(y0 + y) * img.w + x0 + x] = glm::mix(kSkyTop, kSkyBottom, std::sqrt(u));
        }
}

void blobShadow(Image& img, const View& v, int x0, int y0, int size, float radius) {
    glm::vec3 c = v.rotation * glm::vec3(0);
    float rx = radius * v.pixelsPerMetre;
    // The ellipse is flattened by the screen height of the model's z axis, sin 12 degrees = 0.21
    // at yaw 0 and pitch 12. The floor of 0.15 keeps it from collapsing to a line, which would
    // also divide by zero below.
    float ry = rx * std::max(0.15f, std::fabs((v.rotation * glm::vec3(0, 0, 1)).y));
    glm::vec2 centre = v.origin + glm::vec2(c.x, -c.y) * v.pixelsPerMetre;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec2 d = (glm::vec2(x0 + x, y0 + y) - centre) / glm::vec2(rx, ry);
            float r = glm::length(d);
            if (r >= 1) continue;
            float a = 0.28f * (1 - r * r);
            glm::vec3& px = img.rgb[size_t(y0 + y) * img.w + x0 + x];
            px = glm::mix(px, px * glm::vec3(0.55f, 0.55f, 0.75f), a);
        }
}

void draw(Image& img, const Posed& m, const View& v, int x0, int y0, int size) {
    std::vector<glm::vec3> sp(m.pos.size()), n(m.pos.size());
    for (size_t i = 0; i < m.pos.size(); ++i) {
        glm::vec3 c = v.rotation * m.pos[i];
        sp[i] = glm::vec3(v.origin.x + c.x * v.pixelsPerMetre, v.origin.y - c.y * v.pixelsPerMetre, c.z);
        n[i] = v.rotation * m.nrm[i];
    }
    // A direction in camera space, matching the rotated normals, so the light comes from the upper
    // left on the viewer's side whatever the yaw.
    const glm::vec3 toLight = glm::normalize(glm::vec3(-0.45f, 0.75f, -0.5f));
    for (size_t t = 0; t + 2 < m.idx.size(); t += 3) {
        uint32_t ia = m.idx[t], ib = m.idx[t + 1], ic = m.idx[t + 2];
        glm::vec3 a = sp[ia], b = sp[ib], c = sp[ic];
        // Twice the signed area. As y runs down, a counter-clockwise triangle comes out negative:
        // (0,10), (10,10), (0,0) gives 10 * -10 = -100 and is kept.
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Back faces are culled, as the engine does, so that a triangle wound the wrong way shows
        // here as the hole it would be in the game.
        if (area >= -1e-9f) continue;
        // The bounding box is cut to the cell, so a model that is too large cannot spill into its
        // neighbours or outside the image.
        int minx = std::max(x0, int(std::floor(std::min({a.x, b.x, c.x}))));
        int maxx = std::min(x0 + size - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        int miny = std::max(y0, int(std::floor(std::min({a.y, b.y, c.y}))));
        int maxy = std::min(y0 + size - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = miny; y <= maxy; ++y)
            for (int x = minx; x <= maxx; ++x) {
                glm::vec2 p(x + 0.5f, y + 0.5f);
                // Barycentric weights, taken at the pixel's centre. Dividing by the signed area
                // makes them positive inside the triangle although the area is negative; a
                // negative weight means outside.
                float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
                float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float z = w0 * a.z + w1 * b.z + w2 * c.z;
                size_t k = size_t(y) * img.w + x;
                if (z >= img.depth[k]) continue;
                img.depth[k] = z;
                glm::vec3 nn = glm::normalize(w0 * n[ia] + w1 * n[ib] + w2 * n[ic]);
                glm::vec3 col = w0 * m.col[ia] + w1 * m.col[ib] + w2 * m.col[ic];
                float lit = glm::smoothstep(-0.25f, 0.55f, glm::dot(nn, toLight));
                // Camera z points away, so -nn.z is 1 on a surface facing the viewer and the rim
                // is 0 there; it grows to 0.12 at the silhouette.
                float rim = std::pow(1 - std::clamp(-nn.z, 0.0f, 1.0f), 3.0f) * 0.12f;
                img.rgb[k] = col * glm::mix(kShade, kLight, lit) + glm::vec3(rim);
            }
    }
}

// A caption in the cell's top left corner, cut at `right`: stb's built-in font, `scale` times larger.
void caption(Image& img, int x0, int y0, int right, const std::string& text, int scale) {
    static char quads[64 * 1024];
    int count = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, quads, sizeof(quads));
    const float* v = reinterpret_cast<const float*>(quads);
    for (int q = 0; q < count; ++q) {
        // Vertices 0 and 2 are opposite corners, which is enough to fill an upright rectangle.
        const float* a = v + q * 16;  // four vertices of x, y, z, colour
        int xa = x0 + int(a[0]) * scale, ya = y0 + int(a[1]) * scale;
        int xb = x0 + int(a[8]) * scale, yb = y0 + int(a[9]) * scale;
        for (int y = std::max(ya, 0); y < std::min(yb, img.h); ++y)
            for (int x = std::max(xa, 0); x < std::min(xb, right); ++x)
                img.rgb[size_t(y) * img.w + x] = glm::vec3(0.12f, 0.16f, 0.3f);
    }
}

std::string stemOfPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// Draws a cell for each model, view and frame, then shrinks the result. The models are loaded
// before the first cell is drawn, because the shared scale depends on all of them. A failed load,
// an absent clip or a failed write throws.
void renderSheet(const SheetOptions& o) {
    const int ss = 2;
    std::vector<Loaded> models;
    for (const std::string& f : o.models) models.push_back(load(f));
    // Stills: a column per model and a row per view. Film strips: a row per model, a column per frame.
    bool still = o.clip.empty() || o.frames <= 1;
    // For stills this counts rows, one per view. A film strip puts the frames of each yaw side by
    // side: with 5 frames and 2 yaws, column 7 is frame 2 of the second yaw.
    int columns = still ? int(o.yaws.size()) : o.frames * int(o.yaws.size());
    int size = o.cell * ss;
    Image img(still ? int(models.size()) * size : columns * size,
              still ? columns * size : int(models.size()) * size);

    // One scale for the whole sheet, so that sizes compare.
    float height = 0.5f, width = 0.3f;
    for (const Loaded& m : models) {
        Posed p = pose(m, nullptr, 0);
        for (glm::vec3 q : p.pos) {
            height = std::max(height, q.y);
            width = std::max(width, std::max(std::fabs(q.x), std::fabs(q.z)));
        }
    }
    // Model units across a cell. A clip gets more headroom, as its movement is not measured above.
    // Height 1.8 and width 0.5 without a clip give max(2.25, 1.2) = 2.25, so a 600 pixel cell has
    // 267 pixels per unit.
    float span = std::max(height * (o.clip.empty() ? 1.25f : 1.6f), width * 2.4f);
    float ppm = float(size) / span;

    for (size_t r = 0; r < models.size(); ++r) {
        const Animation* anim = nullptr;
        if (!o.clip.empty()) {
            for (const Animation& a : models[r].anims)
                if (a.name == o.clip) anim = &a;
            if (!anim) throw std::runtime_error(o.models[r] + ": no clip " + o.clip);
        }
        for (int c = 0; c < columns; ++c) {
            int frame = still ? 0 : c % o.frames;
            float yaw = o.yaws[size_t(still ? c : c / o.frames)];
            // Frames are spread so that the first shows time 0 and the last the clip's end: 5
            // frames of a 1 s clip fall at 0, 0.25, 0.5, 0.75 and 1. A single frame uses the
            // requested time.
            float t = !anim ? 0 : o.frames > 1 ? anim->length * float(frame) / float(o.frames - 1) : o.time;
            Posed p = pose(models[r], anim, t);
            View v;
            v.rotation = viewRotation(yaw, o.pitch);
            v.pixelsPerMetre = ppm;
            int x0 = still ? int(r) * size : c * size, y0 = still ? c * size : int(r) * size;
            float ground = o.clip.empty() ? 0.1f : 0.08f;
            v.origin = glm::vec2(x0 + size * 0.5f, y0 + size * (1 - ground) - span * 0.0f);
            // The order matters: background and shadow ignore depth and would paint over the
            // model.
            background(img, x0, y0, size);
            blobShadow(img, v, x0, y0, size, width * 0.9f);
            draw(img, p, v, x0, y0, size);
            std::string label = stemOfPath(o.models[r]);
            if (anim) label += fmt::format(" {} {:.2f}s", o.clip, t);
            caption(img, x0 + 5 * ss, y0 + 5 * ss, x0 + size - 2 * ss, label, 3);
        }
    }
    // Down to the final size: average each block of samples.
    int W = img.w / ss, H = img.h / ss;
    std::vector<unsigned char> png(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            glm::vec3 s(0);
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) s += img.rgb[size_t(y * ss + j) * img.w + x * ss + i];
            s /= float(ss * ss);
            // Clamped first, as light and rim can push a colour above 1; adding 0.5 rounds to the
            // nearest byte, so 0.5 becomes 128.
            for (int k = 0; k < 3; ++k)
                png[(size_t(y) * W + x) * 3 + k] = uint8_t(std::clamp(s[k], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    if (!stbi_write_png(o.output.c_str(), W, H, 3, png.data(), W * 3))
        throw std::runtime_error(o.output + ": cannot be written");
}

}  // namespace assetc
