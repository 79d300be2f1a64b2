/*
 * Subscribes to the run's events while the component lives and turns them into calls on a runner,
 * its life, its movement state or the HUD. Damage handlers try the protections first and return as
 * soon as one has absorbed the hit. Life goes down through Healthy, whose update notices 0 and
 * raises CharacterDieEvent for the player; that event returns here to mark the player dead and
 * switch the music. Some handlers use the runner in the event, others look up the player.
 */
#include "run/core/runner/character_event_receiver.h"

#include <type_traits>

#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/music_manager.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/pleb_control.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_driver_event.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/splines/spline_run.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"

namespace {

/// The object of an obstacle that raised a contact; null for an enemy.
SceneObject* obstacleOf(const EventSender& sender) {
    const auto* component = dynamic_cast<const Component*>(sender.object);
    if (!component) return nullptr;
    SceneObject& object = component->object();
    return object.hasTag("Obstacle") || object.hasTag("Obstacle_Interective") ? &object : nullptr;
}

// Takes null, so callers can pass on obstacleOf's answer for an enemy unchecked.
void remove(SceneObject* obstacle) {
    if (obstacle) obstacle->setActive(false);
}

void shakeFor(const CharacterControl& runner) {
    if (!runner.IsPlayer()) return;
    if (CameraFollow* rig = CameraFollow::Instance.get()) rig->ShakeCamera();
}

}  // namespace

void CharacterEventReceiver::describe(Type<CharacterEventReceiver>&) {}
RIPPLE_TYPE(CharacterEventReceiver);

// One list serves adding and removing, so an event entered here is also dropped in onDestroyed.
// std::type_identity carries the event type as a value, from which the generic lambda deduces E.
#define RUN_LISTENERS(apply)                                                                                 \
    apply(std::type_identity<CharacterStateChangeEvent>{}, &CharacterEventReceiver::OnCharacterStateChange); \
    apply(std::type_identity<CharacterAccEvent>{}, &CharacterEventReceiver::OnCharacterAcc);                 \
    apply(std::type_identity<CharacterBounceEvent>{}, &CharacterEventReceiver::OnCharacterBounce);           \
    apply(std::type_identity<CharacterGetObstacleEvent>{}, &CharacterEventReceiver::OnCharacterGetObstacle); \
    apply(std::type_identity<CharacterDieEvent>{}, &CharacterEventReceiver::OnCharacterDie);                 \
    apply(std::type_identity<CharacterResurrectionEvent>{}, &CharacterEventReceiver::OnResurrection);        \
    apply(std::type_identity<CharacterGetHurtEvent>{}, &CharacterEventReceiver::OnCharacterHurt);            \
    apply(std::type_identity<CharacterGetDeathEvent>{}, &CharacterEventReceiver::OnCharacterDeath);          \
    apply(std::type_identity<CharacterChangeTrackEvent>{},                                                   \
          &CharacterEventReceiver::OnCharacterChangeTrackHandle);                                            \
    apply(std::type_identity<GroundDriverEvent>{}, &CharacterEventReceiver::OnGroundDriverEvnetHandle)

void CharacterEventReceiver::onCreated() {
    auto add = [this]<class E>(std::type_identity<E>, auto method) {
        GameEventDispatcher::addListener<E>(OnGameEvent(this, method));
    };
    RUN_LISTENERS(add);
}

void CharacterEventReceiver::onDestroyed() {
    auto remove = [this]<class E>(std::type_identity<E>, auto method) {
        GameEventDispatcher::removeListener<E>(OnGameEvent(this, method));
    };
    RUN_LISTENERS(remove);
}

