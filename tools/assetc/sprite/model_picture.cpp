/*
 * Draws a .glb model into an RGBA picture with a small software rasteriser, without a GPU. The
 * node walk decodes the meshes' accessors, applies the node transforms and flattens everything
 * into one vertex list, three to a triangle. The list is then turned, fitted to the picture and
 * drawn through a depth buffer at several samples a pixel. Last, the covered area is grown into an
 * outline and the samples are averaged down to pixels with soft edges. Nothing but constants
 * outlives a call, so the workers in main.cpp call it without a lock.
 */
#include "model_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <tiny_gltf.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace assetc {

namespace {

// The game's lit shader: a cool shade and a warm light.
const glm::vec3 kShade(0.60f, 0.64f, 0.86f);
// Above 1 in red and green, so a bright colour can pass full strength; the clamp comes when
// samples are averaged.
const glm::vec3 kLight(1.06f, 1.03f, 0.96f);
const glm::vec3 kOutline(0.18f, 0.12f, 0.28f);
// The cost grows with its square: 3 means nine samples a pixel, and a 256 square picture is drawn
// at 768.
constexpr int kSamples = 3;       // per pixel each way
// Also the outline's room: at 256 pixels it leaves about 15 on each side, but below 34 it is less
// than the outline's 2 and the picture's edge would cut the line.
constexpr float kMargin = 0.06f;  // of the picture, on every side
constexpr int kOutlinePixels = 2;

// A corner with its own copy of everything, so triangles need no index list once collected.
struct Vertex {
    glm::vec3 position, normal, colour;
};

// Calls `take(i, f)` for each element of an accessor, with its components as floats whatever their
// stored type. Components the accessor lacks keep the defaults 0, 0, 0, 1.
template <class F>
void eachElement(const tinygltf::Model& g, int accessor, F&& take) {
    const tinygltf::Accessor& a = g.accessors[size_t(accessor)];
    const tinygltf::BufferView& v = g.bufferViews[size_t(a.bufferView)];
    const unsigned char* base = g.buffers[size_t(v.buffer)].data.data() + v.byteOffset + a.byteOffset;
    const int comps = tinygltf::GetNumComponentsInType(a.type);
    const int size = tinygltf::GetComponentSizeInBytes(a.componentType);
    // A stride of 0 means tightly packed: three floats then give 12 bytes. Interleaved buffers
    // carry their own stride.
    const size_t stride = v.byteStride ? v.byteStride : size_t(comps * size);
    for (size_t i = 0; i < a.count; ++i) {
        float f[4] = {0, 0, 0, 1};
        for (int c = 0; c < comps && c < 4; ++c) {
            const unsigned char* q = base + i * stride + size_t(c * size);
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    std::memcpy(&f[c], q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // Normalised integers stand for 0 to 1, so a byte of 51 becomes 0.2; others
                    // keep their value, as indices must.
                    f[c] = a.normalized ? *q / 255.0f : *q;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t u;
                    std::memcpy(&u, q, 2);
                    f[c] = a.normalized ? u / 65535.0f : u;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t u;
                    std::memcpy(&u, q, 4);
                    // Indices pass through a float too, which holds whole numbers exactly up to
                    // 16,777,216.
                    f[c] = float(u);
                    break;
                }
                default:
                    break;
            }
        }
        take(i, f);
    }
}

// A node's transform relative to its parent, given either as a whole matrix or as separate
// translation, rotation and scale, each optional.
glm::mat4 localMatrix(const tinygltf::Node& n) {
    if (n.matrix.size() == 16) {
        glm::mat4 m;
        // glTF stores the matrix by columns, as glm does: k = 13 goes to m[3][1], the y of the
        // translation.
        for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = float(n.matrix[size_t(k)]);
        return m;
    }
    glm::mat4 m(1);
    if (n.translation.size() == 3)
        m = glm::translate(m, glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
    // glTF keeps a quaternion as x, y, z, w while glm's constructor takes w first, hence index 3
    // leading. Multiplying in this order scales a point first, then rotates it, then moves it.
    if (n.rotation.size() == 4)
        m *= glm::mat4_cast(glm::quat(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]),
                                      float(n.rotation[2])));
    if (n.scale.size() == 3) m = glm::scale(m, glm::vec3(n.scale[0], n.scale[1], n.scale[2]));
    return m;
}

