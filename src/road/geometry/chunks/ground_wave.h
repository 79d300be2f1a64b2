// The moving surface of river chunks: about 33 times a second, while the
// chunk is visible, the river surface's vertices rise and fall by the sum of
// two wave curves, one travelling along the road and one running diagonally
// across it. Only the drawn mesh moves; the collider keeps the flat floor.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/render/models/mesh_data.h"
#include "engine/scene/component.h"

class Camera;
class Mesh;
template <class T>
class Type;

/// The scene's wave settings, one per scene.
class WaveCurve : public Component {
public:
    static void describe(Type<WaveCurve>& type);

    float speed_H = 1.5f;  ///< speed of the wave along the road
    float L = 1;           ///< scale of the texture V in the along-road wave
    Curve Curve1;          ///< along-road profile, sampled over [0, last key time)
    Curve Curve2;          ///< not used
    Curve Curve3;          ///< not used
    Curve Curve_H;         ///< diagonal profile
    float speed_W = 0.2f;  ///< speed of the diagonal wave
    float W = 2;           ///< scale of (U + V) in the diagonal wave
    float Height = 1;      ///< factor on the sum of both curves
    bool IfVc = false;     ///< also copy the mesh's colours at creation
};

/// What the row test needs of the camera: a row moves while its first
/// vertex lies in front of the camera and not beyond its far plane.
struct WaveCamera {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float farClipPlane = 1000;
};

/// On the "Track" child of a river chunk. Without a `WaveCurve` in the scene
/// the surface stays as built.
class GroundWave : public Component {
public:
    static void describe(Type<GroundWave>& type);

    /// True while the chunk is visible to a camera; false at creation.
    bool Enabled = false;
    /// The component's own copy of the track mesh, which it deforms and draws.
    std::shared_ptr<Mesh> mesh;
    std::vector<glm::vec3> baseHeight;  ///< positions as built
    std::vector<glm::vec2> uv;          ///< first UV set as built
    std::vector<glm::vec3> vertices;    ///< working copy written to the mesh
    std::vector<Color32> colors;        ///< only with `IfVc`; not used afterwards
    Ref<WaveCurve> waveCurve;           ///< empty: no waves
    int verticlesCountInRow = 0;
    /// The camera of the row test; its pose is read at each step.
    Ref<Camera> mainCameraRef;
    WaveCamera mainCamera;
    float wave1Time = 0;
    float waveHTime = 0;
    /// Rows of the river mesh: the chunk's interpolated waypoints.
    int waypointsLength = 0;
    float wavetime = 0;  ///< game seconds at the last update

    /// Copies `trackMesh`; the built mesh is left as it is. Returns false
    /// (nothing to schedule) without wave settings.
    bool create(const MeshData& trackMesh, int waypointsLength, Ref<WaveCurve> waveCurve);
    void SetMainCamera(Camera& camera);
    void SetMainCamera(const WaveCamera& camera) { mainCamera = camera; }
    /// The scheduled step: at game time, with the object's placement.
    void UpdateCurve();
    /// One wave step at game time `gameTime`; `localToWorld` places the track
    /// object. The first and last rows, which touch the neighbours, never move.
    void UpdateCurve(float gameTime, const glm::mat4& localToWorld);
    bool CheckPointInCamera(glm::vec3 worldPosition) const;
    /// The range of visible rows, as vertex indices.
    void CalcVerticle(int& start, int& end, const glm::mat4& localToWorld) const;

    /// Seconds between two updates.
    static constexpr float kUpdateInterval = 0.03f;

private:
    void onCreated() override;
    void onBecameVisible() override { Enabled = true; }
    void onBecameInvisible() override { Enabled = false; }
};
