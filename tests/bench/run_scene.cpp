/*
 * Builds a river run from generated meshes and turns it into a draw list for a given moment. The
 * constructor creates the props as scene objects in the current world: the shape helpers fill a
 * MeshData, keep() takes ownership of it as a mesh, and add() places it. build() lets that world's
 * RenderScene fill the list, then adds the runner, the spray and the wake to the first pass
 * itself. Variation comes from hash() and fixed seeds, and these moving parts depend on the
 * seconds passed in, so equal times give equal poses. The world used for construction has to be
 * current in build() too.
 */
#include "run_scene.h"

#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include <glm/gtx/matrix_decompose.hpp>

#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

constexpr float kRiverWidth = 11;
constexpr float kRiverLength = 260;

// Clamps first because callers pass channels above 1, such as the clouds' 1.05, which would not
// fit a byte. Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
Color32 rgb(glm::vec3 c) {
    glm::vec3 b = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(b.x), uint8_t(b.y), uint8_t(b.z), 255};
}

// A repeatable scatter value from 0 up to but not including 1; the same n always gives the same
// result. The absolute value is needed because fmod keeps the sign of its input.
float hash(float n) { return std::fmod(std::abs(std::sin(n * 12.9898f) * 43758.5453f), 1.0f); }

// Makes every triangle clockwise seen from the side `outward` points to.
void orient(MeshData& d, const std::function<glm::vec3(glm::vec3)>& outward) {
    // Each triangle's normal is compared with the outward direction at its centre, and two corners
    // are swapped when they disagree. A triangle without area gives 0 and is left alone. It has to
    // run before keep(), which works out the normals.
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        glm::vec3 a = d.positions[d.indices[i]], b = d.positions[d.indices[i + 1]],
                  c = d.positions[d.indices[i + 2]];
        if (glm::dot(glm::cross(b - a, c - a), outward((a + b + c) / 3.0f)) < 0)
            std::swap(d.indices[i + 1], d.indices[i + 2]);
    }
}

// Expects (cols + 1) × (rows + 1) vertices stored row by row from index 0. With 4 columns, the
// first cell of the second row has corners 5 and 6, with 10 and 11 in the row after. The winding
// is left for orient() to settle.
void grid(MeshData& d, int cols, int rows) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            uint32_t a = uint32_t(r * (cols + 1) + c), b = a + 1, e = a + uint32_t(cols + 1), f = e + 1;
            d.indices.insert(d.indices.end(), {a, e, f, f, b, a});
        }
}

// An ellipsoid with a little noise, darker underneath (baked occlusion).
// `rings` span the whole height; a dome (`dome` true) keeps the upper half,
// for shapes sunk into the ground, whose lower half no one sees.
MeshData blob(glm::vec3 radius, glm::vec3 color, int segments, int rings, float noise, float seed,
              bool dome = false) {
    MeshData d;
    // A dome of 14 rings stops after 7, at an angle of 90 degrees, because the angle below is
    // still divided by the full ring count. It ends open at its widest point.
    const int kept = dome ? rings / 2 : rings;
    for (int i = 0; i <= kept; ++i)
        for (int j = 0; j <= segments; ++j) {
            // The modulo gives the last column the very angle of the first, so the seam closes
            // without a gap from rounding.
            float phi = float(M_PI) * i / rings, theta = 2 * float(M_PI) * (j % segments) / segments;
            glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            float bump = 1 + noise * (std::sin(theta * 3 + seed) * std::sin(phi * 4 + seed * 2));
            d.positions.push_back(n * radius * bump);
            // Runs from 0.7 at the bottom, where n.y is -1, to 1 from n.y = 0.6 upwards.
            float occlusion = 0.7f + 0.3f * glm::smoothstep(-1.0f, 0.6f, n.y);
            d.colors.push_back(rgb(color * occlusion * glm::vec3(0.97f, 0.95f, 1.0f)));
        }
    grid(d, segments, kept);
    // The shape is centred on the origin, so a triangle's own centre already points outwards.
    orient(d, [](glm::vec3 p) { return p; });
    return d;
}

