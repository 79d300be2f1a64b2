// A road-runner placement: a point in an obstacle group that, the first time
// the player (or its runner) comes near, brings its runner onto the road,
// turns, speeds, loads or takes it off, or sends it along the point's path.
// It acts once and is then off until its group is shown again.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "road/format/records/pleb_data.h"

class SceneObject;
class SplineInterpolator;
template <class T>
class Type;

class PlebObstacle : public Component {
public:
    static void describe(Type<PlebObstacle>& type);

    PlebData plebData;
    glm::vec4 color{1, 0, 0, 1};  ///< its marker in the editor view

    /// Takes a deep copy of `dataVal` and its placement in the group.
    void SetData(const PlebData& dataVal);
    /// The record with the point's current placement, as a new copy.
    std::shared_ptr<PlebData> GetData();
    virtual void OnShowObstacles() { setEnabled(true); }
    void CheckHit();
    void CheckHit(glm::vec3 targetVec);
    /// Sets a runner brought in here at the start of the path.
    void InitPlebControlSite(SceneObject& tr) const;
    /// The path of a runner brought in here...
    void InitSpline(SplineInterpolator& interp) const;
    /// ...and of one already on the road, from this point.
    void InitSplineSelf(SplineInterpolator& interp) const;
    /// Lays `pointList` (local) on `interp`, covered at an even speed in `totalTime`.
    /// A path of one point or of no length holds the runner at `stay` for `totalTime`.
    void StartSpline(SplineInterpolator& interp, const std::vector<glm::vec3>& pointList, float totalTime,
                     glm::vec3 stay) const;
    glm::vec3 startSite() const;
    /// The points of the path a runner is sent along here: `points`, after the
    /// point's own origin for a runner already on the road. Fewer than two are
    /// no path, and the runner is not sent along it.
    int pathPointCount() const;

    // The editor's buttons and view.
    /// A new last path point goes this far on from the one before it (local units).
    static constexpr glm::vec3 kPathStep{0, 0, 4};
    /// Seconds of path time between two samples of the path drawn in the editor view.
    static constexpr float kMarkStep = 0.02f;
    /// Lays the path on the interpolator of the point's own object.
    void PathPointStart();
    /// One more path point, `kPathStep` past the last; the path is laid again once it has two.
    void PathPointAdd();
    /// The last path point goes; the path is laid again while two or more are left.
    void PathPointRemove();
    /// Brings the runner in and stands it where it would come in.
    void ShowTemp();
    /// Takes the runner off again (outside play it is destroyed at once).
    void HideTemp();
    /// The editor view: the point's cube and, from three points on, its path.
    void MarkStep();

protected:
    void onUpdate() override { CheckHit(); }

private:
    SplineInterpolator& ownSpline();
};
