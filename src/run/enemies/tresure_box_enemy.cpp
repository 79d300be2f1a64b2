/*
 * Drives the box as a state machine: an entry curve or a plain drop, then either a walk to its
 * place followed by a run, or a slanted crossing that ends in removal; death and escape cut in
 * from outside. The late update advances the current state by the frame time and, where the box
 * keeps pace with the player, carries the road cursors along by the player's step. enemyTrackOut
 * leads the entry; enemyTrackIn marks the place to reach and leads the run. Init reads the
 * object's placement and clears the hold, so place the object first and call SetStillState after
 * Init.
 */
#include "run/enemies/tresure_box_enemy.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bullet_manager.h"
#include "run/enemies/enemy_road.h"
#include "run/track/spawn/spawn_manager.h"

void describe(Enum<TresureBoxEnemy::MoveType>& e) {
    e.sequence({"Type_None", "Type_CurveMove", "Type_Fall", "Type_Enter", "Type_Run", "Type_Dead",
                "Type_Line", "Type_Escape"});
}

void TresureBoxEnemy::describe(Type<TresureBoxEnemy>& type) {
    type.base<EnemyBase>();
    type.field("boxFly", &TresureBoxEnemy::boxFly).required();
    type.field("boxRun", &TresureBoxEnemy::boxRun).required();
    type.field("umbrella", &TresureBoxEnemy::umbrella);
    type.field("gravity", &TresureBoxEnemy::gravity);
    type.field("lookPlayer", &TresureBoxEnemy::lookPlayer);
    type.field("escapeSpeed", &TresureBoxEnemy::escapeSpeed);
    type.field("lostCoin", &TresureBoxEnemy::lostCoin);
}
RIPPLE_TYPE(TresureBoxEnemy);

void TresureBoxEnemy::onCreated() {
    JoinEnemyLayer();
    if (!getComponent<BezierUtil>()) object().addComponent<BezierUtil>();
    curCurve = getComponent<BezierUtil>();
    if (SceneObject* fly = boxFly.get()) boxFlyAni = fly->getComponent<Animation>();
}

// These are stored world points, so they move with the origin; left alone, the entry curve and the
// road placement would jump by the offset.
void TresureBoxEnemy::onOriginShift(glm::vec3 offset) {
    initPos -= offset;
    prePos -= offset;
    if (enemyTrackIn) enemyTrackIn->shiftOrigin(offset);
    if (enemyTrackOut) enemyTrackOut->shiftOrigin(offset);
}

void TresureBoxEnemy::ShowWalking() {
    if (SceneObject* fly = boxFly.get()) fly->setActive(false);
    if (SceneObject* run = boxRun.get()) {
        run->setActive(true);
        if (Animation* walk = run->getComponent<Animation>()) {
            if (AnimationState* state = walk->state(walk->clip)) state->wrapMode = WrapMode::Loop;
            walk->play();
        }
    }
    if (SceneObject* shade = umbrella.get()) shade->setActive(false);
}

void TresureBoxEnemy::Init(const BezierData* curveData, float enter, float run, int lane, EnemyDirType dir,
                           float targetShift, float targetDistance, float startShift, float height,
                           float distanceIn, int level, int HP, bool look) {
    shiftTarget = targetShift;
    disTarget = targetDistance;
    shift = startShift;
    totalHeight = height;
    totalDistance = distanceIn;
    lookPlayer = look;
    // Line spreads this sideways difference over its crossing: from shift 3 to shiftTarget -1 it
    // is 4, and halfway the box sits 3 - 4 * 0.5 = 1 to the side of its lane.
    totalShift = shift - shiftTarget;
    removed_ = false;
    initPos = prePos = object().position();
    if (curveData && curCurve) {
        curveData->TransformBezierUtil(*curCurve);
        // The curve calls back later, so the lambda keeps a Ref and looks the box up again instead
        // of capturing a bare this.
        Ref<TresureBoxEnemy> self(this);
        curCurve->OnFinished([self](BezierUtil& curve) {
            if (TresureBoxEnemy* box = self.get()) box->OnFinished(curve);
        });
        type = MoveType::Type_CurveMove;
        object().setPosition(initPos + math::rotate(object().rotation(), curCurve->GetPointAtTime(0)));
        if (SceneObject* fly = boxFly.get()) fly->setActive(true);
        if (SceneObject* walk = boxRun.get()) walk->setActive(false);
        if (SceneObject* shade = umbrella.get()) shade->setActive(true);
    } else {
        type = MoveType::Type_Fall;
        startSpeed = 0;
        curHeight = 0;
        ShowWalking();
    }
    enterSpeed = enter;
    runSpeed = run;
    trackId = lane;
    dirType = dir;
    curTime = 0;
    curHP = HP;
    isFirstShoot = isSkillShoot = false;
    if (MusicManager* music = MusicManager::instance.get()) music->PlayEnemyEnterByIndex(0);
    curLostCoin = LostCoinFor(lostCoin, level);
    isStillState = false;
    if (BulletManager* shots = BulletManager::instance.get()) shots->AddEnemy(object());
}

