/*
 * Flies a boss along the road ahead of the player and runs it through its fall, its attack
 * schedule, an angry schedule and its death. In each running frame speedStep moves the road cursor
 * and then stateStep acts, usually by advancing the current schedule entry. `initPos` is the
 * boss's place without the curved path of a rest, and speedStep moves it together with the object.
 * `curTime` and `curSubTime` are shared by the fall, the entries and the angry glide, so each step
 * must leave them ready for the next. OnHurt takes health only during a rest entry and can start
 * the angry state or the death, after which deadStep returns the boss to the pool.
 */
#include "run/enemies/bosses/carrot_boss.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/boss_data_manager.h"
#include "run/enemies/bosses/boss_treasure.h"
#include "run/enemies/bullet_manager.h"
#include "run/enemies/enemy.h"
#include "run/enemies/enemy_control.h"
#include "run/enemies/enemy_road.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/fights/game_run_boss_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {

using enemy_road::roadRight;
using enemy_road::walk;

// Null when any link of the chain is missing, so callers test the result before using it.
GameRunBossUI* bossDisplay() {
    GameRunUI* hud = GameRunUI::instance.get();
    SceneObject* part = hud ? hud->m_bossUI.get() : nullptr;
    return part ? part->getComponent<GameRunBossUI>() : nullptr;
}

int drawId(const std::vector<int>& ids) {
    return ids.empty() ? 1 : ids[size_t(Random::range(0, int(ids.size())))];
}

}  // namespace

// The strings are the names under which these members are registered, so renaming a member here
// doesn't require changing its string. The four methods at the end carry the same names as those
// of CarrotBossCameraEvent, which forwards to them.
void CarrotBoss::describe(Type<CarrotBoss>& type) {
    type.base<EnemyBase>();
    type.field("umbrellaAni", &CarrotBoss::umbrellaAni);
    type.field("bossAni", &CarrotBoss::bossAni);
    type.field("clothesAni", &CarrotBoss::clothesAni);
    type.field("leftHand", &CarrotBoss::leftHand);
    type.field("rightHand", &CarrotBoss::rightHand);
    type.field("camera", &CarrotBoss::camera);
    type.field("deadEffect", &CarrotBoss::deadEffect);
    type.field("recycleEffect", &CarrotBoss::recycleEffect);
    type.field("sightEffect", &CarrotBoss::sightEffect);
    type.field("invincibleEffect", &CarrotBoss::invincibleEffect);
    type.field("invincibleKeyframe", &CarrotBoss::invincibleKeyframe);
    type.field("leftKeyFrame", &CarrotBoss::leftKeyFrame);
    type.field("rightKeyFrame", &CarrotBoss::rightKeyFrame);
    type.field("startHeight", &CarrotBoss::startHeight);
    type.field("endHeight", &CarrotBoss::endHeight);
    type.field("fallTime", &CarrotBoss::fallTime);
    type.field("timeLine", &CarrotBoss::timeLine);
    type.field("restMoveDistance", &CarrotBoss::restMoveDistance);
    type.field("restMoveHeight", &CarrotBoss::restMoveHeight);
    type.field("restMoveTime", &CarrotBoss::restMoveTime);
    type.field("angryProbability", &CarrotBoss::angryProbability);
    type.field("openAttackRandom", &CarrotBoss::openAttackRandom);
    type.method("HideModel", &CarrotBoss::HideModel);
    type.method("PlayDeadEffect", &CarrotBoss::PlayDeadEffect);
    type.method("PlayRecycleEffect", &CarrotBoss::PlayRecycleEffect);
    type.method("ShowTreasure", &CarrotBoss::ShowTreasure);
}
RIPPLE_TYPE(CarrotBoss);

void CarrotBoss::onCreated() {
    JoinEnemyLayer();
    // The lengths of the throw clips are read once; throwStep combines them with the key frames to
    // find when a hand lets go.
    if (Animation* body = bossAni.get()) {
        leftTime = body->length(Ani_ThrowLeft);
        rightTime = body->length(Ani_ThrowRight);
    }
    // beginEntry loads the path of a rest into this component, so one is added when the object has
    // none.
    curCurve = getComponent<BezierUtil>();
    if (!curCurve) curCurve = &object().addComponent<BezierUtil>();
    if (SceneObject* eye = camera.get()) cameraAni = eye->getComponent<Animation>();
}

