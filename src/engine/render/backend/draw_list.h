// What to draw in one frame, built by the scene and the canvas and handed to
// the renderer. Plain data: building a list needs no GL, so the simulation can
// run, cull and count without a screen. Pointers are borrowed: meshes,
// materials and batches must outlive the `Renderer::render` call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/models/mesh_data.h"

class Mesh;
class Material;
class UiBatch;

/// Light, sky and fog shared by every camera of a frame. Colours are linear RGB.
struct Environment {
    glm::vec3 lightDirection = glm::normalize(glm::vec3(0.35f, 0.8f, -0.45f));  ///< Towards the light.
    glm::vec3 lightColor{1.06f, 1.03f, 0.96f};
    glm::vec3 shadeColor{0.60f, 0.64f, 0.86f};
    float rimStrength = 0.18f;
    glm::vec3 skyTop{0.20f, 0.55f, 0.95f};
    glm::vec3 horizon{0.80f, 0.92f, 1.0f};  ///< Fog fades into this.
    float fogStart = 60;                    ///< Units from the camera.
    float fogEnd = 220;
    float time = 0;  ///< Seconds; drives water and other drifting shaders.
    /// Multiplies the whole picture (white: no effect), for fades to black.
    glm::vec4 screenTint{1};
    /// A "Sky" material ("_MainTex" panorama, "_Rotation" degrees, "_Tint") in
    /// place of the gradient; borrowed, may be null.
    const Material* skyMaterial = nullptr;
};

/// A camera's view for one pass.
struct View {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 position{0};
    /// Part of the target, as fractions: x, y (from bottom-left), width, height.
    glm::vec4 viewport{0, 0, 1, 1};
    bool clearColor = true;
    bool clearDepth = true;
    glm::vec4 background{0, 0, 0, 1};
    bool sky = false;  ///< Draw the environment's sky behind everything.
    bool fog = false;
};

/// One mesh part with one material. `bones` (if any) point into the frame's bone list.
struct DrawItem {
    const Mesh* mesh = nullptr;
    uint32_t subMesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1};
    uint32_t firstBone = 0;
    uint32_t boneCount = 0;  ///< 0: not skinned.
    /// Who asked for it (an object's name), for the renderer's draw log; borrowed, may be null.
    const std::string* label = nullptr;
    /// Its object is marked still: it joins batches of still parts only, so a batch of
    /// scenery keeps its vertices while the movers of the same material change theirs.
    bool still = false;
};

/// A camera-facing square of a particle system, in world units.
struct Billboard {
    glm::vec3 position{0};
    float size = 1;
    float rotation = 0;  ///< Degrees, about the view direction.
    glm::vec4 color{1};
};

/// One point of a trail, oldest first.
struct TrailPoint {
    glm::vec3 position{0};
    float width = 1;
    glm::vec4 color{1};
};

/// Triangles built on the CPU this frame (particles, trails), in world space.
struct DynamicVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    Color32 color;
};

struct DynamicDraw {
    const Material* material = nullptr;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;            ///< Three per triangle.
    const std::string* label = nullptr;  ///< As `DrawItem::label`.
};

/// Everything one camera draws, in the order the renderer sorts it:
/// opaque items, sky, transparent items and dynamic geometry, then the canvas batch.
struct Pass {
    View view;
    std::vector<DrawItem> items;
    std::vector<DynamicDraw> dynamics;
    /// Interface drawn last, with depth test and no depth write (may be null).
    const UiBatch* ui = nullptr;
};

class DrawList {
public:
    Environment environment;
    std::vector<Pass> passes;
    std::vector<glm::mat4> bones;  ///< Skinning matrices of every skinned item.
    std::vector<DynamicVertex> dynamicVertices;

    Pass& addPass(const View& view);
    /// Adds one item per submesh of `mesh`, all with `material`.
    void add(Pass& pass, const Mesh& mesh, const Material& material, const glm::mat4& model);
    /// A skinned item: `skin` holds one matrix per bone (bone space to model space).
    void addSkinned(Pass& pass, const Mesh& mesh, const Material& material, const glm::mat4& model,
                    const std::vector<glm::mat4>& skin);
    /// Camera-facing quads for `pass`'s view.
    void addBillboards(Pass& pass, const Material& material, const std::vector<Billboard>& particles);
    /// A camera-facing strip through `points`; U runs 0..1 along it.
    void addTrail(Pass& pass, const Material& material, const std::vector<TrailPoint>& points);
    /// Labels what `pass` gained since it held `items` items and `dynamics` dynamic draws.
    static void label(Pass& pass, size_t items, size_t dynamics, const std::string& label);
    void clear();
};
