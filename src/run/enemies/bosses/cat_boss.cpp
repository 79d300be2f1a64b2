/*
 * Drives the cat fight as small state machines stepped once a frame while the game runs. CatBoss
 * falls, then cycles through its throw schedule, adding the player's road step to its position in
 * every state until it returns to the pool. Each throw takes an EnemyAttackBoss from the spawn
 * pool and hands it a copied road cursor, a lane and a landing point; from there it steps itself
 * and reaches back through CatBoss::OnHurt when a bell arrives. SetEnemyControlPos and Init must
 * both have run before the cat's updates mean anything. CatFollowManager is independent of the
 * fight and places the escorts whenever Logic is called.
 */
#include "run/enemies/bosses/cat_boss.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/music_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/boss_data_manager.h"
#include "run/enemies/bosses/boss_treasure.h"
#include "run/enemies/enemy_control.h"
#include "run/enemies/enemy_road.h"
#include "run/paths/bezier_util.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

using enemy_road::roadRight;
using enemy_road::walk;

// Lanes are numbered -1, 0 and 1. With no player or no character yet, the answer is 0, so a throw
// that depends on the player's lane still gets a valid one.
int playerLane() {
    const PlayerControl* player = PlayerControl::Instance();
    const Character* c = player ? player->character.get() : nullptr;
    return c ? c->trackId : 0;
}

}  // namespace

void CatBoss::describe(Type<CatBoss>& type) {
    type.base<EnemyBase>();
    type.field("bossAni", &CatBoss::bossAni);
    type.field("start", &CatBoss::start);
    type.field("hitEffect", &CatBoss::hitEffect);
    type.field("deadEffect", &CatBoss::deadEffect);
    type.field("model", &CatBoss::model);
    type.field("startHeight", &CatBoss::startHeight);
    type.field("endHeight", &CatBoss::endHeight);
    type.field("fallTime", &CatBoss::fallTime);
    type.field("bombID", &CatBoss::bombID);
    type.field("bellID", &CatBoss::bellID);
    type.method("PlayHitEffect", &CatBoss::PlayHitEffect);
    type.method("UpdateEffect", &CatBoss::UpdateEffect);
}
RIPPLE_TYPE(CatBoss);

// Call it once per appearance, after the cat has been put at its place on the road: it lifts the
// cat from wherever it stands, so a second call would lift it again. Neither the position nor the
// road cursor is set here.
void CatBoss::Init(std::vector<BossCallInterval> attackDataVal, int trackIdVal, int HPVal,
                   std::vector<BossReward> bossRewardVal) {
    attackData = std::move(attackDataVal);
    trackId = trackIdVal;
    HP = HPVal;
    bossReward = std::move(bossRewardVal);
    curState = State_Fall;
    curTime = 0;
    curAttackIndex = 0;
    object().setPosition(object().position() + glm::vec3(0, startHeight, 0));
    // OnHurt hides the model on the last hit, so a cat taken from the pool again needs it switched
    // back on.
    if (SceneObject* m = model.get()) m->setActive(true);
    if (Animation* a = bossAni.get(); a && a->state(Ani_Move)) {
        a->wrapMode = WrapMode::Loop;
        a->play(Ani_Move);
    }
    if (SceneObject* e = hitEffect.get()) e->setActive(false);
    if (SceneObject* e = deadEffect.get()) e->setActive(false);
}

void CatBoss::onCreated() { JoinEnemyLayer(); }

bool CatBoss::SetEnemyControlPos(TrackIndexAndOffset trackPoint, Ground* ground) {
    return PlaceCursor(trackInfo, ground, trackPoint);
}