// A tapered, leaning tube along +y (palm trunks, posts, coins).
MeshData tube(float r0, float r1, float height, float lean, glm::vec3 color, int segments, int rings) {
    MeshData d;
    std::vector<glm::vec3> axis;
    for (int i = 0; i <= rings; ++i) {
        float t = float(i) / rings;
        // The lean grows with the square of the height, so the tube leaves the ground upright and
        // its top ends exactly `lean` units along +x. The palm crowns in the constructor count on
        // that.
        glm::vec3 centre(lean * t * t, height * t, 0);
        axis.push_back(centre);
        for (int j = 0; j <= segments; ++j) {
            float a = 2 * float(M_PI) * (j % segments) / segments;
            float r = glm::mix(r0, r1, t) * (1 + 0.08f * float(i % 2));  // rings of bark
            d.positions.push_back(centre + glm::vec3(std::cos(a) * r, 0, std::sin(a) * r));
            d.colors.push_back(rgb(color * (0.8f + 0.2f * t)));
        }
    }
    grid(d, segments, rings);
    // Takes the centre of the ring at or below the triangle and points away from it, ignoring
    // height. The clamp keeps the index within the rings + 1 stored centres. The tube has no end
    // caps.
    orient(d, [&](glm::vec3 p) {
        int i = int(glm::clamp(p.y / height * rings, 0.0f, float(rings)));
        glm::vec3 o = p - axis[size_t(i)];
        return glm::vec3(o.x, 0, o.z);
    });
    return d;
}

// Drooping palm leaves around a crown, each a strip folded along its middle.
MeshData fronds(glm::vec3 color, int leaves, int segments, float length, float seed) {
    MeshData d;
    for (int l = 0; l < leaves; ++l) {
        // The leaves are spread evenly, each shifted by up to 0.3 of the spacing between them.
        float yaw = 2 * float(M_PI) * (l + hash(seed + l) * 0.3f) / leaves;
        glm::vec3 out(std::cos(yaw), 0, std::sin(yaw)), side(-out.z, 0, out.x);
        uint32_t base = uint32_t(d.positions.size());
        for (int s = 0; s <= segments; ++s) {
            float t = float(s) / segments;
            // The leaf rises a little, highest at about t = 0.28, then droops to 0.9 - 1.6 = -0.7
            // at the tip.
            glm::vec3 spine = out * (length * t) + glm::vec3(0, 0.9f * t - 1.6f * t * t, 0);
            // Starts at about 0.12 at the crown. The min holds the sine at pi from about t = 0.86
            // on, so the width closes to practically zero there instead of turning negative.
            float width = 0.75f * std::sin(float(M_PI) * std::min(1.0f, t * 1.1f + 0.05f));
            for (int k = -1; k <= 1; ++k) {
                d.positions.push_back(spine + side * (width * float(k)) +
                                      glm::vec3(0, k == 0 ? 0.08f : 0, 0));
                d.colors.push_back(rgb(color * (0.75f + 0.25f * t) * (k == 0 ? 0.92f : 1.0f)));
            }
        }
        for (int s = 0; s < segments; ++s)
            for (int k = 0; k < 2; ++k) {
                // A cross section has three vertices: edge, middle, edge. So a + 3 is the same
                // point one section further along. base shifts the indices to this leaf, which
                // grid() could not do.
                uint32_t a = base + uint32_t(s * 3 + k), b = a + 1, c = a + 3, e = a + 4;
                d.indices.insert(d.indices.end(), {a, c, e, e, b, a});
            }
    }
    orient(d, [](glm::vec3) { return glm::vec3(0, 1, 0); });
    return d;
}

// A ground strip along +z: `cols` across, u running 0..1 over the width.
MeshData strip(float x0, float x1, float z0, float z1, int cols, int rows, glm::vec3 color,
               const std::function<float(float, float)>& height) {
    MeshData d;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            float u = float(c) / cols, v = float(r) / rows;
            float x = glm::mix(x0, x1, u), z = glm::mix(z0, z1, v);
            d.positions.push_back({x, height(x, z), z});
            // The second texture coordinate advances by 1 every 8 units of length, whatever the
            // number of rows.
            d.uv0.push_back({u, v * (z1 - z0) / 8});
            d.colors.push_back(rgb(color));
        }
    grid(d, cols, rows);
    orient(d, [](glm::vec3) { return glm::vec3(0, 1, 0); });
    return d;
}

