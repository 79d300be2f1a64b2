// The road boss: laid by a road piece's boss record, it enters ahead of the
// player, holds `activeDistance` ahead on the road's middle line and drops
// obstacles and pickups onto the lanes from points on its body, stage by
// stage as its life falls. Only the player's attack finale on its template
// (`PlayerAttackBossControl`, four a tap) hurts it. Once its life is gone it
// leaves, and the road is normal again. Each boss is a fresh copy of
// "Boss/Boss{id}", destroyed at its end.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "road/format/records/boss_data.h"
#include "run/paths/movement_behaviour.h"

class BossAnimatorControl;
class SceneObject;
template <class T>
class Type;
template <class E>
class Enum;

enum class BossState : int { 空 = 0, 进入 = 1, 正常 = 2, 离开 = 3 };
void describe(Enum<BossState>& e);
void describe(Enum<BossDataDropItemObsType>& e);

/// One kind of drop the boss can make, and how it makes it.
struct BossDropAnimStartVO {
    static void describe(Type<BossDropAnimStartVO>& type);
    BossDataDropItemObsType obsType = BossDataDropItemObsType::障碍物;
    int obsId = 0;
    Ref<SceneObject> startPoint;  ///< on the boss's model: where the drop is first shown
    glm::vec3 endPointGap{0};     ///< landing offset, in the dropped object's rotation
    float dropTime = 0.5f;        ///< seconds of the fall
    int animInd = 0;              ///< attack clip played with it
};

class BossControl : public MovementBehaviour {
public:
    static void describe(Type<BossControl>& type);

    /// The boss that woke last; a destroyed one tests false.
    static inline Ref<BossControl> instance;

    Ref<BossAnimatorControl> animControl;
    BossData bossData;
    float bossLifeCurr = 0;
    EnemyTrackInfo trackInfo;
    Ref<SceneObject> playerTrans;
    int dropInd = 0;      ///< stage
    int dropItemInd = 0;  ///< item within it
    float dropTimeCurr = 0;
    std::vector<BossDropAnimStartVO> animStartList;
    bool isPlayerAttack = false;
    BossState bossState = BossState::进入;
    float bossStartTime = 2, bossEndTime = 2, bossNoneTime = 2;  ///< seconds of 进入, 离开, 空
    float bossStateTimeCurr = 2;

    void Init(const BossData& bossDataVal);
    void SetPlayerAttack(bool val) { isPlayerAttack = val; }
    bool GetPlayerAttack() const { return isPlayerAttack; }
    void SetHurt(int hurtVal);
    void SetHurtEnd();
    void SetState(BossState state);
    /// Moves along the road by `dis` (back when negative) and stands there.
    void Move(float dis);
    void SelectStage(int i);
    void SelectItem(int j);
    /// Counts the current item down and drops it when due.
    void DropStep(float dt);
    void DropItem(BossDataDropItemObsType obsType, int dropItemId, int road);
    /// The debug life bar, pushed to the developer text layer: the whole
    /// life and, below it, what is left of it.
    void InterfaceStep();

protected:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onOriginShift(glm::vec3 offset) override;

private:
    /// The current stage, or null for a boss without stages.
    const BossDataDropVO* stage() const;
    void follow();
};

/// The boss's placement on a road piece: wakes the boss when the player comes
/// within the record's `activeDistance`, once each time its group is shown.
class BossObstacle : public Component {
public:
    static void describe(Type<BossObstacle>& type);

    BossData bossData;

    void SetData(const BossData& dataVal);
    /// The record with the placement's present pose in it.
    std::shared_ptr<BossData> GetData();
    virtual void OnShowObstacles() { setEnabled(true); }
    /// Loads "Boss/Boss{id}" and starts it; null when it cannot.
    static BossControl* AddBoss(const BossData& data);
    /// The editor view's marker: a red unit cube half a unit above the placement.
    void DrawGizmos() const;

protected:
    void onUpdate() override;
};

/// Plays the drop clips on the boss's vehicle.
class BossAnimatorControl : public Component {
public:
    static void describe(Type<BossAnimatorControl>& type);
    Ref<class Animator> carAnim;
    Ref<class Animator> bossAnim;  ///< the figure's own; nothing drives it

    void SetAttack(int attackIndVal);
};

/// The run's road-boss register.
class BossControlManager : public Component {
public:
    static void describe(Type<BossControlManager>& type);
    static inline Ref<BossControlManager> instance;

protected:
    void onCreated() override { instance = this; }
};