// Height and road movement are separate displacements added to the current position, so the fall
// and the pace along the road do not overwrite each other.
void CatBoss::onUpdate() {
    if (Master::gameState != GameState::Running) return;
    const float dt = Time::delta();
    SceneObject& self = object();
    switch (curState) {
        case State_Fall: {
            // The last step is cut to the time left, so the steps add up to exactly fallTime
            // whatever the frame rate. With heights 6 and 0 and 1.5 seconds the cat sinks 4 units
            // a second; at 1.49 seconds a 0.02 frame counts as 0.01.
            const float s = std::min(dt, fallTime - curTime);
            curTime += dt;
            // Keeps a zero fall time from dividing by zero.
            if (fallTime > 0)
                self.setPosition(self.position() - glm::vec3(0, s * (startHeight - endHeight) / fallTime, 0));
            if (curTime >= fallTime) {
                curState = State_Throw;
                curTime = 0;
            }
            break;
        }
        case State_Throw: {
            // A boss whose schedule is missing or empty throws nothing.
            if (attackData.empty()) break;
            // The index is used unchecked on the next line, so it is held inside the schedule
            // first.
            curAttackIndex = std::clamp(curAttackIndex, 0, int(attackData.size()) - 1);
            const BossCallInterval& a = attackData[size_t(curAttackIndex)];
            // The wait is counted from 0 after each throw, and the throw comes on the frame after
            // the interval has been reached. Time beyond the interval is dropped, not carried into
            // the next wait.
            if (curTime < a.interval) {
                curTime += dt;
                break;
            }
            if (Animation* clips = bossAni.get(); clips && clips->state(Ani_Throw)) clips->play(Ani_Throw);
            // A missing table or row throws nothing, yet the schedule still moves on below.
            if (const BossDataManager* tables = BossDataManager::Instance())
                if (const CommonBossThrowData* row = tables->commonThrowAt(a.id))
                    for (const CommonBossThrowTrackData& d : row->trackData) throwOne(d);
            curTime = 0;
            // Wraps round to repeat the schedule: with three entries the index runs 0, 1, 2, 0.
            curAttackIndex = (curAttackIndex + 1) % int(attackData.size());
            break;
        }
        case State_Dead:
            // Back in the pool, it goes no further; until then it keeps pace, and so does its chest.
            if (!deadStep(dt)) return;
            break;
    }
    self.setPosition(self.position() + MoveForward(trackInfo, enemy_road::playerStep()));
    // Throw and hurt clips interrupt the walk; once nothing is playing any more, the looping walk
    // takes over again.
    if (Animation* clips = bossAni.get(); clips && !clips->isPlaying() && clips->state(Ani_Move)) {
        clips->state(Ani_Move)->wrapMode = WrapMode::Loop;
        clips->play(Ani_Move);
    }
}

// Counts down the time PlayEffect returned in OnHurt. The frame that brings it to zero or below
// still returns true, so the treasure is laid on the following frame.
bool CatBoss::deadStep(float dt) {
    if (curDeadTime > 0) {
        curDeadTime -= dt;
        return true;
    }
    // The treasure is placed from the cat's road cursor, so it is laid before the object goes back
    // to the pool. The state is reset too, so that a reused cat does not start out dead.
    BossTreasure::LayOnRoad(trackInfo, bossReward);
    curState = State_Fall;
    SpawnManager::PutbackSpawnObject(&object());
    if (GroundManager* ground = GroundManager::Instance()) ground->groundType = GroundType::Normal;
    return false;
}

// Picks the lane, works out the landing point ahead of the cat and starts the thrown object there.
// Without a pool or a fitting object it logs an error and skips this one throw.
void CatBoss::throwOne(const CommonBossThrowTrackData& d) {
    SpawnManager* pool = SpawnManager::Instance();
    const int id = d.throwType == CommonBossThrowType::铃铛 ? bellID : bombID;
    SceneObject* thrown = pool ? pool->GetSpawnObject(SpawnType::小怪, id) : nullptr;
    EnemyAttackBoss* attack = thrown ? thrown->getComponent<EnemyAttackBoss>() : nullptr;
    if (!attack) {
        Console::error("CatBoss: no thrower {} among the minions", id);
        // An object without the component was still taken from the pool, so it is handed back.
        if (thrown) SpawnManager::PutbackSpawnObject(thrown);
        return;
    }
    const SceneObject* from = start.get();
    // Must come before Init, which measures the arc from the object's current position.
    thrown->setPosition(from ? from->position() : object().position());
    thrown->setActive(true);
    EnemyTrackInfo cursor;
    // The walk below is made on a copy, so the cat's own place on the road does not change.
    cursor.Clone(trackInfo);
    int lane = d.trackType;
    const int here = playerLane();
    switch (d.throwMode) {
        case ThrowMode::指定:
            break;
        case ThrowMode::随机:
            lane = Random::range(-1, 2);
            break;
        case ThrowMode::与主角同道:
            lane = here;
            break;
        case ThrowMode::与主角不同道: {
            // One coin toss chooses between the two lanes the player is not in: from lane 0 it
            // gives -1 or 1, from lane 1 it gives -1 or 0.
            const bool first = Random::range(0, 2) == 0;
            if (here == -1)
                lane = first ? 0 : 1;
            else if (here == 0)
                lane = first ? -1 : 1;
            else if (here == 1)
                lane = first ? -1 : 0;
            break;
        }
    }
    // Walk first: the road's right and the lane spacing on the next lines are read from the walked
    // cursor, and the thrown object later runs back from it.
    const glm::vec3 moved = walk(cursor, d.distance);
    // Taking off endHeight brings the point down to the level the cat was placed at. The sideways
    // part is counted from the cat's lane: a cat in lane 1 throwing to lane -1 gives -2, two
    // spacings to the left.
    const glm::vec3 landing = object().position() - glm::vec3(0, endHeight, 0) + moved +
                              roadRight(cursor) * enemy_road::laneSpacing(cursor) * float(lane - trackId);
    attack->Init(*this, cursor, d.runSpeed, d.startSpeed, d.duration, lane, landing);
}

