// The boat of the river run: it follows the numbered guide points of the
// river pieces instead of the lane nodes of the ordinary run, jumps off
// springboards, dives and gains speed when it pitches down, and slides
// between three lanes (or freely) by moving its model sideways.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/data/templates.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class CharacterController;
class Healthy;
class RoadLine;
class SceneObject;
class Scroll;
template <class T>
class Type;
template <class E>
class Enum;

class PendraBoatControl : public Component {
public:
    static void describe(Type<PendraBoatControl>& type);
    enum class ControlMode : int { TapThree = 0, ScrollThree = 1, Tap = 2 };
    /// The guide point a fresh `Init` aims at first.
    static constexpr int kInitPoint = 9;
    /// Speed bonus of a springboard jump.
    static constexpr float kSpringboardBoost = 25;
    /// The boat run's own; set when created.
    static inline Ref<PendraBoatControl> instance;

    // Scene.
    Ref<SceneObject> Child;  ///< the boat model, moved and turned locally
    Ref<CharacterController> characterCtrl;
    Ref<Healthy> healthy;
    Ref<SceneObject> shipControl;  ///< splashes hang here
    Ref<SceneObject> waterEffectGroup;
    TemplateRef splash;
    Ref<SceneObject> river;  ///< its renderer's "_flowSpeedMulti" sets the water's flow
    std::vector<Ref<RoadLine>> ScenesPoint_RoadLine;  ///< 0 followed, 1 the road after it
    Curve DownCurve, JumpCurve, ShiftCurve;

    // Tuning.
    float Speed_Move = 15, Speed_Dir = 10, MaxDir = 3;
    float JumpSpeed = 0.5f, JumpHeight = 3, MaxJumpTime = 1;
    float DownHeight = 1, DownSpeed = 1, MaxDownTime = 1;
    float DownSpeedForBoat = 5, downHillMaxSpeed = 20, downHillDec = 0.4f;
    float MinDis = 1;
    ControlMode controlMode = ControlMode::ScrollThree;
    float flowSpeedMulti = 0.2f;
    bool lowQuality = false;  ///< skips the river flow, wake and splashes

    // State.
    float speed_Move = 0;
    int PathId = 0, DirID = 0, ScenePointID = 0;
    std::vector<Ref<SceneObject>> GuidePoints;
    Ref<RoadLine> ScenesPointing;
    Ref<SceneObject> Ground_old;
    bool IfJump = false;
    float JumpTime = 0, JumpSpeedForBoat = 0;
    bool IfDown = false;
    float DownTime = 0;
    bool IsDown = false;
    float downSpeedForBoat = 0, rotX = 0;
    bool isDownHill = false, startFalloff = false;
    float FallOffSpeed = 0, fallOffSpeed = 0;
    float targetRot = 0, curRot = 0, localX = 0, ShiftTime = 0, dirSpeed = 0;
    glm::vec3 TargetPos{0}, normalDirection{0}, preNormal{0}, transDirect{0};
    glm::quat RotTemp{1, 0, 0, 0};
    float dis = 0;
    bool canLoadNext = false, isWaterSplashing = false;
    float accTime = 0, accSpeed = 0;

    void Init(SceneObject& road);
    glm::vec3 getTargetPosition() const;
    void BoatControl();
    void UpdateScenePoint();
    void SetSpeedMove();
    /// "tap": no boost; anything else: a springboard's.
    void Jump(const std::string& names);
    void Down();
    void StartFalloff(bool isFall, float speed);
    float GetBoatSpeed() const { return speed_Move; }
    bool LoadNextScene() const { return canLoadNext; }
    void MoveToRoadStart();
    void MoveToRoadEnd();
    void DestroyGround();
    /// The nearest point ahead of the boat; −1 for none.
    int GetNearestPoint(const std::vector<Ref<SceneObject>>& points) const;
    void UpdateRiverFlowSpeed();
    void StartAcc(float time, float speed) {
        accTime = time;
        accSpeed = speed;
    }
    void Die(bool) {}
    void UpdateRunTime() {}

private:
    void onCreated() override;
    void onDestroyed() override;
    void onStart() override;
    void onLateUpdate() override;
    void lateStep(float dt);
    void lateralControl(float dt);
    void easeToLane(float dt, float fromX);
    void switchRoad();
    void makeSplash();
    Routine splashing();
    void setRiverFlow(float value);
    Ref<Scroll> scrollCtrl;
};
void describe(Enum<PendraBoatControl::ControlMode>& e);