// Clears what the last visit left behind, since the object is reused through the pool. Health,
// schedules and the start height are not set here; Init supplies them for each visit.
void CarrotBoss::onEnabled() {
    curTime = curSubTime = bossTime = 0;
    attackIndex = attackSubIndex = timeLineIndex = enemyHpIndex = 0;
    curState = State_Fall;
    for (const Ref<Animation>& part : {umbrellaAni, bossAni, clothesAni})
        if (Animation* a = part.get()) a->object().setActive(true);
    if (Animation* body = bossAni.get(); body && body->state(Ani_Fly)) PlayAnimation(Ani_Fly, true, false);
    enemyList.clear();
    restState = Rest_State_Start;
    startAngry = false;
    // A rabbit that aimed at the boss's last visit must not pass it over in this one.
    isSkillShoot = false;
    dead_ = false;
    for (const Ref<SceneObject>& part : {camera, deadEffect, recycleEffect, sightEffect, invincibleEffect})
        if (SceneObject* p = part.get()) p->setActive(false);
    // True means that no shield is due. Setting it to false asks shieldStep to raise the shield
    // during the angry clip.
    isInvincibleFrame = true;
    isShowFinger = false;
}

// `initPos` is a stored world position and must shift with the cursor, or the next rest frame
// would put the boss at the old coordinates. `curveOffset` is a difference of two positions and
// needs no shift.
void CarrotBoss::onOriginShift(glm::vec3 offset) {
    trackInfo.shiftOrigin(offset);
    initPos -= offset;
}

void CarrotBoss::Init(std::vector<std::optional<BezierData>> curveDataVal,
                      std::vector<BossAttackData> attackDataVal, std::vector<BossAttackData> angryDataVal,
                      int trackIdVal, int HPVal, std::vector<BossReward> bossRewardVal) {
    curveData = std::move(curveDataVal);
    attackData = std::move(attackDataVal);
    // Without an angry schedule the boss keeps its normal one when it turns angry.
    angryData = angryDataVal.empty() ? attackData : std::move(angryDataVal);
    trackId = trackIdVal;
    HP = HPVal;
    bossReward = std::move(bossRewardVal);
    // The boss is lifted before `initPos` is taken, so both begin at the top and State_Fall lowers
    // them together.
    object().setPosition(object().position() + glm::vec3(0, startHeight, 0));
    curHP = HP;
    initPos = object().position();
    if (BulletManager* shots = BulletManager::instance.get()) shots->AddEnemy(object());
    if (GameRunBossUI* display = bossDisplay()) display->Show(HP);
}

bool CarrotBoss::SetEnemyControlPos(TrackIndexAndOffset trackPoint, Ground* ground) {
    return PlaceCursor(trackInfo, ground, trackPoint);
}

// True for the whole rest entry, including the glides out and back, and this is what lets OnHurt
// take health. The bounds test matters because `attackIndex` can equal the schedule's size between
// the end of the last entry and the wrap in scheduleStep.
bool CarrotBoss::CheckRest() const {
    const std::vector<BossAttackData>& s = schedule();
    return attackIndex >= 0 && size_t(attackIndex) < s.size() &&
           s[size_t(attackIndex)].attackType == BossAttackType::休息;
}

void CarrotBoss::PlayAnimation(const std::string& name, bool loop, bool isCrossFade) {
    Animation* body = bossAni.get();
    // The body decides for all three parts: while it plays the clip, nothing restarts. This lets
    // callers ask for the same clip every frame; to restart a clip, stop the body first, as OnHurt
    // does.
    if (body && body->isPlaying(name)) return;
    for (const Ref<Animation>& part : {umbrellaAni, bossAni, clothesAni})
        if (Animation* a = part.get(); a && a->state(name))
            AnimationExpend::PlayAnimation(*a, name, loop, isCrossFade);
}

bool CarrotBoss::bodyPlaying(const char* clip) const {
    const Animation* body = bossAni.get();
    return body && body->isPlaying(clip);
}

// False when there is no body, so a boss without one never asks for the flight clip.
bool CarrotBoss::bodyIdle() const {
    const Animation* body = bossAni.get();
    return body && !body->isPlaying();
}

// Moves the object and `initPos` by the same amount, which keeps the offset between them, such as
// that of a rest path.
void CarrotBoss::carry(glm::vec3 moved) {
    object().setPosition(object().position() + moved);
    initPos += moved;
}

void CarrotBoss::showSight(bool on) {
    if (SceneObject* sight = sightEffect.get()) sight->setActive(on);
}

void CarrotBoss::hideFinger() {
    // The flag must be cleared too, or onLateUpdate would show the finger again in the same or the
    // next frame.
    isShowFinger = false;
    if (GameRunBossUI* display = bossDisplay()) display->ShowBossFinger(false, glm::vec3(0));
}

// ---------------------------------------------------------------- each frame

