/*
 * Walks a cursor over the first node path of linked road pieces and blends direction and rotation
 * between the nodes around it. Each time a walk changes segment or piece, `RefreshGroundNode`
 * recomputes the cached start, direction and length before the distance along the segment is set.
 * `RoadMoveBase` takes over the player's cursor, turns its start position into two offsets from
 * the centre line, and from then on places its object from the cursor and those offsets alone.
 */
#include "run/paths/movement_behaviour.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/ground.h"

namespace {

using Nodes = std::vector<Ref<SceneObject>>;

glm::vec3 nodePosition(const Nodes& nodes, int i) {
    // An index out of range or a node that is gone reads as the origin, so callers need no checks
    // of their own.
    if (i < 0 || i >= static_cast<int>(nodes.size()) || !nodes[i]) return glm::vec3(0);
    return nodes[i]->position();
}

glm::quat nodeRotation(const Nodes& nodes, int i) {
    if (i < 0 || i >= static_cast<int>(nodes.size()) || !nodes[i]) return glm::quat(1, 0, 0, 0);
    return nodes[i]->rotation();
}

/// The first node path of a piece, as the walks use it.
const Nodes& firstPath(const Ground& ground) {
    // A shared empty list lets the function return a reference even for a piece without paths.
    static const Nodes none;
    return ground.trackNodes.empty() ? none : ground.trackNodes[0].nodes;
}

// N nodes make N - 1 segments, so five nodes give 3 as the last index. With fewer than two nodes
// the result is negative.
int lastSegment(const EnemyTrackInfo& t) { return static_cast<int>(t.curGroundNodes.size()) - 2; }

}  // namespace

void MovementBehaviour::describe(Type<MovementBehaviour>&) {}
RIPPLE_TYPE(MovementBehaviour);

void MovementBehaviour::RefreshGroundNode(EnemyTrackInfo& t) {
    const int i = t.trackPoint.curIndex;
    const glm::vec3 a = nodePosition(t.curGroundNodes, i), b = nodePosition(t.curGroundNodes, i + 1);
    // `deltaDistance` is left alone here; the walks set it themselves, since it depends on the end
    // they enter from.
    t.start = a;
    t.wayPointDis = glm::distance(a, b);
    t.moveDir = math::normalize(b - a);
}

glm::vec3 MovementBehaviour::MoveForward(EnemyTrackInfo& t, float distance) {
    glm::vec3 moved(0);
    while (Ground* ground = t.curGround.get()) {
        const float remaining = t.wayPointDis - t.trackPoint.deltaDistance;
        // Arriving exactly on a node does not count as staying: the cursor goes on to the next
        // segment at distance 0. For a walk of 5 from 8 on a segment of 10, 2 are used up here and
        // the cursor ends 3 into the next segment.
        if (distance < remaining) {
            t.trackPoint.deltaDistance += distance;
            return moved + t.moveDir * distance;
        }
        moved += t.moveDir * remaining;
        distance -= remaining;
        if (t.trackPoint.curIndex < lastSegment(t)) {
            ++t.trackPoint.curIndex;
        } else if (Ground* next = ground->nextGround.get()) {
            t.curGround = *next;
            t.curGroundNodes = firstPath(*next);
            t.trackPoint.curIndex = 0;
        } else {
            // With no piece left the loop ends, and later walks return zero until the cursor is
            // given a piece again. The distance not covered is dropped.
            t.curGround = {};
            t.trackPoint.deltaDistance = t.wayPointDis;
            break;
        }
        RefreshGroundNode(t);
        t.trackPoint.deltaDistance = 0;
    }
    return moved;
}

glm::vec3 MovementBehaviour::MoveBack(EnemyTrackInfo& t, float distance) {
    glm::vec3 moved(0);
    while (Ground* ground = t.curGround.get()) {
        // Landing exactly on the segment's start stays on this segment at distance 0, so a walk
        // back steps to the previous one only when some distance is left.
        if (distance <= t.trackPoint.deltaDistance) {
            t.trackPoint.deltaDistance -= distance;
            return moved + t.moveDir * distance;
        }
        moved += t.moveDir * t.trackPoint.deltaDistance;
        distance -= t.trackPoint.deltaDistance;
        if (t.trackPoint.curIndex >= 1) {
            --t.trackPoint.curIndex;
        } else if (Ground* pre = ground->preGround.get()) {
            t.curGround = *pre;
            t.curGroundNodes = firstPath(*pre);
            // The node list has to be replaced first, because the last segment is counted from it.
            t.trackPoint.curIndex = lastSegment(t);
        } else {
            t.curGround = {};
            t.trackPoint.deltaDistance = 0;
            break;
        }
        RefreshGroundNode(t);
        // Entered from its far end, so the cursor starts at the full length, which
        // `RefreshGroundNode` has just measured for the new segment.
        t.trackPoint.deltaDistance = t.wayPointDis;
    }
    return moved;
}