// Both cursors are stored even when placing fails, and a failed first one leaves the second
// unplaced, so callers need the returned flag.
bool TresureBoxEnemy::SetEnemyControlPos(TrackIndexAndOffset trackPointIn, TrackIndexAndOffset trackPointOut,
                                         Ground* ground) {
    EnemyTrackInfo in, out;
    const bool placed = PlaceCursor(in, ground, trackPointIn) && PlaceCursor(out, ground, trackPointOut);
    enemyTrackIn = in;
    enemyTrackOut = out;
    return placed;
}

// A speed of 0 or less means no hold, and the box runs its own way on arrival. The event is kept
// either way, and Recycle calls it once.
void TresureBoxEnemy::SetStillState(float dis, float speed, float time, bool square, RemoveEnemyEvent evt) {
    stillDis = dis;
    stillSpeed = speed;
    stillTime = time;
    isSquare = square;
    removeEnemyEvt = std::move(evt);
    isStillState = stillSpeed > 0;
}

void TresureBoxEnemy::OnFinished(BezierUtil&) {
    type = MoveType::Type_Fall;
    startSpeed = 0;
    curHeight = 0;
    ShowWalking();
}

void TresureBoxEnemy::onLateUpdate() {
    if (CheckRecycle()) {
        Recycle();
        return;
    }
    if (!Master::IsGameRun()) return;
    const float dt = Time::delta();
    const float step = enemy_road::playerStep();
    switch (type) {
        case MoveType::Type_CurveMove: {
            curTime += dt;
            // The frame the curve ends (its callback starts the fall) still places the box at its end.
            const glm::vec3 p = curCurve ? curCurve->GetPointAtDistance(curTime) : glm::vec3(0);
            if (!enemyTrackOut) break;
            // initPos moves exactly with the player's step, while prePos trails it and closes dt *
            // 10 of the gap each frame, 20% at 0.02 seconds.
            initPos += MoveForward(*enemyTrackOut, step);
            prePos = math::lerp(prePos, initPos, dt * 10);
            Face(GetDirectionLerp(*enemyTrackOut) * Sign());
            object().setPosition(prePos + math::rotate(object().rotation(), p));
            if (enemyTrackIn) MoveForward(*enemyTrackIn, step);
            break;
        }
        case MoveType::Type_Fall: {
            const float v = startSpeed;
            startSpeed += gravity * dt;
            float drop = v * dt + 0.5f * gravity * dt * dt;
            curHeight += drop;
            if (curHeight >= totalHeight) {
                // Takes back the overshoot so the box lands exactly: with a height of 5 and
                // curHeight at 5.2, the drop shrinks by 0.2. A height of 0 lands in the first
                // frame without moving.
                drop -= curHeight - totalHeight;
                curDistance = 0;
                type = shiftTarget != 0 ? MoveType::Type_Line : MoveType::Type_Enter;
            }
            object().setPosition(object().position() - glm::vec3(0, drop, 0));
            break;
        }
        case MoveType::Type_Enter:
            Enter(dt, step);
            break;
        case MoveType::Type_Run:
            if (!enemyTrackIn) break;
            if (isStillState) {
                RunStill(dt, step);
            } else {
                const float move = runSpeed * dt;
                // True when the box must walk back down the road: set against the player's
                // direction with a positive speed, or with it and a negative one. So runSpeed -4
                // in the player's direction walks back.
                const bool back = (dirType == EnemyDirType::与主角反向) == (move >= 0);
                object().setPosition(object().position() +
                                     (back ? -MoveBack(*enemyTrackIn, std::abs(move))
                                           : MoveForward(*enemyTrackIn, std::abs(move))));
                const glm::vec3 along = GetDirectionLerp(*enemyTrackIn);
                Face(dirType == EnemyDirType::与主角反向 ? -along : along);
            }
            break;
        case MoveType::Type_Line:
            Line(dt, step);
            break;
        case MoveType::Type_Escape:
            object().setPosition(object().position() + object().forward() * escapeSpeed * dt);
            break;
        default:
            break;
    }
}

