/*
 * Turns anchors into a list of Bézier points and samples it by time. The steps of `Init` depend on
 * their order: building the points reads `isClose`, and timing them needs the finished list. Each
 * sampler asks `locate` for a segment and a fraction within it, then runs one shared cubic
 * construction over that segment's four points. Sampling reads the first or last point directly,
 * so the list must have been built first.
 */
#include "foundation/sorvik/sorvik_spline_logic.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"

namespace {

/// Normalised linear interpolation, the short way round; `t` clamped.
glm::quat nlerp(const glm::quat& a, glm::quat b, float t) {
    t = math::clamp01(t);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative keeps the blend on the shorter arc.
    if (glm::dot(a, b) < 0) b = -b;
    glm::quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    float length = std::sqrt(glm::dot(q, q));
    // Written as a negation so that NaN is caught as well as zero; both give the identity
    // rotation.
    if (!(length > 0)) return glm::quat(1, 0, 0, 0);
    return q / length;
}

SorvikSplinePointVO control(const glm::vec3& pos, const glm::quat& quat, const glm::vec3& scale) {
    SorvikSplinePointVO p;
    p.isControl = true;
    p.pos = pos;
    p.quat = quat;
    p.scale = scale;
    return p;
}

/// de Casteljau's construction of the cubic through a, c1, c2, b.
template <class V, class Interp>
V bezier(const V& a, const V& c1, const V& c2, const V& b, float t, Interp interp) {
    // Built from `interp` alone, so it serves quaternions as well as vectors. For the numbers 0,
    // 0, 1, 1 at t = 0.5, m is 0.5, l is 0.25, r is 0.75 and the result is 0.5.
    V m = interp(c1, c2, t);
    V l = interp(interp(a, c1, t), m, t);
    V r = interp(m, interp(c2, b, t), t);
    return interp(l, r, t);
}

const auto lerpVec = [](const glm::vec3& a, const glm::vec3& b, float t) { return math::lerp(a, b, t); };

}  // namespace

void describe(Enum<SorvikSplineTimeType>& e) {
    e.value("空", SorvikSplineTimeType::空)
        .value("点", SorvikSplineTimeType::点)
        .value("距离", SorvikSplineTimeType::距离);
}

void SorvikSplinePointVO::describe(Type<SorvikSplinePointVO>& type) {
    type.field("distance", &SorvikSplinePointVO::distance);
    type.field("isControl", &SorvikSplinePointVO::isControl);
    type.field("pos", &SorvikSplinePointVO::pos);
    type.field("quat", &SorvikSplinePointVO::quat);
    type.field("scale", &SorvikSplinePointVO::scale);
    type.field("time", &SorvikSplinePointVO::time);
}
RIPPLE_TYPE(SorvikSplinePointVO);

SorvikSplinePointVO::SorvikSplinePointVO(const SceneObject& object)
    : isControl(false), pos(object.position()), quat(object.rotation()), scale(object.localScale()) {}

void SorvikSplineLogic::describe(Type<SorvikSplineLogic>& type) {
    type.field("duration", &SorvikSplineLogic::duration);
    type.field("isClose", &SorvikSplineLogic::isClose);
    type.field("isLoop", &SorvikSplineLogic::isLoop);
    type.field("pointList", &SorvikSplineLogic::pointList);
    type.field("timeType", &SorvikSplineLogic::timeType);
}
RIPPLE_TYPE(SorvikSplineLogic);

void SorvikSplineLogic::Init(bool isCloseVal, bool isLoopVal, float durationVal,
                             SorvikSplineTimeType timeTypeVal,
                             const std::vector<Ref<SceneObject>>& transList) {
    SetInitData(isCloseVal, isLoopVal, durationVal, timeTypeVal);
    InitPointList(transList);
    AddPointTime();
}

