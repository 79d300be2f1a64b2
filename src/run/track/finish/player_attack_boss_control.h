// The boss finale: the player is flown to the boss while the run pauses, taps
// to hurt it for a fixed time, and is flown back while the run camera moves to
// a close framing and back.
#pragma once

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class BossControl;
class SceneObject;
template <class T>
class Type;

/// The run camera's three follow values.
struct PlayerAttackBossCameraVO {
    static void describe(Type<PlayerAttackBossCameraVO>& type);

    float distance = 0;
    float height = 0;
    float shiftAngle = 0;
};

class PlayerAttackBossControl : public Component {
public:
    static void describe(Type<PlayerAttackBossControl>& type);
    /// The finale made last.
    static inline Ref<PlayerAttackBossControl> instance;
    /// Each tap takes this much of the boss's life.
    static constexpr int kTapHurt = 4;

    Ref<BossControl> bossControl;  ///< the one beside it, found when made
    Ref<SceneObject> playerTrans;  ///< the player's, found when made
    float playerAttackTime = 2;    ///< seconds of tapping
    float playerAttackTimeCurr = 0;
    Ref<SceneObject> playerAttackTarget;  ///< where the player is flown to
    float playerAttackMoveTime = 0;       ///< each flight's duration
    bool isAttackMove = false;
    bool isAttack = false;
    Ease attackMoveEase = Ease::Linear;
    glm::vec3 playerOldVec{0};
    PlayerAttackBossCameraVO camerOldVO;
    PlayerAttackBossCameraVO attackCameraVO;

    void PlayerAttackBoss();
    void TestHurt() { PlayerAttackBoss(); }
    /// The tapping phase, each frame while the run is not running.
    void UpdatePlayerAttack();
    void SetCameraFollowVO(const PlayerAttackBossCameraVO& cameraVO);
    void PlayerAttackMoveEnd1() { isAttackMove = false; }
    void PlayerAttackMoveEnd2();
    bool IsAttack() const { return isAttack; }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    /// Whether the boss takes the player's taps.
    bool bossTakesTaps() const;
};
