// A short-lived "miss" marker beside a fish: placed at a position plus an
// offset, it removes itself 1.8 s later.
#pragma once

#include <glm/glm.hpp>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Routine;

class FishMiss : public Component {
public:
    static void describe(Type<FishMiss>& type);

    glm::vec3 m_vec3offsetBefore{0};  ///< local units added to the position

    void init(glm::vec3 pos);

private:
    Routine show(glm::vec3 pos);
};