MeshData quad() {
    MeshData d;
    // Two units on a side, so a scale passed to at() is a half extent: 1.6 makes a shadow 3.2
    // wide. The corners are already ordered to face up, so orient() is not needed.
    d.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    d.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    d.indices = {0, 1, 2, 2, 3, 0};
    return d;
}

// Applied to a point, the scale comes first, then the turn about +y, then the move to p.
glm::mat4 at(glm::vec3 p, float yawDegrees = 0, glm::vec3 scale = glm::vec3(1)) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1), p), glm::radians(yawDegrees), {0, 1, 0}),
                      scale);
}

}  // namespace

// The mesh lives behind a shared pointer, so the returned reference stays valid when meshes_
// grows. add() later finds the owner by this address.
const Mesh& RunScene::keep(MeshData data) {
    auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->recalculateNormals();
    meshes_.push_back(std::move(mesh));
    return *meshes_.back();
}

// Built on first use; all the shadows share this one mesh.
const Mesh& RunScene::quadMesh() {
    if (!quad_) quad_ = &keep(quad());
    return *quad_;
}

// Makes a new material on every call, even for the same shader, so a property set on one leaves
// the others alone. The bend is set here for every material, so that all parts of the scene curve
// together.
const Material& RunScene::material(const char* shader, glm::vec4 color) {
    auto m = std::make_shared<Material>(shader);
    m->setColor("_Color", color);
    m->setVector("_Offset", {-6, -7, 0, 0});  // the road bends left and down far ahead
    m->setFloat("_Distance", 100);
    materials_.push_back(std::move(m));
    return *materials_.back();
}

void RunScene::add(const Mesh& mesh, const Material& m, const glm::mat4& model) {
    glm::vec3 scale, translation, skew;
    glm::vec4 perspective;
    glm::quat rotation;
    // The scene object stores position, rotation and scale, so the matrix is split into those.
    // Skew and perspective are dropped, which means a model matrix must not contain any.
    glm::decompose(model, scale, rotation, translation, skew, perspective);
    SceneObject& o = SceneObject::create("Prop");
    o.setLocalPosition(translation);
    o.setLocalRotation(rotation);
    o.setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    // The renderer needs the shared pointer, not the reference, so it is looked up by address.
    // Mesh and material therefore have to come from keep() and material(); any others would not be
    // found.
    for (const auto& kept : meshes_)
        if (kept.get() == &mesh) r.mesh = kept;
    for (const auto& kept : materials_)
        if (kept.get() == &m) r.setSharedMaterial(kept);
    ++items_;
    // Counted for each prop: the shared coin mesh adds its triangles twenty times.
    triangles_ += mesh.data().triangleCount();
}