// Walks the box along the out cursor over totalDistance while sliding it sideways by shift, then
// switches to Run. With an enterSpeed of 0 and a distance to cover, it stays in this state.
void TresureBoxEnemy::Enter(float dt, float step) {
    const float whole = std::abs(totalDistance);
    const float before = whole > 0 ? 1 - curDistance / whole : 0;
    float move = enterSpeed * dt;
    curDistance += move;
    bool arrived = false;
    if (curDistance >= whole) {
        move -= curDistance - whole;
        curDistance = whole;
        type = MoveType::Type_Run;
        arrived = true;
    }
    const float after = whole > 0 ? 1 - curDistance / whole : 0;
    if (!enemyTrackIn || !enemyTrackOut) return;
    MoveForward(*enemyTrackIn, step);
    object().setPosition(object().position() + MoveForward(*enemyTrackOut, step));
    // A positive distance means the box starts beyond its place and walks back down the road; a
    // negative one brings it forward from behind.
    if (totalDistance > 0)
        object().setPosition(object().position() - MoveBack(*enemyTrackOut, move));
    else
        object().setPosition(object().position() + MoveForward(*enemyTrackOut, move));
    const glm::vec3 outDir = GetDirectionLerp(*enemyTrackOut);
    // before - after is this frame's share of the walk. The trimmed last step makes the shares add
    // up to 1, so the full shift is spent by arrival. Moving 0.5 of 10 units is a share of 0.05,
    // which slides a shift of 2 by 0.1.
    object().setPosition(object().position() + SideOf(-outDir) * shift * (before - after));
    if (enterSpeed == 0 && shift != 0) {
        if (const PlayerControl* player = PlayerControl::Instance())
            Face(player->object().position() - object().position());
    } else if (lookPlayer) {
        Face(outDir * Sign());
    } else {
        const glm::vec3 inDir = GetDirectionLerp(*enemyTrackIn);
        const glm::vec3 lane = RoadPoint(*enemyTrackIn) +
                               SideOf(inDir) * enemy_road::laneSpacing(*enemyTrackIn) * float(trackId);
        // Points against the walk, so the dot product is negative while the lane point is still to
        // be reached, and the box faces that point. Once past it the product is positive, and the
        // box turns along the road.
        const glm::vec3 entering = totalDistance < 0 ? -inDir : inDir;
        if (glm::dot(entering, lane - object().position()) > 0)
            Face(inDir * Sign());
        else
            Face(lane - object().position());
    }
    if (arrived && isStillState)
        if (const EnemyTrackInfo* player = enemy_road::playerCursor()) {
            // A box 30 ahead of the player with stillDis 20 gives d = 10, so it first drops back
            // 10. A NaN distance counts as already in place.
            const float d = (*enemyTrackIn - *player) - stillDis;
            isStillFront = d > 0;
            stillMoveDis = std::isnan(d) ? 0 : std::abs(d);
            curStillTime = 0;
        }
}

// Closes the remaining gap first, then counts stillTime; adding the player's step in both phases
// is what holds the distance. When the time is up, the next frame walks at runSpeed.
void TresureBoxEnemy::RunStill(float dt, float step) {
    EnemyTrackInfo& in = *enemyTrackIn;
    if (stillMoveDis > 0) {
        const float move = std::min(stillSpeed * dt, stillMoveDis);
        object().setPosition(object().position() +
                             (isStillFront ? -MoveBack(in, move) : MoveForward(in, move)));
        stillMoveDis -= stillSpeed * dt;
    } else {
        curStillTime += dt;
        if (curStillTime >= stillTime) isStillState = false;
    }
    object().setPosition(object().position() + MoveForward(in, step));
    Face(GetDirectionLerp(in) * Sign());
}

