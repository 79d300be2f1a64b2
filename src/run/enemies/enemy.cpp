/*
 * Runs one pooled road enemy as a state machine on type. Init or InitThrow starts it, onLateUpdate
 * moves it by its current state, and Recycle tells the callbacks and returns it to the pool. A
 * flown-in enemy goes from curve to fall. A fall ends either in Enter and then Run, or in Line,
 * which crosses sideways and removes itself. A thrown enemy lands straight in Run. The states
 * share the two road cursors, which must be set anew for a start before its first late update,
 * because CheckRecycle reads them there.
 */
#include "run/enemies/enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/music_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/run_types.h"
#include "run/core/runner/running.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/enemies/bullet_manager.h"
#include "run/enemies/enemy_manager.h"
#include "run/enemies/enemy_road.h"
#include "run/track/ground/ground.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/fights/ui_slider_blood.h"
#include "ui/hud/game_run_ui.h"

// The names stand in the order of the enum's values, 0 to 8, so a new state needs the same place
// in both lists.
void describe(Enum<EnemyMoveType>& e) {
    e.sequence({"Type_None", "Type_CurveMove", "Type_Fall", "Type_Enter", "Type_Run", "Type_Dead",
                "Type_Throw", "Type_Line", "Type_Escape"});
}
void describe(Enum<NPCPassType>& e) { e.sequence({"None", "Up", "Left", "Right"}); }
// The names mean "same direction as the player" and "opposite to the player".
void describe(Enum<EnemyDirType>& e) { e.sequence({"与主角同向", "与主角反向"}); }

// Apart from type, this registers the template's tuning and object links. Values that a start
// sets, such as speeds, lane and hit points, are left out because Init and InitThrow write them.
void Enemy::describe(Type<Enemy>& type) {
    type.base<EnemyBase>();
    type.field("type", &Enemy::type);
    type.field("gravity", &Enemy::gravity);
    type.field("delay", &Enemy::delay);
    type.field("deadForwardSpeed", &Enemy::deadForwardSpeed);
    type.field("deadHeightSpeed", &Enemy::deadHeightSpeed);
    type.field("deadHeightSpeedInBossLevel", &Enemy::deadHeightSpeedInBossLevel);
    type.field("escapeSpeed", &Enemy::escapeSpeed);
    type.field("distance", &Enemy::distance);
    type.field("probability", &Enemy::probability);
    type.field("attackDistance", &Enemy::attackDistance);
    type.field("openAttackRandom", &Enemy::openAttackRandom);
    type.field("angryEffectTime", &Enemy::angryEffectTime);
    type.field("umbrellaAni", &Enemy::umbrellaAni);
    type.field("enemyAni", &Enemy::enemyAni).required();
    type.field("effectObj", &Enemy::effectObj);
    type.field("angryEffect", &Enemy::angryEffect);
    type.field("glove", &Enemy::glove);
    type.field("blood", &Enemy::blood);
    type.field("lostCoin", &Enemy::lostCoin);
    type.field("renderers", &Enemy::renderers);
}
RIPPLE_TYPE(Enemy);

void Enemy::onCreated() {
    JoinEnemyLayer();
    // The curve component is added once and kept, so later starts from the pool refill the same
    // one.
    if (!getComponent<BezierUtil>()) object().addComponent<BezierUtil>();
    curCurve = getComponent<BezierUtil>();
}

// Type_None makes a disabled enemy inert: CheckRecycle, CanShoot and onTriggerEnter all turn it
// away, and the frame switch does nothing for it.
void Enemy::onDisabled() { type = EnemyMoveType::Type_None; }

// Stored world points move with the origin, while directions and lengths such as throwDir and
// throwDistance stay valid as they are. initPos and prePos must shift together, or the smoothing
// in CurveMove would chase a gap as large as the offset.
void Enemy::onOriginShift(glm::vec3 offset) {
    initPos -= offset;
    prePos -= offset;
    endPos -= offset;
    if (enemyTrackIn) enemyTrackIn->shiftOrigin(offset);
    if (enemyTrackOut) enemyTrackOut->shiftOrigin(offset);
}

// ---- starting

