// A kill zone: a trigger box over a gap in the road. A runner tagged
// "Player" falling into it dies a fall death, and the next resurrection puts
// the player at the zone's resurrection point.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class DeadTrigger : public Component {
public:
    static void describe(Type<DeadTrigger>& type);

    /// Offset of the resurrection point in the zone's own frame, world units.
    glm::vec3 resurrectPosition{0};

    /// The resurrection point in world space.
    glm::vec3 GetResurrectPosition() const;

private:
    void onTriggerEnter(Collider& other) override;
};
