// Water droplets on the lens of the boat camera: a hit puts a droplet picture
// on the camera's droplet plane, which fades in to `maxAlpha` and out again.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class CameraEffectPlane;
class Material;
class Texture;

class CameraEffect : public Component {
public:
    static void describe(Type<CameraEffect>& type);
    static inline Ref<CameraEffect> instance;

    std::vector<std::shared_ptr<Texture>> WaterDroplets;  ///< set by code; none draws the plane as it is
    int ID = 0;                                           ///< the picture last used
    std::shared_ptr<Material> DropletMat;                 ///< the droplet plane's when not set
    glm::vec4 TempColor{1, 1, 1, 0};                      ///< tint; its alpha is the fade
    bool Enabled = false;
    bool Timer = true;  ///< fading in
    float time = 0;     ///< current alpha, 0..1
    float AppearSpeed = 4, DisappearSpeed = 0.4f, maxAlpha = 0.5f;
    Ref<CameraEffectPlane> camPlane;
    Ref<SceneObject> Sun;  ///< hidden on low quality

    void CamEffect();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onStart() override;
    void onUpdate() override;
    SceneObject* droplet() const;
};