void Enemy::Init(const BezierData* curveData, int id, float enter, float run, int lane, EnemyDirType dir,
                 float targetShift, float targetDistance, float startShift, float height, float distanceIn,
                 int level, int HP, bool look, EnemyCallBack callback) {
    enemyId = id;
    shiftTarget = targetShift;
    disTarget = targetDistance;
    shift = startShift;
    totalHeight = height;
    totalDistance = distanceIn;
    lookPlayer = look;
    removed_ = false;
    LevelModelManager* level_ = LevelModelManager::Instance.get();
    isTutorial = level_ && level_->isEnemyTutorial;
    // While this is false, OnHurt ignores shots at a tutorial enemy.
    canUseTutorial = false;
    if (isTutorial)
        if (EnemyManager* manager = EnemyManager::instance.get()) {
            manager->AddTutorialEnemy(*this);
            // The player is stopped by the enemy that completes the tutorial group, and then only
            // in an enemy level.
            if (manager->CheckTutorialEnemyFull() && level_->IsEnemyLevel())
                if (PlayerControl* player = PlayerControl::Instance()) player->StopRun();
        }
    // The sideways way that Line covers. With shift 6 and shiftTarget 2 it is 4, and Line takes it
    // off in proportion to the distance done, so the offset runs from 6 down to 2.
    totalShift = shift - shiftTarget;
    // The appearance effect is for an enemy that starts on the ground, with neither a curve nor a
    // height to fall from. Its body stays hidden until the delay is over.
    const bool withEffect = !curveData && height == 0 && effectObj;
    if (withEffect) {
        if (Animation* umbrella = umbrellaAni.get()) umbrella->object().setActive(false);
        if (Animation* body = enemyAni.get()) body->object().setActive(false);
    }
    initPos = prePos = object().position();
    if (curveData && curCurve) {
        curveData->TransformBezierUtil(*curCurve);
        // The curve keeps this callback, so it looks the enemy up through a Ref when it fires
        // instead of holding a bare pointer.
        Ref<Enemy> self(this);
        curCurve->OnFinished([self](BezierUtil& curve) {
            if (Enemy* enemy = self.get()) enemy->OnFinished(curve);
        });
        type = EnemyMoveType::Type_CurveMove;
        // Curve points are relative to the start: they are turned by the enemy's rotation and then
        // added to initPos. CurveMove places later points in the same way.
        object().setPosition(math::rotate(object().rotation(), curCurve->GetPointAtTime(0)) + initPos);
    } else {
        type = EnemyMoveType::Type_Fall;
        startSpeed = 0;
        curHeight = 0;
        // A standing enemy, with run 0, does not become a lane changer. An enemy on a curve makes
        // this roll in StartFall instead.
        isChangeRoad = run != 0 && Random::range(0, 100) < probability;
    }
    enterSpeed = enter;
    runSpeed = run;
    trackId = lane;
    dirType = dir;
    curTime = 0;
    curHP = HP;
    isVisible = isFirstShoot = isSkillShoot = isAttack = false;
    _callback = std::move(callback);
    if (withEffect) {
        showEffect = showDelay = true;
        effectTime = PlayEffect(effectObj.get());
        if (MusicManager* music = MusicManager::instance.get()) music->PlayEnemyEnterByIndex(0);
    } else {
        showEffect = showDelay = false;
        // Without an effect the enemy goes live within Init. With one, onLateUpdate makes this
        // call once the delay has passed.
        AfterEffectEvent();
    }
    if (UISliderBlood* bar = blood.get()) {
        bar->object().setActive(true);
        bar->init(level, curHP, HP, 0);
    }
    curLostCoin = LostCoinFor(lostCoin, level);
    curEffectTime = 0;
    // Since this clears the flag, SetStillState has to be called after Init to have an effect.
    isStillState = false;
    if (SceneObject* effect = angryEffect.get()) effect->setActive(false);
    if (SceneObject* hands = glove.get()) hands->setActive(false);
}

bool Enemy::SetEnemyControlPos(TrackIndexAndOffset trackPointIn, TrackIndexAndOffset trackPointOut,
                               Ground* in_ground, Ground* out_ground) {
    EnemyTrackInfo in, out;
    // The second cursor is tried only if the first was placed. Both are stored in either case, so
    // the return value is the caller's only sign that a cursor is not on its piece.
    const bool placed =
        PlaceCursor(in, in_ground, trackPointIn) && PlaceCursor(out, out_ground, trackPointOut);
    enemyTrackIn = in;
    enemyTrackOut = out;
    return placed;
}

void Enemy::SetStillState(float dis, float speed, float time, bool square, RemoveEnemyEvent evt) {
    stillDis = dis;
    stillSpeed = speed;
    stillTime = time;
    isSquare = square;
    removeEnemyEvt = std::move(evt);
    isAngry = false;
    curAngryEffectTime = 0;
    // A speed of 0 or less turns the distance keeping off, but the removal callback and isSquare
    // are still kept for Recycle.
    isStillState = stillSpeed > 0;
}