void TresureBoxEnemy::Line(float dt, float step) {
    const float before = curDistance;
    curDistance += enterSpeed * dt;
    if (curDistance >= disTarget) {
        Recycle();
        return;
    }
    if (!enemyTrackOut || !enemyTrackIn || disTarget <= 0) return;
    MoveForward(*enemyTrackOut, step);
    // Scales progress towards disTarget to the road distance: 0.5 of 20 with totalDistance 10
    // moves the cursor 0.25. A negative distance makes part negative, hence the sign change below.
    const float part = (curDistance - before) / disTarget * totalDistance;
    if (totalDistance > 0)
        MoveBack(*enemyTrackOut, part);
    else
        MoveForward(*enemyTrackOut, -part);
    const glm::vec3 outDir = GetDirectionLerp(*enemyTrackOut);
    const float width = enemy_road::laneSpacing(*enemyTrackOut);
    // The position is rebuilt from the cursor each frame, so no error builds up, unlike Enter,
    // which adds displacements.
    object().setPosition(RoadPoint(*enemyTrackOut) + SideOf(outDir) * (shift + width * float(trackId) -
                                                                       totalShift * curDistance / disTarget));
    if (lookPlayer) {
        Face(-outDir);
    } else {
        const glm::vec3 inDir = GetDirectionLerp(*enemyTrackIn);
        Face(RoadPoint(*enemyTrackIn) + SideOf(inDir) * (shiftTarget + width * float(trackId)) -
             object().position());
    }
}

void TresureBoxEnemy::OnHurt() {
    if (type == MoveType::Type_Dead) return;
    // A box placed with no hit points dies at its first hit rather than never.
    const bool last = curHP <= 1;
    --curHP;
    if (last) {
        type = MoveType::Type_Dead;
        const std::optional<EnemyTrackInfo>& along = enemyTrackOut ? enemyTrackOut : enemyTrackIn;
        if (along) Face(-GetDirectionLerp(*along));
        if (SceneObject* fly = boxFly.get()) fly->setActive(true);
        if (SceneObject* walk = boxRun.get()) walk->setActive(false);
        if (Animation* open = boxFlyAni.get()) {
            // CheckRecycle waits for this clip to stop, so it must play once; a looping clip would
            // hold the box until the road checks removed it.
            if (AnimationState* state = open->state(open->clip)) state->wrapMode = WrapMode::Once;
            open->stop();
            open->play();
        }
    } else if (MusicManager* music = MusicManager::instance.get()) {
        music->PlayShootEnemy();
    }
    DropCoins(curLostCoin, object().position());
}

void TresureBoxEnemy::SetEscapeState() {
    if (type == MoveType::Type_Dead || type == MoveType::Type_Line || type == MoveType::Type_Escape) return;
    const std::optional<EnemyTrackInfo>& along = type == MoveType::Type_Run ? enemyTrackIn : enemyTrackOut;
    if (!along) return;
    glm::vec3 side = SideOf(GetDirectionLerp(*along));
    // Lane offsets are trackId times the side vector, so lane -1 lies on the minus side and leaves
    // that way; lane 0 picks a side at random.
    if (trackId == -1 || (trackId == 0 && Random::range(0, 2) == 0)) side = -side;
    Face(side);
    type = MoveType::Type_Escape;
}

// A dying box is kept until its clip stops, or goes at once without one. The road checks below
// still apply to it, so it can go while the clip plays.
bool TresureBoxEnemy::CheckRecycle() {
    if (type == MoveType::Type_None || removed_) return false;
    if (type == MoveType::Type_Dead) {
        const Animation* open = boxFlyAni.get();
        if (!open || !open->isPlaying()) return true;
    }
    if (OffRoad(enemyTrackOut) || OffRoad(enemyTrackIn)) return true;
    return FarBehindPlayer();
}

void TresureBoxEnemy::Recycle() {
    if (removed_) return;
    // The flag is set and the event emptied before the call, so a callee that comes back here
    // returns at once and the event can't fire twice.
    removed_ = true;
    if (RemoveEnemyEvent call = std::move(removeEnemyEvt)) {
        removeEnemyEvt = nullptr;
        call(*this, isSquare);
    }
    if (BulletManager* shots = BulletManager::instance.get()) shots->RemoveEnemy(object());
    SpawnManager::PutbackSpawnObject(&object());
}

void TresureBoxEnemy::DrawGizmos() const {
    if (type == MoveType::Type_None) return;
    if (const BezierUtil* curve = curCurve.get())
        curve->OnDrawGizmosSelectedInPlayingMode(initPos, object().rotation());
}
