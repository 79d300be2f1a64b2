// One framing of the run camera, and the event that changes its multipliers.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "foundation/events/game_event.h"

template <class T>
class Type;

struct CameraParam {
    static void describe(Type<CameraParam>& type);

    float distance = 0, height = 0, shiftAngle = 0;                  ///< units, units, degrees
    float distanceDamping = 0, shiftDamping = 0, heightDamping = 0;  ///< per second
    bool isFollowTarget = true;
    float lerpDamping = 0;  ///< carried only
    bool isAutoRotate = true;
    float fileOfView = 0;    ///< degrees
    float farClipPlane = 0;  ///< units
    glm::vec3 targetPos{0};  ///< wanted local position of the followed point
    glm::vec3 targetRot{0};  ///< wanted local rotation of it, Euler degrees
    float targetPosDamping = 0, targetRotDamping = 0, fieldOfViewDamping = 0, farDamping = 0;

    void Clone(const CameraParam& param) { *this = param; }
    /// Takes the seven catch-up rates of `other`.
    void takeSpeeds(const CameraParam& other);
};

/// Changes the run camera's multipliers and shift angle. (0, 1, 1, 0) is the normal framing.
struct ChangeCameraAttriEvent : GameEvent {
    static constexpr std::string_view Name = "CHANGE_CAMERA_ATTRI_EVT";
    ChangeCameraAttriEvent(float angle, float heightMultiplier, float distanceMultiplier, float look)
        : GameEvent(std::string(Name)),
          shiftAngle(angle),
          heightMulti(heightMultiplier),
          distanceMulti(distanceMultiplier),
          lookHeight(look) {}
    ChangeCameraAttriEvent(float angle, glm::vec3 offset)
        : GameEvent(std::string(Name)), shiftAngle(angle), delta(offset) {}
    float shiftAngle = 0;
    glm::vec3 delta{0};  ///< read by the player-follow camera only
    float heightMulti = 0, distanceMulti = 0, lookHeight = 0;
};
