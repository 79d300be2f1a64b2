// Curves that enemies, boss minions and escorts fly in along. A `BezierUtil`
// is one Bezier curve of any degree through control points laid out as
// children in a scene; it is measured once into a polyline so a traveller
// covers it at an even speed in `duration` seconds. `BezierData` is a
// detached copy handed from a placement to what it spawns, and the scene's
// `BezierCurveManager` ("Managers/BezierCurveManager") lists the curves road
// data names by index.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
class BezierUtil;
template <class T>
class Type;

/// Where a curve's control points are read: the transforms' world positions
/// (for drawing while editing) or the kept local positions.
enum class BezierSpace { World = 0, Self = 1 };

/// Called once when a traveller reaches the end of the curve.
using OnBezierFinished = std::function<void(BezierUtil&)>;

/// At most this many control points: the weights use 32-bit factorials.
constexpr int kBezierMaxPoints = 13;

class BezierUtil : public Component {
public:
    static void describe(Type<BezierUtil>& type);

    /// Control points in order; emptied (the list keeps its length) once the object wakes.
    std::vector<Ref<SceneObject>> points;
    std::vector<glm::vec3> points_pos;  ///< the control points' local positions
    int lineCount = 50;                 ///< polyline samples, both ends included
    bool ShowGizmos = false;
    float duration = 0;           ///< seconds to travel the whole curve
    std::vector<float> distance;  ///< entry i: length from sample i-1 to i (entry 0 is 0)
    std::vector<glm::vec3> position;
    float totalDistance = 0;

    /// Builds the polyline.
    void Init(BezierSpace space = BezierSpace::Self);
    glm::vec3 GetPointAtTime(float t, BezierSpace space = BezierSpace::Self) const;
    /// The point after `time` seconds of travel at even speed; at or past the
    /// end the last sample, and the end callback fires (once).
    glm::vec3 GetPointAtDistance(float time);
    glm::vec3 EndPoint() const { return position.empty() ? glm::vec3(0) : position.back(); }
    void OnFinished(OnBezierFinished evt) { onFinished_ = std::move(evt); }
    static int Factorial(int n);
    /// Every sample turned by `rot`, then moved by `pos`.
    std::vector<glm::vec3> TransformPosition(glm::vec3 pos, glm::quat rot) const;
    struct BezierData Clone() const;
    /// The editor view's marks while editing with `ShowGizmos`: the curve measured
    /// from its points as they stand, each point a sphere (the first red, the last
    /// blue, the others green) and the polyline in yellow.
    void DrawGizmos();
    /// The built polyline in yellow, turned by `rot` and moved by `pos`.
    void OnDrawGizmosSelectedInPlayingMode(glm::vec3 pos, glm::quat rot) const;

protected:
    void onCreated() override;

private:
    int controlCount(BezierSpace space) const;
    glm::vec3 control(int i, BezierSpace space) const;
    OnBezierFinished onFinished_;
};

/// A curve's definition without its scene objects.
struct BezierData {
    std::vector<Ref<SceneObject>> points;
    std::vector<glm::vec3> points_pos;
    int lineCount = 50;
    float duration = 0;

    /// Gives `bezier` this definition and builds its polyline in its own space.
    void TransformBezierUtil(BezierUtil& bezier) const;
};

class BezierCurveManager : public Component {
public:
    static void describe(Type<BezierCurveManager>& type);
    /// The scene's manager: the one awake, else the one at "Managers/BezierCurveManager".
    static BezierCurveManager* Instance();

    std::vector<Ref<BezierUtil>> bezier;  ///< indexed by the curve ids of placements

protected:
    void onCreated() override;
    void onDestroyed() override;

private:
    static inline Ref<BezierCurveManager> instance_;
};
