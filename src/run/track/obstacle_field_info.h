// One obstacle placement of an obstacle group, kept as a record until the
// player comes near and a pooled obstacle is set up from it. Holds the
// placement and the run flags the group reads; what the obstacle itself
// reads from the record joins it with the obstacle component.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct ObstacleComponentFieldInfo {
    bool isSpawned = false;  ///< decided for the present visit
    bool isHide = false;     ///< skipped or returned during the present visit
    int containerId = 0;     ///< 0: directly under the group
    int obstacleID = 0;      ///< 1-based template id in the pool's obstacle list
    glm::vec3 localPosition{0};
    glm::quat localRotation{0, 0, 0, 0};  ///< all zero acts as no rotation
    glm::vec3 localScale{0};
    bool random = false;   ///< shown by chance
    float randomRate = 0;  ///< share of the draws that show it
};
