// Editing: a road piece's path remade from the curve laid on the piece.
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/track/ground/ground.h"
#include "run/track/splines/hermite_spline.h"

void Ground::CreateSplineNode() {
    SorvikLog::Log(object().name());
    HermiteSpline* spline = getComponent<HermiteSpline>();
    if (!spline) spline = &object().addComponent<HermiteSpline>();
    SplineInterpolator& curve = spline->interpolator;
    curve.startInterpolation(false, SplineWrap::Once);
    const float duration = curve.duration();
    // The whole part of the curve's duration is the node count: 7.6 gives 7 nodes.
    const int N = int(duration);
    // Besides making no path, a count of 1 would divide by zero in the spacing below. Leaving here
    // keeps the old nodes and `trackNode`.
    if (N < 2) {
        SorvikLog::Error(object().name() + ": a curve of " + std::to_string(duration) +
                         " time makes no path of two nodes");
        return;
    }
    SceneObject* holder = object().findChild("SplinePoints");
    if (!holder) {
        holder = &SceneObject::create("SplinePoints", &object());
        holder->setLocalPosition(glm::vec3(0));
        holder->setLocalRotation(glm::quat(1, 0, 0, 0));
    }
    // The children are copied first, as destroying a node while walking the holder's own list
    // would change that list under the loop.
    const std::vector<SceneObject*> old(holder->children().begin(), holder->children().end());
    for (SceneObject* node : old) destroyImmediate(*node);
    trackNode.clear();
    for (int i = 0; i < N; ++i) {
        // Dividing by N - 1 puts the first node at time 0 and the last at the full duration. With
        // 7.6 and 7 nodes the step is about 1.27.
        const float t = float(i) / float(N - 1) * duration;
        SceneObject& node = SceneObject::create("point" + std::to_string(i + 1), holder);
        node.setPosition(curve.getHermiteAtTime(t));
        node.setRotation(curve.getQuaternionAtTime(t));
        trackNode.emplace_back(node);
    }
}