/// Every triangle of the scene's meshes, in model space; skinned meshes stand in their bind pose.
void collect(const tinygltf::Model& g, int node, const glm::mat4& parent, std::vector<Vertex>& out) {
    const tinygltf::Node& n = g.nodes[size_t(node)];
    // glTF has a skinned mesh ignore its node's transform, so its vertices are taken as stored.
    const glm::mat4 world = n.skin >= 0 ? glm::mat4(1) : parent * localMatrix(n);
    if (n.mesh >= 0) {
        for (const auto& prim : g.meshes[size_t(n.mesh)].primitives) {
            // Points, lines, strips and fans are passed over: the rasteriser reads plain triples.
            if (prim.mode != TINYGLTF_MODE_TRIANGLES || !prim.attributes.count("POSITION")) continue;
            std::vector<Vertex> v(g.accessors[size_t(prim.attributes.at("POSITION"))].count);
            glm::vec3 base(1);
            if (prim.material >= 0) {
                const auto& f = g.materials[size_t(prim.material)].pbrMetallicRoughness.baseColorFactor;
                if (f.size() >= 3) base = glm::vec3(f[0], f[1], f[2]);
            }
            // Defaults for a mesh without normals or vertex colours; they must be set before the
            // passes below overwrite them.
            for (auto& x : v) x.colour = base, x.normal = {0, 0, 1};
            eachElement(g, prim.attributes.at("POSITION"), [&](size_t i, const float* f) {
                v[i].position = glm::vec3(world * glm::vec4(f[0], f[1], f[2], 1));
            });
            if (prim.attributes.count("NORMAL"))
                eachElement(g, prim.attributes.at("NORMAL"), [&](size_t i, const float* f) {
                    v[i].normal = glm::normalize(glm::mat3(world) * glm::vec3(f[0], f[1], f[2]));
                });
            if (prim.attributes.count("COLOR_0"))
                eachElement(g, prim.attributes.at("COLOR_0"), [&](size_t i, const float* f) {
                    // Vertex colour multiplies the material's: a factor of 0.5 and a vertex value
                    // of 0.5 give 0.25.
                    v[i].colour = base * glm::vec3(f[0], f[1], f[2]);
                });
            if (prim.indices >= 0) {
                // Repeats shared vertices in index order. Primitives are appended to one list, so
                // each must add a multiple of three or the triples after it would be out of step.
                eachElement(g, prim.indices, [&](size_t, const float* f) { out.push_back(v[size_t(f[0])]); });
            } else {
                out.insert(out.end(), v.begin(), v.end());
            }
        }
    }
    for (int child : n.children) collect(g, child, world, out);
}

}  // namespace

