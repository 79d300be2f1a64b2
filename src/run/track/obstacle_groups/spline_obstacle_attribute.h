// The movement of an obstacle, or of a container of obstacles, along a smooth
// closed or open curve through its control points ("pivot01", "pivot02"… under
// the owner). The owner loads it from its placement record, starts it once,
// restarts it whenever it is shown again, and steps it each frame while it is
// on: the moving child is placed on the curve, then the curve time advances
// by `speed` curve seconds a second.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/obstacle_types.h"

class ObstacleComponent;
class SceneObject;
class Animation;
template <class T>
class Type;
class SplineInterpolator;
struct ObstacleComponentFieldInfo;
struct ObstacleContainerFieldInfo;

class SplineObstacleAttribute {
public:
    /// The curve's settings a template gives: `Duration` and `WrapMode`.
    static void describe(Type<SplineObstacleAttribute>& type);

    Ref<SceneObject> Self;   ///< the owner; carries the `HermiteSpline`
    Ref<SceneObject> Child;  ///< what moves
    float speed = 1;         ///< curve seconds per second
    float Duration = 10;     ///< curve time from the first to the last point
    int WrapMode = 0;        ///< 0 once, 1 loop
    bool isLoop = false;     ///< the curve time wraps round at `Duration`
    bool AutoClose = true;   ///< the curve returns to its first point
    bool drawGizmos = true;
    SplineInterpolator* mSplineInterp = nullptr;  ///< the owner's interpolator, once taken
    std::vector<Ref<SceneObject>> mTransforms;    ///< the control points
    ActiveType activeType = ActiveType::距离激活;
    float ActiveDistance = 50;
    bool openDistanceMode = false;
    Ref<SceneObject> triggerTarget;  ///< the box of a trigger start; made once and kept
    int pathId = 1;
    /// The keyframe clip of the keyframe start; shared by the placements.
    std::shared_ptr<KeyframeAnimAttribute> keyframeAttribute = std::make_shared<KeyframeAnimAttribute>();
    float time = 0;  ///< seconds since the last restart, for the keyframe clip
    bool keyframeAnimPlayed = false;
    Ref<ObstacleComponent> targetObs;
    bool relativeSpeed = false;
    float updateTime = 0;  ///< the current curve time

    /// Takes the owner and its moving child; feeds and starts the owner's curve once.
    void Init(SceneObject& tr, SceneObject& child);
    /// Curve time 0 and the points fed again (they may have moved with the owner).
    void Reset();
    /// The per-frame step.
    void Update();

    glm::vec3 getPointAtTime(float t) const;
    glm::quat GetQuaternionAtTime(float t) const;
    glm::vec3 getPoint(float percent) const { return getPointAtTime(Duration * percent); }
    glm::quat getQuaternion(float percent) const { return GetQuaternionAtTime(Duration * percent); }
    void SetupSplineController(std::vector<Ref<SceneObject>> tans) { mTransforms = std::move(tans); }
    void Clear() { mTransforms.clear(); }
    void SetupSplineInterpolator(SplineInterpolator& interp,
                                 const std::vector<Ref<SceneObject>>& trans) const;

    /// Loads an obstacle's placement. A trigger start reuses the one box it
    /// made on an earlier placement, with this placement's pose and size.
    void Deserialize(const ObstacleComponentFieldInfo& obsInfo, SceneObject& trans);
    /// Loads a container's record; the container gets an interpolator when it has none.
    void Deserialize(const ObstacleContainerFieldInfo& obsInfo, SceneObject& trans);

    // Editing aids.
    /// The meeting point: where on the curve the mover is when its keyframe clip's action is due,
    /// local to `trans`; then the activation point on the road of the piece.
    void KeyFrameAnimLogic(SceneObject& trans, Animation* anim);
    /// The editor's mark: the curve through the points as green lines, every 0.01 of curve time, when
    /// it is drawn and has two points or more, none missing. `tr` carries the curve.
    void DrawGizmos(SceneObject& tr);
    void RenameChildren();
    void Inverse();
    /// Orders the points by the number after "ScenePoint__" in their names.
    void Sort();
    /// 1 when the number in `strB` is smaller than the one in `strA`, else -1.
    static int CompareString(const std::string& strA, const std::string& strB);

private:
    void loadPoints(const std::shared_ptr<std::vector<glm::vec3>>& positions,
                    const std::shared_ptr<std::vector<glm::quat>>& rotations, SceneObject& trans);
    void start();
};