void CarrotBoss::onLateUpdate() {
    if (Master::gameState != GameState::Running) return;
    // A dead boss runs only deadStep, so its cursor, schedule and shield stand still while the
    // death clips play.
    if (dead_) {
        deadStep();
        return;
    }
    const float dt = Time::delta();
    // The cursor moves before the state acts, because restStep and the angry glide set the
    // position from the `initPos` that this call has just carried along.
    speedStep(dt);
    stateStep(dt);
    // Sent again every frame because the boss moves and its screen point moves with it.
    if (isShowFinger)
        if (GameRunBossUI* display = bossDisplay(); display && sightEffect)
            display->ShowBossFinger(true, enemy_road::screenPoint(sightEffect->position()));
}

// Keeps pace with the player by walking the player's own step, and adds the speed of the current
// time line entry. Without a time line the distance to the player changes through the rest glides
// only.
void CarrotBoss::speedStep(float dt) {
    const float step = enemy_road::playerStep();
    if (timeLine.empty()) {
        carry(MoveForward(trackInfo, step));
        return;
    }
    timeLineIndex = std::clamp(timeLineIndex, 0, int(timeLine.size()) - 1);
    const BossTimeLineData& e = timeLine[size_t(timeLineIndex)];
    // Counts only the part of the frame that lies inside the entry. With time 2, bossTime 1.75 and
    // dt 0.5, s is 0.25; the other 0.25 seconds add no extra speed, and the next entry starts from
    // 0.
    const float s = bossTime + dt <= e.time ? dt : e.time - bossTime;
    carry(walk(trackInfo, step + s * e.speed));
    bossTime += dt;
    if (bossTime >= e.time) {
        bossTime = 0;
        // The time line loops: after the last entry comes the first again.
        timeLineIndex = (timeLineIndex + 1) % int(timeLine.size());
    }
}

void CarrotBoss::stateStep(float dt) {
    SceneObject& self = object();
    switch (curState) {
        case State_Fall:
            if (curTime < fallTime) {
                // The last step is cut so that the total sink is exactly startHeight - endHeight.
                // With heights 30 and 5 and a fallTime of 2, the boss sinks 12.5 units a second;
                // at curTime 1.75 with dt 0.5, s is 0.25 and the sink 3.125. A fallTime of 0 never
                // reaches the division.
                const float s = std::min(dt, fallTime - curTime);
                curTime += dt;
                const glm::vec3 sink(0, -s * (startHeight - endHeight) / fallTime, 0);
                self.setPosition(self.position() + sink);
                initPos += sink;
            }
            if (curTime >= fallTime) {
                // The same timer now measures the wait of the first entry, so it must start from
                // 0.
                curTime = 0;
                curState = State_Attack;
                if (invincibleEffect) {
                    PlayAnimation(Ani_Angry, false, false);
                    isInvincibleFrame = false;
                }
            }
            break;
        case State_Attack:
            // The schedule holds still until the angry clip, which also brings up the shield, is
            // over.
            if (!bodyPlaying(Ani_Angry)) scheduleStep(attackData, dt);
            break;
        case State_Angry:
            // OnHurt broke off a rest to get here. `curSubTime` still tells how many seconds of
            // glide the boss is away from its normal place, and this branch counts it down while
            // moving `initPos` back.
            if (startAngry) {
                if (curSubTime > 0) {
                    const float s = std::min(dt, curSubTime);
                    curSubTime -= dt;
                    if (restMoveTime != 0)
                        initPos +=
                            math::normalize(trackInfo.moveDir) * (s * restMoveDistance / restMoveTime) +
                            glm::vec3(0, s * restMoveHeight / restMoveTime, 0);
                    // The part of the path offset that is left. With curveSubTime 0.8 and 0.2
                    // seconds to go, share is 0.25, so the boss is still a quarter of
                    // `curveOffset` away; at 0 it sits on `initPos` without a jump.
                    const float share = curveSubTime > 0 ? std::max(0.0f, curSubTime) / curveSubTime : 0;
                    self.setPosition(initPos + glm::mix(glm::vec3(0), curveOffset, share));
                    if (curSubTime <= 0) {
                        curTime = curSubTime = 0;
                        restState = Rest_State_Start;
                    }
                }
                // Also ends the phase at once when the hit came before any glide. The angry
                // schedule may then start in this same frame if the angry clip is over.
                if (curSubTime <= 0) startAngry = false;
                if (bodyIdle()) PlayAnimation(Ani_Fly, true, false);
                if (!startAngry && !bodyPlaying(Ani_Angry)) scheduleStep(angryData, dt);
            } else if (!bodyPlaying(Ani_Angry)) {
                scheduleStep(angryData, dt);
            }
            break;
    }
    Face(-GetDirectionLerp(trackInfo));  // it looks back at the player
    shieldStep();
}