// Asks the protections in order of cost: free powers, the shield, the canHitBuyOtherCharacter
// check, then life. With the shield tested first, a runner whose power already smashes the
// obstacle would lose it for nothing.
void CharacterEventReceiver::OnCharacterGetObstacle(const EventSender& sender,
                                                    CharacterGetObstacleEvent& contact) {
    if (!Master::IsGameRun()) return;
    CharacterControl* runner = contact.playerControl;
    Character* c = runner ? runner->character.get() : nullptr;
    if (!c) return;
    SceneObject* obstacle = obstacleOf(sender);
    const int lane = contact.trackId;
    if (c->isInvicinble || c->isDriverTiger || c->isShipFire || c->isShipEat) {
        // isHurt is false, so PlayerControl counts the Track combo, but it shows no effect.
        if (obstacle) runner->OnDestroyObstacle(false, false, lane);
        remove(obstacle);
        return;
    }
    if (c->isShield) {
        // The shield absorbs a kDeath contact too, since the type is read only further down.
        if (SkillControl* skills = runner->skillControl.get()) skills->DestroyShield();
        if (obstacle) runner->OnDestroyObstacle(false, true, lane);
        remove(obstacle);
        return;
    }
    if (!runner->characterData.canHitBuyOtherCharacter()) {
        // Life stays untouched; isHurt being true only withholds the player's combo.
        if (obstacle) runner->OnDestroyObstacle(true, true, lane);
        remove(obstacle);
        return;
    }
    Healthy* life = c->healthy.get();
    if (!life) return;
    // HasHit isn't asked here, so leftover invincible seconds do not stop a deadly contact.
    if (contact.type == CharacterGetObstacleEvent::kDeath) {
        shakeFor(*runner);
        life->setHealthyValue(0);
        // setHealthyValue tells no screen, unlike LostBlood, so the front end hears of the 0 here.
        if (KqUIInterface* facade = KqUIInterface::instance.get(); facade && runner->IsPlayer())
            facade->OnPlayerHurt(0);
        runner->OnDead(DeathType::Normal);
    } else if (c->isRide) {
        // A hit while riding costs the mount, not life.
        shakeFor(*runner);
        if (life->HealthyValue() < 1)
            runner->OnDead(DeathType::Normal);
        else
            runner->OnHurt();
        if (ShipsControl* ships = runner->object().getComponentInChildren<ShipsControl>(Inactive::Include))
            ships->HideShip();
        // Replaces whatever time was left, even a longer rest, with 1.5 flashing seconds; Healthy
        // refuses while isSnowing or isSkillEquip is set.
        life->SetInvincible(kMountGodTime, true);
    } else if (life->HasHit(kHitGodTime)) {
        // HasHit has just started 2 seconds of invincibility, so further contacts in that time
        // skip this branch. Life 3 becomes 2 and the runner is hurt; life 1 becomes 0 and it dies
        // with the contact's death type.
        shakeFor(*runner);
        life->LostBlood();
        if (life->HealthyValue() < 1)
            runner->OnDead(contact.deathType);
        else
            runner->OnHurt();
    }
    // Dying at an obstacle with its own resurrection point comes back there.
    const auto* at = dynamic_cast<const ObstacleComponent*>(sender.object);
    // Comes after the branches so that it sees the life this hit left. An obstacle of another
    // resurrection type passes null, and a sender that is no ObstacleComponent leaves the setting
    // alone.
    if (runner->IsPlayer() && life->HealthyValue() < 1 && at)
        if (PlayerControl* player = dynamic_cast<PlayerControl*>(runner))
            player->SetResurrectDistance(
                at->resurrentType == ResurrectionType::自定义点复活 ? at->resurrectionPoint.get() : nullptr);
    // Reached even when invincibility absorbed the hit; the other contact types leave the obstacle
    // standing.
    if (contact.type == CharacterGetObstacleEvent::kHurtAndRemove) remove(obstacle);
    runner->OnDestroyObstacle(false, true, lane);
}

// Acts on the player whoever sent the event. Riding isn't considered, unlike in a contact, so a
// mounted player loses life here.
void CharacterEventReceiver::OnCharacterHurt(const EventSender&, const CharacterGetHurtEvent&) {
    PlayerControl* player = PlayerControl::Instance();
    Character* c = player ? player->character.get() : nullptr;
    if (!c || c->isInvicinble) return;
    if (c->isShield) {
        if (SkillControl* skills = player->skillControl.get()) skills->DestroyShield();
        return;
    }
    Healthy* life = c->healthy.get();
    if (!life || !life->HasHit(kHitGodTime)) return;
    life->LostBlood();
    if (life->HealthyValue() < 1)
        player->OnDead(DeathType::Normal);
    else
        player->OnHurt();
}

// Empties the life and leaves the rest to Healthy, whose next update raises CharacterDieEvent and
// so reaches OnCharacterDie.
void CharacterEventReceiver::OnCharacterDeath(const EventSender&, const CharacterGetDeathEvent& evt) {
    PlayerControl* player = PlayerControl::Instance();
    Character* c = player ? player->character.get() : nullptr;
    if (Healthy* life = c ? c->healthy.get() : nullptr) life->SetDead(evt.deathType);
}