void Enemy::InitThrow(const EnemyTrackInfo& trackIn, int id, float run, float up, float time, int lane,
                      glm::vec3 to, int dir, int level, int HP, EnemyCallBack callback) {
    // A pooled enemy must not keep the cursor, tutorial mark or lane change of its last start:
    // a stale appearance cursor that ran off the road would remove the thrown enemy at once.
    enemyTrackOut.reset();
    isTutorial = canUseTutorial = false;
    isChangeRoad = false;
    showEffect = showDelay = false;
    removed_ = false;
    enemyTrackIn = trackIn;
    enemyId = id;
    runSpeed = run;
    startSpeed = up;
    throwTime = std::max(time, float(Time::kStep));  // the arc divides by it
    trackId = lane;
    endPos = to;
    _callback = std::move(callback);
    curTime = 0;
    curHP = HP;
    type = EnemyMoveType::Type_Throw;
    dirType = EnemyDirType::与主角反向;
    if (BulletManager* shots = BulletManager::instance.get()) shots->AddEnemy(object());
    isVisible = isFirstShoot = isSkillShoot = isAttack = false;
    const glm::vec3 from = object().position();
    // Solves rise = speed * t + g * t * t / 2 for g, so that the arc ends at the height of endPos.
    // From height 10 to 0 in 2 seconds with an upward speed of 5: (-10 - 10) * 2 / 4 = -10. Here
    // negative pulls down, whereas the gravity field used by Fall counts downwards as positive.
    throwGravity = ((endPos.y - from.y) - startSpeed * throwTime) * 2 / (throwTime * throwTime);
    glm::vec3 flat = endPos - from;
    flat.y = 0;
    throwDistance = glm::length(flat);
    // A throw straight up or down has no horizontal direction, and the zero vector avoids dividing
    // by a zero length.
    throwDir = throwDistance > 0 ? flat / throwDistance : glm::vec3(0);
    // A dir of 1 faces the enemy along its flight, -1 against it.
    Face(float(dir) * throwDir);
    if (Animation* umbrella = umbrellaAni.get()) umbrella->object().setActive(false);
    if (Animation* body = enemyAni.get()) {
        body->object().setActive(true);
        // Poses the body on the first frame of the fall clip: the state is enabled just for one
        // sample and then disabled, so the clip does not play on. CheckAnimationState starts
        // nothing during a throw, which lets the pose hold until landing.
        if (AnimationState* fall = body->state(Ani_State_Fall)) {
            body->stop();
            fall->time = 0;
            fall->enabled = true;
            fall->weight = 1;
            body->sample();
            fall->enabled = false;
        }
    }
    if (UISliderBlood* bar = blood.get()) {
        bar->object().setActive(true);
        bar->init(level, curHP, HP, 0);
    }
    if (SceneObject* hands = glove.get()) hands->setActive(true);
    curLostCoin = LostCoinFor(lostCoin, level);
    curEffectTime = 0;
    isStillState = false;
    lookPlayer = false;
    if (SceneObject* effect = angryEffect.get()) effect->setActive(false);
}

// The moment the enemy goes live: its body shows, the clip fitting its state starts, and the
// bullet manager gets to know it. Recycle undoes that registration.
void Enemy::AfterEffectEvent() {
    if (Animation* body = enemyAni.get()) body->object().setActive(true);
    if (type == EnemyMoveType::Type_CurveMove) {
        if (Animation* umbrella = umbrellaAni.get()) umbrella->object().setActive(true);
        PlayUmbrella(Ani_State_Fly, true);
        PlayBody(Ani_State_Fly, true);
    } else {
        if (Animation* umbrella = umbrellaAni.get()) umbrella->object().setActive(false);
        PlayBody(Ani_State_Fall, true);
    }
    if (BulletManager* shots = BulletManager::instance.get()) shots->AddEnemy(object());
    // During an effect delay initPos has moved along with the road, so the smoothed position must
    // catch up here.
    prePos = initPos;
    if (isTutorial)
        if (EnemyManager* manager = EnemyManager::instance.get()) manager->ShowTutorial();
}

void Enemy::OnFinished(BezierUtil&) { StartFall(); }

// Begins the drop from wherever the curve ended, with zero speed and the full totalHeight still to
// fall. It runs inside CurveMove's frame, through the curve's finish callback.
void Enemy::StartFall() {
    type = EnemyMoveType::Type_Fall;
    startSpeed = 0;
    isChangeRoad = runSpeed != 0 && Random::range(0, 100) < probability;
    if (Animation* umbrella = umbrellaAni.get()) umbrella->object().setActive(false);
    PlayBody(Ani_State_Fall, true);
    curHeight = 0;
}

// ---- each frame

