// The parameters of an obstacle's contact result, and the trigger box of an
// obstacle that a trigger volume switches on.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "run/obstacles/obstacle_anim_clip.h"

class SceneObject;
template <class T>
class Type;

/// One per obstacle; the template sets the objects, road data some values.
struct TriggerResultData {
    static void describe(Type<TriggerResultData>& type);

    TemplateRef newPrefab;             ///< what "spawn object" puts in the obstacle's place; may be empty
    ObstacleAnimClip triggerAnimClip;  ///< played when knocked away
    // Knock-away flight (results 2 and 3), units a second and a second squared;
    // the bounce (result 5) takes `flySpeed` as its horizontal speed and `gravity`.
    float upSpeed = 15;
    float flySpeed = 15;
    float gravity = 15;
    Ref<SceneObject> bounceTarget, bounceStart;  ///< landing and take-off points of the bounce
    Ref<SceneObject> openMechanism1, openMechanism2, openMechanism3, openMechanism4;  ///< may be empty
    int mechanismCount = 0;                       ///< bit k-1 shows mechanism k; 0 shows the plain take-off
    bool isCanShift = false;                      ///< lane changes during the bounce
    float accTime = 0.7f;                         ///< seconds handed to the speed-up or slow-down
    std::vector<Ref<SceneObject>> pickupTrigger;  ///< pickup groups released by result 7; may be empty
};

/// The trigger box of an obstacle started by a trigger volume.
struct TriggerTargetInfo {
    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};
    glm::vec3 center{0};
    glm::vec3 size{0};
};