void SorvikSplineLogic::SetInitData(bool isCloseVal, bool isLoopVal, float durationVal,
                                    SorvikSplineTimeType timeTypeVal) {
    // The builders only append, so points of an earlier path must go first.
    pointList.clear();
    isClose = isCloseVal;
    isLoop = isLoopVal;
    duration = durationVal;
    timeType = timeTypeVal;
}

void SorvikSplineLogic::InitPointList(const std::vector<Ref<SceneObject>>& transList) {
    std::vector<SorvikSplinePointVO> anchors;
    // Empty references are dropped, which makes the anchors on either side of one direct
    // neighbours.
    for (const Ref<SceneObject>& object : transList)
        if (SceneObject* o = object.get()) anchors.emplace_back(*o);
    InitPointList(anchors);
}

void SorvikSplineLogic::InitPointList(const std::vector<SorvikSplinePointVO>& anchors) {
    const size_t n = anchors.size();
    if (n < 2) return;
    // In an open path the end anchors have one neighbour and get one control point; the inner ones
    // get two. Four anchors give 2 + 3 + 3 + 2 = 10 points, three segments.
    if (!isClose) {
        AddTransControl(anchors[0], anchors[1], false);
        for (size_t i = 1; i + 1 < n; ++i) AddTransControl(anchors[i - 1], anchors[i], anchors[i + 1]);
        AddTransControl(anchors[n - 1], anchors[n - 2], true);
        return;
    }
    // Neighbours wrap round the ends; adding n before subtracting 1 keeps the unsigned index from
    // going below zero at i = 0.
    for (size_t i = 0; i < n; ++i)
        AddTransControl(anchors[(i + n - 1) % n], anchors[i], anchors[(i + 1) % n]);
    // The list now begins with the control point before the first anchor. It belongs to the
    // closing segment, so it moves to the end, and the first anchor, now in front, is copied after
    // it. Three anchors give 9 points, then 10.
    SorvikSplinePointVO first = pointList.front();
    pointList.erase(pointList.begin());
    pointList.push_back(first);
    pointList.push_back(pointList.front());
}

void SorvikSplineLogic::AddTransControl(const SorvikSplinePointVO& pre, const SorvikSplinePointVO& center,
                                        const SorvikSplinePointVO& last) {
    // Both control points lie along the line from `pre` to `last`, so the path passes the anchor
    // without a corner. Each offset is 0.3 of the distance to its own neighbour: with `pre`
    // (0,0,0), `center` (4,3,0) and `last` (8,0,0), both distances are 5 and the offsets are
    // (-1.5,0,0) and (1.5,0,0).
    glm::vec3 back = math::normalize(pre.pos - last.pos) * glm::length(pre.pos - center.pos) * LERP;
    glm::vec3 ahead = math::normalize(last.pos - pre.pos) * glm::length(last.pos - center.pos) * LERP;
    pointList.push_back(control(center.pos + back, nlerp(center.quat, pre.quat, LERP_ROT),
                                math::lerp(center.scale, pre.scale, LERP)));
    pointList.push_back(center);
    pointList.push_back(control(center.pos + ahead, nlerp(center.quat, last.quat, LERP_ROT),
                                math::lerp(center.scale, last.scale, LERP)));
}

void SorvikSplineLogic::AddTransControl(const SorvikSplinePointVO& center, const SorvikSplinePointVO& other,
                                        bool lastPoint) {
    // An end anchor has a single neighbour, so the control point's position lies straight towards
    // it, 0.3 of the way: 3 for a gap of 10.
    SorvikSplinePointVO c =
        control(math::lerp(center.pos, other.pos, LERP), nlerp(center.quat, other.quat, LERP_ROT),
                math::lerp(center.scale, other.scale, LERP_ROT));
    // The control point goes on the inner side of its anchor, which keeps anchors at multiples of
    // three.
    if (lastPoint) pointList.push_back(c);
    pointList.push_back(center);
    if (!lastPoint) pointList.push_back(c);
}