void Enemy::onLateUpdate() {
    // Comes before the game-run check, so an enemy that is due for removal goes back to the pool
    // even while the run is halted.
    if (CheckRecycle()) {
        Recycle();
        return;
    }
    if (!Master::IsGameRun()) return;
    const float dt = Time::delta();
    const float step = enemy_road::playerStep();
    // While the enemy is still hidden, both cursors advance by the player's step and the enemy is
    // carried along with the appearance cursor. The return keeps its state from advancing, so the
    // fall starts only after the delay.
    if (showDelay) {
        curEffectTime += dt;
        if (enemyTrackOut) {
            const glm::vec3 moved = MoveForward(*enemyTrackOut, step);
            initPos += moved;
            object().setPosition(object().position() + moved);
            Face(GetDirectionLerp(*enemyTrackOut) * Sign());
        }
        if (enemyTrackIn) MoveForward(*enemyTrackIn, step);
        if (curEffectTime >= delay) {
            showDelay = false;
            AfterEffectEvent();
        }
        return;
    }
    // This countdown starts after the delay, because the branch above returns first. With a delay
    // of 0.5 and an effectTime of 2 the effect object is switched off about 2.5 seconds after the
    // start.
    if (showEffect) {
        if (effectTime > 0) effectTime -= dt;
        if (effectTime <= 0) {
            showEffect = false;
            if (SceneObject* effect = effectObj.get()) effect->setActive(false);
        }
    }
    switch (type) {
        case EnemyMoveType::Type_CurveMove:
            CurveMove(dt, step);
            break;
        case EnemyMoveType::Type_Fall:
            Fall(dt);
            break;
        case EnemyMoveType::Type_Enter:
            Enter(dt, step);
            break;
        case EnemyMoveType::Type_Run:
            // A tutorial enemy that has reached Run holds its place with the run clip going. It
            // moves on once LeaveTutorial has cleared the flag.
            if (isTutorial) {
                if (!BodyPlaying(nullptr)) PlayBody(Ani_State_Run, true);
                return;
            }
            Run(dt, step);
            break;
        // The body flies off in a straight line at constant speed, without gravity, until its
        // death clip ends and CheckRecycle removes it.
        case EnemyMoveType::Type_Dead: {
            const bool boss = enemy_road::bossOnRoad();
            object().setPosition(object().position() + deadDir * dt * deadForwardSpeed +
                                 glm::vec3(0, 1, 0) * dt *
                                     (boss ? deadHeightSpeedInBossLevel : deadHeightSpeed));
            break;
        }
        case EnemyMoveType::Type_Throw:
            Throw(dt);
            break;
        case EnemyMoveType::Type_Line:
            Line(dt, step);
            // Line may have put the enemy back into the pool, and no clip may be started on it
            // after that.
            if (removed_) return;
            break;
        case EnemyMoveType::Type_Escape:
            object().setPosition(object().position() + object().forward() * escapeSpeed * dt);
            break;
        case EnemyMoveType::Type_None:
            break;
    }
    CheckAnimationState();
}

void Enemy::CurveMove(float dt, float step) {
    curTime += dt;
    BezierUtil* curve = curCurve.get();
    const glm::vec3 p = curve ? curve->GetPointAtDistance(curTime) : glm::vec3(0);
    // The frame the curve ends (its callback starts the fall) still places the enemy at its end.
    if (enemyTrackOut) initPos += MoveForward(*enemyTrackOut, step);
    // prePos closes a share of dt * 10 of its gap to initPos, 20 % in a frame of 0.02 seconds,
    // which softens sudden changes of the road cursor's movement.
    prePos = math::lerp(prePos, initPos, dt * 10);
    // The facing must be set before the position, because the curve point below is turned by the
    // rotation set here.
    if (enemyTrackOut) Face(GetDirectionLerp(*enemyTrackOut) * Sign());
    object().setPosition(math::rotate(object().rotation(), p) + prePos);
    if (enemyTrackIn) MoveForward(*enemyTrackIn, step);
}

// Distances count downwards here. Adding the half-square term makes the fall independent of the
// frame rate: with gravity 30 and frames of 0.1 seconds the drops are 0.15 and 0.45, together 0.6,
// which equals 30 * 0.2 * 0.2 / 2.
void Enemy::Fall(float dt) {
    const float u = startSpeed;
    startSpeed += gravity * dt;
    const float drop = u * dt + gravity * dt * dt / 2;
    curHeight += drop;
    if (curHeight >= totalHeight) {
        // Takes the overshoot off the last drop. If curHeight reaches 5.2 of 5 with a drop of 0.6,
        // the enemy sinks by 0.4. With a totalHeight of 0 it lands in the first frame without
        // moving.
        object().setPosition(object().position() - glm::vec3(0, drop - (curHeight - totalHeight), 0));
        curDistance = 0;
        // A target offset beside the lane selects the sideways crossing; otherwise the enemy walks
        // to its lane.
        if (shiftTarget != 0) {
            type = EnemyMoveType::Type_Line;
            if (SceneObject* hands = glove.get()) hands->setActive(true);
        } else {
            type = EnemyMoveType::Type_Enter;
            // An enemy that will keep its distance gets its glove later, when its anger is over in
            // RunStill.
            if (!isStillState)
                if (SceneObject* hands = glove.get()) hands->setActive(true);
            PlayBody(Ani_State_Run, true);
        }
        return;
    }
    object().setPosition(object().position() - glm::vec3(0, drop, 0));
}

