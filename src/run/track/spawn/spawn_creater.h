// The authoring aid of a coin line along a curve: beside a pickup group, it
// lays a smooth curve through control points "point_0", "point_1"… under the
// group and puts a number of coins along it. Storing the group keeps only the
// points' positions (and the coins' places in the group); rebuilding it for
// editing brings the points back. Nothing of it runs in a run.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/math/spline_interpolator.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

/// Drives a timed curve through control points and samples it by time.
struct SpawnSplineController {
    static void describe(Type<SpawnSplineController>& type);

    float Duration = 10;      ///< curve seconds from the first to the last point
    int OrientationMode = 0;  ///< 0 each point keeps its rotation, 1 each faces the next
    int WrapMode = 0;         ///< 0 once, 1 loop
    bool AutoClose = false;   ///< the curve returns to its first point
    bool drawGizmos = true;
    SplineInterpolator* mSplineInterp = nullptr;
    std::vector<Ref<SceneObject>> mTransforms;

    void Setup(bool isRot, SplineInterpolator& splineInterpolator);
    void SetupSplineInterpolator(SplineInterpolator& interp,
                                 const std::vector<Ref<SceneObject>>& trans) const;
    void SetupSplineController(std::vector<Ref<SceneObject>> tans) { mTransforms = std::move(tans); }
    void Clear() { mTransforms.clear(); }
    glm::vec3 getPointAtTime(float time) const;
    glm::vec3 getPoint(float percent) const { return getPointAtTime(Duration * percent); }
    glm::quat GetQuaternionAtTime(float time) const;
    glm::quat getQuaternion(float percent) const { return GetQuaternionAtTime(Duration * percent); }
    /// The editor's mark of the curve: yellow lines from the first point through samples every
    /// hundredth of a second of curve time, while `drawGizmos` and two or more points all exist.
    void DrawGizmos() const;
};

class SpawnCreater : public Component {
public:
    static void describe(Type<SpawnCreater>& type);

    TemplateRef goldPrefab;  ///< the coin template `CreateSpawn` chose
    SpawnSplineController splineController;
    SplineInterpolator splineInterpolator;
    std::vector<Ref<SceneObject>> splinePoints;
    std::vector<Ref<SceneObject>> golds;
    int goldNum = 10;
    bool isHideSpline = false;
    std::vector<glm::vec3> splinePointsPos;  ///< the points' local positions while hidden
    bool isCreatedGold = false;
    int normalGoldCount = 0;  ///< `goldNum` when made: the base of the low-quality count

    /// Hands the points to the curve and sets it up, as the editing view does.
    void SetupSplineController(std::vector<Ref<SceneObject>> trans);
    /// Makes the stored points again as "point_0", "point_1"… children.
    void ShowSpineController();
    /// Keeps the points' local positions (here and in the pickup group) and removes them.
    void HideSplineController();
    void ClearSplineController();
    /// Takes the points and the coin count from the pickup group being rebuilt.
    void CreateSpawnCreater();
    const std::vector<Ref<SceneObject>>& GetSplinePoints() const { return splinePoints; }
    /// Lays the coins: false without a coin template or with no coins to lay.
    bool CreateSpawn();
    /// Entry i is the child "Gold" + (i + 1), or empty.
    std::vector<Ref<SceneObject>> GetGolds() const;
    void ClearSpawns();
    void Clear();
    /// The editor's view while the points are shown: the curve set up again, a coin icon at each
    /// coin's place and the curve itself.
    void MarkStep();

protected:
    void onCreated() override;
};