void SorvikSplineLogic::AddPointTime() {
    // Fewer than two anchors add no points, and `front` on an empty list is undefined.
    if (pointList.empty()) return;
    pointList.front().distance = 0;
    pointList.front().time = 0;
    // Steps of three go from anchor to anchor, past the two control points between them.
    for (size_t i = 3; i < pointList.size(); i += 3)
        pointList[i].distance =
            pointList[i - 3].distance + glm::length(pointList[i].pos - pointList[i - 3].pos);
    const int segments = static_cast<int>(pointList.size() - 1) / 3;
    if (timeType == SorvikSplineTimeType::距离) {
        const float total = pointList.back().distance;
        // Anchors at distances 0, 3 and 12 with a duration of 4 get the times 0, 1 and 4.
        for (size_t i = 3; i < pointList.size(); i += 3)
            pointList[i].time = duration / total * pointList[i].distance;
    } else if (timeType == SorvikSplineTimeType::点) {
        // Ten points make 3 segments; with a duration of 6 the anchors after the first get the
        // times 2, 4 and 6.
        for (size_t i = 3, k = 1; i < pointList.size(); i += 3, ++k)
            pointList[i].time = duration / static_cast<float>(segments) * static_cast<float>(k);
    }
    // Pins the last anchor to the exact end, as the products above may round. It applies to all
    // time types, including the one that leaves the inner times alone.
    pointList.back().time = duration;
}

int SorvikSplineLogic::locate(float& time, float& t) const {
    // With a duration of 4, time 9 becomes 1, and an exact multiple becomes 0, the first anchor. A
    // negative time keeps its sign under `fmod` and also gives the first anchor. Zero is excluded
    // because `fmod` by zero yields NaN.
    if (isLoop && duration != 0) time = std::fmod(time, duration);
    if (time <= pointList.front().time) return -1;
    if (time >= duration) return -2;
    for (size_t b = 3; b < pointList.size(); b += 3) {
        // The first anchor not earlier than `time` ends the segment. The anchor before it is
        // strictly earlier, by the previous step or the test on the front, so the divisor is above
        // zero. With times 0, 1 and 4, time 2.5 gives index 3 and t = 0.5.
        if (time > pointList[b].time) continue;
        const SorvikSplinePointVO& a = pointList[b - 3];
        t = (time - a.time) / (pointList[b].time - a.time);
        return static_cast<int>(b - 3);
    }
    // Reached when the anchor times stop short of `duration`, as they may when set from outside.
    return -2;
}

glm::vec3 SorvikSplineLogic::GetPos(float time) const {
    float t = 0;
    int a = locate(time, t);
    // The negative codes must be handled before the index is cast to an unsigned type below.
    if (a == -1) return pointList.front().pos;
    if (a == -2) return pointList.back().pos;
    // p[0] and p[3] are the segment's anchors, p[1] and p[2] the control points between them.
    const auto* p = &pointList[static_cast<size_t>(a)];
    return bezier(p[0].pos, p[1].pos, p[2].pos, p[3].pos, t, lerpVec);
}

glm::quat SorvikSplineLogic::GetRot(float time) const {
    float t = 0;
    int a = locate(time, t);
    if (a == -1) return pointList.front().quat;
    if (a == -2) return pointList.back().quat;
    const auto* p = &pointList[static_cast<size_t>(a)];
    // `nlerp` normalises at each of the six blends, so the result is a unit quaternion.
    return bezier(p[0].quat, p[1].quat, p[2].quat, p[3].quat, t, nlerp);
}

glm::vec3 SorvikSplineLogic::GetScale(float time) const {
    float t = 0;
    int a = locate(time, t);
    if (a == -1) return pointList.front().scale;
    if (a == -2) return pointList.back().scale;
    const auto* p = &pointList[static_cast<size_t>(a)];
    return bezier(p[0].scale, p[1].scale, p[2].scale, p[3].scale, t, lerpVec);
}