void Enemy::Enter(float dt, float step) {
    const bool hurt = BodyPlaying(Ani_State_GroundHurt);
    const float whole = std::abs(totalDistance);
    // f0 and f1 are the shares of the walk left before and after this frame. Their differences add
    // up to 1 over the whole walk, so the sideways moves add up to exactly shift. With shift 6, a
    // walk of 10 and a frame's walk of 0.5, the side step is 0.3.
    const float f0 = whole > 0 ? 1 - curDistance / whole : 0;
    // The hurt clip halts the walk. During it, the enemy and both cursors are carried along by the
    // player's step instead.
    float walk = hurt ? 0 : enterSpeed * dt;
    curDistance += walk;
    bool arrived = false;
    if (curDistance >= whole) {
        // Trims the last stretch to the target: a walk of 0.5 that brings curDistance to 10.2 of
        // 10 becomes 0.3.
        walk -= curDistance - whole;
        curDistance = whole;
        type = EnemyMoveType::Type_Run;
        arrived = true;
    }
    const float f1 = whole > 0 ? 1 - curDistance / whole : 0;
    if (!enemyTrackOut || !enemyTrackIn) return;
    if (hurt) {
        MoveForward(*enemyTrackIn, step);
        object().setPosition(object().position() + MoveForward(*enemyTrackOut, step));
    }
    // A positive totalDistance means it appeared ahead of its target and walks back along the
    // road; a negative one means it comes from behind and walks forward.
    if (totalDistance > 0)
        object().setPosition(object().position() - MoveBack(*enemyTrackOut, walk));
    else
        object().setPosition(object().position() + MoveForward(*enemyTrackOut, walk));
    const glm::vec3 outDir = GetDirectionLerp(*enemyTrackOut);
    object().setPosition(object().position() + SideOf(-outDir) * shift * (f0 - f1));
    if (enterSpeed == 0 && shift != 0) {
        LookAtPlayer();
    } else if (lookPlayer) {
        Face(outDir * Sign());
    } else {
        const glm::vec3 target = LanePoint(*enemyTrackIn, 0);
        glm::vec3 along = GetDirectionLerp(*enemyTrackIn);
        // After this, along points from the target to the side the enemy came from. The dot
        // product turns positive once the enemy has passed its target, and it then faces along the
        // road instead of turning round to look back.
        if (totalDistance < 0) along = -along;
        if (glm::dot(along, target - object().position()) > 0)
            Face(GetDirectionLerp(*enemyTrackIn) * Sign());
        else
            Face(target - object().position());
    }
    if (arrived && isStillState)
        if (const EnemyTrackInfo* player = enemy_road::playerCursor()) {
            // Measures how far the target cursor is from the wanted lead over the player. At 30
            // ahead with a stillDis of 20, d is 10 and RunStill lets it drop back by 10. If the
            // cursors give no number, the distance counts as already right.
            const float d = (*enemyTrackIn - *player) - stillDis;
            stillMoveDis = std::isnan(d) ? 0 : std::abs(d);
            isStillFront = d > 0;
            curStillTime = 0;
        }
}

void Enemy::Run(float dt, float step) {
    if (!enemyTrackIn) return;
    if (isStillState) {
        RunStill(dt, step);
        return;
    }
    const float move = runSpeed * dt;
    const glm::vec3 along = GetDirectionLerp(*enemyTrackIn);
    glm::vec3 moved{0};
    // Works out the travel sense from both the direction and the sign of the speed: an enemy
    // running against the player moves back along the road at a positive speed, and a negative
    // speed reverses either direction. The cursor calls then get the plain length.
    const bool back = (dirType == EnemyDirType::与主角反向) == (move >= 0);
    moved = back ? -MoveBack(*enemyTrackIn, std::abs(move)) : MoveForward(*enemyTrackIn, std::abs(move));
    object().setPosition(object().position() + moved);
    Face(dirType == EnemyDirType::与主角反向 ? -along : along);
    const PlayerControl* player = PlayerControl::Instance();
    if (player) {
        const SceneObject& runner = player->object();
        // The distance in front of the player along the player's own forward axis, negative once
        // the enemy is behind.
        const float ahead = glm::dot(runner.forward(), object().position() - runner.position());
        // The lane is taken over just once, as it is at this moment. CheckTrack then slides the
        // enemy across, and later lane changes of the player are not followed.
        if (isChangeRoad && ahead <= distance) {
            isChangeRoad = false;
            if (const Character* c = player->character.get()) trackId = c->trackId;
        }
        if (enterSpeed == 0 && shift != 0) LookAtPlayer();
        if (!isAttack && ahead < attackDistance) {
            // Set even when no swing plays, as in the middle lane, so the attack is decided once
            // per start.
            isAttack = true;
            if (trackId == -1 && CheckAnimationExist(Ani_State_AttackLeft))
                PlayBody(Ani_State_AttackLeft, false);
            if (trackId == 1 && CheckAnimationExist(Ani_State_AttackRight))
                PlayBody(Ani_State_AttackRight, false);
        }
    }
    // An enemy that stands still keeps its sideways place and is not drawn into its lane.
    if (runSpeed != 0) CheckTrack(*enemyTrackIn, dt);
}

