// Two screen-covering planes just in front of the camera: water droplets (shown
// and hidden by the boat mode) and a rainbow sheen (kept hidden).
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Camera;
class Material;
template <class T>
class Type;

class CameraEffectPlane : public Component {
public:
    static void describe(Type<CameraEffectPlane>& type);

    Ref<Camera> Cam;           ///< places the planes; nothing is built without it
    Ref<SceneObject> MainCam;  ///< carries the droplet plane
    std::shared_ptr<Material> WaterDropletMat, SpeMat;
    Ref<SceneObject> WaterDroplet, Spe;  ///< the planes made

    /// A plane covering `bound` (screen pixels: x, y, width, height) at depth `deep`.
    SceneObject& TouchBound(const std::string& Name, glm::vec4 Bound, int deep, Camera& Cameras,
                            std::shared_ptr<Material> mat);
    /// A quad through the four corners, facing -z, uv (0,0) (1,0) (0,1) (1,1).
    SceneObject& CreatPlane(const std::string& Name, glm::vec3 vertices1, glm::vec3 vertices2,
                            glm::vec3 vertices3, glm::vec3 vertices4, std::shared_ptr<Material> mat);
    SceneObject& CreateNewPlane();

private:
    void onCreated() override;
};
