// The sky: its slow turn, its following the player, and its picture per scene.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class GroundManager;
class Material;
class TrackMaterial;
class Texture;
template <class T>
class Type;

/// Turns the current sky material's "_Rotation" (the world's `Skybox`) by a step each frame (so
/// faster at higher frame rates); without a sky only `val` turns.
class SkyBoxRotation : public Component {
public:
    static void describe(Type<SkyBoxRotation>& type);

    float originalRotate = 0;  ///< degrees
    bool enableRotate = true;
    float rotateSpeed = 0.05f;  ///< degrees per frame
    float val = 0;              ///< current rotation, degrees

private:
    void onStart() override;
    void onUpdate() override;
};

/// Keeps the sky object on the player, so that the sky's dome stays about the view.
class SkyboxCtrl : public Component {
public:
    static void describe(Type<SkyboxCtrl>& type);

private:
    void onLateUpdate() override;
};

/// Gives the sky material the picture of the current scene (ids 1 to 4), and
/// the drawn sky and fog the colours of that scene.
class SkyBoxSet : public Component {
public:
    static void describe(Type<SkyBoxSet>& type);
    static constexpr float kBlendSeconds = 1.5f;  ///< game seconds a new scene's colours take to come in

    std::shared_ptr<Material> mat;   ///< the current sky's material when not set by code
    std::vector<AssetPath> skyBoxs;  ///< one picture per scene id 1 to 4
    /// The pictures of `skyBoxs`, read when the component is created (code may set them).
    std::vector<std::shared_ptr<Texture>> textures;
    Ref<GroundManager> groundsManager;
    /// Gradient sky per scene id from 1: colour overhead, and at the horizon
    /// (which the fog fades into). A scene past the end of a list keeps the last
    /// entry; an empty list leaves the engine's own. The sky it found comes back
    /// when the component goes, so the next scene does not inherit these.
    std::vector<glm::vec4> skyTops, horizons;
    std::vector<glm::vec2> fogRanges;  ///< per scene id from 1: fog start and end, units from the camera
    /// The road's water, coloured per scene id from 1 like the sky: `banks` its banks and shoulders,
    /// `waterDeeps` the middle of the stream, `waterShallows` its edges, `waterFoams` the foam along
    /// them and the glints drifting on it. Empty lists leave the material's own colours.
    Ref<TrackMaterial> trackMaterial;
    std::vector<glm::vec4> banks, waterDeeps, waterShallows, waterFoams;
    /// The ground the run sets off from, drawn in the scene's `banks` colour like the river's
    /// banks (its model is white), so that a glacier run does not start on palm-river sand.
    Ref<SceneObject> startGround;

private:
    void onCreated() override;
    void onDestroyed() override;
    void onLateUpdate() override;
    void applyColors(int sceneId);
    void tintStartGround(int sceneId);
    int tintedScene = 0;  ///< the scene whose colour the start ground has

    glm::vec3 foundTop{0}, foundHorizon{0};
    glm::vec2 foundFog{0};
    /// The colours shown now: a new scene's come in over `kBlendSeconds` from those shown when it
    /// began (at once before the run is under way), so that crossing into another world does not flip the
    /// sky.
    struct Look {
        glm::vec3 top{0}, horizon{0};
        glm::vec2 fog{0};
        glm::vec4 bank{0}, deep{0}, shallow{0}, foam{0};
    };
    Look shown, from;
    bool hasShown = false;
    int blendScene = 0;
    float blendTime = 0;
};