// Raises the shield when the angry clip reaches its key frame, or at once if that clip is missing
// or no longer plays. The shield is display only: OnHurt asks CheckRest whether a hit counts.
void CarrotBoss::shieldStep() {
    if (isInvincibleFrame) return;
    const Animation* body = bossAni.get();
    const bool angry = body && body->isPlaying(Ani_Angry);
    const AnimationState* state = body ? const_cast<Animation*>(body)->state(Ani_Angry) : nullptr;
    const float at = state ? invincibleKeyframe.GetKeyFrameTime(state->length()) : 0;
    if (angry && state && float(state->time) < at) return;
    isInvincibleFrame = true;
    if (SceneObject* shield = invincibleEffect.get()) shield->setActive(true);
}

// Advances either schedule by one frame: first the wait of the current entry, then its own step
// until that step raises `attackIndex`.
void CarrotBoss::scheduleStep(const std::vector<BossAttackData>& s, float dt) {
    if (s.empty()) return;
    if (attackIndex >= int(s.size())) {
        // After each full pass the schedule starts over and minions move up one row of `enemyHP`,
        // stopping at the last. With 3 rows the index goes 0, 1, 2 and stays at 2. Turning angry
        // resets `attackIndex` but keeps this row.
        attackIndex = 0;
        const BossDataManager* tables = BossDataManager::Instance();
        if (tables && enemyHpIndex + 1 < int(tables->enemyHP.size())) enemyHpIndex += 1;
    }
    const BossAttackData& e = s[size_t(attackIndex)];
    const bool rest = e.attackType == BossAttackType::休息;
    // A rest's interval is its still time, which restStep counts itself, so a rest has no wait.
    const float w = rest ? 0 : e.interval;
    // beginEntry runs once, in the frame that crosses the wait. With w 1 and curTime 0.75, a dt of
    // 0.5 gives 1.25 and begins the entry; the next frame goes to the entry's step. The test
    // includes equality so that a wait of 0 still passes through here, which requires `curTime` to
    // be 0 when an entry ends.
    if (curTime <= w) {
        curTime += dt;
        if (curTime > w) beginEntry(e, rest);
    } else if (e.attackType == BossAttackType::抛出小怪) {
        throwStep(e, dt);
    } else if (e.attackType == BossAttackType::召唤小怪) {
        callStep(e, dt);
    } else if (rest) {
        restStep(e, dt);
    }
    // Waiting included: a boss between two clips goes back to its flight.
    if (bodyIdle()) PlayAnimation(Ani_Fly, true, false);
}

// The wait before an entry is over: its throws or summons start from the first; a rest picks its
// path and shows where to shoot.
void CarrotBoss::beginEntry(const BossAttackData& e, bool rest) {
    curSubTime = 0;
    attackSubIndex = 0;
    if (rest) {
        // An entry of `curveData` may itself be empty. The rest then has no path and only glides
        // along the straight line.
        curCurveData.reset();
        if (!curveData.empty()) curCurveData = curveData[size_t(Random::range(0, int(curveData.size())))];
        if (curCurveData && curCurve) {
            BezierData path = *curCurveData;
            // The path lasts as long as the whole rest: with restMoveTime 1 and an interval of 3
            // that is 5 seconds. Only the local copy is changed, so the stored path keeps its own
            // duration.
            path.duration = 2 * restMoveTime + e.interval;
            path.TransformBezierUtil(*curCurve);
        }
        // The rest starts from where the boss is now, so its first frame does not jump to an older
        // base.
        initPos = object().position();
        curCurveTime = 0;
        showSight(true);
        isShowFinger = true;
        // The shield is down during the rest, the time in which hits count; the end of the rest
        // asks for it again.
        if (SceneObject* shield = invincibleEffect.get()) shield->setActive(false);
    }
}