void CatBoss::OnHurt() {
    // Several bells can be in flight at once. One that arrives after the last point is gone must
    // not play the hurt reaction or count below zero.
    if (HP < 1) return;
    HP -= 1;
    if (HP == 0) {
        if (SceneObject* m = model.get()) m->setActive(false);
        curState = State_Dead;
        // The length of the death effect becomes the wait that deadStep counts down.
        curDeadTime = PlayEffect(deadEffect.get());
        if (LevelModelManager* level = LevelModelManager::Instance.get())
            level->AddTargetProgress(LevelType::Boss, 2);
        return;
    }
    if (Animation* clips = bossAni.get(); clips && clips->state(Ani_Hurt)) clips->play(Ani_Hurt);
    PlayHitEffect();
    if (MusicManager* music = MusicManager::instance.get()) music->PlayShootEnemy();
}

void CatBoss::PlayHitEffect() { curEffectTime = PlayEffect(hitEffect.get()); }

// Takes one frame's time off per call, so the effect lasts its proper length only when this is
// called once a frame.
void CatBoss::UpdateEffect() {
    curEffectTime -= Time::delta();
    if (curEffectTime <= 0)
        if (SceneObject* e = hitEffect.get()) e->setActive(false);
}

// ---------------------------------------------------------------- what the cat throws

void EnemyAttackBoss::describe(Type<EnemyAttackBoss>& type) {
    type.base<EnemyBase>();
    type.field("flySpeed", &EnemyAttackBoss::flySpeed);
    type.field("attackBoss", &EnemyAttackBoss::attackBoss);
    type.field("ani", &EnemyAttackBoss::ani);
    type.field("effect", &EnemyAttackBoss::effect);
}
RIPPLE_TYPE(EnemyAttackBoss);

void EnemyAttackBoss::onCreated() {
    aduioSource = getComponent<AudioSource>();
    JoinEnemyLayer();
}

// The landing arc is kept as a direction and a distance, which a shift does not alter; the cursor
// and the bell's target are places in the world and must move along.
void EnemyAttackBoss::onOriginShift(glm::vec3 offset) {
    enemyTrackIn.shiftOrigin(offset);
    targetPos -= offset;
}

std::optional<glm::vec3> EnemyAttackBoss::catCentre() const {
    const CatBoss* cat = catBoss.get();
    const Collider* body = cat ? cat->getComponentInChildren<Collider>() : nullptr;
    if (!body) return std::nullopt;
    return body->bounds().center();
}

// Prepares a pooled object for a new flight. startSpeed is the upward speed at launch and is used
// up during the arc, so it has to be given afresh for each throw.
void EnemyAttackBoss::Init(CatBoss& cat, const EnemyTrackInfo& cursor, float runSpeedVal, float startSpeedVal,
                           float throwTimeVal, int trackIdVal, glm::vec3 endPos) {
    catBoss = cat;
    enemyTrackIn.Clone(cursor);
    runSpeed = runSpeedVal;
    startSpeed = startSpeedVal;
    // The time is a divisor here and in the arc step, so zero or less becomes a very short flight.
    throwTime = throwTimeVal > 0 ? throwTimeVal : 0.02f;
    trackId = trackIdVal;
    curTime = 0;
    curState = State_Throw;
    SceneObject& self = object();
    const float h = endPos.y - self.position().y;
    // Solves h = v*t + g*t*t/2 for g, so the arc ends at the landing height after throwTime. With
    // h = -2, v = 4 and t = 1, g is -12, and 4 - 6 = -2.
    throwGravity = (h - startSpeed * throwTime) * 2 / (throwTime * throwTime);
    glm::vec3 flat = endPos - self.position();
    flat.y = 0;
    throwDistance = glm::length(flat);
    throwDir = math::normalize(flat);
    if (throwDistance > 0) self.setRotation(math::lookRotation(throwDir));
    isEnemyVisible = true;
    targetPos = catCentre().value_or(cat.object().position());
    // Sampling applies the clip's starting pose at once; the clip is then stopped and stays still
    // until landing plays it.
    if (Animation* clips = ani.get()) {
        clips->rewind({});
        clips->play();
        clips->sample();
        clips->stop();
    }
    if (SceneObject* e = effect.get()) e->setActive(false);
}

