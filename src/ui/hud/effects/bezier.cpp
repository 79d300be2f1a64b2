/*
 * Moves its object along a curve, one point per update, from the time flown. Control points must
 * be set first, as an empty list leaves the object still. At the end it runs the bound events and
 * destroys the object.
 */
#include "ui/hud/effects/bezier.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/type.h"

void Bezier::describe(Type<Bezier>& type) {
    type.field("m_duration", &Bezier::m_duration);
    type.field("m_event", &Bezier::m_event);
}
RIPPLE_TYPE(Bezier);

void Bezier::initWithVec3(glm::vec3 start, glm::vec3 control, glm::vec3 end) {
    object().setLocalPosition(start);
    m_curvePoint = {start, control, end};
}

// An int holds results up to 12!, which allows curves of at most 13 control points.
int Bezier::calculate(int n) {
    int product = 1;
    for (int i = 2; i <= n; ++i) product *= i;
    return product;
}

glm::vec3 Bezier::getCurrentPoint(float f) const {
    const int n = static_cast<int>(m_curvePoint.size());
    glm::vec3 point(0);
    for (int i = 0; i < n; ++i) {
        // Bernstein weights, which add up to 1: three points at `f` 0.5 weigh 0.25, 0.5 and 0.25.
        const float binomial = float(calculate(n - 1)) / float(calculate(i) * calculate(n - 1 - i));
        const float weight = binomial * std::pow(1 - f, float(n - 1 - i)) * std::pow(f, float(i));
        point += weight * m_curvePoint[i];
    }
    return point;
}

void Bezier::onUpdate() {
    if (m_curvePoint.empty()) return;
    m_time += Time::delta();
    const float progress = getProgress();
    // Capped so that a long last frame lands on the end point and not beyond it.
    object().setLocalPosition(getCurrentPoint(std::min(progress, 1.0f)));
    if (progress >= 1) onFinish();
}

void Bezier::onFinish() {
    for (const MethodBinding& call : m_event) call.invoke();
    m_curvePoint.clear();
    destroy(object());
}
