/*
 * Runs the two-point movers frame by frame and works out when each may start. Deserialize supplies
 * the settings, Init the objects and Reset arms a run; the first Update after that fixes the world
 * end points. Every later Update lets a keyframe clip hold the mover first, then travels, then
 * turns, until a non-looping arrival clears enableMove. For keyframe starts, InitTargetPos walks
 * back along the road nodes and stores a point that the timing's own Update compares with the
 * runner. The ping-pong motor shares none of this state and derives its ends again on each step.
 */
#include "run/obstacles/movers/move_obstacle_attribute.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/obstacles/volumes/trigger_result_data.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"

void describe(Enum<MoveSpaceType>& e) { e.sequence({"相对世界位置移动", "相对局部位置移动"}); }
void describe(Enum<KeyframeAnimType>& e) { e.sequence({"行走循环", "行走循环加关键帧动画"}); }

namespace {

using Nodes = std::vector<Ref<SceneObject>>;

// The first track stands for the whole piece. The static empty list gives a piece without tracks
// something to refer to, so callers can keep the reference without a null check.
const Nodes& firstPath(const Ground& ground) {
    static const Nodes none;
    return ground.trackNodes.empty() ? none : ground.trackNodes[0].nodes;
}

// An index out of range or a lost node yields the world origin, so callers must check the index
// themselves where the result matters.
glm::vec3 at(const Nodes& nodes, int i) {
    if (i < 0 || i >= static_cast<int>(nodes.size()) || !nodes[i]) return glm::vec3(0);
    return nodes[i]->position();
}

float respondTime() { return KeyframeAnimAttribute::RespondTime(); }

/// Walks `remainder` back from the end of `nodes`' last segment (or from node
/// `from`); true and the point when the piece is long enough, else what is left.
bool walkBack(const Nodes& nodes, int from, float& remainder, glm::vec3& point, int& index) {
    float sum = 0;
    // Segment lengths add up until they cover the remainder. With 30 to go and two segments of 20,
    // the second pass reaches a sum of 40, so the point lies 40 - 30 = 10 past that segment's
    // first node.
    for (int i = from; i >= 1; --i) {
        sum += glm::distance(at(nodes, i - 1), at(nodes, i));
        if (sum >= remainder) {
            point = at(nodes, i - 1) + math::normalize(at(nodes, i) - at(nodes, i - 1)) * (sum - remainder);
            index = i - 1;
            return true;
        }
    }
    // The uncovered rest goes back to the caller, which can carry on from the end of the piece
    // before. Point and index are left untouched in this case.
    remainder -= sum;
    return false;
}

/// Whether a runner on segment `runnerSegment` at `runner` has reached the point.
bool reached(const Nodes& nodes, int index, glm::vec3 target, int runnerSegment, glm::vec3 runner) {
    if (index < runnerSegment) return true;
    if (index != runnerSegment) return false;
    // Measures along the segment only, so the runner's lane does not matter. With the point 2
    // units ahead the dot product is 2 and the answer is no; level with it or past it, the value
    // is 0 or less.
    return glm::dot(math::normalize(at(nodes, index + 1) - at(nodes, index)), target - runner) <= 0;
}

}  // namespace

// ---------------------------------------------------------------- keyframe timing

float KeyframeAnimAttribute::ClipOffset(const Animation* anim) const {
    // A zero frame count has to leave here, because the fraction below divides by it.
    if (keyframeAnimType != KeyframeAnimType::行走循环加关键帧动画 || keyframeAnimName.empty() ||
        totalFrame == 0)
        return 0;
    const float length = anim ? anim->length(keyframeAnimName) : 0;
    // Keyframe 15 of 30 in a clip of 2 seconds gives 1 second. Without the casts the integer
    // division would give 0.
    return static_cast<float>(keyframe) / static_cast<float>(totalFrame) * length;
}

