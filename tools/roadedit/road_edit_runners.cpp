// The editing host's buttons on road-runner points: lay the path point by point
// and show the runner where it comes in.
#include <string>

#include "engine/scene/scene_object.h"
#include "road/editing/data_serializable_behavior.h"
#include "road_edit_host.h"
#include "run/rivals/pleb_manager.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"

namespace {

size_t pathPoints(const PlebObstacle& point) {
    return point.plebData.points ? point.plebData.points->size() : 0;
}

}  // namespace

std::vector<PlebObstacle*> RoadEditHost::runnerPoints(int index) const {
    std::string ignored;
    DataSerializableProxyBehavior* proxy = scheme(index, ignored);
    if (!proxy) return {};
    return proxy->object().getComponentsInChildren<PlebObstacle>(Inactive::Include);
}

bool RoadEditHost::editRunnerPoint(int index, int which, RunnerEdit edit, std::string& error) {
    if (!scheme(index, error)) return false;
    const std::vector<PlebObstacle*> points = runnerPoints(index);
    if (which < 0 || which >= int(points.size())) {
        error =
            "scheme " + std::to_string(index) + " holds " + std::to_string(points.size()) + " runner points";
        return false;
    }
    PlebObstacle& point = *points[size_t(which)];
    const std::string name = "runner point " + std::to_string(which) + " of scheme " + std::to_string(index);
    switch (edit) {
        case RunnerEdit::PathStart:
            if (pathPoints(point) < 2) {
                error = name + " has fewer than two path points";
                return false;
            }
            point.PathPointStart();
            return true;
        case RunnerEdit::PathAdd:
            point.PathPointAdd();
            return true;
        case RunnerEdit::PathRemove:
            if (pathPoints(point) == 0) {
                error = name + " has no path point to remove";
                return false;
            }
            point.PathPointRemove();
            return true;
        case RunnerEdit::Show: {
            point.ShowTemp();
            PlebManager* runners = PlebManager::Instance();
            if (!runners || !runners->HasPleb(point.plebData.plebId)) {
                error = name + ": runner " + std::to_string(point.plebData.plebId) + " cannot be made";
                return false;
            }
            return true;
        }
        case RunnerEdit::Hide:
            // A look at the runner lasts for the edits of one call and is no part of the road's
            // record: a runner not shown (a show of an earlier call) is hidden already.
            point.HideTemp();
            return true;
    }
    return false;
}