// Each throw waits subInterval, plays the clip of one hand and lets go at that hand's key frame.
// With subInterval 0.5 and a release time of 0.25, the clip starts at 0.5 seconds and the minions
// leave at 0.75.
void CarrotBoss::throwStep(const BossAttackData& e, float dt) {
    const BossDataManager* tables = BossDataManager::Instance();
    if (attackSubIndex < int(e.ids.size())) {
        const BossThrowData* t = tables ? tables->throwAt(e.ids[size_t(attackSubIndex)]) : nullptr;
        // An id without a row uses up its turn in one frame, without a clip.
        if (!t) {
            ++attackSubIndex;
            return;
        }
        // The hand is drawn only at the start of a throw, because clip, release time and start
        // point must agree until it ends. Setting `curSubTime` back to 0 below is what makes the
        // next throw draw again.
        if (curSubTime == 0) isLeftHand = Random::range(0, 100) < t->leftProbability;
        curSubTime += dt;
        const char* clip = isLeftHand ? Ani_ThrowLeft : Ani_ThrowRight;
        if (curSubTime >= e.subInterval) PlayAnimation(clip, false, true);
        const float release =
            (isLeftHand ? leftKeyFrame : rightKeyFrame).GetKeyFrameTime(isLeftHand ? leftTime : rightTime);
        if (curSubTime >= e.subInterval + release) {
            curSubTime = 0;
            ++attackSubIndex;
            const SceneObject* hand = (isLeftHand ? leftHand : rightHand).get();
            throwMinions(*t, hand ? hand->position() : object().position());
        }
        return;
    }
    endEntryWhenClear();
}

// Each interval counts from the summon before it: waits of 1 and 2 seconds summon at about 1 and
// 3. An id without a row still plays the clip and uses up its turn.
void CarrotBoss::callStep(const BossAttackData& e, float dt) {
    const BossDataManager* tables = BossDataManager::Instance();
    if (attackSubIndex < int(e.callIds.size())) {
        const BossCallInterval& r = e.callIds[size_t(attackSubIndex)];
        curSubTime += dt;
        if (curSubTime >= r.interval) {
            curSubTime = 0;
            ++attackSubIndex;
            PlayAnimation(Ani_Call, false, true);
            if (const BossCallData* call = tables ? tables->callAt(r.id) : nullptr) callMinion(*call);
        }
        return;
    }
    endEntryWhenClear();
}

// Holds the entry open while an active minion is still in front of the player; those already
// passed or switched off don't count. For a runner at z 10 facing +z, a minion at z 15 gives 5 and
// blocks, one at z 8 gives -2 and doesn't. Without a player the entry ends at once.
void CarrotBoss::endEntryWhenClear() {
    const PlayerControl* player = PlayerControl::Instance();
    if (player) {
        const SceneObject& runner = player->object();
        for (const Ref<Enemy>& minion : enemyList)
            if (const Enemy* m = minion.get(); m && m->object().activeInHierarchy())
                if (glm::dot(m->object().position() - runner.position(), runner.forward()) > 0) return;
    }
    curTime = 0;
    restState = Rest_State_Start;
    ++attackIndex;
}

// Glides toward the player, stays for the entry's interval and glides back. `curSubTime` holds the
// depth of the glide in seconds, rising on the way out and falling on the way back; OnHurt and die
// rely on it to undo a rest that is cut short.
void CarrotBoss::restStep(const BossAttackData& e, float dt) {
    const glm::vec3 along = math::normalize(trackInfo.moveDir);
    switch (restState) {
        case Rest_State_Start:
            if (restMoveTime != 0) {
                // Cut to the time left so the glide covers restMoveDistance exactly. With
                // restMoveTime 1, a distance of 6, curSubTime 0.75 and dt 0.5, s is 0.25 and the
                // last step 1.5.
                const float s = std::min(dt, restMoveTime - curSubTime);
                curSubTime += dt;
                initPos -= along * (s * restMoveDistance / restMoveTime) +
                           glm::vec3(0, s * restMoveHeight / restMoveTime, 0);
            }
            if (restMoveTime == 0 || curSubTime >= restMoveTime) {
                // Any overshoot is dropped, so the way back is as long as the way out.
                curSubTime = restMoveTime;
                curRestTime = 0;
                restState = Rest_State_Still;
            }
            break;
        case Rest_State_Still:
            // The still time has its own timer because `curSubTime` must keep the glide depth.
            if (curRestTime < e.interval)
                curRestTime += dt;
            else {
                curRestTime = 0;
                restState = Rest_State_End;
            }
            break;
        case Rest_State_End:
            if (restMoveTime != 0) {
                const float s = std::min(dt, curSubTime);
                curSubTime -= dt;
                initPos += along * (s * restMoveDistance / restMoveTime) +
                           glm::vec3(0, s * restMoveHeight / restMoveTime, 0);
            }
            if (restMoveTime == 0 || curSubTime <= 0) {
                // The shared timers go back to 0 for the wait and the first step of the next
                // entry.
                curTime = 0;
                ++attackIndex;
                curSubTime = 0;
                restState = Rest_State_Start;
                showSight(false);
                hideFinger();
                if (invincibleEffect) {
                    PlayAnimation(Ani_Angry, false, false);
                    isInvincibleFrame = false;
                }
            }
            break;
    }
    // Built anew from `initPos` each frame, so path offsets never add up. The path point is turned
    // by the boss's rotation and therefore follows the bends of the road.
    glm::vec3 at = initPos;
    if (curCurveData && curCurve) {
        curCurveTime += dt;
        at += object().rotation() * curCurve->GetPointAtDistance(curCurveTime);
    }
    object().setPosition(at);
}