// Walks back from the meeting point by the distance the piece's speed covers during the lead time.
// It tries the meeting segment, then the earlier segments of this piece, then the piece before,
// and settles for the farthest node reached if the road is too short. The piece is remembered and
// the run clip started even when there is no meeting point.
void KeyframeAnimAttribute::InitTargetPos(Ground& piece, Animation* anim) {
    ground = piece;
    if (anim && !runAnimName.empty()) anim->play(runAnimName);
    const Nodes& nodes = firstPath(piece);
    // A meeting point off the piece's segments is no meeting point.
    if (wayPointIndex < 0 || wayPointIndex > static_cast<int>(nodes.size()) - 2) return;
    // At speed 20, with a clip offset of 1 second, a time of 0.5 and a look-ahead of 0.5, the lead
    // is 40 units. If the meeting point lies 50 along its segment, the start is 10 along the same
    // one.
    const float lead = piece.moveSpeed * (ClipOffset(anim) + time + respondTime());
    if (lead <= deltaDistance) {
        targetPos =
            at(nodes, wayPointIndex) +
            math::normalize(at(nodes, wayPointIndex + 1) - at(nodes, wayPointIndex)) * (deltaDistance - lead);
        index = wayPointIndex;
        isCurGound = true;
        return;
    }
    float remainder = lead - deltaDistance;
    if (walkBack(nodes, wayPointIndex, remainder, targetPos, index)) {
        isCurGound = true;
        return;
    }
    Ground* previous = piece.preGround.get();
    if (previous) {
        const Nodes& before = firstPath(*previous);
        // From here the index counts segments of the piece before, whether the walk succeeds or
        // ends at its first node, so the flag is cleared ahead of both.
        isCurGound = false;
        if (walkBack(before, static_cast<int>(before.size()) - 1, remainder, targetPos, index)) return;
        targetPos = at(before, 0);
        index = 0;
        return;
    }
    targetPos = at(nodes, 0);
    index = 0;
    isCurGound = true;
}

// Compares pieces first and positions second, because index only has meaning on the piece that
// isCurGound selects.
bool KeyframeAnimAttribute::Update() const {
    PlayerControl* player = PlayerControl::Instance();
    if (!player || !player->IsRuning() || !player->running) return false;
    GroundManager* manager = GroundManager::Instance();
    Ground* current = manager ? manager->curGround.get() : nullptr;
    Ground* own = ground.get();
    if (!current || !own) return false;
    const int segment = player->running->groundTrackInfo.id;
    const glm::vec3 runner = player->object().position();
    if (current == own) {
        // The point lay on the piece before, and a runner already on this one has passed it.
        if (!isCurGound) return true;
        return reached(firstPath(*own), index, targetPos, segment, runner);
    }
    if (current == own->preGround.get() && !isCurGound)
        return reached(firstPath(*current), index, targetPos, segment, runner);
    // Covers a runner on the piece before while the point is on this one, and a runner on any
    // other piece.
    return false;
}

// ---------------------------------------------------------------- two-point move

void MoveObstacleAttribute::Init(ObstacleComponent& obs, SceneObject* movingChild) {
    targetObs = obs;
    Self = obs.object();
    child = movingChild ? Ref<SceneObject>(*movingChild) : Ref<SceneObject>();
}

// A container moves itself, so Self and child are the same object. That is why the end points must
// be fixed once and not read again while it moves. This overload leaves targetObs alone.
void MoveObstacleAttribute::Init(ObstacleContainer& owner) {
    container = owner;
    Self = owner.object();
    child = owner.object();
}

void MoveObstacleAttribute::Reset() {
    A_B = false;
    time = 0;
    enableMove = true;
    // Makes the next Update take the end points afresh from where the obstacle then stands.
    start = true;
    keyframeAnimPlayed = false;
}

