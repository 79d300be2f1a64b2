// The drawing side of a world: its cameras and renderers, their visibility
// (worked out each step in the visibility phase, drawn or not) and the draw
// list of a frame. One per world, made when the first camera or renderer is
// enabled, and gone with the world. With one camera, as in a run, a renderer
// whose box stays put keeps its last answer while the camera has not moved
// far enough to change it, so the same answers come for far fewer tests.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/render/backend/draw_list.h"

class Camera;
class Drawable;
class Light;
class Skybox;
class World;

class RenderScene {
public:
    /// The screen that cameras see, in pixels: the window, or `--size` when
    /// nothing is drawn. Default 720 × 1280.
    static glm::vec2 screenSize();
    static void setScreenSize(glm::vec2 pixels);
    /// The most pixels a frame is drawn at before it is stretched over the screen (its shape is
    /// kept), for large screens; zero, the default, draws at the screen's own size. Cameras,
    /// the canvas and the pointer keep the screen's pixels.
    static glm::ivec2 renderSize();
    static void setRenderSize(glm::ivec2 pixels);

    static void add(Drawable& drawable);
    static void remove(Drawable& drawable);
    static void add(Camera& camera);
    static void remove(Camera& camera);
    static Camera* mainCamera();

    /// Light, sky and fog of every camera.
    Environment environment;
    /// The sun, when a `Light` is enabled: it overrides the environment's light.
    Ref<Light> sun;
    /// The sky, when a `Skybox` with a picture is enabled: drawn in place of the plain gradient.
    Ref<Skybox> sky;

    /// Sends became visible / invisible where a renderer's visibility changed.
    void updateVisibility();
    /// Adds one pass per enabled camera, in rising depth, with what each can
    /// see, and sets the list's environment (the sun's light, `seconds` of time).
    void build(DrawList& list, float seconds) const;

    const std::vector<Ref<Drawable>>& drawables() const { return drawables_; }
    /// Enabled cameras in draw order.
    std::vector<Camera*> cameras() const;

private:
    friend class World;
    /// Makes a world's render scene, run in its visibility phase: `World::service<RenderScene>()`.
    static std::shared_ptr<RenderScene> attach(World& world);
    /// The current world's scene, if it has one yet.
    static RenderScene* existing();

    /// The one culling camera's poses of the last steps: a renderer whose box stayed put
    /// keeps its answer while the camera has moved less than the box's clearance.
    struct KeptCulling {
        static constexpr uint32_t kSteps = 32;  ///< Answers older than this are tested again.
        uint32_t generation = 0;                ///< New with each camera or projection.
        uint32_t step = 0;
        Ref<Camera> camera;
        glm::mat4 projection{0};
        glm::mat3 turn[kSteps];     ///< The view's rotation at each of the last steps...
        glm::vec3 eye[kSteps];      ///< ...and the camera's place.
        float turned[kSteps] = {};  ///< How far each differs from this step's rotation...
        float moved[kSteps] = {};   ///< ...and place.
    };

    class CameraCull;
    /// Starts this step's kept culling for `camera`, the only one.
    void keepCulling(Camera& camera, const glm::mat4& view, const glm::mat4& projection);
    /// Whether the kept camera sees `drawable`: the answer of its last test while that
    /// still holds, else a new test.
    bool keptSees(Drawable& drawable, CameraCull& cull) const;

    std::vector<Ref<Drawable>> drawables_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Drawable>> snapshot_;  ///< The visibility phase's copy, kept for its room.
    /// The renderers of a pass over them, to ask for their memory early.
    mutable std::vector<const Drawable*> ahead_;
    /// Asks for the memory that the tests of the renderers a few places after `i` will read.
    static void prefetchAhead(const std::vector<const Drawable*>& ahead, size_t i);
    KeptCulling kept_;
};
