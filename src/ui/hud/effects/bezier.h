// An icon that flies along a Bezier curve through its control points (in its
// parent's space), then runs its end event and destroys itself.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/method_binding.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class Bezier : public Component {
public:
    static void describe(Type<Bezier>& type);

    std::vector<glm::vec3> m_curvePoint;  ///< First the start, last the end.
    float m_duration = 0;                 ///< Seconds of the flight; set above 0 in the template.
    float m_time = 0;                     ///< Seconds flown.
    std::vector<MethodBinding> m_event;   ///< Run when the flight ends.

    /// Puts the object at `start` and flies it to `end` bending toward `control`.
    void initWithVec3(glm::vec3 start, glm::vec3 control, glm::vec3 end);
    void initWithList(std::vector<glm::vec3> list) { m_curvePoint = std::move(list); }
    /// The point at `f` (0..1) of the curve through every control point.
    glm::vec3 getCurrentPoint(float f) const;
    /// n!, for n >= 0.
    static int calculate(int n);
    float getProgress() const { return m_duration > 0 ? m_time / m_duration : 1; }
    void onFinish();

private:
    void onUpdate() override;
};
