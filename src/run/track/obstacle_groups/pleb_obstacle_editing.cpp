// The editor's side of a road-runner placement: the buttons that lay its path
// point by point and show its runner where it would come in, and the marks
// of the editor view.
#include <cmath>

#include "engine/math/spline_interpolator.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/rivals/pleb_control.h"
#include "run/rivals/pleb_manager.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/splines/hermite_spline.h"

SplineInterpolator& PlebObstacle::ownSpline() {
    HermiteSpline* own = getComponent<HermiteSpline>();
    return (own ? *own : object().addComponent<HermiteSpline>()).interpolator;
}

void PlebObstacle::PathPointStart() { InitSpline(ownSpline()); }

void PlebObstacle::PathPointAdd() {
    if (!plebData.points) plebData.points = makeDataList<glm::vec3>();
    std::vector<glm::vec3>& points = *plebData.points;
    points.push_back(points.empty() ? kPathStep : points.back() + kPathStep);
    if (points.size() > 1) PathPointStart();
}

void PlebObstacle::PathPointRemove() {
    if (!plebData.points || plebData.points->empty()) return;
    plebData.points->pop_back();
    if (plebData.points->size() > 1) PathPointStart();
}

void PlebObstacle::ShowTemp() {
    PlebManager* manager = PlebManager::InstanceForRoad();
    if (PlebControl* pleb = manager ? manager->ShowPleb(plebData.plebId) : nullptr)
        InitPlebControlSite(pleb->object());
}

void PlebObstacle::HideTemp() {
    if (PlebManager* manager = PlebManager::Instance()) manager->HidePleb(plebData.plebId);
}

void PlebObstacle::MarkStep() {
    if (editing::playing()) return;
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = color;
    editing::Gizmos::DrawCube(object().position() + glm::vec3(0, 0.5f, 0), glm::vec3(1));
    if (!plebData.points || plebData.points->size() < 3) return;
    // Laid again each frame: the view follows a path edited since.
    SplineInterpolator& path = ownSpline();
    InitSpline(path);
    glm::vec3 from = path.getHermiteAtTime(0);
    for (float t = kMarkStep; t <= plebData.splineTime + kMarkStep * 0.5f; t += kMarkStep) {
        const glm::vec3 to = path.getHermiteAtTime(std::min(t, plebData.splineTime));
        // The faster the runner goes along a piece, the brighter its line.
        editing::Gizmos::color = {std::min(1.0f, 2 * glm::distance(from, to)), 0, 0, 1};
        editing::Gizmos::DrawLine(from, to);
        from = to;
    }
}
