// Base of a runner's movement states: lane running, spline running, path
// running. It holds the lateral and vertical speeds and the one speed
// multiplier that every runner shares (0 at a run's start, so runs begin
// from a standstill).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/core/runner/run_types.h"

class Character;
class CharacterController;
class CameraParameterRecorder;
template <class T>
class Type;

class CharacterState : public Component {
public:
    static void describe(Type<CharacterState>& type);

    /// Forward motion of every runner is scaled by this.
    static inline float speedMultiplier = 0;

    Ref<Character> character;
    Ref<CharacterController> characterController;
    float shiftSpeed = 20;  ///< lateral speed toward the target lane, units a second before the curve
    float speedY = 0;       ///< vertical speed added to the forward motion
    bool canControl = true;
    glm::vec3 moveDir{0};  ///< velocity of the last move
    float tmpShiftSpeed = 0;
    CameraParameterRecorder* recorder = nullptr;  ///< given back its framing when an acceleration zone ends

    virtual void Init();
    virtual void SetTMPShiftSpeed(float tmp) { shiftSpeed = tmp; }
    virtual void SetShiftSpeedBack() { shiftSpeed = tmpShiftSpeed; }
    /// The per-frame motion, called by the runner's control loop.
    virtual void Move() {}
    virtual void StartAcc(float accTime, CameraParameterRecorder* recorder, bool speedUp) {}
    virtual void StopAcc() {}
    virtual void BounceToPosition(glm::vec3 start, glm::vec3 target, float speedX, float gravity,
                                  CameraParameterRecorder* recorder) {}
    virtual void HandleCriticalHit() {}
    virtual void HandleDoubleTap() {}
    virtual void HandleSwipe(SwipeDir swipeDir) {}
    /// The roll timer; run in the runner's late update.
    virtual void UpdateLate();
    virtual void OnSkiStun() {}
    virtual glm::vec3 GetMoveDirect() { return {0, 0, 1}; }
    /// The shared multiplier approaches `target` (the flight multiplier while flying).
    virtual void UpdateSpeedMultiper(float target);
    virtual bool PauseActiveModifiers() const { return false; }
    virtual float GetDisToGround() { return 0; }

protected:
    void onCreated() override;

    /// Starts an acceleration zone of `accTime` seconds: the runner stops
    /// rolling and heads for its top speed (`speedUp`) or its lowest.
    void beginAcceleration(float accTime, CameraParameterRecorder* camera, bool speedUp);
    /// Ends a zone that runs.
    void endAcceleration();
    /// Counts `dt` of the running zone, and ends it once its time is up.
    void countAcceleration(float dt);
};