glm::vec3 MovementBehaviour::GetNextDirection(const EnemyTrackInfo& t) {
    const int i = t.trackPoint.curIndex;
    // The segment after `i` runs from node i + 1 to node i + 2, which exist only while `i` is
    // before the last segment.
    if (i < lastSegment(t))
        return math::normalize(nodePosition(t.curGroundNodes, i + 2) - nodePosition(t.curGroundNodes, i + 1));
    if (Ground* ground = t.curGround.get()) {
        if (Ground* next = ground->nextGround.get()) {
            const Nodes& nodes = firstPath(*next);
            return math::normalize(nodePosition(nodes, 1) - nodePosition(nodes, 0));
        }
    }
    // At the end of the laid road there is nothing to turn towards, so the current direction
    // holds.
    return t.moveDir;
}

glm::vec3 MovementBehaviour::GetDirectionLerp(const EnemyTrackInfo& t) {
    // A segment without length would divide by zero, so its share is 0 and the current direction
    // is used unblended.
    const float share = t.wayPointDis > 0 ? t.trackPoint.deltaDistance / t.wayPointDis : 0;
    return math::lerp(t.moveDir, GetNextDirection(t), share);
}

glm::quat MovementBehaviour::GetNextQuaternoin(const EnemyTrackInfo& t) {
    const int i = t.trackPoint.curIndex;
    if (i < lastSegment(t)) return nodeRotation(t.curGroundNodes, i + 1);
    if (Ground* ground = t.curGround.get()) {
        if (Ground* next = ground->nextGround.get()) return nodeRotation(firstPath(*next), 1);
    }
    return nodeRotation(t.curGroundNodes, static_cast<int>(t.curGroundNodes.size()) - 1);
}

glm::quat MovementBehaviour::GetQuaternionLerp(const EnemyTrackInfo& t) {
    const float share = t.wayPointDis > 0 ? t.trackPoint.deltaDistance / t.wayPointDis : 0;
    glm::quat from = nodeRotation(t.curGroundNodes, t.trackPoint.curIndex);
    glm::quat to = GetNextQuaternoin(t);
    // A quaternion and its negative are the same rotation. Flipping one when the dot product is
    // negative makes the blend take the shorter turn.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, glm::clamp(share, 0.0f, 1.0f)));
}

// ---------------------------------------------------------------- RoadMoveBase

void RoadMoveBase::describe(Type<RoadMoveBase>& type) {
    type.base<MovementBehaviour>();
    type.field("rightGap", &RoadMoveBase::rightGap);
    type.field("upGap", &RoadMoveBase::upGap);
    type.field("duration", &RoadMoveBase::duration);
    type.field("speed", &RoadMoveBase::speed);
}
RIPPLE_TYPE(RoadMoveBase);

void RoadMoveBase::Init(float durationVal, float speedVal, glm::vec3 initPos) {
    duration = durationVal;
    speed = speedVal;
    PlayerControl* player = PlayerControl::Instance();
    // The cursor is taken over before the road's rotation and point are read from it below.
    // Without a player the mover keeps its own cursor, and the world axes and the road point stand
    // in for the player's body.
    if (player) trackInfo.Clone(player->playerTrackInfo);
    const glm::quat road = GetQuaternionLerp(trackInfo);
    const glm::vec3 point = RoadPoint(trackInfo);
    const SceneObject* body = player ? &player->object() : nullptr;
    const glm::vec3 origin = body ? body->position() : point;
    const glm::vec3 sideways = origin + (body ? body->right() : glm::vec3(1, 0, 0)) * initPos.x - point;
    const glm::vec3 upwards = origin + (body ? body->up() : glm::vec3(0, 1, 0)) * initPos.y - point;
    // Projects the offset from the centre line onto the road's own right axis. A start 16 units to
    // the right gives 0.5, which `Move` multiplies by `roadW` again.
    rightGap = glm::dot(sideways, road * glm::vec3(1, 0, 0)) / roadW;
    upGap = glm::dot(upwards, road * glm::vec3(0, 1, 0)) / roadW;
    // The forward part is walked along the road rather than added as a vector, so it follows
    // bends. It needs both gaps set, and it places the object before `OnInit` runs.
    Move(initPos.z);
    OnInit();
}

void RoadMoveBase::Move(float dis) {
    if (dis >= 0)
        MoveForward(trackInfo, dis);
    else
        MoveBack(trackInfo, -dis);
    const glm::quat road = GetQuaternionLerp(trackInfo);
    SceneObject& self = object();
    self.setRotation(road);
    self.setPosition(RoadPoint(trackInfo) + road * glm::vec3(1, 0, 0) * rightGap * roadW +
                     road * glm::vec3(0, 1, 0) * upGap * roadW);
}

void RoadMoveBase::UpdateFire(float dt) {
    duration -= dt;
    // The update in which the time runs out switches the object off without moving it.
    if (duration <= 0) {
        object().setActive(false);
        return;
    }
    Move(speed * dt);
}

void RoadMoveBase::onUpdate() { UpdateFire(Time::delta()); }

// `start` in the cursor is a world position, so it has to follow when the world's origin is moved.
void RoadMoveBase::onOriginShift(glm::vec3 offset) { trackInfo.shiftOrigin(offset); }
