// The in-memory record of an obstacle container: an invisible parent that
// moves obstacles and pickup groups of its group together, between two
// points or along spline nodes. The group keeps one per container.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// How a container moves; the names are those of the editing vocabulary.
enum class ObstacleContainerType : int { 两点移动 = 0, 曲线移动 = 1 };

class ObstacleContainer;
class MoveObstacleAttribute;
class SplineObstacleAttribute;

struct ObstacleContainerFieldInfo {
    /// The record of `obstacleContainer`: its number, type, pose and box, then
    /// the movement of its type (none for another type).
    static ObstacleContainerFieldInfo CreateObstacleContainerInfo(const ObstacleContainer& obstacleContainer);
    /// The number, type, pose and box of `obstacleContainer`.
    void SetStaticObstacleInfo(const ObstacleContainer& obstacleContainer);
    /// The movement of the container's type; nothing for another type.
    void SetObstacleAttribute(const ObstacleContainer& obstacleContainer);
    void SetMoveObstacleInfo(const MoveObstacleAttribute& attribute);
    /// The curve's settings and its nodes' local poses; without nodes the node lists stay as they are.
    void SetSplineObstacleInfo(const SplineObstacleAttribute& attribute);

    int containerId = 0;  ///< obstacle and pickup-group records refer to it; ids start at 1
    ObstacleContainerType type = ObstacleContainerType::两点移动;
    glm::vec3 localPosition{0};
    glm::quat localRotation{0, 0, 0, 0};
    glm::vec3 localScale{0};
    bool openDistanceMode = false;  ///< distance start by straight distance (else ahead along the heading)
    bool relativeSpeed = true;      ///< the speed scales with the player's run speed
    glm::vec3 center{0};            ///< trigger box of the container
    glm::vec3 size{0};
    int activeType = 0;        ///< 0 by distance, 1 by trigger, 2 by keyframe
    float activeDistance = 0;  ///< world units
    float moveSpeed = 0;
    glm::vec3 moveStart{0};
    glm::vec3 moveEnd{0};
    glm::vec3 PointB{0};
    float rotationSmooth = 0;
    bool isLoop = false;
    bool AutoClose = true;
    /// Spline nodes, local; shared with the stored record they came from. May be null.
    std::shared_ptr<std::vector<glm::vec3>> splineNodePos;
    std::shared_ptr<std::vector<glm::quat>> splineNodeRot;
};
