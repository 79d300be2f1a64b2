// The follow camera of the boat scenes: it trails `target` at the current
// preset's distance, height, sideways shift and look height, each eased with
// its own damping, leans with the player's lane, shakes on hits, shows speed
// particles for a while, and can switch to a close-up of an enemy. A scene may
// lack it; its callers test `self` first.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/type_fwd.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class EnemyAnimSc;
class Healthy;

/// One camera preset: 0 the normal view, 1 the enemy close-up; 2 and 3 have their own height damping.
struct CamareAttribute {
    static void describe(Type<CamareAttribute>& type);
    std::string info;
    float distance = 10, height = 5, lookAtHeight = 0;
    float shiftAngle = 0;  ///< sideways, units along the target's right
};

class CameraFollowSc : public Component {
public:
    static void describe(Type<CameraFollowSc>& type);
    static inline Ref<CameraFollowSc> self;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kCloseUpSeconds = 6;

    std::vector<CamareAttribute> attributes;
    Ref<SceneObject> target, positionTransform, Cam, SkyBox, AccParticle, Enemy;
    Ref<EnemyAnimSc> enemyAnim;
    Ref<Healthy> healthy;
    Curve PingPong = GetCurve();
    float distance = 10, height = 5, lookAtHeight = 0, shiftAngle = 0;
    float heightDamping = 2, rotationDamping = 3, shiftDamping = 3, distanceDamping = 10, maxShift = 1.5f;

    CamareAttribute curAttribute;
    float currentHeight = 0, currentDistance = 0, currentShift = 0, currentLookatHeight = 0;
    float currentRotationAngle = 0;
    glm::vec3 camPos{0}, lookPosition{0};
    bool isSmoothLook = false, openEnemy = false, openEffect = false;
    bool EnabledPingPong = false;  ///< set by callers: a shake of half a second
    float h = 0, time = 0;

    void Init();
    void StartSpeedEffect(float duration);
    void StopSpeedEffect();
    void HideEnemy();
    void SetCameraAttri(int id);
    void SetCameraAttriDirect(int id);
    void SetSmoothLook(int sceneId);
    /// The default shake: 0, 0.5, −0.5, 0 over a second, ping-ponged.
    static Curve GetCurve();
    /// Starts the enemy close-up ("EnemyClose").
    void StartEnemyClose();

private:
    void onCreated() override { self = this; }
    void onDestroyed() override;
    void onStart() override { Init(); }
    void onUpdate() override;
    void onLateUpdate() override;
    Routine speedEffect(float duration);
    Routine EnemyClose();
    const CamareAttribute* preset(int id) const;
    glm::vec3 lookPoint() const;
    static bool stopped();
};