void EnemyAttackBoss::recycle() { SpawnManager::PutbackSpawnObject(&object()); }

void EnemyAttackBoss::onUpdate() {
    if (Master::gameState != GameState::Running) return;
    const float dt = Time::delta();
    SceneObject& self = object();
    if (const PlayerControl* player = PlayerControl::Instance()) {
        const SceneObject& runner = player->object();
        const glm::vec3 gap = self.position() - runner.position();
        // Too far away and behind the player, whatever the state. Nothing more may be done with
        // the object this frame once it is back in the pool.
        if (glm::dot(gap, runner.forward()) < 0 && glm::length(gap) > ObstacleGroup::HideDistance) {
            recycle();
            return;
        }
    }
    switch (curState) {
        case State_Throw: {
            // The step is cut at the end of the arc and uses the exact formula for constant
            // acceleration, so frame length does not move the landing. For the figures in Init,
            // two half-second steps give 0.5 and -2.5, again -2.
            const float s = std::min(dt, throwTime - curTime);
            self.setPosition(self.position() + glm::vec3(0, s * startSpeed + s * s * throwGravity * 0.5f, 0) +
                             throwDir * (throwDistance * s / throwTime));
            startSpeed += s * throwGravity;
            curTime += dt;
            if (curTime >= throwTime) {
                curTime = 0;
                curState = State_Move;
                if (Animation* clips = ani.get()) clips->play();
                PlayEffect(effect.get());
                const MusicManager* music = MusicManager::instance.get();
                if (AudioSource* sound = aduioSource.get(); sound && music && music->IsMusicOn())
                    sound->play();
            }
            break;
        }
        case State_Move: {
            // The result is subtracted here, whereas the cat adds what MoveForward returns; mixing
            // up the signs would send it the wrong way along the road.
            const glm::vec3 back = MoveBack(enemyTrackIn, runSpeed * dt);
            self.setPosition(self.position() - back);
            Face(-GetDirectionLerp(enemyTrackIn));
            break;
        }
        case State_Attack: {
            const CatBoss* cat = catBoss.get();
            // Follows the cat's centre while the cat is active. Once it is not, the flag stays
            // false until the next Init, so a cat reused from the pool is not hit by an old bell,
            // and targetPos keeps the last centre.
            if (isEnemyVisible && cat && cat->object().activeInHierarchy()) {
                if (auto centre = catCentre()) targetPos = *centre;
            } else {
                isEnemyVisible = false;
            }
            const float gap = glm::distance(self.position(), targetPos);
            // Capping the fraction at 1 prevents overshooting, and the test avoids dividing by
            // zero. At speed 30, a 0.02 second frame covers 0.6 units, a fifth of a gap of 3.
            if (gap > 0)
                self.setPosition(glm::mix(self.position(), targetPos, std::min(1.0f, flySpeed * dt / gap)));
            if (glm::distance(self.position(), targetPos) < 1) {
                // A bell sent back after the cat is beaten only flies to where it was.
                if (CatBoss* target = catBoss.get(); target && isEnemyVisible) target->OnHurt();
                recycle();
            }
            break;
        }
        default:
            break;
    }
}

void EnemyAttackBoss::onTriggerEnter(Collider& other) {
    const SceneObject& toucher = other.object();
    if (toucher.name() != "Player" || !toucher.hasTag("Player")) return;
    // A bell already on its way back may touch the player again without effect.
    if (curState == State_Attack) return;
    if (!attackBoss) {
        recycle();
        PlayerControl* player = PlayerControl::Instance();
        CharacterGetObstacleEvent hit(this, player, CharacterGetObstacleEvent::kHurtAndRemove, 0,
                                      DeathType::Normal);
        GameEventDispatcher::dispatcherEvent(&object(), hit);
        return;
    }
    // From here the road cursor is no longer used; the bell flies straight at targetPos. This can
    // happen while it is still in its arc.
    curState = State_Attack;
    if (SceneObject* e = effect.get()) e->setActive(false);
}

