/*
 * Builds two textured quads over the whole screen when the component is created and leaves both
 * inactive for others to show. onCreated passes the screen rectangle to TouchBound, which turns
 * its pixel corners into world points, and CreatPlane makes the mesh object from them. The droplet
 * plane moves with MainCam if there is one; the rainbow plane is placed in world space.
 */
#include "run/core/camera/camera_effect_plane.h"

#include "engine/data/type.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/camera.h"
#include "engine/render/models/mesh.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {
constexpr float kPlaneZ = -0.6f;
}

void CameraEffectPlane::describe(Type<CameraEffectPlane>& type) {
    type.field("Cam", &CameraEffectPlane::Cam);
    type.field("MainCam", &CameraEffectPlane::MainCam);
}
RIPPLE_TYPE(CameraEffectPlane);

void CameraEffectPlane::onCreated() {
    Camera* camera = Cam.get();
    if (!camera) return;
    const glm::vec2 screen = RenderScene::screenSize();
    const glm::vec4 whole(0, 0, screen.x, screen.y);
    SceneObject& droplet = TouchBound("UI_WaterDroplet", whole, 2, *camera, WaterDropletMat);
    // The parent comes first, because the local position and rotation below are meant relative to
    // it. The vertices lie at z 2, so with kPlaneZ an unscaled plane ends up 1.4 along the
    // carrier's z axis.
    if (SceneObject* carrier = MainCam.get()) droplet.setParent(carrier);
    droplet.setLocalPosition({0, 0, kPlaneZ});
    droplet.setLocalRotation(glm::quat(1, 0, 0, 0));
    droplet.setActive(false);
    WaterDroplet = &droplet;
    SceneObject& rainbow = TouchBound("Rainbow", whole, 1, *camera, SpeMat);
    rainbow.setLayer(layers::index("UI"));
    rainbow.setPosition({0, 0, kPlaneZ});
    rainbow.setActive(false);
    Spe = &rainbow;
}

SceneObject& CameraEffectPlane::TouchBound(const std::string& Name, glm::vec4 Bound, int deep,
                                           Camera& Cameras, std::shared_ptr<Material> mat) {
    const float xMin = Bound.x, yMin = Bound.y, xMax = Bound.x + Bound.z, yMax = Bound.y + Bound.w;
    const float z = float(deep);
    // The camera supplies only x and y; z is replaced by the depth itself, so the quad stays flat
    // and parallel to the xy plane whatever the camera's own position.
    const auto corner = [&](float x, float y) {
        const glm::vec3 world = Cameras.screenToWorldPoint({x, y, z});
        return glm::vec3(world.x, world.y, z);
    };
    return CreatPlane(Name, corner(xMin, yMin), corner(xMin, yMax), corner(xMax, yMax), corner(xMax, yMin),
                      std::move(mat));
}

SceneObject& CameraEffectPlane::CreatPlane(const std::string& Name, glm::vec3 vertices1, glm::vec3 vertices2,
                                           glm::vec3 vertices3, glm::vec3 vertices4,
                                           std::shared_ptr<Material> mat) {
    SceneObject& plane = SceneObject::create(Name);
    MeshData data;
    // The corners are reordered to 1, 4, 2, 3 to match the uv list. From TouchBound that is lower
    // left, lower right, upper left, upper right; the two triangles share the edge from upper left
    // to lower right.
    data.positions = {vertices1, vertices4, vertices2, vertices3};
    data.indices = {0, 2, 1, 1, 2, 3};
    data.normals.assign(4, glm::vec3(0, 0, -1));
    data.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    auto& renderer = plane.addComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(data));
    if (mat) renderer.setSharedMaterial(std::move(mat));
    return plane;
}

// A quad of 2 by 2 units about the origin without a material. Its first corner is (1, 1), so uv
// (0, 0) lies there and uv (1, 1) at (-1, -1).
SceneObject& CameraEffectPlane::CreateNewPlane() {
    return CreatPlane("NewPlane", {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, nullptr);
}
