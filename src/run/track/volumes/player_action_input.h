// Action volumes on the road. One performs a single action when the player
// enters it (a swipe to the right, the fog, skills forbidden or allowed);
// the other moves any runner entering it to a lane, and plays a hit
// animation on its model once the player comes close.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animator;
class PlayerControl;
template <class T>
class Type;
template <class E>
class Enum;

enum class PlayerAction : int { SwipeRight = 0, ShowFog = 1, ForbidSkill = 2, CanUseSkill = 3, TestPet = 4 };
void describe(Enum<PlayerAction>& e);

class PlayerActionInput : public Component {
public:
    static void describe(Type<PlayerActionInput>& type);

    PlayerAction action = PlayerAction::SwipeRight;
    bool isTriggered = false;

protected:
    void onEnabled() override;
    void onTriggerEnter(Collider& other) override;
};

enum class PlayerActionType : int { 移到指定道路 = 0, 更改道路编号 = 1 };
void describe(Enum<PlayerActionType>& e);

class PlayerActionUtils : public Component {
public:
    static void describe(Type<PlayerActionUtils>& type);

    PlayerActionType actionType = PlayerActionType::移到指定道路;
    int param = 0;             ///< the lane
    float turnSpeed = 60;      ///< lane-change speed
    float hitAniDistance = 7;  ///< the model is hit when the player is this near
    Ref<Animator> ani;         ///< of a child model, found when created
    Ref<PlayerControl> player;
    bool ishitAni = false;

protected:
    void onCreated() override;
    void onEnabled() override { ishitAni = false; }
    void onTriggerEnter(Collider& other) override;
    void onUpdate() override;
};