float MoveObstacleAttribute::EffectiveSpeed() const {
    float speed = Speed;
    if (relativeSpeed) {
        PlayerControl* player = PlayerControl::Instance();
        Character* character = player ? player->character.get() : nullptr;
        // Falling back to the default keeps the divisor above zero. With a start speed of 25 and a
        // run speed of 50, a Speed of 3 becomes 6.
        const float startSpeed =
            player && player->newStartSpeed > 0 ? player->newStartSpeed : kDefaultStartSpeed;
        if (character) speed *= character->GlobleRunSpeed / startSpeed;
    }
    return speed;
}

bool MoveObstacleAttribute::Activates() const {
    switch (activeType) {
        case ActiveType::距离激活: {
            PlayerControl* player = PlayerControl::Instance();
            SceneObject* moving = child.get();
            if (!player || !moving) return false;
            const SceneObject& runner = player->object();
            const glm::vec3 to = moving->position() - runner.position();
            // The plain mode counts only the distance along the runner's facing. With an
            // ActiveDistance of 50, a mover 40 ahead and 40 aside starts in that mode, but not in
            // the open mode, where it is about 57 away. In the plain mode a mover behind the
            // runner gives a negative value and so also counts as near.
            const float d = openDistanceMode ? glm::length(to) : glm::dot(runner.forward(), to);
            return d < ActiveDistance;
        }
        case ActiveType::关键帧激活:
            return keyframeAttribute && keyframeAttribute->Update();
        case ActiveType::触发器激活:
            return false;
    }
    return false;
}

void MoveObstacleAttribute::Update(float dt) {
    SceneObject* self = Self.get();
    SceneObject* moving = child.get();
    if (start && self) {
        start = false;
        // These world points replace the ones Deserialize read. PointB is an offset in the
        // obstacle's axes, so it is rotated before the position is added.
        pointA = self->position();
        pointB = self->rotation() * PointB + self->position();
        if (moving) moving->setPosition(self->position());
    }
    if (!enableMove || !moving || !self) return;
    const float speed = EffectiveSpeed();
    Console::debug("原始速度:{}, 加成后:{}", Speed, speed);
    // Must be asked before travelling, since it also advances the clip timer. While it answers
    // true, the mover neither moves nor turns.
    if (keyframeHolds(dt)) return;
    if (!travel(*moving, speed, dt)) return;
    turnAlongTravel(*moving, dt);
}

// A walk with a key-frame clip plays the clip once its time has come, and
// stands while it plays.
bool MoveObstacleAttribute::keyframeHolds(float dt) {
    if (activeType != ActiveType::关键帧激活 || !keyframeAttribute ||
        keyframeAttribute->keyframeAnimType != KeyframeAnimType::行走循环加关键帧动画)
        return false;
    ObstacleComponent* owner = targetObs.get();
    Animation* anim = owner ? owner->anim.get() : nullptr;
    if (!keyframeAnimPlayed) {
        // The timer runs only until the clip is due. With a time of 0.25 and steps of 0.125, the
        // second step starts it.
        time += dt;
        if (time >= keyframeAttribute->time) {
            if (anim && !keyframeAttribute->keyframeAnimName.empty()) {
                anim->play(keyframeAttribute->keyframeAnimName);
                if (!keyframeAttribute->runAnimName.empty()) anim->playQueued(keyframeAttribute->runAnimName);
            }
            // Set even when there is no clip to play, so this happens once per Reset.
            keyframeAnimPlayed = true;
        }
    }
    return anim && !keyframeAttribute->keyframeAnimName.empty() &&
           anim->isPlaying(keyframeAttribute->keyframeAnimName);
}

