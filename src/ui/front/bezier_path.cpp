/*
 * Evaluates a Bezier curve of any degree from the local positions of control objects and lays
 * marker copies along it. showPrefabPath fetches the template and parent, then samples
 * getBezierPoint at equal parameter steps; deletePathPrefabPoint removes the markers it recorded.
 * Separately, switchingMode(true) stores the control positions, and realtimeChangePosition writes
 * the stored ones back.
 */
#include "ui/front/bezier_path.h"

#include <cmath>

#include "engine/canvas/graphics/graphic.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"

void BezierPath::describe(Type<BezierPath>& type) {
    type.field("m_pathInterval", &BezierPath::m_pathInterval);
    type.field("m_pathControlVec3List", &BezierPath::m_pathControlVec3List);
    type.field("m_pathControlList", &BezierPath::m_pathControlList);
    type.field("m_pathPrefab", &BezierPath::m_pathPrefab);
    type.field("m_pathParents", &BezierPath::m_pathParents);
    type.method("showPrefabPath", &BezierPath::showPrefabPath);
    type.method("deletePathPrefabPoint", &BezierPath::deletePathPrefabPoint);
    type.method("switchingMode", &BezierPath::switchingMode);
    type.method("realtimeChangePosition", &BezierPath::realtimeChangePosition);
}
RIPPLE_TYPE(BezierPath);

// 20! is the largest factorial that fits in 64 bits, so getBezierPoint can take at most 21 control
// objects.
long long BezierPath::calculate(int n) {
    if (n < 0) {
        SorvikLog::Error("n<0");
        return 0;
    }
    long long f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

glm::vec3 BezierPath::getBezierPoint(float f) const {
    const int n = int(m_pathControlList.size());
    glm::vec3 point(0);
    for (int i = 0; i < n; ++i) {
        const SceneObject* control = m_pathControlList[size_t(i)].get();
        // A missing control still counts as a point, at the origin, so the degree of the curve
        // stays the same.
        const glm::vec3 p = control ? control->localPosition() : glm::vec3(0);
        // The binomial coefficient of the Bernstein form. Three controls at f = 0.5 weigh 0.25,
        // 0.5 and 0.25 once the powers are applied. At f = 0 the power of zero to zero is 1, so
        // the curve starts exactly on the first control.
        const double weight = double(calculate(n - 1)) / double(calculate(i) * calculate(n - 1 - i));
        point += p * float(weight * std::pow(1.0 - f, n - 1 - i) * std::pow(double(f), i));
    }
    return point;
}

// Stores the default marker on first use, so a template set beforehand is kept.
TemplateRef BezierPath::getPrefab() {
    if (!m_pathPrefab) m_pathPrefab = TemplateRef(kDefaultMarker);
    return m_pathPrefab;
}

SceneObject& BezierPath::getPathParents() {
    if (!m_pathParents) m_pathParents = &object();
    return *m_pathParents;
}

// Adds to the markers already listed; call deletePathPrefabPoint first to replace the old chain.
void BezierPath::showPrefabPath() {
    const TemplateRef marker = getPrefab();
    SceneObject& parent = getPathParents();
    // Parameters are whole steps of the interval, so that 0.05 lays exactly 20 and a step of
    // 0 or less cannot run for ever: it lays the one marker at the start.
    const int count = m_pathInterval > 0 ? int(std::ceil(1.0 / double(m_pathInterval) - 1e-6)) : 1;
    // An interval of 0.3 lays four markers, at 0, 0.3, 0.6 and 0.9; the end of the curve at f = 1
    // gets none.
    for (int k = 0; k < count; ++k) {
        const float f = m_pathInterval > 0 ? float(k) * m_pathInterval : 0;
        SceneObject& copy = marker.instantiate(&parent);
        copy.setLocalScale(glm::vec3(1));
        // The point is in the controls' local space, so the markers lie on the curve only if their
        // parent shares that space.
        copy.setLocalPosition(getBezierPoint(f));
        m_pathPrefabList.emplace_back(&copy);
    }
    // The drawing depth of the first marker is its place among its siblings.
    if (!m_pathPrefabList.empty() && m_pathPrefabList.front())
        m_prefabOldDepth = m_pathPrefabList.front()->siblingIndex();
}

void BezierPath::deletePathPrefabPoint() {
    for (const Ref<SceneObject>& marker : m_pathPrefabList)
        if (SceneObject* o = marker.get()) destroyImmediate(*o);
    // Emptied so that the next showPrefabPath takes its depth from a new first marker.
    m_pathPrefabList.clear();
}

void BezierPath::showPathControlPoint(bool isShow, glm::vec4 c) {
    for (const Ref<SceneObject>& control : m_pathControlList) {
        SceneObject* o = control.get();
        if (!o) continue;
        o->setActive(isShow);
        // The colour is set even when the control is being hidden; a control without a Graphic is
        // just switched.
        if (auto* image = o->getComponent<Graphic>()) image->color = c;
    }
}

void BezierPath::switchingMode(bool isRealTime) {
    if (!isRealTime) return;
    m_pathControlVec3List.clear();
    // A missing control stores a zero, which keeps both lists matched by index for
    // realtimeChangePosition.
    for (const Ref<SceneObject>& control : m_pathControlList)
        m_pathControlVec3List.push_back(control ? control->localPosition() : glm::vec3(0));
}

void BezierPath::realtimeChangePosition() {
    // Stops at the shorter list, so controls added since the positions were stored stay where they
    // are.
    for (size_t i = 0; i < m_pathControlList.size() && i < m_pathControlVec3List.size(); ++i)
        if (SceneObject* o = m_pathControlList[i].get()) o->setLocalPosition(m_pathControlVec3List[i]);
}