// Gives the level and the health, in that order, for a minion id in the current row of `enemyHP`.
// Without a valid row the result is level 1 and health 0; an id missing from the row keeps the
// row's level with health 0.
std::pair<int, int> CarrotBoss::tier(int id) const {
    const BossDataManager* tables = BossDataManager::Instance();
    if (!tables || enemyHpIndex < 0 || size_t(enemyHpIndex) >= tables->enemyHP.size()) {
        Console::error("Enemy血量错误");
        return {1, 0};
    }
    const EnemyAttributeBase& t = tables->enemyHP[size_t(enemyHpIndex)];
    for (const EnemyHP& hp : t.HP)
        if (hp.enemyID == id) return {t.level, hp.HP};
    Console::error("Enemy血量错误");
    return {t.level, 0};
}

EnemyCallBack CarrotBoss::minionEnded() {
    // Holds a Ref and not a bare `this`, since a minion can outlast the boss. The minion is taken
    // off the bullet manager even when the boss is gone.
    Ref<CarrotBoss> self = this;
    return [self](Enemy& minion) {
        if (CarrotBoss* boss = self.get())
            std::erase_if(boss->enemyList, [&](const Ref<Enemy>& held) { return held.get() == &minion; });
        if (BulletManager* shots = BulletManager::instance.get()) shots->RemoveEnemy(minion.object());
    };
}

void CarrotBoss::throwMinions(const BossThrowData& data, glm::vec3 from) {
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    for (const BossThrowTrackData& d : data.trackData) {
        const int id = drawId(d.enemyId);
        SceneObject* spawned = pool->GetSpawnObject(SpawnType::小怪, id);
        Enemy* minion = spawned ? spawned->getComponent<Enemy>() : nullptr;
        if (!minion) continue;
        spawned->setPosition(from);
        spawned->setActive(true);
        EnemyTrackInfo cursor;
        // The walk moves a copy; the boss's own cursor must stay where the boss is.
        cursor.Clone(trackInfo);
        const glm::vec3 moved = walk(cursor, d.distance);
        // The boss flies endHeight above the road, so subtracting it gives road level. The
        // sideways part counts lanes from the boss's own: with a spacing of 3, trackId 0 and
        // trackType -1, the landing lies 3 units against roadRight.
        const glm::vec3 landing =
            object().position() - glm::vec3(0, endHeight, 0) + moved +
            roadRight(cursor) * enemy_road::laneSpacing(cursor) * float(d.trackType - trackId);
        const auto [level, hp] = tier(id);
        minion->InitThrow(cursor, id, d.runSpeed, d.startSpeed, d.duration, d.trackType, landing,
                          d.distance > 0 ? -1 : 1, level, hp, minionEnded());
        // Listed so that endEntryWhenClear can wait for it; the callback from minionEnded takes it
        // off again.
        enemyList.emplace_back(minion);
        if (BulletManager* shots = BulletManager::instance.get()) shots->AddEnemy(*spawned);
    }
}