// Moves `speed` a second for `dt` towards the end (or back to the start), in world space
// between the placed points or in local space from zero to `PointB`. At the
// end a looping mover turns back; any other stops there (false).
bool MoveObstacleAttribute::travel(SceneObject& moving, float speed, float dt) {
    // Called only at the far end, so A_B becomes true for looping movers alone. The false result
    // also makes Update skip the turn on the last step.
    auto arrive = [&]() {
        if (!isLoop) {
            enableMove = false;
            if (ObstacleComponent* owner = targetObs.get()) owner->isOnTargetPos = true;
            return false;
        }
        A_B = true;
        return true;
    };
    if (spaceType == MoveSpaceType::相对世界位置移动) {
        if (!A_B) {
            moving.translate(math::normalize(pointB - pointA) * speed * dt, true);
            // The dot product drops to 0 or below once the mover is level with the end or beyond
            // it. On a path of 2 units, a step of 3 leaves -1 unit to go, giving 2 * -1 = -2, and
            // the mover is set exactly on the end. A long frame therefore cannot carry it away.
            if (glm::dot(pointB - pointA, pointB - moving.position()) <= 0) {
                moving.setPosition(pointB);
                return arrive();
            }
        } else {
            moving.translate(math::normalize(pointA - pointB) * speed * dt, true);
            if (glm::dot(pointA - pointB, pointA - moving.position()) <= 0) {
                moving.setPosition(pointA);
                A_B = false;
            }
        }
        return true;
    }
    // In local space the path starts at the parent's origin, so PointB is both the end point and
    // the direction, and pointA and pointB are not used.
    const glm::vec3 direction = math::normalize(PointB);
    if (!A_B) {
        moving.translate(direction * speed * dt, false);
        if (glm::dot(PointB, PointB - moving.localPosition()) <= 0) {
            moving.setLocalPosition(PointB);
            return arrive();
        }
    } else {
        moving.translate(-direction * speed * dt, false);
        if (glm::dot(PointB, moving.localPosition()) <= 0) {
            moving.setLocalPosition(glm::vec3(0));
            A_B = false;
        }
    }
    return true;
}

// The moving part turns smoothly to face the way it goes.
void MoveObstacleAttribute::turnAlongTravel(SceneObject& moving, float dt) {
    const bool world = spaceType == MoveSpaceType::相对世界位置移动;
    if (world)
        TempPos = A_B ? pointA - moving.position() : pointB - moving.position();
    else
        TempPos = A_B ? -PointB : PointB;
    // A zero vector has no direction, so the last facing is kept.
    if (TempPos != glm::vec3(0)) QTemp = math::lookRotation(TempPos);
    if (RoationSmooth > 0) {
        // A step of 0.02 with a smoothing of 5 turns a tenth of the way. The clamp matters on long
        // frames, since glm's quaternion lerp accepts only shares from 0 to 1; its result is not
        // of unit length and needs the normalize.
        const float share = glm::clamp(dt * RoationSmooth, 0.0f, 1.0f);
        if (world)
            moving.setRotation(glm::normalize(glm::lerp(moving.rotation(), QTemp, share)));
        else
            moving.setLocalRotation(glm::normalize(glm::lerp(moving.localRotation(), QTemp, share)));
    }
}

// Restores only the child's place; direction, timer and end points go on as they were.
void MoveObstacleAttribute::OnBecameVisible() {
    SceneObject* self = Self.get();
    if (SceneObject* moving = child.get(); moving && self) moving->setPosition(self->position());
}

namespace {

/// What an obstacle's record and a container's record say alike of a move.
template <class Info>
void readMove(MoveObstacleAttribute& move, const Info& info) {
    move.pointA = info.moveStart;
    move.pointB = info.moveEnd;
    move.PointB = info.PointB;
    move.Speed = info.moveSpeed;
    move.RoationSmooth = info.rotationSmooth;
    move.ActiveDistance = info.activeDistance;
    move.openDistanceMode = info.openDistanceMode;
    move.isLoop = info.isLoop;
    move.activeType = static_cast<ActiveType>(info.activeType);
    move.relativeSpeed = info.relativeSpeed;
}

}  // namespace