// Three phases follow one another: closing the gap to the wanted distance, waiting for stillTime,
// then being angry. The player's step is added in each of them to keep pace. When the anger ends,
// isStillState is cleared and Run takes over from the next frame.
void Enemy::RunStill(float dt, float step) {
    EnemyTrackInfo& in = *enemyTrackIn;
    if (stillMoveDis > 0) {
        // The move is limited to what is left, while the counter drops by the full amount.
        // Reaching zero or below is what ends this phase.
        const float move = std::min(stillSpeed * dt, stillMoveDis);
        stillMoveDis -= stillSpeed * dt;
        object().setPosition(object().position() +
                             (isStillFront ? -MoveBack(in, move) : MoveForward(in, move)));
    } else if (isAngry) {
        bool waited;
        // Without an angry clip the anger lasts angryEffectTime seconds; with one it lasts as long
        // as the clip plays.
        if (!hasAngryAni) {
            curAngryEffectTime += dt;
            waited = curAngryEffectTime >= angryEffectTime;
        } else {
            waited = !BodyPlaying(Ani_State_Angry);
        }
        if (waited) {
            isStillState = false;
            if (SceneObject* hands = glove.get()) hands->setActive(true);
            if (SceneObject* effect = angryEffect.get()) effect->setActive(false);
        }
    } else {
        curStillTime += dt;
        if (curStillTime >= stillTime) {
            hasAngryAni = CheckAnimationExist(Ani_State_Angry);
            if (hasAngryAni) PlayBody(Ani_State_Angry, false);
            isAngry = true;
            if (angryEffect) PlayEffect(angryEffect.get());
        }
    }
    object().setPosition(object().position() + MoveForward(in, step));
    Face(GetDirectionLerp(in) * Sign());
}

// Slides the enemy towards its lane's point beside the cursor, with lanes -1 and 1 on opposite
// sides of lane 0. Height is left alone.
void Enemy::CheckTrack(const EnemyTrackInfo& cursor, float dt) {
    if (!cursor.curGround) return;
    const float width = enemy_road::laneSpacing(cursor);
    const glm::vec3 target =
        cursor.start + cursor.moveDir * cursor.trackPoint.deltaDistance +
        math::normalize(glm::cross(glm::vec3(0, 1, 0), cursor.moveDir)) * float(trackId) * width;
    glm::vec3 v = target - object().position();
    v.y = 0;
    const float gap = glm::length(v);
    // Close enough counts as arrived, and this also avoids dividing by a gap near zero below.
    if (gap < 1e-5f) return;
    // The speed is chosen by the squared gap in lane widths: a gap of 1.5 at a width of 3 passes
    // in 0.25.
    glm::vec3 step = v / gap * enemy_road::laneChangeSpeed(gap * gap / (width * width)) * dt;
    // A long frame must not carry the enemy past its lane, or it would swing from side to side.
    if (glm::length(step) > gap) step = v;
    object().setPosition(object().position() + step);
}

void Enemy::Throw(float dt) {
    // The last frame counts only the time left, so the steps add up to the exact landing point.
    // With throwTime 1, curTime 0.98 and dt 0.05, just 0.02 is used.
    const float e = std::min(dt, throwTime - curTime);
    if (e > 0) {
        const float u = startSpeed;
        startSpeed += e * throwGravity;
        object().setPosition(object().position() + glm::vec3(0, 1, 0) * (e * u + e * e * throwGravity / 2) +
                             throwDir * throwDistance * e / throwTime);
    }
    curTime += dt;
    if (curTime >= throwTime) type = EnemyMoveType::Type_Run;
}

void Enemy::Line(float dt, float step) {
    const float c0 = curDistance;
    curDistance += enterSpeed * dt;
    if (curDistance >= disTarget) {
        curDistance = disTarget;
        // The crossing ends in removal, not in Run. A disTarget of 0 also ends here, before the
        // divisions below.
        Recycle();
        return;
    }
    if (!enemyTrackOut || !enemyTrackIn || disTarget <= 0) return;
    MoveForward(*enemyTrackIn, step);
    MoveForward(*enemyTrackOut, step);
    // This frame's part of totalDistance, with its sign. Going from 2 to 2.5 of a disTarget of 10
    // with a totalDistance of 30 gives 1.5.
    const float part = (curDistance / disTarget - c0 / disTarget) * totalDistance;
    if (totalDistance > 0)
        MoveBack(*enemyTrackOut, part);
    else
        MoveForward(*enemyTrackOut, -part);
    const glm::vec3 outDir = GetDirectionLerp(*enemyTrackOut);
    const float width = enemy_road::laneSpacing(*enemyTrackOut);
    // The position is set afresh from the cursor each frame instead of being added to, so it keeps
    // to the road's bends and gathers no drift.
    object().setPosition(RoadPoint(*enemyTrackOut) + SideOf(outDir) * (shift + width * float(trackId) -
                                                                       totalShift * curDistance / disTarget));
    if (lookPlayer)
        Face(-outDir);
    else
        Face(LanePoint(*enemyTrackIn, shiftTarget) - object().position());
}

glm::vec3 Enemy::LanePoint(const EnemyTrackInfo& cursor, float extra) const {
    return RoadPoint(cursor) +
           SideOf(GetDirectionLerp(cursor)) * (enemy_road::laneSpacing(cursor) * float(trackId) + extra);
}