RunScene::RunScene(glm::ivec2 pixels) : pixels_(pixels) {
    SceneObject& eye = SceneObject::create("Camera");
    eye.setTag("MainCamera");
    eye.setPosition({0, 5.2f, -7.5f});
    eye.setRotation(
        glm::quatLookAtLH(glm::normalize(glm::vec3(0, 1.6f, 14) - eye.position()), glm::vec3(0, 1, 0)));
    Camera& camera = eye.addComponent<Camera>();
    camera.fieldOfView = 62;
    camera.farClip = 300;

    const Material& lit = material("Lit", glm::vec4(1));
    // A second Lit material, so that setting _Cull for the leaves does not change `lit`, which
    // most other props use. The cast is allowed because material() creates the object as
    // non-const.
    Material& leaves = const_cast<Material&>(material("Lit", glm::vec4(1)));
    leaves.setFloat("_Cull", 0);
    // Kept writable, because build() moves the waves by changing this material for each frame.
    water_ = const_cast<Material*>(&material("Water", glm::vec4(1)));
    const Material& shadow = material("Shadow", {0.2f, 0.16f, 0.4f, 0.45f});

    float half = kRiverWidth / 2;
    // The water's colours come from u in its shader and the bend from depth alone,
    // so rows carry the curve and a few columns suffice.
    add(keep(strip(-half, half, -10, kRiverLength, 4, 120, glm::vec3(1), [](float, float) { return 0.0f; })),
        *water_, glm::mat4(1));
    // s mirrors the banks. The min and max below keep the strip's edges in ascending x on the left
    // side as well.
    for (int s : {-1, 1}) {
        float x0 = s * half, x1 = s * (half + 4.5f);
        // The bank rises from 0.05 at the water to 4.5 × 0.12 + 0.05 = 0.59 at its outer edge,
        // close to the 0.55 at which the grass begins.
        add(keep(strip(std::min(x0, x1), std::max(x0, x1), -10, kRiverLength, 4, 60, {0.97f, 0.86f, 0.6f},
                       [half](float x, float) { return (std::abs(x) - half) * 0.12f + 0.05f; })),
            lit, glm::mat4(1));
        float g0 = s * (half + 4.5f), g1 = s * (half + 40);
        add(keep(strip(std::min(g0, g1), std::max(g0, g1), -10, kRiverLength, 10, 60, {0.48f, 0.82f, 0.3f},
                       [half](float x, float z) {
                           // Distance from the grass's inner edge. The waves in the ground fade in
                           // over the first 5 units, so the edge stays level and meets the bank.
                           float d = std::abs(x) - half - 4.5f;
                           return 0.55f + d * 0.08f + std::sin(z * 0.2f) * 0.3f * std::min(1.0f, d * 0.2f);
                       })),
            lit, glm::mat4(1));
        for (int h = 0; h < 3; ++h)  // hills behind the banks, sunk to their middles
            add(keep(blob({18, 12 + 4 * h, 22}, {0.36f, 0.72f, 0.3f}, 28, 14, 0.06f, float(h + s * 7), true)),
                lit, at({s * (38 + 6 * h), -2, 60 + 70 * h}));
    }
    for (int i = 0; i < 16; ++i) {  // palms, leaning over the water
        int s = i % 2 ? 1 : -1;
        float z = 4 + i * 9.5f + hash(float(i)) * 3;
        glm::vec3 base(s * (half + 4 + hash(float(i) + 3) * 4), 0.6f, z);
        float height = 7 + hash(float(i) + 9) * 3;
        // The tube leans towards +x, so palms on the right bank are turned by 180 degrees to hang
        // over the water.
        add(keep(tube(0.45f, 0.3f, height, 1.6f, {0.62f, 0.4f, 0.22f}, 10, 12)), lit,
            at(base, s > 0 ? 180 : 0));
        // The top of the leaning trunk: 1.6 units towards the river and `height` up. It has to
        // match the lean given to tube() above, or the leaves float beside the trunk.
        glm::vec3 crown = base + glm::vec3(-s * 1.6f, height, 0);
        add(keep(fronds({0.28f, 0.74f, 0.22f}, 9, 12, 4.6f, float(i))), leaves, at(crown, float(i * 37)));
        add(keep(blob({0.35f, 0.35f, 0.35f}, {0.4f, 0.25f, 0.12f}, 10, 6, 0.1f, float(i))), lit,
            at(crown + glm::vec3(0, -0.3f, 0)));
    }
    for (int i = 0; i < 10; ++i) {  // flowering bushes on the banks
        int s = i % 2 ? 1 : -1;
        add(keep(blob({1.6f, 0.9f, 1.3f}, {0.25f, 0.6f, 0.25f}, 18, 10, 0.15f, float(i) * 1.7f)), lit,
            at({s * (half + 2.5f + hash(float(i)) * 2), 0.7f, 10 + i * 14.0f}));
    }
    for (int i = 0; i < 4; ++i) {  // mossy rocks in the lanes
        glm::vec3 p((i % 2 ? 2.6f : -2.6f), 0.9f, 8 + i * 22.0f);
        add(keep(blob({1.2f, 1.1f, 1.0f}, {0.6f, 0.6f, 0.7f}, 20, 12, 0.12f, float(i))), lit, at(p));
        add(keep(blob({1.05f, 0.3f, 0.9f}, {0.45f, 0.78f, 0.3f}, 16, 6, 0.1f, float(i) + 1)), lit,
            at(p + glm::vec3(0, 0.95f, 0)));
        add(quadMesh(), shadow, at({p.x, 0.02f, p.z}, 0, {1.6f, 1, 1.4f}));
    }
    // The quarter turn about z is applied first and lays the tube's +y along -x, so the log
    // reaches from x = 2.75 to -2.75.
    add(keep(tube(0.5f, 0.5f, 5.5f, 0, {0.55f, 0.35f, 0.2f}, 14, 2)), lit,
        at({2.75f, 0.2f, 15}) *
            glm::rotate(glm::mat4(1), glm::radians(90.0f), {0, 0, 1}));  // a log across two lanes
    for (int s : {-1, 1})
        add(keep(tube(0.25f, 0.22f, 4.5f, 0, {0.5f, 0.3f, 0.18f}, 10, 3)), lit, at({s * 4.5f, 0, 40}));
    // A banner 9.2 units wide at height 3.9, so it spans the two posts at x = ±4.5.
    add(keep(blob({4.6f, 0.45f, 0.12f}, {0.85f, 0.2f, 0.22f}, 24, 8, 0, 0)), lit, at({0, 3.9f, 40}));
    // One mesh and one material for all twenty coins, which is what allows them to be drawn
    // together; keeping a mesh per coin would split the draw.
    const Mesh& coin = keep(blob({0.45f, 0.45f, 0.1f}, {1.0f, 0.78f, 0.12f}, 12, 6, 0, 0));  // 144 triangles
    const Material& gold = material("Lit", {1.05f, 0.95f, 0.6f, 1});
    for (int i = 0; i < 20; ++i)  // a line of coins, drawn as one instanced draw
        add(coin, gold, at({i < 10 ? 0.0f : 2.6f, 0.9f, 5 + i * 2.4f}, float(i * 20)));
    for (int i = 0; i < 3; ++i)  // clouds
        add(keep(blob({9, 4, 5}, {1, 1, 1.05f}, 24, 12, 0.15f, float(i) * 3)),
            material("Unlit", glm::vec4(1)), at({-25 + i * 28.0f, 38 + i * 6.0f, 190}));
    // The runner: a skinned body and head of about 5,000 triangles (a role's budget) on a board, with its
    // shadow.
    MeshData body = blob({0.55f, 0.75f, 0.5f}, {0.55f, 0.35f, 0.2f}, 60, 30, 0.05f, 2);
    // The body has 60 × 30 × 2 = 3600 triangles and the head 36 × 18 × 2 = 1296, together 4896.
    MeshData head = blob({0.4f, 0.38f, 0.38f}, {0.55f, 0.35f, 0.2f}, 36, 18, 0.03f, 5);
    for (auto& p : body.positions) p += glm::vec3(0, 1.35f, 0);
    for (auto& p : head.positions) p += glm::vec3(0, 2.35f, 0.05f);
    // The body follows bone 0 and the head bone 1, each with full weight. build() has to pass its
    // matrices in that order, hips first.
    body.skin.assign(body.positions.size(), BoneWeights{{0, 0, 0, 0}, {1, 0, 0, 0}});
    head.skin.assign(head.positions.size(), BoneWeights{{1, 0, 0, 0}, {1, 0, 0, 0}});
    // Taken before the head's vertices are appended: the head's indices start from 0 and have to
    // be moved past the body's 61 × 31 = 1891 vertices.
    uint32_t offset = uint32_t(body.positions.size());
    body.positions.insert(body.positions.end(), head.positions.begin(), head.positions.end());
    body.colors.insert(body.colors.end(), head.colors.begin(), head.colors.end());
    body.skin.insert(body.skin.end(), head.skin.begin(), head.skin.end());
    for (uint32_t i : head.indices) body.indices.push_back(i + offset);
    // Kept but not passed to add(), because build() draws it with its bones. The runner is
    // therefore in neither the item count nor the triangle count.
    runner_ = &keep(std::move(body));
    runnerMaterial_ = &lit;
    auto& spray = const_cast<Material&>(material("Particles/Alpha", {1, 1, 1, 0.85f}));
    spray.setFloat("_SoftDot", 1);
    spray_ = &spray;
    wake_ = &material("Particles/Alpha", {0.9f, 0.97f, 1, 0.5f});
    add(keep(blob({0.55f, 0.12f, 1.5f}, {1.0f, 0.8f, 0.15f}, 32, 12, 0, 0)), lit, at({0, 0.3f, 0.2f}));
    add(quadMesh(), shadow, at({0, 0.03f, 0.2f}, 0, {0.9f, 1, 1.8f}));
}

