/*
 * Evaluates a Bezier curve from its control points, measures it into a polyline and reads
 * positions off that polyline at even speed. `Init` fills `position`, `distance` and
 * `totalDistance`, so it has to run before the travel, transform and play-mode drawing methods
 * have anything to work with. In play the control point objects are replaced by their stored local
 * positions as the component wakes, which is why later builds use the `Self` space. A definition
 * can be copied out and put into another curve, which then measures itself again.
 */
#include "run/paths/bezier_util.h"

#include <cmath>
#include <cstdint>

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"

void BezierUtil::describe(Type<BezierUtil>& type) {
    type.field("points", &BezierUtil::points);
    type.field("points_pos", &BezierUtil::points_pos);
    type.field("lineCount", &BezierUtil::lineCount);
    type.field("ShowGizmos", &BezierUtil::ShowGizmos);
    type.field("duration", &BezierUtil::duration);
}
RIPPLE_TYPE(BezierUtil);

void BezierUtil::onCreated() {
    // While editing, the points stay where the designer laid them.
    if (points.empty() || !editing::playing()) return;
    // The local positions are saved before the point objects are destroyed. A reference that is
    // already empty leaves the origin in its slot, so the indices still match `points`.
    points_pos.assign(points.size(), glm::vec3(0));
    for (size_t i = 0; i < points.size(); ++i) {
        if (SceneObject* point = points[i].get()) {
            points_pos[i] = point->localPosition();
            destroy(*point);
        }
        points[i] = {};
    }
}

int BezierUtil::Factorial(int n) {
    // 32 bits, as the weights have always been computed: past 12! it wraps.
    uint32_t product = 1;
    // Unsigned arithmetic keeps the wrap well defined, where signed overflow would not be. An `n`
    // below 2 skips the loop and gives 1.
    for (int k = 2; k <= n; ++k) product *= static_cast<uint32_t>(k);
    return static_cast<int>(product);
}

int BezierUtil::controlCount(BezierSpace space) const {
    return static_cast<int>(space == BezierSpace::Self ? points_pos.size() : points.size());
}

glm::vec3 BezierUtil::control(int i, BezierSpace space) const {
    if (space == BezierSpace::Self) return points_pos[i];
    const SceneObject* point = points[i].get();
    return point ? point->position() : glm::vec3(0);
}

// Sums the control points under the Bernstein weights C(degree, i) * t^i * (1 - t)^(degree - i).
// With three points and t = 0.5 the weights are 0.25, 0.5 and 0.25.
glm::vec3 BezierUtil::GetPointAtTime(float t, BezierSpace space) const {
    const int n = controlCount(space);
    if (n == 0) return glm::vec3(0);
    const int degree = n - 1;
    const int top = Factorial(degree);
    glm::vec3 sum(0);
    for (int i = 0; i < n; ++i) {
        const int denominator = Factorial(i) * Factorial(degree - i);
        // Wrapped factorials can multiply to 0, and an integer division by that would trap, so
        // such a term gets no weight.
        const int binomial = denominator != 0 ? top / denominator : 0;
        const float weight = static_cast<float>(binomial) * std::pow(t, static_cast<float>(i)) *
                             std::pow(1 - t, static_cast<float>(degree - i));
        sum += weight * control(i, space);
    }
    return sum;
}

void BezierUtil::Init(BezierSpace space) {
    const int count = std::max(lineCount, 0);
    distance.assign(count, 0);
    position.assign(count, glm::vec3(0));
    totalDistance = 0;
    // Without control points the samples stay at the origin and the length stays 0.
    if (count == 0 || controlCount(space) == 0) return;
    position[0] = control(0, space);
    // A single sample skips this loop, so `count - 1` is at least 1 where it divides. With 50
    // samples t advances by 1/49 and the last one lands on t = 1.
    for (int i = 1; i < count; ++i) {
        const glm::vec3 sample = GetPointAtTime(static_cast<float>(i) / static_cast<float>(count - 1), space);
        distance[i] = glm::distance(position[i - 1], sample);
        position[i] = sample;
        totalDistance += distance[i];
    }
}

