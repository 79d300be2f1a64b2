// Knocks an obstacle towards the screen when the player runs into it: the
// obstacle rolls forward and across to one of the rig's screen points, falls
// there, and goes back to the pool once its fall clip ends.
// Rolling (StartCollide) -> Falling (screen point reached) -> recycled; enabling resets it.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animation;
class ObstacleComponent;
template <class T>
class Type;

class OnCollideCamera : public Component {
public:
    static void describe(Type<OnCollideCamera>& type);

    std::string rollClip, fallClip;  ///< clip names of the clip player in the children
    float speed = 20;                ///< forward speed of the knocked object, units per second

    Ref<Animation> anim;
    bool showEffect = false, isFall = false;
    Ref<SceneObject> target;  ///< the screen point aimed at
    float curTime = 0, totalTime = 0;
    glm::vec3 initPos{0};
    Ref<ObstacleComponent> obstacle;  ///< the parent's

    /// Needs the run camera with a non-empty `collidePoints` list.
    void StartCollide();
    float GetMoveTotalTime() const;
    float GetRightDistance() const;
    float GetUpDistance() const;
    /// Whether the object has reached `position` along the running direction.
    bool CheckCollideScreen(glm::vec3 position) const;

private:
    bool standUp = false;  ///< set when enabled: the model takes its resting pose on the next update

    void onEnabled() override;
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override { initPos -= offset; }
};