size_t RunScene::triangleCount() const { return triangles_; }

void RunScene::build(DrawList& list, float seconds) const {
    list.clear();
    // Wrapped so the offset stays below 1 however long the scene runs: at 25 s the first part is
    // 2.5, which becomes 0.5.
    water_->setVector("_WaveOffset",
                      {std::fmod(seconds * 0.1f, 1.0f), std::fmod(seconds * 0.05f, 1.0f), 0, 0});
    water_->setVector("_Wake", {0, 0.4f, 0.12f, 1});
    RenderScene& scene = World::current().service<RenderScene>();
    scene.environment.fogStart = 70;
    scene.environment.fogEnd = 240;
    RenderScene::setScreenSize(glm::vec2(pixels_));
    scene.build(list, seconds);
    // The pass exists only once the RenderScene has filled the list; at() throws if there is none.
    // The runner, spray and wake then share the camera's view.
    Pass& pass = list.passes.at(0);

    // The runner bobs and its head sways: two bones.
    float bob = 0.06f * std::sin(seconds * 7), sway = 8 * std::sin(seconds * 3.5f);
    glm::mat4 hips = glm::translate(glm::mat4(1), {0, bob, 0});
    glm::vec3 neck(0, 2.0f, 0);
    // Read from right to left: move the neck to the origin, tilt by up to 8 degrees either way,
    // move back, then follow the hips. Without the two moves the head would swing about the
    // ground.
    glm::mat4 headBone = hips * glm::translate(glm::mat4(1), neck) *
                         glm::rotate(glm::mat4(1), glm::radians(sway), {0, 0, 1}) *
                         glm::translate(glm::mat4(1), -neck);
    list.addSkinned(pass, *runner_, *runnerMaterial_, glm::mat4(1), {hips, headBone});

    // Spray off the board's tail, and a ribbon of wake behind it.
    std::vector<Billboard> drops;
    for (int i = 0; i < 24; ++i) {
        // Each drop repeats every 1 / 1.7, about 0.59 s, and its hash offset keeps the drops from
        // starting together.
        float life = std::fmod(seconds * 1.7f + hash(float(i)), 1.0f);
        float side = (i % 2 ? 1.0f : -1.0f) * (0.4f + hash(float(i) + 1) * 0.5f);
        // The height peaks at about 0.59 when life is 0.36 and falls to -0.3 at the end, by which
        // time the drop has faded out.
        glm::vec3 p(side * (0.5f + life * 1.4f), 0.3f + 1.6f * life - 2.2f * life * life,
                    -1.2f - life * 2.5f);
        drops.push_back({p, 0.25f + 0.3f * (1 - life), float(i * 40), {1, 1, 1, 1 - life}});
    }
    list.addBillboards(pass, *spray_, drops);
    std::vector<TrailPoint> trail;
    for (int i = 0; i < 16; ++i) {
        // Begins at the board's tail, 0.2 - 1.5 = -1.3, and runs back to -14.8. On the way the
        // width grows from 0.9 to 1.65 and the opacity drops from 1 to 1/16.
        float z = -1.3f - i * 0.9f;
        trail.push_back({{0.15f * std::sin(seconds * 2 + i * 0.5f), 0.06f, z},
                         0.9f + i * 0.05f,
                         {1, 1, 1, 1 - i / 16.0f}});
    }
    list.addTrail(pass, *wake_, trail);
}