void CharacterEventReceiver::OnCharacterDie(const EventSender&, const CharacterDieEvent&) {
    Master::SetState(GameState::Die);
    // While this is set, PlayerControl::onUpdate turns a resumed Running state back into Die.
    if (PlayerControl* player = PlayerControl::Instance()) player->IfDie = true;
    if (MusicManager* music = MusicManager::instance.get()) {
        music->PauseBGM();
        music->PlayDie();
    }
}

void CharacterEventReceiver::OnResurrection(const EventSender&, const CharacterResurrectionEvent&) {
    if (PlayerControl* player = PlayerControl::Instance()) player->OnResurrect();
}

void CharacterEventReceiver::OnCharacterStateChange(const EventSender&, CharacterStateChangeEvent& change) {
    CharacterControl* runner = change.playerControl;
    if (!runner) return;
    switch (change.characterStateType) {
        case CharacterStateType::PathRun:
            // Only a road runner sends it, for the placement whose path it is to follow.
            if (auto* pleb = dynamic_cast<PlebControl*>(runner))
                if (PlebObstacle* point = pleb->pathPoint.get()) pleb->ResetPathRun(*point);
            break;
        case CharacterStateType::SplineRun: {
            GroundManager* manager = GroundManager::Instance();
            Ground* piece = manager ? manager->curGround.get() : nullptr;
            Spline* path = piece ? piece->getComponent<Spline>() : nullptr;
            auto* state = dynamic_cast<SplineRun*>(runner->splineRun.get());
            // Without a spline on the current piece, or a SplineRun state to take it, movement
            // state and game mode stay as they are.
            if (!path || !state) break;
            // The state gets its path before it becomes current.
            state->Reset(*path);
            runner->SetCharacterState(CharacterStateType::SplineRun);
            Master::gameMode = GameMode::SplineRun;
            break;
        }
        case CharacterStateType::Running:
            // A repeated event must not restart a run already in progress.
            if (!runner->IsRuning()) {
                runner->ResetRunning();
                Master::gameMode = GameMode::NormalRun;
            }
            break;
    }
    // Set even where the case above found nothing to switch to.
    runner->changeCharacterState = true;
}

void CharacterEventReceiver::OnCharacterAcc(const EventSender&, CharacterAccEvent& acc) {
    // An event with isAcc false is ignored here, not treated as a stop.
    if (Master::gameState == GameState::LevelComplete || !acc.isAcc || !acc.characterCtrl) return;
    if (CharacterState* state = acc.characterCtrl->characterState.get())
        state->StartAcc(acc.accTime, acc.recorder, acc.speedUp);
}

void CharacterEventReceiver::OnCharacterBounce(const EventSender&, CharacterBounceEvent& bounce) {
    if (!bounce.playerControl) return;
    if (CharacterState* state = bounce.playerControl->characterState.get())
        state->BounceToPosition(bounce.startPos, bounce.target, bounce.speedX, bounce.gravity,
                                bounce.recorder);
}

void CharacterEventReceiver::OnCharacterChangeTrackHandle(const EventSender&,
                                                          CharacterChangeTrackEvent& change) {
    // PlayerControl ignores a request for its present lane, and after a short hold it restores the
    // state's own shift speed.
    if (change.characterCtrl) change.characterCtrl->MoveToTargetTrack(change.targetTrackId, kEventTurnSpeed);
}

void CharacterEventReceiver::OnGroundDriverEvnetHandle(const EventSender&, GroundDriverEvent& evt) {
    PlayerControl* player = PlayerControl::Instance();
    SkillControl* skills = SkillControl::player();
    const bool usable = evt.isCanUseDriver && skills && skills->canUseDriver();
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (GameRunUI* hud = GameRunUI::instance.get(); hud && level) {
        // A boss level hides the button outright; a catch level shows it only once started and
        // when road and skills both allow; other types keep it as it was.
        if (level->type == LevelType::BossWar)
            hud->SetSkillBtnvisiable(false);
        else if (level->type == LevelType::CatchNPC && CharacterManager::Instance())
            hud->SetSkillBtnvisiable(level->isLevelStart && usable);
    }
    // Only a forbidding road goes on. With no level manager the level 1 exception can't apply, so
    // the mount ends there too.
    if (evt.isCanUseDriver || (level && level->levelID == kMountKeptLevel)) return;
    Character* c = player ? player->character.get() : nullptr;
    if (!skills || !c) return;
    // Riding comes first, so a character with both flags set gets endAllSkill alone.
    if (c->isRide)
        skills->endAllSkill();
    else if (c->isFly)
        skills->EndFly();
}