void CarrotBoss::callMinion(const BossCallData& data) {
    SpawnManager* pool = SpawnManager::Instance();
    const int id = drawId(data.enemyId);
    SceneObject* spawned = pool ? pool->GetSpawnObject(SpawnType::小怪, id) : nullptr;
    Enemy* minion = spawned ? spawned->getComponent<Enemy>() : nullptr;
    if (!minion) return;
    spawned->setPosition(object().position() + glm::vec3(0, data.height - endHeight, 0));
    spawned->setActive(true);
    std::optional<BezierData> path;
    if (!data.curveId.empty()) {
        const int curve = data.curveId[size_t(Random::range(0, int(data.curveId.size())))];
        const BezierCurveManager* curves = BezierCurveManager::Instance();
        // An id of -1 means no path and is no error. An id that the registry can't supply is
        // logged once, and the minion comes without a path.
        if (curve >= 0 && curves && size_t(curve) < curves->bezier.size() && curves->bezier[size_t(curve)])
            path = curves->bezier[size_t(curve)]->Clone();
        else if (curve >= 0 && Console::once("carrot boss curve"))
            Console::error("CarrotBoss: no curve {}", curve);
    }
    EnemyTrackInfo cursor;
    cursor.Clone(trackInfo);
    spawned->setPosition(spawned->position() + walk(cursor, data.distance));
    // The entry point must be saved before the second walk, which moves the same cursor on. With
    // distance 10 and dis_offset 5, the entry lies 10 units ahead of the boss and the exit 15.
    const TrackIndexAndOffset entry = cursor.trackPoint;
    Ground* entryGround = cursor.curGround.get();
    spawned->setPosition(spawned->position() + walk(cursor, data.dis_offset));
    const TrackIndexAndOffset exit = cursor.trackPoint;
    Ground* exitGround = cursor.curGround.get();
    glm::vec3 facing = math::normalize(GetDirectionLerp(cursor));
    if (data.dirType == 1) facing = -facing;
    minion->Face(facing);
    spawned->setPosition(spawned->position() +
                         SideOf(facing) *
                             (data.shift + enemy_road::laneSpacing(cursor) * float(data.trackType)));
    const auto [level, hp] = tier(id);
    // `path` is a local copy, so the pointer passed here is valid only until this method returns.
    minion->Init(path ? &*path : nullptr, id, data.enterSpeed, data.runSpeed, data.trackType,
                 EnemyDirType(data.dirType), 0, 0, data.shift, data.height, data.dis_offset, level, hp, false,
                 minionEnded());
    minion->SetEnemyControlPos(entry, exit, entryGround, exitGround);
    enemyList.emplace_back(minion);
    if (BulletManager* shots = BulletManager::instance.get()) shots->AddEnemy(*spawned);
}

// ---------------------------------------------------------------- hits and the end

void CarrotBoss::OnHurt() {
    // Further hits on a boss without health change nothing, so the death can't start twice from
    // here.
    if (curHP <= 0) return;
    // Outside a rest a hit costs no health and only shows the notice, provided the run camera is
    // active to place it.
    if (!CheckRest()) {
        GameRunUI* hud = GameRunUI::instance.get();
        GameRunTipsUI* tips = hud ? hud->m_tipsUI.get() : nullptr;
        const CameraFollow* run = CameraFollow::Instance.get();
        if (tips && run && run->object().activeInHierarchy()) {
            const SceneObject& self = object();
            tips->PlayBossNotDamage(
                enemy_road::screenPoint(self.position() - 10.0f * self.right() + 5.0f * self.up()));
        }
        return;
    }
    const Game_EquipmentProperty& gun = GameRunUI::s_equipmentProperty();
    // critAdd acts as a share of 1: at 0.25 about one hit in four is critical.
    const bool crit = Random::range(0.0f, 1.0f) < gun.critAdd;
    const float spread = openAttackRandom ? Random::range(0.9f, 1.1f) : 1.0f;
    curHP -= Enemy::Damage(gun.attack, spread, crit);
    hideFinger();
    if (curHP < 1) {
        die();
    } else {
        const LevelModelManager* level = LevelModelManager::Instance.get();
        const bool repeat = level && level->IsCarrotBossRepeat();
        // angryProbability is compared with the health left in percent. With HP 200 and a value of
        // 70, 150 left is 75 and plays a hurt clip, while 130 left is 65 and turns the boss angry.
        // A boss already angry and the repeated boss level take the hurt clip at any health.
        if (curState == State_Angry || (HP > 0 && curHP * 100 / HP >= angryProbability) || repeat) {
            // Without the stop, PlayAnimation would ignore a hurt clip that is still playing from
            // the last hit.
            if (Animation* body = bossAni.get()) body->stop();
            PlayAnimation(Random::range(0, 2) == 0 ? Ani_Hurt1 : Ani_Hurt2, false, false);
        } else {
            // The rest is given up and the angry schedule starts at its first entry. `curSubTime`
            // is deliberately left alone: stateStep needs it to glide back, and `curveSubTime`
            // keeps its starting value for the fade of `curveOffset`.
            curTime = 0;
            attackIndex = 0;
            curState = State_Angry;
            startAngry = true;
            PlayAnimation(Ani_Angry, false, false);
            curveOffset = object().position() - initPos;
            curveSubTime = curSubTime;
            showSight(false);
            isInvincibleFrame = false;
        }
        if (MusicManager* music = MusicManager::instance.get()) music->PlayShootEnemy();
    }
    if (GameRunBossUI* display = bossDisplay()) display->RefreshBlood(curHP);
}