void Enemy::LookAtPlayer() {
    if (const PlayerControl* player = PlayerControl::Instance()) {
        glm::vec3 to = player->object().position() - object().position();
        // Dropping the height difference keeps the enemy upright when the player jumps or stands
        // lower.
        to.y = 0;
        Face(to);
    }
}

// Hurt clips play once, so when nothing is playing any more the loop of the current state is
// resumed. A dead enemy gets no new clip, because CheckRecycle waits for its body to fall silent.
void Enemy::CheckAnimationState() {
    if (BodyPlaying(nullptr)) return;
    switch (type) {
        case EnemyMoveType::Type_CurveMove:
            PlayUmbrella(Ani_State_Fly, true);
            PlayBody(Ani_State_Fly, true);
            break;
        case EnemyMoveType::Type_Fall:
            PlayBody(Ani_State_Fall, true);
            break;
        case EnemyMoveType::Type_Enter:
        case EnemyMoveType::Type_Run:
        case EnemyMoveType::Type_Line:
            PlayBody(Ani_State_Run, true);
            break;
        default:
            break;
    }
}

// ---- clips

namespace {
void playOn(Animation* clips, const char* clip, bool loop) {
    if (!clips) return;
    AnimationState* state = clips->state(clip);
    if (!state) return;
    state->wrapMode = loop ? WrapMode::Loop : WrapMode::Once;
    if (!loop) clips->stop(clip);  // a clip played once starts from its beginning
    clips->play(clip);
}
}  // namespace

void Enemy::PlayBody(const char* clip, bool loop) { playOn(enemyAni.get(), clip, loop); }
void Enemy::PlayUmbrella(const char* clip, bool loop) {
    // The umbrella is hidden outside the curve flight, and then its clips are skipped.
    if (Animation* umbrella = umbrellaAni.get(); umbrella && umbrella->object().activeInHierarchy())
        playOn(umbrella, clip, loop);
}

// A null clip asks whether anything plays at all. Without a body the answer is false, so a dead
// enemy lacking one is removed on the next check.
bool Enemy::BodyPlaying(const char* clip) const {
    const Animation* body = enemyAni.get();
    if (!body) return false;
    return clip ? body->isPlaying(clip) : body->isPlaying();
}

bool Enemy::CheckAnimationExist(const std::string& name) const {
    const Animation* body = enemyAni.get();
    return body && body->state(name);
}

// ---- shots and death

bool Enemy::CanShoot() {
    // Also guards OnDead, so a second deadly hit does not drop coins or count towards the level
    // target again.
    return !showDelay && type != EnemyMoveType::Type_Dead && type != EnemyMoveType::Type_None;
}

int Enemy::Damage(float attack, float factor, bool crit) {
    // Doubled on a crit after truncating; a hit never deals less than 1.
    return std::max(1, (crit ? 2 : 1) * int(factor * attack));
}

void Enemy::OnHurt() {
    if (!CanShoot() || (isTutorial && !canUseTutorial)) return;
    const Game_EquipmentProperty& gun = GameRunUI::s_equipmentProperty();
    const bool crit = Random::range(0.0f, 1.0f) < gun.critAdd;
    const float factor = openAttackRandom ? Random::range(0.9f, 1.1f) : 1.0f;
    const int damage = Damage(gun.attack, factor, crit);
    if (UISliderBlood* bar = blood.get()) bar->hurtBlood(damage);
    curHP -= damage;
    // Taken before OnDead can change anything, so the number appears where the hit landed.
    const glm::vec3 at = object().position();
    if (curHP < 1) {
        OnDead();
    } else {
        if (type == EnemyMoveType::Type_CurveMove) {
            PlayUmbrella(Ani_State_FlyHurt, false);
            PlayBody(Ani_State_FlyHurt, false);
        } else {
            PlayBody(Ani_State_GroundHurt, false);
        }
        if (MusicManager* music = MusicManager::instance.get()) music->PlayShootEnemy();
    }
    GameRunUI* hud = GameRunUI::instance.get();
    GameRunTipsUI* tips = hud ? hud->m_tipsUI.get() : nullptr;
    if (!tips) return;
    const glm::vec3 screen = enemy_road::screenPoint(at + glm::vec3(0, kNumberHeight, 0));
    if (crit)
        tips->ShowNumberFlyingCrit(-damage, screen);
    else
        tips->ShowNumberEnemy(-damage, screen);
}