// ---------------------------------------------------------------- escorts

void CatFollowManager::describe(Type<CatFollowManager>& type) {
    type.base<MovementBehaviour>();
    type.field("cat1", &CatFollowManager::cat1);
    type.field("cat2", &CatFollowManager::cat2);
    type.field("curveLeft", &CatFollowManager::curveLeft);
    type.field("curveRight", &CatFollowManager::curveRight);
    type.field("distance", &CatFollowManager::distance);
    type.method("Logic", &CatFollowManager::Logic);
}
RIPPLE_TYPE(CatFollowManager);

void CatFollowManager::onCreated() {
    instance = this;
    // Init comes before the first point is read. That point is the starting value for the
    // direction of the first swing step in Logic.
    if (BezierUtil* left = curveLeft.get()) {
        left->Init(BezierSpace::Self);
        preLeftPos = left->GetPointAtDistance(0);
    }
    if (BezierUtil* right = curveRight.get()) {
        right->Init(BezierSpace::Self);
        preRightPos = right->GetPointAtDistance(0);
    }
    listenForCurveEnds();
}

// A curve reports its end once a listener: each showing listens again, so that every swing-in stops.
void CatFollowManager::listenForCurveEnds() {
    // The callbacks hold a Ref and check it, so a curve that ends after the manager is gone does
    // nothing.
    Ref<CatFollowManager> self = this;
    if (BezierUtil* left = curveLeft.get())
        left->OnFinished([self](BezierUtil&) {
            if (CatFollowManager* m = self.get()) m->showCurveLfet = false;
        });
    if (BezierUtil* right = curveRight.get())
        right->OnFinished([self](BezierUtil&) {
            if (CatFollowManager* m = self.get()) m->showCurveRight = false;
        });
}

void CatFollowManager::onEnabled() {
    // A side without a curve never starts its swing, and that cat simply keeps its place.
    showCurveLfet = bool(curveLeft);
    showCurveRight = bool(curveRight);
    curTime = 0;
    listenForCurveEnds();
}

void CatFollowManager::ShowEscorts(bool show) {
    CatFollowManager* escorts = instance.get();
    if (!escorts) return;
    for (const Ref<SceneObject>& cat : {escorts->cat1, escorts->cat2})
        if (SceneObject* c = cat.get()) c->setActive(show);
    // The cats are what gets switched on, not this manager, so the swing is restarted by a direct
    // call.
    if (show) escorts->onEnabled();
}

// Places both cats afresh from the player's position on every call, then adds the curve offset on
// top, so offsets do not pile up from frame to frame.
void CatFollowManager::Logic() {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    EnemyTrackInfo at;
    at.Clone(player->playerTrackInfo);
    const glm::vec3 anchor = player->object().position() + walk(at, distance);
    const glm::vec3 forward = math::normalize(GetDirectionLerp(at));
    // Turns the x axis by the rotation that takes z to the road direction: for a road along x,
    // right becomes -z.
    const glm::vec3 right = math::fromToRotation(glm::vec3(0, 0, 1), forward) * glm::vec3(1, 0, 0);
    const glm::quat facing = math::lookRotation(forward);
    const float width = player->roadWidth;
    SceneObject* left = cat1.get();
    SceneObject* rightCat = cat2.get();
    if (left) {
        left->setPosition(anchor - right * width);
        left->setRotation(facing);
    }
    if (rightCat) {
        rightCat->setPosition(anchor + right * width);
        rightCat->setRotation(facing);
    }
    if (!showCurveLfet && !showCurveRight) return;
    curTime += Time::delta();
    auto follow = [&](SceneObject* cat, BezierUtil* curve, glm::vec3& previous, bool running) {
        if (!cat || !curve || !running) return;
        // The elapsed seconds are used as the distance, so the swing covers one unit of curve a
        // second. Both curves share this clock.
        const glm::vec3 p = curve->GetPointAtDistance(curTime);
        const glm::quat q = math::lookRotation(p - previous);
        previous = p;
        // The offset is in the cat's own space and needs the road facing, so the position is set
        // before the rotation is turned along the curve.
        cat->setPosition(cat->position() + cat->rotation() * p);
        cat->setRotation(cat->rotation() * q);
    };
    follow(left, curveLeft.get(), preLeftPos, showCurveLfet);
    follow(rightCat, curveRight.get(), preRightPos, showCurveRight);
}
