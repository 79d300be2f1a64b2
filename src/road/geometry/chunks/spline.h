// A path along a road piece's first-track nodes, for spline running:
// positions at a distance along the straight lines between the nodes, the
// rotation a runner turns to there, and the direction of travel.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;
template <class E>
class Enum;

/// The answer of a distance query.
struct SplineTrackInfo {
    glm::vec3 position{0};
    int wayPointIndex = 0;    ///< node that starts the straight piece holding the point
    float deltaDistance = 0;  ///< from that node along the piece
};

/// On the waypoint object of a road piece that is run along a spline.
class Spline : public Component {
public:
    static void describe(Type<Spline>& type);

    enum class SplineCurveType { 直线 = 0 };  ///< straight lines between the nodes

    std::vector<glm::vec3> point;  ///< node positions taken by `Init`
    /// length[0] = 0; length[i] = distance from point[i - 1] to point[i].
    std::vector<float> length;
    int prevCount = -1;
    SplineCurveType splineCurveType = SplineCurveType::直线;
    /// The path's nodes, set by the road builder. Must not move after the first `Init`.
    std::vector<Ref<SceneObject>> nodes;
    float lengthTotal = 0;
    float calc1 = 0, calc2 = 0, calc3 = 0, calc4 = 0;  ///< basis weights of the last `GetPoint`
    float px = 0, py = 0, pz = 0;                      ///< point of the last `GetPoint`

    /// Takes the nodes' world positions; a node that is gone counts as the origin.
    void Init();
    /// Lengths are rebuilt only when the number of points changes.
    void Reset(std::vector<glm::vec3> pnts);
    /// Clamped to the path's length.
    SplineTrackInfo GetPointAtDistance(float distance) const;
    /// Beyond the end: on the extension of the last piece.
    SplineTrackInfo GetPointAtLineDistance(float distance) const;
    /// Taken one piece ahead of the position, so a runner turns early.
    glm::quat GetQuaternionAtDistance(float distance) const;
    /// Zero at both ends of the path.
    glm::vec3 GetForward(float distance, float totalLen) const;
    /// Uniform cubic B-spline over points i - 2 .. i + 1; zero for i < 2, fewer
    /// than four points, or i + 1 past the end.
    glm::vec3 GetPoint(int i, float t);
    float CalculateLength();
    /// -1 for index < 2, -2 for index > number of points - 2.
    float CalculateLengthInSegment(int index);
    glm::vec3 GetPointAtCurveDistance(float distance, int& val);
    /// Editing: the path as red lines between its points, a green ball at each node.
    void MarkStep();

private:
    void onOriginShift(glm::vec3 offset) override {
        for (glm::vec3& p : point) p -= offset;
    }
};

void describe(Enum<Spline::SplineCurveType>& e);