void Enemy::OnDead() {
    if (!CanShoot()) return;
    curHP = 0;
    const bool wasRunning = type == EnemyMoveType::Type_Run;
    const bool appearing = showDelay;
    // Set before the calls below, so CanShoot already refuses further hits while they run.
    type = EnemyMoveType::Type_Dead;
    if (Animation* umbrella = umbrellaAni.get()) umbrella->object().setActive(false);
    PlayBody(Ani_State_Dead, false);
    // A running enemy follows its target cursor, while earlier states follow the appearance
    // cursor. A thrown enemy has no appearance cursor and falls back to the target one.
    const std::optional<EnemyTrackInfo>& along = wasRunning || !enemyTrackOut ? enemyTrackIn : enemyTrackOut;
    if (along) Face(-GetDirectionLerp(*along));
    // The body has just been turned against the road's direction, so this sends it flying forward
    // along the road. Without a cursor it flies backwards from its last facing.
    deadDir = -object().forward();
    DropCoins(curLostCoin, object().position());
    if (LevelModelManager* level = LevelModelManager::Instance.get();
        level && level->CompareEnemyTarget(enemyId))
        level->AddLevelTargetProgress(1);
    LeaveTutorial();
    if (UISliderBlood* bar = blood.get()) bar->object().setActive(false);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayShootFly();
    if (appearing) Recycle();
}

void Enemy::LeaveTutorial() {
    if (!isTutorial) return;
    // Cleared first, so the later call from Recycle finds nothing left to do for an enemy that
    // died.
    isTutorial = false;
    EnemyManager* manager = EnemyManager::instance.get();
    if (manager && manager->RemoveTutorialEnemy(*this)) manager->AfterTutorialEnemyGone();
}

// Enemies leave to the side of their own lane, and those in the middle pick a side at random. A
// crossing enemy is left out because it already removes itself at the end of its way.
void Enemy::SetEscapeState() {
    if (type == EnemyMoveType::Type_Dead || type == EnemyMoveType::Type_Line ||
        type == EnemyMoveType::Type_Escape)
        return;
    const std::optional<EnemyTrackInfo>& along =
        (type == EnemyMoveType::Type_Run || !enemyTrackOut) ? enemyTrackIn : enemyTrackOut;
    if (!along) return;
    glm::vec3 side = SideOf(GetDirectionLerp(*along));
    if (trackId == -1 || (trackId == 0 && Random::range(0, 2) == 0)) side = -side;
    Face(side);
    type = EnemyMoveType::Type_Escape;
}

bool Enemy::Visible() {
    // Once seen, the enemy counts as visible until its next start, even if it leaves the view.
    // With an empty renderers list an active body is enough.
    if (isVisible) return true;
    const Animation* body = enemyAni.get();
    if (body && !body->object().activeInHierarchy()) return false;
    for (const Ref<SceneObject>& entry : renderers) {
        const SceneObject* shown = entry.get();
        const Drawable* drawn = shown ? shown->getComponent<Drawable>() : nullptr;
        if (!drawn || !drawn->isVisible()) return false;
    }
    isVisible = true;
    return true;
}

SwipeDir Enemy::GetNpcPassDir() const {
    switch (npcPassType) {
        case NPCPassType::Up:
            return SwipeDir::Up;
        case NPCPassType::Left:
            return SwipeDir::Left;
        case NPCPassType::Right:
            return SwipeDir::Right;
        default:
            return SwipeDir::None;
    }
}

bool Enemy::CheckRecycle() {
    if (type == EnemyMoveType::Type_None || removed_) return false;
    if (type == EnemyMoveType::Type_Dead && !BodyPlaying(nullptr)) return true;
    if (OffRoad(enemyTrackOut) || OffRoad(enemyTrackIn)) return true;
    return FarBehindPlayer();
}

void Enemy::Recycle() {
    if (removed_) return;
    // Set before the callbacks, which may lead back here, so the enemy is put back once per start.
    removed_ = true;
    // The callback is moved out and its field emptied before the call, so it fires once and does
    // not carry over to the next use of the pooled enemy.
    if (EnemyCallBack call = std::move(_callback)) {
        _callback = nullptr;
        call(*this);
    }
    if (RemoveEnemyEvent call = std::move(removeEnemyEvt)) {
        removeEnemyEvt = nullptr;
        call(*this, isSquare);
    }
    // A tutorial enemy that leaves in any other way than its death still leaves the tutorial.
    LeaveTutorial();
    if (BulletManager* shots = BulletManager::instance.get()) shots->RemoveEnemy(object());
    // Must stay last: from here on the object belongs to the pool and may be handed out again.
    SpawnManager::PutbackSpawnObject(&object());
}

void Enemy::DrawGizmos() const {
    if (type == EnemyMoveType::Type_None) return;
    if (const BezierUtil* curve = curCurve.get())
        curve->OnDrawGizmosSelectedInPlayingMode(initPos, object().rotation());
}

// ---- contact

void Enemy::onTriggerEnter(Collider& other) {
    const SceneObject& touched = other.object();
    if (type == EnemyMoveType::Type_Dead || type == EnemyMoveType::Type_None) return;
    // Both the name and the tag must match, so other colliders on the road do not set off the hit.
    if ((touched.name() != "Player" && touched.name() != "Cat") || !touched.hasTag("Player")) return;
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    CharacterGetObstacleEvent evt(this, player, CharacterGetObstacleEvent::kHurtAndRemove, trackId,
                                  DeathType::Normal);
    // Sent before Recycle, while the enemy named in the event is still out of the pool.
    GameEventDispatcher::dispatcherEvent(this, evt);
    Recycle();
}
