/*
 * Runs configured actions when colliders enter road volumes. PlayerActionInput reacts to the
 * player tag, performs one action and then stays spent until it is enabled again.
 * PlayerActionUtils sends an entering runner to a lane, and separately checks the player's
 * distance each update to start its model's hit animation once per enabling.
 */
#include "run/track/volumes/player_action_input.h"

#include "engine/animation/animator.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"

void describe(Enum<PlayerAction>& e) {
    // The names follow the enum's values 0 to 4, so a new action needs the same place in both
    // lists.
    e.sequence({"SwipeRight", "ShowFog", "ForbidSkill", "CanUseSkill", "TestPet"});
}

void PlayerActionInput::describe(Type<PlayerActionInput>& type) {
    type.field("action", &PlayerActionInput::action);
}
RIPPLE_TYPE(PlayerActionInput);

void PlayerActionInput::onEnabled() {
    isTriggered = false;
    if (action != PlayerAction::TestPet) return;
    PlayerControl* p = PlayerControl::Instance();
    ShipsControl* boat = p ? p->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    // A TestPet volume does its work here, not on entry: it switches its object off when the
    // boat's petId is 0 or more. The search includes inactive children, so a hidden boat counts
    // too.
    if (boat && boat->petId >= 0) object().setActive(false);
}

void PlayerActionInput::onTriggerEnter(Collider& other) {
    if (isTriggered) return;
    SorvikLog::Warning("PlayerActionInput: ", other.object().name());
    if (!other.object().hasTag("Player")) return;
    // Set after the tag test, so other colliders do not spend the volume. It is spent even if the
    // action then finds no player or manager to act on.
    isTriggered = true;
    PlayerControl* p = PlayerControl::Instance();
    switch (action) {
        case PlayerAction::SwipeRight:
            if (CharacterState* state = p ? p->characterState.get() : nullptr)
                state->HandleSwipe(SwipeDir::Right);
            break;
        case PlayerAction::ShowFog:
            if (CameraFollow* camera = CameraFollow::Instance.get()) camera->ShowFog(0);
            break;
        case PlayerAction::ForbidSkill:
            if (SkillControl* skills = p ? p->getComponent<SkillControl>() : nullptr) {
                // Ends flight and growth already under way, besides clearing the flag below.
                // CanUseSkill only sets the flag again and does not restart them.
                skills->EndFly();
                skills->EndGrowUp();
            }
            if (SkillManager* manager = SkillManager::Instance()) manager->canUseSkill = false;
            break;
        case PlayerAction::CanUseSkill:
            if (SkillManager* manager = SkillManager::Instance()) manager->canUseSkill = true;
            break;
        case PlayerAction::TestPet:
            break;
    }
}

void describe(Enum<PlayerActionType>& e) { e.sequence({"移到指定道路", "更改道路编号"}); }

void PlayerActionUtils::describe(Type<PlayerActionUtils>& type) {
    type.field("actionType", &PlayerActionUtils::actionType);
    type.field("param", &PlayerActionUtils::param);
    type.field("turnSpeed", &PlayerActionUtils::turnSpeed);
    type.field("hitAniDistance", &PlayerActionUtils::hitAniDistance);
}
RIPPLE_TYPE(PlayerActionUtils);

void PlayerActionUtils::onCreated() {
    ani = object().getComponentInChildren<Animator>(Inactive::Include);
    player = PlayerControl::Instance();
}

void PlayerActionUtils::onTriggerEnter(Collider& other) {
    // No tag is tested: what matters is a CharacterControl on the very object that entered.
    CharacterControl* runner = other.object().getComponent<CharacterControl>();
    if (!runner) return;
    if (actionType == PlayerActionType::移到指定道路 || actionType == PlayerActionType::更改道路编号)
        runner->MoveToTargetTrack(param, turnSpeed);
}

void PlayerActionUtils::onUpdate() {
    if (ishitAni) return;
    // The player may not have existed when this was created, so the lookup is repeated until it
    // succeeds.
    if (!player) player = PlayerControl::Instance();
    Animator* model = ani.get();
    PlayerControl* p = player.get();
    // The distance is measured to this object, not to the model. At the default of 7, a player
    // exactly 7 away does not trigger the hit, but one at 6.9 does.
    if (!model || !p || glm::distance(p->object().position(), object().position()) >= hitAniDistance) return;
    model->setTrigger("IsHit");
    ishitAni = true;
}
