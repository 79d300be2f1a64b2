// Lane running: forward motion along the track, the lateral slide toward the
// lane, turning, lane changes and acceleration zones.
#include "run/core/runner/running.h"
#include "run/core/camera/camera_parameter_recorder.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"

namespace {

constexpr glm::vec3 kUp{0, 1, 0};
/// Track climbing more steeply than this (degrees above the horizontal) takes no vertical speed.
constexpr float kSteepClimb = 50;
constexpr float kSteepBound = 170;  // the rule's other bound; the angle never reaches it
/// Rates of the flight-height correction and of tilt steering, per second.
constexpr float kFlyHeightRate = 2;
constexpr float kBalanceRate = 10;
constexpr float kBalanceGain = 2;
constexpr float kBalanceShiftRate = 3;
constexpr float kBounceTurnRate = 3;
/// The vehicle's floor probe starts this far above the runner and reaches this far down.
constexpr float kFloorProbeUp = 1, kFloorProbeLength = 30;
/// Heights of the lane-change wall probes above the look-ahead point.
constexpr float kLeftProbeHeight = 1;
constexpr float kRightProbeHeight = 0.5f;
/// Probe from this high, this long, toward the side, for tilt steering.
constexpr float kBalanceProbeHeight = 3;
constexpr float kBalanceProbeLength = 1;
/// A turn-around on the skateboard: seconds, and its lateral speed.
constexpr float kTurnAroundTime = 1;
constexpr float kTurnAroundShiftSpeed = 4;
/// It goes this many lanes over, to the far edge.
constexpr int kTurnAroundLanes = 3;

// Drops the height, so that facing and lane distances are worked out in the horizontal plane.
glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void Running::describe(Type<Running>& type) {
    type.base<CharacterState>();
    type.field("rotSpeed", &Running::rotSpeed);
    type.field("changeTrackTime", &Running::changeTrackTime);
    type.field("shiftCurve", &Running::shiftCurve);
    type.field("maxBalanceX", &Running::maxBalanceX);
    type.field("isSelfGround", &Running::isSelfGround);
    type.field("isDrawNPCFindRoad", &Running::isDrawNPCFindRoad);
}
RIPPLE_TYPE(Running);

void Running::Init() {
    CharacterState::Init();
    playerCtrl = getComponent<CharacterControl>();
    groundLayer = layers::index("Ground");
    const float width = playerCtrl ? playerCtrl->roadWidth : 3;
    // Squared once here, since CheckTrack compares it with a squared distance. Without a control
    // the road counts as 3 wide.
    sqrRoadWidth = width * width;
    // A lane change slides at full speed unless the scene shapes it.
    if (shiftCurve.empty()) shiftCurve = Curve::constant(1);
}

void Running::Reset() {
    speedY = 0;
    if (character) groundTrackInfo = character->GetMoveDirection(object().position());
}

// One step of running. The lateral slide that MoveForward applies was worked out by CheckTrack at
// the end of the previous call, while the height correction comes from UpdateFlyHeight in this
// one, so the order of the calls matters.
void Running::Move() {
    if (!character || !characterController) return;
    UpdateTimeScale();
    UpdateSpeed();
    UpdateSpeedMultiper(1);
    UpdateFlyHeight();
    initPos = object().position();
    MoveForward();
    if (playerCtrl && playerCtrl->IsPlayer()) {
        // The old place is saved before the new one overwrites it; GetDeltaDistance measures
        // between the two. Only id and percent are refreshed, the parts that measurement uses.
        preTrackInfo = curTrackInfo;
        hasPreTrackInfo = true;
        const TrackInfo& now = character->GetMoveDirection(object().position());
        curTrackInfo.id = now.id;
        curTrackInfo.percent = now.percent;
    }
    CheckTrack();
}

// While isTeach is set, time eases toward a stop by a share of what is left on each call, counted
// in fixed steps. Otherwise each call sets the scale to 1, so a scale set elsewhere lasts only
// until the next Move.
void Running::UpdateTimeScale() {
    if (character->isTeach)
        Time::setScale(math::lerp(Time::scale(), 0, float(Time::kStep) * character->AccSpeedDamp));
    else
        Time::setScale(1);
}

// One rule wins per call: acceleration, then bounce, then flight, then normal running. A bounce
// overrides an acceleration, whose time is not counted here meanwhile.
void Running::UpdateSpeed() {
    CharacterControl& control = *playerCtrl;
    Character& c = *character;
    const float dt = Time::delta();
    if (c.isAcc && !c.isBounce) {
        countAcceleration(dt);
        control.speed = math::lerp(control.speed, c.isAccUp ? c.MaxSpeed : c.MinSpeed, dt * c.AccSpeedDamp);
    } else if (c.isBounce) {
        control.speed = bounceSpeed;
    } else if (c.isFly) {
        control.speed = math::lerp(control.speed, c.GlobleRunSpeed, dt * 5);
    } else {
        // The effect outlasts the acceleration until the speed has nearly settled: with a normal
        // speed of 20 it goes off below 21.
        if (showSpeedEffect && control.speed - control.currentSpeed() < 1) showSpeedEffect = false;
        control.speed = math::lerp(control.speed, control.currentSpeed(), dt * c.DecSpeedDamp);
    }
}

void Running::UpdateFlyHeight() {
    // Zeroed on each call, so the correction ends with the flight instead of carrying on.
    verticleDir = glm::vec3(0);
    if (!character->isFly) return;
    SceneObject& self = object();
    // In the vehicle depths count from the road's surface below, where the runner's feet would be
    // (a river's middle line runs above its bed); a flight counts from the line.
    float base = groundTrackInfo.start.y;
    if (character->isVehicling())
        if (const auto floor =
                Physics::raycast(self.position() + kUp * kFloorProbeUp, -kUp, kFloorProbeLength,
                                 layers::bit(groundLayer), Triggers::Ignore))
            base = diveFloor = floor->point.y;
    // The height still to gain: with base at 0, an upright runner at 4 and flyHeight 10 it is 6,
    // and below zero when the runner is too high.
    const float rise = base - self.position().y + (self.up() * character->flyHeight).y;
    // Already a distance for this frame: a rise of 6 at 0.02 s gives 0.24. MoveForward therefore
    // adds it without multiplying by time again.
    verticleDir = self.transformDirection({0, kFlyHeightRate * Time::delta() * rise, 0});
}

// Moves the runner by one of three rules, bounce, shot or track, then turns it. A bounce returns
// early with its own turning; the other two face along the track.
void Running::MoveForward() {
    selfGround.reset();
    SceneObject& self = object();
    CharacterController& mover = *characterController;
    const float dt = Time::delta();
    if (character->isBounce) {
        Bounce();
    } else if (character->isShot) {
        // Aims again at the target on each step, at constant speed and without regard to the
        // track.
        moveDir = math::normalize(bounceTarget - self.position()) * bounceSpeed;
        mover.move(moveDir * dt);
    } else {
        if (isSelfGround) {
            if (!GetMoveDirection()) return;  // no ground: no motion, no turning
        } else {
            groundTrackInfo = character->GetMoveDirection(self.position());
        }
        // A segment of no length has no direction, so the last good one is kept.
        if (glm::dot(groundTrackInfo.direct, groundTrackInfo.direct) > 0)
            groundMoveDirection = math::normalize(groundTrackInfo.direct);
        moveDir = groundMoveDirection * playerCtrl->speed * speedMultiplier;
        // Level motion gives 0, a climb is negative and a descent positive. Climbing at 60 degrees
        // gives -60, which is beyond -50, so speedY is left out.
        const float a = math::angle(kUp, moveDir) - 90;
        if (!(a > -kSteepBound && a < -kSteepClimb)) moveDir.y += speedY;
        if (playerCtrl->isBalanceShift) {
            middlePoint =
                groundTrackInfo.start +
                groundMoveDirection * glm::dot(self.position() - groundTrackInfo.start, groundMoveDirection);
            // In tilt steering shiftDir is a sideways offset and not yet a step for the frame, so
            // it is scaled by time in a second move, and only when no wall stands on the side
            // being steered to.
            mover.move(moveDir * dt + verticleDir);
            if ((curBalanceX < 0 && canBalanceLeft()) || (curBalanceX > 0 && canBalanceRight()))
                mover.move(shiftDir * dt * kBalanceShiftRate);
        } else {
            // Only moveDir is a velocity here; shiftDir and verticleDir already include the frame
            // time.
            mover.move(moveDir * dt + shiftDir + verticleDir);
        }
    }
    if (character->isBounce) {
        self.setRotation(
            math::slerp(self.rotation(), math::lookRotation(bounceDiretion), dt * kBounceTurnRate));
        return;
    }
    const TrackInfo& t = groundTrackInfo;
    if (glm::dot(t.direct, t.direct) > 0) targetRot = math::lookRotation(t.direct);
    // The facing blends into the next segment as this one is covered: halfway along, before a
    // right-angle turn, the runner already faces 45 degrees.
    const glm::vec3 ahead = flat(math::lerp(t.direct, t.nextDirect, t.percent));
    // The cap at 1 keeps a long frame from turning past the target.
    self.setRotation(math::slerp(self.rotation(), math::lookRotation(ahead), std::min(1.0f, dt * rotSpeed)));
}

// Works out the sideways motion for the next step, from the tilt or toward the centre of the
// chosen lane.
void Running::CheckTrack() {
    SceneObject& self = object();
    const glm::vec3 g = groundMoveDirection;
    const glm::vec3 s = groundTrackInfo.start;
    const glm::vec3 position = self.position();
    // The point on the segment's endless line that is nearest to the runner; it is not held
    // between the two nodes.
    middlePoint = s + g * glm::dot(position - s, g);
    if (playerCtrl->isBalanceShift) {
        // The gain doubles the tilt before the limit applies: a tilt of 0.2 asks for 0.4, if
        // maxBalanceX allows that much.
        const float target = std::clamp(kBalanceGain * Input::tilt(), -maxBalanceX, maxBalanceX);
        curBalanceX = math::lerp(curBalanceX, target, Time::delta() * kBalanceRate);
        shiftDir = self.right() * playerCtrl->roadWidth * curBalanceX;
        return;
    }
    const glm::vec3 right = math::normalize(glm::cross(kUp, g));
    // Lane 0 is the middle and negative lanes lie to the left: with a width of 3, lane -1 is 3 to
    // the left of the line.
    shiftPoint = middlePoint + right * float(character->trackId) * playerCtrl->roadWidth;
    const glm::vec3 t = flat(shiftPoint - position);
    // The curve is read at the square of the distance share: 1.5 from the lane centre on a road
    // width of 3 gives 0.25, not 0.5.
    const float share = glm::dot(t, t) / sqrRoadWidth;
    shiftDir = math::normalize(t) * shiftSpeed * Time::delta() * shiftCurve.evaluate(share);
    // A step longer than the way left is cut to it, so the runner lands on the lane centre instead
    // of swinging around it.
    if (glm::dot(shiftDir, shiftDir) > glm::dot(t, t)) shiftDir = t;
}

// Swipes are dropped, not queued, during tilt steering, while control is off and during a
// turn-around. Middle and None do nothing.
void Running::HandleSwipe(SwipeDir swipeDir) {
    if (!character) return;
    if (playerCtrl->isBalanceShift || !canControl || !character->isCanControl || character->isTurnAround)
        return;
    switch (swipeDir) {
        case SwipeDir::Up:
            Jump();
            break;
        case SwipeDir::Down:
            Roll();
            break;
        case SwipeDir::Left:
            TurnLeft();
            break;
        case SwipeDir::Right:
            TurnRight();
            break;
        default:
            break;
    }
}

bool Running::wallAt(glm::vec3 from, glm::vec3 direction, float length) const {
    // Walls are looked for on the ground layer alone, and triggers do not count.
    return Physics::raycast(from, direction, length, layers::bit(groundLayer), Triggers::Ignore).has_value();
}

bool Running::canBalanceLeft() const {
    const SceneObject& self = object();
    return !wallAt(self.position() + self.up() * kBalanceProbeHeight, -self.right(), kBalanceProbeLength);
}

bool Running::canBalanceRight() const {
    const SceneObject& self = object();
    return !wallAt(self.position() + self.up() * kBalanceProbeHeight, self.right(), kBalanceProbeLength);
}

bool Running::CanTurnLeft() const {
    const SceneObject& self = object();
    // The wall is sought where the runner will be once the change is done, not beside it now: at
    // speed 20 and 0.3 s that is 6 ahead. moveDir is the velocity of the last step.
    const glm::vec3 from = self.position() + moveDir * changeTrackTime + self.up() * kLeftProbeHeight;
    return !wallAt(from, -self.right(), playerCtrl->roadWidth) && !character->isVehicling();
}

bool Running::CanTurnRight() const {
    const SceneObject& self = object();
    const glm::vec3 from = self.position() + moveDir * changeTrackTime + self.up() * kRightProbeHeight;
    return !wallAt(from, self.right(), playerCtrl->roadWidth) && !character->isVehicling();
}

void Running::endSpeedUp() {
    if (SkillControl* runner = playerCtrl ? playerCtrl->getComponent<SkillControl>() : nullptr)
        runner->EndSpeedUp();
}

// A turn that is refused changes nothing, not even a running speed-up. One that goes ahead first
// ends a speed-up that forbids lane changes.
void Running::TurnLeft() {
    if (!CanTurnLeft()) return;
    if (character->isSpeedUp && !character->canChangeTrackAtSpeedUp) endSpeedUp();
    shiftTime = 0;
    if (character->trackId != character->minTrackIndex) {
        playerCtrl->OnTurnLeft(false);
        character->ChangeTrack(character->doubleChangeTrack ? -2 : -1);
        character->SetTurnInput(TurnDir::Left);
        return;
    }
    // Already in the edge lane, so there is no lane to take on this side.
    turnBack(true);
}

void Running::TurnRight() {
    if (!CanTurnRight()) return;
    if (character->isSpeedUp && !character->canChangeTrackAtSpeedUp) endSpeedUp();
    shiftTime = 0;
    if (character->trackId != character->maxTrackIndex) {
        playerCtrl->OnTurnRight(false);
        character->ChangeTrack(character->doubleChangeTrack ? 2 : 1);
        character->SetTurnInput(TurnDir::Right);
        return;
    }
    turnBack(false);
}

// At the edge lane the runner stays, though the model may turn back, and on
// the skateboard it turns around to the far lane.
void Running::turnBack(bool left) {
    Character& c = *character;
    // In any of these states the model does not turn back and no turn-around starts, but the track
    // change at the end is still requested.
    const bool busy =
        playerCtrl->isPendra || c.isBounce || c.isDriverTiger || c.isRide || c.isClimp || c.isFly;
    if (!busy) {
        if (left)
            playerCtrl->OnTurnLeft(true);
        else
            playerCtrl->OnTurnRight(true);
        // On the skateboard the runner turns round to the far lane.
        const PlayerModelController* model = PlayerModelController::player.get();
        if (model && model->skateboardState == SkateboardState::Skateboard) {
            // HandleSwipe ignores input while this is set; TurnAroundOver clears it.
            c.isTurnAround = true;
            // Ends a timer still running from an earlier turn-around, which would otherwise cut
            // this one short.
            stop("TurnAroundOver");
            // The runner is passed as a parameter and not captured: a coroutine copies its
            // parameters into its own frame, while captures would vanish with the temporary lambda
            // at the first wait.
            start(
                [](Running* self) -> Routine {
                    co_await seconds(kTurnAroundTime);
                    self->TurnAroundOver();
                }(this),
                "TurnAroundOver");
            SetTMPShiftSpeed(kTurnAroundShiftSpeed);
            c.ChangeTrack(left ? kTurnAroundLanes : -kTurnAroundLanes);
            // The opposite of the swipe, because the runner travels to the other side.
            c.SetTurnInput(left ? TurnDir::Right : TurnDir::Left);
            return;
        }
    }
    const int step = c.doubleChangeTrack ? 2 : 1;
    // Asks for a step past the edge. Nothing here holds the lane number, so staying on the road
    // rests on ChangeTrack.
    c.ChangeTrack(left ? -step : step);
    c.SetTurnInput(left ? TurnDir::Left : TurnDir::Right);
}

// Gives back both things the turn-around took, the input and the normal lateral speed; if it did
// not run, swipes would stay ignored.
void Running::TurnAroundOver() {
    if (character) character->isTurnAround = false;
    SetShiftSpeedBack();
}

void Running::StartAcc(float accTime, CameraParameterRecorder* camera, bool speedUp) {
    beginAcceleration(accTime, camera, speedUp);
    // UpdateSpeed switches it off once the speed has eased back to near normal.
    showSpeedEffect = true;
}

void Running::StopAcc() { endAcceleration(); }

// The length of the segment from node id to the one after it. Five nodes make the segments 0 to 3;
// any other id, or a missing node, gives 0, so callers need not check the range.
float Running::GetGroundDistance(const Ground& ground, int id) {
    const auto& nodes = ground.trackNode;
    if (id < 0 || id + 1 >= int(nodes.size()) || !nodes[id] || !nodes[id + 1]) return 0;
    return glm::distance(nodes[id]->position(), nodes[id + 1]->position());
}

void Running::Test() const {
    const glm::vec3 local = object().inverseTransformPoint({0, 0, 235});
    Console::info("({}, {}, {})", local.x, local.y, local.z);
}

bool Running::isForwardMove() const { return isForwardMove(object().forward()); }

bool Running::isForwardMove(glm::vec3 forward) {
    constexpr float kAlong = 45, kAgainst = 135;
    const float angle = math::angle(forward, {0, 0, 1});
    // Both ways along the z axis count as forward and only sideways headings do not. The bounds
    // differ: exactly 45 degrees is sideways, exactly 135 is forward.
    return angle < kAlong || angle >= kAgainst;
}

// The distance covered along the track between the last two steps of Move, summed over segments so
// that bends count in full. Zero until the player has moved once or while there is no current
// ground.
float Running::GetDeltaDistance() const {
    GroundManager* manager = GroundManager::Instance();
    Ground* ground = manager ? manager->curGround.get() : nullptr;
    if (!hasPreTrackInfo || !ground) return 0;
    const TrackInfo& pre = preTrackInfo;
    const TrackInfo& cur = curTrackInfo;
    // On one segment of length 20, going from 0.25 to 0.4 gives 3.
    if (cur.id == pre.id) return GetGroundDistance(*ground, cur.id) * (cur.percent - pre.percent);
    if (cur.id > pre.id) {
        // The rest of the old segment, the whole ones between and the start of the new one: with
        // segments of 10, going from 0.75 on segment 1 to 0.5 on segment 3 gives 2.5 + 10 + 5 =
        // 17.5.
        float d = GetGroundDistance(*ground, pre.id) * (1 - pre.percent);
        for (int k = pre.id + 1; k < cur.id; ++k) d += GetGroundDistance(*ground, k);
        return d + GetGroundDistance(*ground, cur.id) * cur.percent;
    }
    // Crossed onto the next piece: the rest of the previous one, then the start of this one.
    float d = 0;
    // If the previous piece is gone, only the part on the current one is counted.
    if (Ground* previous = ground->preGround.get()) {
        d += GetGroundDistance(*previous, pre.id) * (1 - pre.percent);
        for (int k = pre.id + 1; k + 1 < int(previous->trackNode.size()); ++k)
            d += GetGroundDistance(*previous, k);
    }
    for (int k = 0; k < cur.id; ++k) d += GetGroundDistance(*ground, k);
    return d + GetGroundDistance(*ground, cur.id) * cur.percent;
}

// ---------------------------------------------------------------- own ground

namespace {
/// The own-ground probe starts this high above the runner and reaches this far.
constexpr float kOwnGroundUp = 2;
// Starting 2 up, the probe reaches 14 below the runner.
constexpr float kOwnGroundLength = 16;
/// The road piece may sit this many levels above the collider hit.
constexpr int kGroundSearchDepth = 8;
}  // namespace

// Finds the road under the runner itself and fills groundTrackInfo from it. On false, MoveForward
// neither moves nor turns the runner.
bool Running::GetMoveDirection() {
    // Assumed true at first; the steps below only ever lower it.
    isFindGround = true;
    const glm::vec3 from = object().position() + glm::vec3(0, kOwnGroundUp, 0);
    const auto hit =
        Physics::raycast(from, {0, -1, 0}, kOwnGroundLength, layers::bit(groundLayer), Triggers::Ignore);
    if (!hit) {
        isFindGround = false;
        Console::info("{}踏空了！", name());
        return false;
    }
    if (isDrawNPCFindRoad) Console::info("NPC检测的对象{}", hit->object().name());
    Ground* ground = nullptr;
    SceneObject* o = &hit->object();
    // Tries the object that was hit and then its parents, eight objects in all, and stops at the
    // first one with a Ground.
    for (int level = 0; o && level < kGroundSearchDepth && !ground; ++level, o = o->parent())
        ground = o->getComponent<Ground>();
    if (!ground) {
        isFindGround = false;
        Console::error("{}出错，未找到地面！", name());
        return false;
    }
    selfGround = ground;
    if (runState == PlebRunState::正常行走)
        GetGroundPointNormal(*ground);
    else
        GetGroundPointReverse(*ground);
    // Also false when the track does not go on after the segment, so a runner on the last segment
    // of the last piece stops there.
    return isFindGround;
}

namespace {

glm::vec3 nodeAt(const Ground& ground, int k) {
    const SceneObject* node = ground.trackNode[k].get();
    return node ? node->position() : glm::vec3(0);
}

void fillSegment(TrackInfo& info, glm::vec3 position, glm::vec3 start, glm::vec3 end, int id) {
    info.id = id;
    info.start = start;
    info.end = end;
    const glm::vec3 along = end - start;
    const float squared = glm::dot(along, along);
    // The runner's place along the segment, held between 0 and 1: from z 0 to 10 with the runner
    // at z 4 it is 40 / 100 = 0.4. A segment of no length gives 0. nextDirect is left to the
    // caller.
    info.percent = squared > 0 ? math::clamp01(glm::dot(position - start, along) / squared) : 0;
    info.direct = math::normalize(along);
}

}  // namespace

// The window of two nodes advances along the node order (`step` 1) or against
// it (-1) while each next node is nearer than one of the two; once it stops it
// stays.
void Running::FindGroundWindow(const Ground& ground, glm::vec3 p, int step) {
    const int count = int(ground.trackNode.size());
    groundPoint1Ind = groundPoint2Ind = -1;
    for (int i = 0; i < count; ++i) {
        const int k = step > 0 ? i : count - 1 - i;
        const float d = glm::distance(nodeAt(ground, k), p);
        // The first two nodes always enter. With nodes at 0, 10, 20 and 30 and the runner at 12,
        // the node at 20 is 8 away, farther than 10's 2 but nearer than 0's 12, so the window
        // moves on to 10 and 20; the node at 30 is 18 away and is refused.
        if (i < 2 || (k == groundPoint2Ind + step && (d < groundPoint2Dis || d < groundPoint1Dis))) {
            groundPoint1Ind = groundPoint2Ind;
            groundPoint1Dis = groundPoint2Dis;
            groundPoint2Ind = k;
            groundPoint2Dis = d;
        }
    }
}

// Needs two nodes for a segment. The direction after it comes from this piece while nodes remain,
// otherwise from the first segment of the next piece.
void Running::GetGroundPointNormal(const Ground& ground) {
    const int count = int(ground.trackNode.size());
    if (count < 2) {
        isFindGround = false;
        return;
    }
    const glm::vec3 p = object().position();
    FindGroundWindow(ground, p, 1);
    const glm::vec3 end = nodeAt(ground, groundPoint2Ind);
    fillSegment(groundTrackInfo, p, nodeAt(ground, groundPoint1Ind), end, groundPoint1Ind);
    if (groundPoint2Ind < count - 1) {
        groundTrackInfo.nextDirect = math::normalize(nodeAt(ground, groundPoint2Ind + 1) - end);
    } else if (const Ground* next = ground.nextGround.get(); next && next->trackNode.size() >= 2) {
        groundTrackInfo.nextDirect = math::normalize(nodeAt(*next, 1) - nodeAt(*next, 0));
    } else {
        isFindGround = false;
    }
}

// The mirror image for a runner going against the node order: the segment starts at the higher
// index, which becomes its id, and direct points toward the lower one.
void Running::GetGroundPointReverse(const Ground& ground) {
    const int count = int(ground.trackNode.size());
    if (count < 2) {
        isFindGround = false;
        return;
    }
    const glm::vec3 p = object().position();
    FindGroundWindow(ground, p, -1);
    const glm::vec3 end = nodeAt(ground, groundPoint2Ind);
    fillSegment(groundTrackInfo, p, nodeAt(ground, groundPoint1Ind), end, groundPoint1Ind);
    if (groundPoint2Ind >= 1) {
        groundTrackInfo.nextDirect = math::normalize(nodeAt(ground, groundPoint2Ind - 1) - end);
    } else if (const Ground* previous = ground.preGround.get(); previous && previous->trackNode.size() >= 2) {
        // Entering the previous piece from behind, the runner meets its last node first, so the
        // direction goes from the last node to the one before it.
        const int last = int(previous->trackNode.size()) - 1;
        groundTrackInfo.nextDirect = math::normalize(nodeAt(*previous, last - 1) - nodeAt(*previous, last));
    } else {
        isFindGround = false;
    }
}

// When the world is moved back toward the origin, stored world positions must move with it, or the
// next step would aim at the old place. Directions and shares of a segment do not change.
void Running::onOriginShift(glm::vec3 offset) {
    groundTrackInfo.shiftOrigin(offset);
    for (glm::vec3* p : {&initPos, &bounceTarget, &bounceStart, &shiftPoint, &middlePoint}) *p -= offset;
}
