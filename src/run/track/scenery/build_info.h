// The in-memory records of one decoration scheme's builds: where each build
// stands and how it moves once the player comes near.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct ObstacleAnimClip;

/// Motion settings handed to a placed build's `BuildComponent`. Numbers are
/// those of `BuildComponent::MoveType` and `RotateType`.
struct BuildComponentInfo {
    int moveType = 0;
    int rotateType = 0;
    glm::vec3 target{0};   ///< end point of a move, as an offset from the placed position
    float speed = 0;       ///< units a second (move) or radians a second (rotation)
    float acceration = 0;  ///< units a second squared; 0 keeps the speed
    float activeDis = 0;   ///< the build starts once no farther than this ahead of the player
    /// Shared with the placed build's component; empty: no clip.
    std::shared_ptr<ObstacleAnimClip> animClip;
};

/// One build placement of a decoration scheme.
struct BuildInfo {
    std::string buildName;  ///< template "Build/" + name
    glm::vec3 localPosition{0};
    glm::vec3 localRotation{0};  ///< Euler degrees
    glm::vec3 localScale{0};
    /// Always set on reading; may be empty for builds captured without motion.
    std::shared_ptr<BuildComponentInfo> buildCompInfo;
    bool isSpawned = false;  ///< taken (or tried) in this visit
    bool isHide = false;     ///< given back in this visit
};