Picture renderModel(const std::string& glb, int width, int height, float yaw, float pitch) {
    tinygltf::TinyGLTF io;
    tinygltf::Model g;
    std::string err, warn;
    if (!io.LoadBinaryFromFile(&g, &err, &warn, glb)) throw std::runtime_error(glb + ": " + err);
    std::vector<Vertex> tris;
    const int scene = g.defaultScene >= 0 ? g.defaultScene : 0;
    if (g.scenes.empty()) throw std::runtime_error(glb + ": no scene");
    for (int root : g.scenes[size_t(scene)].nodes) collect(g, root, glm::mat4(1), tris);
    if (tris.size() < 3) throw std::runtime_error(glb + ": no triangles");

    // Turn, then look along +z from the front with x right and y up.
    const glm::mat3 view = glm::mat3(glm::rotate(glm::mat4(1), glm::radians(pitch), glm::vec3(1, 0, 0)) *
                                     glm::rotate(glm::mat4(1), glm::radians(yaw), glm::vec3(0, 1, 0)));
    // The bounds start inside out, so the first vertex sets both. They are taken after the turn
    // because the fit depends on the turned shape.
    glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (auto& v : tris) {
        v.position = view * v.position;
        v.normal = view * v.normal;
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    const int W = width * kSamples, H = height * kSamples;
    const glm::vec2 extent = glm::vec2(high - low);
    // Samples per unit, the smaller of both fits so the shape is kept. At 256 square, W is 768 and
    // 676 of it is usable: a model 2 wide and 1 high gets about 338. The 1e-4 floor avoids
    // dividing by zero for a model flat in one direction.
    const float ppm = std::min(W * (1 - 2 * kMargin) / std::max(extent.x, 1e-4f),
                               H * (1 - 2 * kMargin) / std::max(extent.y, 1e-4f));
    const glm::vec2 centre = (glm::vec2(low) + glm::vec2(high)) * 0.5f;
    auto toScreen = [&](glm::vec3 p) {
        // Orthographic: z does not alter x or y. The y is flipped because picture rows run
        // downwards.
        return glm::vec3(W * 0.5f + (p.x - centre.x) * ppm, H * 0.5f - (p.y - centre.y) * ppm, p.z);
    };
    std::vector<float> depth(size_t(W) * H, std::numeric_limits<float>::max());
    std::vector<glm::vec3> colour(size_t(W) * H, glm::vec3(0));
    const glm::vec3 toLight = glm::normalize(glm::vec3(-0.45f, 0.75f, -0.5f));
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const glm::vec3 a = toScreen(tris[t].position), b = toScreen(tris[t + 1].position),
                        c = toScreen(tris[t + 2].position);
        // Twice the signed area. Dividing the weights by it cancels the sign, so triangles of
        // either winding are drawn; slivers near zero are dropped before that division.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < 1e-8f) continue;
        const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x})))),
                  x1 = std::min(W - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y})))),
                  y1 = std::min(H - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
                const float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
                const float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                // With no perspective, depth is linear across the triangle, so the plain weights
                // are exact. Smaller z is nearer.
                const float z = w0 * a.z + w1 * b.z + w2 * c.z;
                const size_t k = size_t(y) * W + x;
                if (z >= depth[k]) continue;
                glm::vec3 n = w0 * tris[t].normal + w1 * tris[t + 1].normal + w2 * tris[t + 2].normal;
                n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 0, -1);
                if (n.z > 0) n = -n;  // a back face seen through a gap is lit as if it faced us
                const glm::vec3 base =
                    w0 * tris[t].colour + w1 * tris[t + 1].colour + w2 * tris[t + 2].colour;
                // The light wraps past the edge: a surface square to the light direction (dot 0)
                // still gets about 0.23 of the warm tone, and full light starts at 0.55.
                const float lit = glm::smoothstep(-0.25f, 0.55f, glm::dot(n, toLight));
                // Brightens surfaces seen edge-on: 0.12 at the silhouette, 0.015 where |n.z| is
                // 0.5, nothing face-on.
                const float rim = 0.12f * std::pow(1 - std::fabs(n.z), 3.0f);
                depth[k] = z;
                colour[k] = base * glm::mix(kShade, kLight, lit) + glm::vec3(rim);
            }
    }
    // Coverage, grown by the outline, then each block of samples averaged to a pixel.
    std::vector<uint8_t> inside(size_t(W) * H), grown(size_t(W) * H);
    // A depth still at its starting maximum means no triangle reached that sample.
    for (size_t k = 0; k < inside.size(); ++k) inside[k] = depth[k] < std::numeric_limits<float>::max();
    const int r = kOutlinePixels * kSamples;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!inside[size_t(y) * W + x]) continue;
            // Steps of a whole pixel keep the sample's place within its pixel. With r = 6 the
            // offsets are -6, -3, 0, 3 and 6, of which the disc keeps 13 pairs: (3, 3) is in, (6,
            // 3) is out.
            for (int dy = -r; dy <= r; dy += kSamples)
                for (int dx = -r; dx <= r; dx += kSamples) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx >= 0 && yy >= 0 && xx < W && yy < H && dx * dx + dy * dy <= r * r)
                        grown[size_t(yy) * W + xx] = 1;
                }
        }
    Picture out{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            glm::vec3 sum(0);
            float cover = 0;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    const size_t k = size_t(y * kSamples + j) * W + size_t(x * kSamples + i);
                    // The model is asked first, since `grown` also covers every inside sample.
                    if (inside[k])
                        sum += colour[k], cover += 1;
                    else if (grown[k])
                        sum += kOutline, cover += 1;
                }
            // Leaves the pixel fully clear, and keeps the division below from dividing by zero.
            if (cover == 0) continue;
            // Divided by the covered samples, not all nine, because pictures hold straight alpha.
            // Three model, three outline and three clear samples give the mean of six colours at
            // alpha 170.
            const glm::vec3 c = glm::clamp(sum / cover, 0.0f, 1.0f);
            uint8_t* d = out.at(x, y);
            for (int k = 0; k < 3; ++k) d[k] = uint8_t(c[k] * 255 + 0.5f);
            d[3] = uint8_t(cover / (kSamples * kSamples) * 255 + 0.5f);
        }
    return out;
}

}  // namespace assetc
