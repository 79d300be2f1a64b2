// Placed on a screen element: while the element is shown and its step is not
// done, the teaching manager's finger points at it; hiding the element takes
// the finger away when it stands there, on to another element shown whose
// step is still open.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "ui/teach/teach_manager.h"

template <class T>
class Type;

class TeachContext : public Component {
public:
    static void describe(Type<TeachContext>& type);

    TeachType checkTeachType = TeachType::建造开启;
    glm::vec3 localPosV3{0};    ///< Finger position under this element, design units.
    glm::vec3 localAngleV3{0};  ///< Finger rotation, Euler degrees.

private:
    /// Puts the finger here when the step is open; false when it is done.
    bool point();
    void onEnabled() override;
    void onDisabled() override;
};
