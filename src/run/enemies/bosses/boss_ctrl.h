// The chasing boss: a vehicle that runs ahead of the player on a straight
// boss road. Phase 1 keeps `Phase1Disance` ahead and throws bombs and coins
// onto the lanes at a quickening pace; then it transforms, shows its deck,
// and the robot on it fights phases 2 and 3 while the vehicle keeps
// `Phase2Disance` ahead. Once the robot is beaten the boss leaves and the
// boss road ends.
#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Animation;
class Collider;
class SceneObject;
template <class T>
class Type;
template <class E>
class Enum;

enum class BossCtrlState : int {
    InActive = 0,
    Active = 1,
    Transform = 2,
    Phase2 = 3,
    Exit = 4,
    Die = 5,
    None = 6
};
void describe(Enum<BossCtrlState>& e);

class BossCtrl : public Component {
public:
    static void describe(Type<BossCtrl>& type);

    float ActiveDistance = 60;  ///< wakes when the player is this close
    float Phase1Disance = 60;   ///< lead kept in phase 1
    float Phase2Disance = 30;   ///< lead kept from the transformation on
    float adjustSpeed = 15;     ///< gain of the lead keeping
    TemplateRef bomb;
    float Phase1MaxCD = 2, Phase1MinCD = 0.8f, RecoverSpeed = 0.05f;
    float Phase1Duration = 20;
    float TransformDuration = 3;  ///< the "transform" clip's length once it starts
    Ref<Animation> anim;          ///< clips "move" and "transform"
    Ref<SceneObject> deck, robot;
    float Phase2health = 30, Phase2MaxCD = 2, Phase2MinCD = 0.8f, Phase2RecoverSpeed = 0.05f;
    float Phase2Duration = 20, Phase3Health = 6;
    /// The run camera's framing from the transformation on: height and distance multipliers and
    /// look height (the template chooses one that keeps the lanes ahead in view).
    float phase2CameraHeight = 0.47f, phase2CameraDistance = 0.58f, phase2CameraLook = -0.5f;
    float upTime = 0;     ///< seconds since phase 1 began
    float skillTime = 0;  ///< seconds since the last throw
    float skillCD = 2;
    BossCtrlState state = BossCtrlState::InActive;
    Ref<SceneObject> playerTrans;
    float roadWidth = 3;
    float speed = 0;
    std::array<int, 3> roadObs{0, 1, 0};  ///< late throw pattern, lanes -1, 0, 1
    std::vector<Ref<SceneObject>> coinList;

    void Die() { state = BossCtrlState::Die; }
    /// How far `self` is ahead of `player` along the player's heading.
    static float AxesDistance(const SceneObject& player, const SceneObject& self);
    /// One throw of phase 1.
    void Throw();
    /// A placed coin was taken or went back to the pool.
    void forgetCoin(const SceneObject& coin);

protected:
    void onEnabled() override;
    void onUpdate() override;

private:
    int playerLane() const;
    glm::vec3 laneOffset(int lane) const;
    void keepDistance(float target, float dt);
    void placeBomb(int lane, float height);
    void placeCoin(int lane);
    Routine removal();
};

/// A bomb floating on the boss road: it bobs, and anything touching it sets it off.
class BossBomb : public Component {
public:
    static void describe(Type<BossBomb>& type);
    Curve WaterClip;  ///< bob over game seconds (shifted by x + z)
    glm::vec3 TempPos{0};
    TemplateRef explosion;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
};

/// A coin floating on the boss road, spinning and bobbing; never pooled.
class BossGold : public Component {
public:
    static void describe(Type<BossGold>& type);
    float Speed = 200;  ///< degrees a second
    Curve WaterClip;
    Ref<SceneObject> playerTransform;  ///< the magnet's target
    float h = 0.7f;
    bool HasHit = false, startMagnet = false, canBeMagnet = true;

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    void credit();
};