void CarrotBoss::die() {
    // From here on onLateUpdate runs only deadStep, which ends the visit when the clips are done.
    dead_ = true;
    PlayAnimation(Ani_Dead, false, false);
    if (SceneObject* eye = camera.get()) {
        eye->setActive(true);
        if (Animation* clip = cameraAni.get()) {
            // Stopped first so that the camera clip plays from its beginning.
            clip->stop();
            clip->play();
        }
    }
    if (PlayerControl* player = PlayerControl::Instance()) {
        const Ground* ground = trackInfo.curGround.get();
        player->SetMoveSpeed(ground ? ground->moveSpeed : player->GetCurrentSpeed());
        player->StopRun();
    }
    // The death plays on the boss's own camera when it has one; without, the run camera stays.
    if (camera)
        if (CameraFollow* run = CameraFollow::Instance.get()) run->object().setActive(false);
    if (GroundManager* ground = GroundManager::Instance()) ground->groundType = GroundType::Normal;
    if (LevelModelManager* level = LevelModelManager::Instance.get())
        level->AddTargetProgress(LevelType::Boss, 1);
    // Death in the middle of a rest undoes the glide in one step. With restMoveTime 1, a distance
    // of 6 and curSubTime 0.5, the base moves 3 units forward; placing the object on it also drops
    // the path offset.
    if (curSubTime > 0 && restMoveTime != 0) {
        initPos += math::normalize(trackInfo.moveDir) * (curSubTime * restMoveDistance / restMoveTime) +
                   glm::vec3(0, curSubTime * restMoveHeight / restMoveTime, 0);
        object().setPosition(initPos);
    }
    if (BulletManager* shots = BulletManager::instance.get()) shots->RemoveEnemy(object());
    showSight(false);
}

// Waits until both the body and the camera clip are over, then gives the run and its camera back
// to the player, undoing what die switched.
void CarrotBoss::deadStep() {
    const Animation* body = bossAni.get();
    const Animation* clip = cameraAni.get();
    // A model hidden by its death clip plays nothing more.
    const auto playing = [](const Animation* a) {
        return a && a->object().activeInHierarchy() && a->isPlaying();
    };
    if (playing(body) || playing(clip)) return;
    if (BossDataManager* tables = BossDataManager::Instance()) tables->SetBossAppear(false);
    if (PlayerControl* player = PlayerControl::Instance()) player->RestRun();
    if (CameraFollow* run = CameraFollow::Instance.get()) run->object().setActive(true);
    if (SceneObject* eye = camera.get()) eye->setActive(false);
    // Laid before the boss goes back to the pool, while `trackInfo` still marks where it ended.
    BossTreasure::LayOnRoad(trackInfo, bossReward);
    if (BulletManager* shots = BulletManager::instance.get()) shots->RemoveEnemy(object());
    dead_ = false;
    SpawnManager::PutbackSpawnObject(&object());
}

// The parts stay hidden until onEnabled turns them on for the next visit.
void CarrotBoss::HideModel() {
    for (const Ref<Animation>& part : {umbrellaAni, bossAni, clothesAni})
        if (Animation* a = part.get()) a->object().setActive(false);
}

void CarrotBoss::PlayDeadEffect() { PlayEffect(deadEffect.get()); }

void CarrotBoss::PlayRecycleEffect() {
    PlayEffect(recycleEffect.get());
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBossDie();
}

// Passes calls made on a child object, by the four registered names, up to the boss above it.
void CarrotBossCameraEvent::describe(Type<CarrotBossCameraEvent>& type) {
    type.method("PlayDeadEffect", &CarrotBossCameraEvent::PlayDeadEffect);
    type.method("HideModel", &CarrotBossCameraEvent::HideModel);
    type.method("PlayRecycleEffect", &CarrotBossCameraEvent::PlayRecycleEffect);
    type.method("ShowTreasure", &CarrotBossCameraEvent::ShowTreasure);
}
RIPPLE_TYPE(CarrotBossCameraEvent);

// Inactive parents are searched too, so a switched-off object doesn't hide the boss. With no boss
// above, the result is null and the four forwarding methods do nothing.
CarrotBoss* CarrotBossCameraEvent::boss() const {
    return getComponentInParent<CarrotBoss>(Inactive::Include);
}
void CarrotBossCameraEvent::PlayDeadEffect() {
    if (CarrotBoss* b = boss()) b->PlayDeadEffect();
}
void CarrotBossCameraEvent::HideModel() {
    if (CarrotBoss* b = boss()) b->HideModel();
}
void CarrotBossCameraEvent::PlayRecycleEffect() {
    if (CarrotBoss* b = boss()) b->PlayRecycleEffect();
}
void CarrotBossCameraEvent::ShowTreasure() {
    if (CarrotBoss* b = boss()) b->ShowTreasure();
}
