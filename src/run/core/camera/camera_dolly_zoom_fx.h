// The dolly zoom of warp and acceleration: while the player-follow camera
// comes closer (it reads `DzDistance` as its follow depth), the field of view
// widens so that the subject keeps its size on screen, up to the rig's MaxFOV.
// Idle -> Active (StartFx) -> Stopping (StopFx, 2 s) -> Idle; ResetFx snaps back.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Camera;
class Character;
template <class T>
class Type;

class CameraDollyZoomFx : public Component {
public:
    static void describe(Type<CameraDollyZoomFx>& type);

    bool FxActive() const { return fxActive; }
    bool FxStopping() const { return fxStopping; }
    float DzDistance() const { return dzDistance; }

    void StartFx(float startDistance, float endDistance, float smoothTime);
    void StopFx();
    void ResetFx();
    /// Starts the zoom from `startDistance` to `startDistance` × `distanceMultiplier` once the
    /// runner accelerates or has warped longer than `smoothTime`; stops it when the acceleration ends.
    void followWarp(const Character& runner, float startDistance, float distanceMultiplier, float smoothTime);
    /// Frustum height at `distance` for a vertical field of view `fov` in degrees.
    static float FrustumHeightAtDistance(float distance, float fov);
    /// Degrees, at most the run camera's MaxFOV.
    static float FOVForHeightAndDistance(float height, float distance);

    bool fxActive = false, fxStopping = false;
    float initHeightAtDist = 0;  ///< frustum height held constant, units
    float defaultFOV = 60;       ///< degrees, the camera's when created
    float defaultFollowZ = 0;    ///< the follow camera's depth when created
    float dzDistance = 0, dzStart = 0, dzEnd = 0, dzSmoothTime = 0;
    float dzDistanceSmoothVelocity = 0;
    float time = 0;  ///< seconds since start or stop
    Ref<Camera> cam;

private:
    void onCreated() override;
    void onUpdate() override;
    void setFieldOfView(float fov);
};
