// A rival racer: a runner like the player, moved by the same movement states,
// steered by its road checker, its speed held near the player's by a rubber
// band. The single rival of a catch level first plays its taunt: it waits,
// taunts and runs off, and the chase begins once it has.
#pragma once

#include "engine/core/ref.h"
#include "run/core/runner/character_control.h"
#include "run/track/ground/word_config.h"

class NPCRoadChecker;
class NpcLevelInfo;
class PlayerControl;
template <class T>
class Type;

class NPCControl : public CharacterControl {
public:
    static void describe(Type<NPCControl>& type);

    /// A race rival that trails the player speeds up to this, units a second...
    static constexpr float kCatchUpSpeed = 35;
    /// ...and one this far ahead slows down, to `kHoldBackSpeed` at least.
    static constexpr float kHoldBackLead = 30, kHoldBackSpeed = 25;
    /// A rival never falls further behind the player than this, units.
    static constexpr float kMostBehind = 20;
    /// A rival this far below the player has fallen off the road (into a gap it did not jump), units.
    static constexpr float kFallenDepth = 12;
    /// Height above the road a rival is set down at, units.
    static constexpr float kLift = 0.05f;
    /// Bounds of `maxDis`: a rival further ahead than it stands.
    static constexpr int kMaxDisMin = 50, kMaxDisMax = 70;
    /// Level 3 near its end line holds rivals back.
    static constexpr int kRubberBandLevel = 3;
    /// The bodies `createNpcModel` builds: this followed by a number from 1.
    static constexpr const char* kNpcModels = WordConfig::NPC_MODEL_RESOURCE_PATH;

    Ref<NPCRoadChecker> roadChecker;
    Ref<NpcLevelInfo> npcLevelInfo;  ///< a race rival's settings
    Ref<PlayerControl> playerCtl;
    int npcModelId = 0;         ///< `createNpcModel` builds "Npc/Npc_" + (this + 1)
    Ref<SceneObject> npcModel;  ///< its model holder, when set on the template or created
    float startSpeed = 25;      ///< the speed it runs at before anything changes it
    bool canChangeSpeed = false;
    bool isStart = false;
    float tempSpeed = 30;
    Ref<SceneObject> word;  ///< its words, shown while it is frightened
    int equipId = 0;
    bool isCatch = false;
    float changeSpeedTime = 0;
    int scoffState = 0;  ///< 0 waiting, 1 taunting, 2 running off, 3 over
    float curStateTime = 0;
    float maxDis = 60;
    Ref<NpcLevelInfo> catachNPCLevelInfo;  ///< the single rival's settings
    bool isScoffNpc = false;

    void Init() override;
    void scoffPlayer(NpcLevelInfo* info);
    void destroyThis();
    void PlayRandomRun(int id);
    void StartPlayAnim();
    /// Builds the body `npcModelId` names under the rival and binds its model controller as a
    /// runner's; a missing body is logged and changes nothing.
    void createNpcModel();
    static float RandomMaxDis();

    void UpdateLate() override;
    void OnJump() override;
    void OnRoll() override;
    void OnTurnLeft(bool isTurnBack) override;
    void OnTurnRight(bool isTurnBack) override;
    void OnBounceJump() override;
    void OnGround() override;
    void OnHurt() override;
    void OnDead(DeathType deathType) override;
    /// The taunt is over: the rival takes back its own speed and runs as any rival.
    void scoffOver();

protected:
    void onUpdate() override;

private:
    void updateSpeed();
    void updateScoff();
    bool CheckStartScoff() const;
    void startScoff();
    void startLeave();
    void animatorEvent(int type, int parameter);
    Routine PlayRandomEvent(int id);
};