glm::vec3 BezierUtil::GetPointAtDistance(float time) {
    if (position.empty()) return glm::vec3(0);
    // A duration of 0 or less puts the traveller at the end at once.
    const float d = duration > 0 ? totalDistance * time / duration : totalDistance;
    // This test comes before the end test, so a curve of zero length returns its first sample and
    // leaves the end callback unfired.
    if (d == 0) return position[0];
    if (d >= totalDistance) {
        if (onFinished_) {
            // The callback is taken out and cleared before the call, so it cannot fire twice and
            // may itself register a new one through `OnFinished`.
            OnBezierFinished call = std::move(onFinished_);
            onFinished_ = nullptr;
            call(*this);
        }
        return position.back();
    }
    float sum = 0;
    for (size_t b = 1; b < position.size(); ++b) {
        sum += distance[b];
        // Steps back from the end of the segment that contains `d`. With segments of 3 and 4 and d
        // = 5, the sum reaches 7 at the second segment, so the point lies 2 before its end.
        if (d <= sum) return position[b] - math::normalize(position[b] - position[b - 1]) * (sum - d);
    }
    return position.back();
}

std::vector<glm::vec3> BezierUtil::TransformPosition(glm::vec3 pos, glm::quat rot) const {
    std::vector<glm::vec3> moved;
    moved.reserve(position.size());
    for (const glm::vec3& sample : position) moved.push_back(rot * sample + pos);
    return moved;
}

BezierData BezierUtil::Clone() const { return BezierData{points, points_pos, lineCount, duration}; }

void BezierData::TransformBezierUtil(BezierUtil& bezier) const {
    bezier.points = points;
    bezier.points_pos = points_pos;
    bezier.lineCount = lineCount;
    bezier.duration = duration;
    // Building from `points_pos` works even when the point references are empty. An end callback
    // already set on `bezier` stays in place.
    bezier.Init(BezierSpace::Self);
}

// ---------------------------------------------------------------- the scene's curves

void BezierCurveManager::describe(Type<BezierCurveManager>& type) {
    type.field("bezier", &BezierCurveManager::bezier);
}
RIPPLE_TYPE(BezierCurveManager);

void BezierCurveManager::onCreated() { instance_ = *this; }

void BezierCurveManager::onDestroyed() {
    // A manager that has since been replaced must not clear the entry of the newer one.
    if (instance_.get() == this) instance_ = {};
}

BezierCurveManager* BezierCurveManager::Instance() {
    if (BezierCurveManager* live = instance_.get()) return live;
    SceneObject* holder = SceneObject::find("Managers/BezierCurveManager");
    BezierCurveManager* found = holder ? holder->getComponent<BezierCurveManager>() : nullptr;
    if (found) instance_ = *found;
    return found;
}

namespace {

constexpr float kPointMark = 0.5f;  ///< radius of a control point's mark

void drawPolyline(const std::vector<glm::vec3>& samples) {
    editing::Gizmos::color = editing::colors::yellow;
    for (size_t i = 1; i < samples.size(); ++i) editing::Gizmos::DrawLine(samples[i - 1], samples[i]);
}

}  // namespace

void BezierUtil::DrawGizmos() {
    if (editing::playing() || !ShowGizmos || points.empty()) return;
    Init(BezierSpace::World);
    editing::Gizmos::matrix = glm::mat4(1);
    for (size_t i = 0; i < points.size(); ++i) {
        const SceneObject* point = points[i].get();
        if (!point) continue;
        // A lone point is both first and last, and is drawn red because the first test wins.
        editing::Gizmos::color = i == 0                   ? editing::colors::red
                                 : i + 1 == points.size() ? editing::colors::blue
                                                          : editing::colors::green;
        editing::Gizmos::DrawSphere(point->position(), kPointMark);
    }
    drawPolyline(position);
}

void BezierUtil::OnDrawGizmosSelectedInPlayingMode(glm::vec3 pos, glm::quat rot) const {
    if (position.empty()) return;
    editing::Gizmos::matrix = glm::mat4(1);
    drawPolyline(TransformPosition(pos, rot));
}
