// A walking treasure chest of the enemy levels. It may fly in on a curve
// under an umbrella, drops to the road, walks to its place beside the lanes,
// keeps a set distance ahead of the player for a while and then walks its own
// way. Every hit spills coins; the last one switches it to its flying look,
// which plays once before the box is put away. Only taps and scatter pellets
// reach it.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "run/enemies/enemy.h"

class Animation;

class TresureBoxEnemy : public EnemyBase {
public:
    static void describe(Type<TresureBoxEnemy>& type);

    /// How the box moves; its own numbering (no thrown state).
    enum class MoveType : int {
        Type_None = 0,
        Type_CurveMove = 1,
        Type_Fall = 2,
        Type_Enter = 3,
        Type_Run = 4,
        Type_Dead = 5,
        Type_Line = 6,
        Type_Escape = 7
    };

    MoveType type = MoveType::Type_None;
    Ref<BezierUtil> curCurve;
    Ref<SceneObject> boxFly, boxRun, umbrella;
    float gravity = 30;
    bool lookPlayer = true;
    float enterSpeed = 0, runSpeed = 0;
    float escapeSpeed = 30;
    std::vector<EnemyLostCoin> lostCoin;
    std::optional<EnemyLostCoin> curLostCoin;
    float curTime = 0, startSpeed = 0;
    int trackId = 0;
    std::optional<EnemyTrackInfo> enemyTrackIn, enemyTrackOut;
    EnemyDirType dirType = EnemyDirType::与主角同向;
    float shiftTarget = 0, disTarget = 0, shift = 0;
    glm::vec3 initPos{0}, prePos{0};
    int curHP = 0;
    float totalShift = 0;
    float stillDis = 0, stillTime = 0, stillSpeed = 0;
    bool isStillState = false;
    float stillMoveDis = 0;
    bool isStillFront = false;
    float curStillTime = 0;
    RemoveEnemyEvent removeEnemyEvt;
    bool isSquare = false;
    Ref<Animation> boxFlyAni;
    float curDistance = 0, totalDistance = 0, curHeight = 0, totalHeight = 0;

    void Init(const BezierData* curveData, float enterSpeed, float runSpeed, int trackId,
              EnemyDirType dirType, float shiftTarget, float disTarget, float shift, float height,
              float distance, int level, int HP, bool lookPlayer);
    bool SetEnemyControlPos(TrackIndexAndOffset trackPointIn, TrackIndexAndOffset trackPointOut,
                            Ground* ground);
    void SetStillState(float stillDis, float stillSpeed, float stillTime, bool isSquare,
                       RemoveEnemyEvent evt);
    void OnFinished(BezierUtil& bezier);

    bool CanShoot() override { return true; }
    void OnHurt() override;
    bool CheckDead() override { return type == MoveType::Type_Dead; }
    void SetEscapeState() override;
    bool CheckRecycle();
    void Recycle();
    /// The editor view's mark while it moves: its entry curve where it appeared, as it faces.
    void DrawGizmos() const;

protected:
    void onCreated() override;
    void onDisabled() override { type = MoveType::Type_None; }
    void onLateUpdate() override;
    void onOriginShift(glm::vec3 offset) override;

private:
    void ShowWalking();
    void Enter(float dt, float step);
    void RunStill(float dt, float step);
    void Line(float dt, float step);
    float Sign() const { return dirType == EnemyDirType::与主角反向 ? -1.0f : 1.0f; }
    bool removed_ = false;
};
void describe(Enum<TresureBoxEnemy::MoveType>& e);