void MoveObstacleAttribute::Deserialize(const ObstacleComponentFieldInfo& info, SceneObject& parent) {
    spaceType = static_cast<MoveSpaceType>(info.spaceType);
    // Has to come before the test of activeType below, which it fills in.
    readMove(*this, info);
    // Shared with the placement; one without timing starts from a fresh one, not the last placement's.
    keyframeAttribute =
        info.keyframeAttribute ? info.keyframeAttribute : std::make_shared<KeyframeAnimAttribute>();
    if (activeType != ActiveType::触发器激活) return;
    // One box per obstacle, kept across appearances and reshaped by each placement.
    placeActiveTriggerBox(triggerTarget, parent, info.triggerTargetInfo.get());
}

// A container's record sets only the common part; spaceType, keyframeAttribute and triggerTarget
// keep their values.
void MoveObstacleAttribute::Deserialize(const ObstacleContainerFieldInfo& info) { readMove(*this, info); }

// ---------------------------------------------------------------- motor

void ObstacleMotorCS::describe(Type<ObstacleMotorCS>& type) {
    type.field("child", &ObstacleMotorCS::child);
    type.field("PointB", &ObstacleMotorCS::PointB);
    type.field("Speed", &ObstacleMotorCS::Speed);
    type.field("MinDis", &ObstacleMotorCS::MinDis);
    type.field("RoationSmooth", &ObstacleMotorCS::RoationSmooth);
}
RIPPLE_TYPE(ObstacleMotorCS);

void ObstacleMotorCS::onStart() {
    if (SceneObject* moving = child.get()) moving->setPosition(object().position());
}

void ObstacleMotorCS::onLateUpdate() { Step(Time::delta()); }

void ObstacleMotorCS::Step(float dt) {
    SceneObject* moving = child.get();
    if (!moving) return;
    SceneObject& self = object();
    // Out of sight, the child waits on its holder, and A_B keeps the direction for when it is seen
    // again.
    if (!Enabled) {
        moving->setPosition(self.position());
        return;
    }
    // Taken anew on every step, so the path follows a holder that moves or turns.
    pointA = self.position();
    pointB = self.rotation() * PointB + self.position();
    const glm::vec3 goal = A_B ? pointA : pointB;
    moving->translate(math::normalize(goal - moving->position()) * Speed * dt, true);
    const glm::vec3 left = goal - moving->position();
    dis = glm::dot(left, left);
    // Both sides are squared, which saves a root: with a MinDis of 0.2 the limit is 0.04, and a
    // child 0.1 from its goal has 0.01 and turns back.
    if (dis < MinDis * MinDis) A_B = !A_B;
    // It looks back at the end it comes from.
    TempPos = (A_B ? pointB : pointA) - moving->position();
    if (TempPos != glm::vec3(0)) QTemp = math::lookRotation(TempPos);
    moving->setRotation(
        glm::normalize(glm::lerp(moving->rotation(), QTemp, glm::clamp(dt * RoationSmooth, 0.0f, 1.0f))));
}

void ObstacleMotorAttribute::describe(Type<ObstacleMotorAttribute>& type) {
    type.field("localPosition", &ObstacleMotorAttribute::localPosition);
    type.field("localScale", &ObstacleMotorAttribute::localScale);
    type.field("localRotation", &ObstacleMotorAttribute::localRotation);
    type.field("PointA", &ObstacleMotorAttribute::PointA);
    type.field("PointB", &ObstacleMotorAttribute::PointB);
    type.field("pointA", &ObstacleMotorAttribute::pointA);
    type.field("pointB", &ObstacleMotorAttribute::pointB);
    type.field("Speed", &ObstacleMotorAttribute::Speed);
    type.field("MinDis", &ObstacleMotorAttribute::MinDis);
    type.field("RoationSmooth", &ObstacleMotorAttribute::RoationSmooth);
}
RIPPLE_TYPE(ObstacleMotorAttribute);

// Only world positions shift: a point at 1010 becomes 10 for an offset of 1000. PointB is relative
// to the obstacle and must stay.
void MoveObstacleAttribute::shiftOrigin(glm::vec3 offset) {
    pointA -= offset;
    pointB -= offset;
    if (keyframeAttribute) keyframeAttribute->targetPos -= offset;
}
