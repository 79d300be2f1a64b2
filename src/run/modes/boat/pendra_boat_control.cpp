/*
 * Carries the boat along the guide points of one road after another. The object itself heads for
 * the current point, while its `Child` model holds the offsets from that line: x for lanes, y for
 * jumps and dips. lateStep turns the base `Speed_Move` and the boosts into `speed_Move`, with
 * which BoatControl moves the object before it handles side input. UpdateScenePoint steps through
 * the points and, past the last one, switchRoad takes the road in slot 1. Speeds whose names
 * differ just in case are separate values: the capital one is the setting, the small one the
 * running value.
 */
#include "run/modes/boat/pendra_boat_control.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_flags.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/modes/boat/camera_follow_sc.h"
#include "run/modes/boat/road_line.h"
#include "run/modes/boat/scroll.h"
#include "run/obstacles/rainbow_manger.h"
#include "run/track/ground/ground.h"

namespace {
constexpr float kRainbowSpeed = 32, kDefaultSpeed = 25;
// Riding a shark multiplies the base speed up to a cap: a base of 20 gives 36, while 25 or more
// gives 45.
constexpr float kSharkSpeedFactor = 1.8f, kSharkMaxSpeed = 45;
/// Pitch window, degrees, in which the boat counts as going down.
constexpr float kDownPitchMin = 10, kDownPitchMax = 120;
/// A jump splashes once this share of it has passed.
constexpr float kSplashShare = 0.7f;
constexpr float kSplashHeight = 0.2f, kSplashSeconds = 1;
constexpr float kSideTurn = 20;
constexpr float kFreeSteer = 10, kFreeLimit = 3;

PlayerFlags* flags() { return PlayerFlags::instance.get(); }
bool ridingShark() { return flags() && flags()->isRideShark; }

// Leaves x and z alone, because the lane code writes x on the same model.
void setLocalY(SceneObject& model, float y) {
    glm::vec3 p = model.localPosition();
    p.y = y;
    model.setLocalPosition(p);
}
}  // namespace

void describe(Enum<PendraBoatControl::ControlMode>& e) { e.sequence({"TapThree", "ScrollThree", "Tap"}); }

void PendraBoatControl::describe(Type<PendraBoatControl>& type) {
    type.field("Child", &PendraBoatControl::Child);
    type.field("characterCtrl", &PendraBoatControl::characterCtrl);
    type.field("healthy", &PendraBoatControl::healthy);
    type.field("shipControl", &PendraBoatControl::shipControl);
    type.field("waterEffectGroup", &PendraBoatControl::waterEffectGroup);
    type.field("splash", &PendraBoatControl::splash);
    type.field("river", &PendraBoatControl::river);
    type.field("ScenesPoint_RoadLine", &PendraBoatControl::ScenesPoint_RoadLine);
    type.field("DownCurve", &PendraBoatControl::DownCurve);
    type.field("JumpCurve", &PendraBoatControl::JumpCurve);
    type.field("ShiftCurve", &PendraBoatControl::ShiftCurve);
    type.field("Speed_Move", &PendraBoatControl::Speed_Move);
    type.field("Speed_Dir", &PendraBoatControl::Speed_Dir);
    type.field("MaxDir", &PendraBoatControl::MaxDir);
    type.field("JumpSpeed", &PendraBoatControl::JumpSpeed);
    type.field("JumpHeight", &PendraBoatControl::JumpHeight);
    type.field("MaxJumpTime", &PendraBoatControl::MaxJumpTime);
    type.field("DownHeight", &PendraBoatControl::DownHeight);
    type.field("DownSpeed", &PendraBoatControl::DownSpeed);
    type.field("MaxDownTime", &PendraBoatControl::MaxDownTime);
    type.field("DownSpeedForBoat", &PendraBoatControl::DownSpeedForBoat);
    type.field("downHillMaxSpeed", &PendraBoatControl::downHillMaxSpeed);
    type.field("downHillDec", &PendraBoatControl::downHillDec);
    type.field("MinDis", &PendraBoatControl::MinDis);
    type.field("controlMode", &PendraBoatControl::controlMode);
    type.field("flowSpeedMulti", &PendraBoatControl::flowSpeedMulti);
    type.field("lowQuality", &PendraBoatControl::lowQuality);
    type.method("Jump", &PendraBoatControl::Jump);
    type.method("Down", &PendraBoatControl::Down);
}
RIPPLE_TYPE(PendraBoatControl);

void PendraBoatControl::onCreated() { instance = this; }

void PendraBoatControl::onDestroyed() {
    if (instance.get() == this) instance.reset();
}

void PendraBoatControl::onStart() {
    scrollCtrl = getComponent<Scroll>();
    speed_Move = Speed_Move;
}

// The value is stored even when there is no river or material to show it on.
void PendraBoatControl::setRiverFlow(float value) {
    flowSpeedMulti = value;
    if (SceneObject* water = river.get())
        if (Drawable* d = water->getComponent<Drawable>())
            if (Material* m = d->material()) m->setFloat("_flowSpeedMulti", value);
}

void PendraBoatControl::Init(SceneObject& road) {
    RoadLine* line = road.getComponent<RoadLine>();
    // Slot 0 is the current road and slot 1 the next, which switchRoad reads. A slot 1 that is
    // still empty by then leaves the boat without guide points.
    if (ScenesPoint_RoadLine.empty()) ScenesPoint_RoadLine.resize(2);
    ScenesPoint_RoadLine[0] = line;
    ScenesPointing = line;
    GuidePoints = line ? line->ScenesPoint.Points : std::vector<Ref<SceneObject>>{};
    ScenePointID = kInitPoint;
    Ground_old = road;
    // Low quality leaves only after the guide data is set, so steering works the same; the river's
    // flow is not touched.
    if (lowQuality) {
        if (SceneObject* wake = waterEffectGroup.get()) wake->setActive(false);
        return;
    }
    setRiverFlow(0.2f);
}

void PendraBoatControl::UpdateRiverFlowSpeed() {
    if (!lowQuality) setRiverFlow(1);
}

// Falls back to the boat's own position when the index is out of range or the point is gone, which
// makes the direction to the target zero.
glm::vec3 PendraBoatControl::getTargetPosition() const {
    if (ScenePointID < 0 || ScenePointID >= int(GuidePoints.size())) return object().position();
    const SceneObject* point = GuidePoints[size_t(ScenePointID)].get();
    return point ? point->position() : object().position();
}

// A second call in mid-jump changes neither the boost nor the timer, but still cancels a dip. The
// name "tap" marks a jump from the player's input, which adds height and no speed; another name
// adds `kSpringboardBoost`.
void PendraBoatControl::Jump(const std::string& names) {
    if (!IfJump) {
        IfJump = true;
        JumpSpeedForBoat = names == "tap" ? 0 : kSpringboardBoost;
        if (MusicManager* music = MusicManager::instance.get()) music->PlaySpringboardStart();
    }
    IfDown = false;
    DownTime = 0;
}

void PendraBoatControl::Down() {
    if (!IfDown) IfDown = true;
}

// Stores the goal and the switch. lateStep eases the running value toward the goal while
// `startFalloff` is true and drops it to 0 as soon as it is false.
void PendraBoatControl::StartFalloff(bool isFall, float speed) {
    FallOffSpeed = speed;
    startFalloff = isFall;
    Console::info("StartFalloff:{}", fallOffSpeed);
}

void PendraBoatControl::onLateUpdate() {
    if (Master::gameState != GameState::Running) return;
    lateStep(Time::delta());
}

void PendraBoatControl::lateStep(float dt) {
    // Going down: the pitch decides.
    rotX = math::eulerAngles(object().rotation()).x;
    // `IsDown` makes the boost and the camera effect start once per slope instead of on each
    // frame. A pitch below 10 degrees clears it, and from then on the boost fades by a share of
    // what is left.
    if (!IsDown && rotX > kDownPitchMin && rotX < kDownPitchMax) {
        IsDown = true;
        downSpeedForBoat = isDownHill ? downHillMaxSpeed : DownSpeedForBoat;
        if (CameraFollowSc* camera = CameraFollowSc::self.get())
            camera->StartSpeedEffect(startFalloff ? 3 : 1);
    } else if (rotX < kDownPitchMin) {
        IsDown = false;
        if (downSpeedForBoat > 0) downSpeedForBoat = math::lerp(downSpeedForBoat, 0, dt * downHillDec);
    }
    SceneObject* model = Child.get();
    if (IfJump) {
        // `JumpSpeed` scales the clock: at 2, a `MaxJumpTime` of 1 passes in half a second and the
        // splash comes after 0.35 s. No later step resets y, so the curve has to end at the
        // model's resting height.
        JumpTime += dt * JumpSpeed;
        if (model) setLocalY(*model, JumpCurve.evaluate(JumpTime / MaxJumpTime) * JumpHeight);
        // Called on each frame of the last 30% of the jump; makeSplash drops the repeats while a
        // splash is running.
        if (JumpTime >= kSplashShare * MaxJumpTime) makeSplash();
        if (JumpTime >= MaxJumpTime) {
            if (MusicManager* music = MusicManager::instance.get()) music->PlaySpringboardEnd();
            IfJump = false;
            JumpTime = 0;
            JumpSpeedForBoat = 0;
        }
    }
    // Comes after the jump, so when both run, the height written here is the one that stays for
    // the frame.
    if (IfDown) {
        DownTime += dt * DownSpeed;
        if (model) setLocalY(*model, DownCurve.evaluate(DownTime / MaxDownTime) * DownHeight);
        if (DownTime > MaxDownTime) {
            IfDown = false;
            DownTime = 0;
        }
    }
    if (ridingShark()) {
        // Takes the place of the whole sum below, so jump, fall and downhill boosts add nothing
        // during a ride.
        speed_Move = std::min(Speed_Move * kSharkSpeedFactor, kSharkMaxSpeed);
    } else {
        fallOffSpeed = startFalloff ? math::lerp(fallOffSpeed, FallOffSpeed, dt * 5) : 0;
        // The springboard and downhill boosts do not add up. With a base of 25 and a downhill
        // boost of 10 the speed is 35, but during a boosted jump the 10 is left out.
        speed_Move =
            Speed_Move + JumpSpeedForBoat + fallOffSpeed + (JumpSpeedForBoat <= 0 ? downSpeedForBoat : 0);
    }
    if (!lowQuality)
        if (SceneObject* wake = waterEffectGroup.get()) wake->setActive(!IfJump && !ridingShark());
}

// The flag goes up before the routine starts and comes down after `kSplashSeconds`, which limits
// splashes to one per second.
void PendraBoatControl::makeSplash() {
    if (lowQuality || isWaterSplashing) return;
    isWaterSplashing = true;
    start(splashing());
}

Routine PendraBoatControl::splashing() {
    if (splash) {
        SceneObject* parent = shipControl ? shipControl.get() : &object();
        SceneObject& made = splash.instantiate(parent);
        made.setLocalPosition(glm::vec3(0));
        made.setLocalEulerAngles(glm::vec3(0));
        // This world position overrides the zeroed local one: the splash belongs to the ship but
        // appears 0.2 above the model. Without a model it stays at the parent's origin.
        if (SceneObject* model = Child.get())
            made.setPosition(model->position() + glm::vec3(0, kSplashHeight, 0));
    }
    co_await seconds(kSplashSeconds);
    isWaterSplashing = false;
}

void PendraBoatControl::BoatControl() {
    const float dt = Time::delta();
    TargetPos = getTargetPosition();
    normalDirection = TargetPos - object().position();
    const SceneObject* point = ScenePointID >= 0 && ScenePointID < int(GuidePoints.size())
                                   ? GuidePoints[size_t(ScenePointID)].get()
                                   : nullptr;
    // The point's own up vector is used, so the guide points also set how the boat tilts. lateStep
    // reads its pitch from the rotation that results.
    RotTemp = math::lookRotation(math::normalize(normalDirection), point ? point->up() : glm::vec3(0, 1, 0));
    object().setRotation(math::slerp(object().rotation(), RotTemp, dt * 5));
    // Normalizing makes the step depend on the speed and not on the distance to the point: at 25
    // with a frame of 0.02 s it is 0.5 units.
    transDirect = math::normalize(normalDirection) * dt * speed_Move;
    if (CharacterController* mover = characterCtrl.get())
        mover->move(transDirect);
    else
        object().setPosition(object().position() + transDirect);
    lateralControl(dt);
}

// A lane change sets `targetRot` to 20 degrees either way; it then decays while `curRot` chases it
// at four times the rate, so the bow swings out and comes back. With dt × Speed_Dir = 0.1, a
// `targetRot` of −20 becomes −19 and `curRot` goes from 0 to −3.8.
void PendraBoatControl::easeToLane(float dt, float fromX) {
    targetRot = math::lerp(targetRot, 0, dt * Speed_Dir * 0.5f);
    curRot = math::lerp(curRot, targetRot, dt * Speed_Dir * 2);
    // Left is negative x: `PathId` 1 gives −MaxDir, 0 the middle and −1 gives +MaxDir.
    const float laneX = MaxDir * float(-PathId);
    // For the first second the x eases by the curve; after that it is set to the lane exactly,
    // which removes whatever the easing left over.
    if (ShiftTime < 1) {
        ShiftTime += dt;
        localX = math::lerp(fromX, laneX, dt * Speed_Dir * ShiftCurve.evaluate(ShiftTime));
    } else {
        localX = laneX;
    }
    SceneObject* model = Child.get();
    if (!model) return;
    const glm::quat yaw = glm::quat(glm::radians(glm::vec3(0, curRot, 0)));
    model->setLocalRotation(math::slerp(model->localRotation(), yaw, dt * Speed_Dir));
    glm::vec3 p = model->localPosition();
    p.x = localX;
    model->setLocalPosition(p);
}

void PendraBoatControl::lateralControl(float dt) {
    SceneObject* model = Child.get();
    const bool left =
        Input::pointerPressed() && Input::pointerPosition().x < float(Canvas::screenPixels().x) / 2;
    switch (controlMode) {
        case ControlMode::ScrollThree: {
            // The codes as used here are 1 left, −1 right, 2 up and −2 down. Up and down are set
            // to 0 once handled, so they do not reach the lane change.
            DirID = scrollCtrl ? scrollCtrl->GetScrollResult() : 0;
            if (Input::keyPressed(Key::A)) DirID = 1;
            if (Input::keyPressed(Key::D)) DirID = -1;
            if (Input::keyPressed(Key::W) || DirID == 2) {
                Jump("tap");
                DirID = 0;
            }
            if (Input::keyPressed(Key::S) || DirID == -2) {
                Down();
                DirID = 0;
            }
            // In the tutorial a side move counts when input is enabled and it matches the gesture
            // being asked for; it is then reported through `inputGesture`. Otherwise it is dropped
            // before the lane change.
            if (TutorialManager* tutorial = TutorialManager::instance.get();
                tutorial && tutorial->isTutorial) {
                const bool expected =
                    tutorial->isEnableInput && ((tutorial->curGesture == Gesture::Left && DirID == 1) ||
                                                (tutorial->curGesture == Gesture::Right && DirID == -1));
                if (expected)
                    tutorial->inputGesture = tutorial->curGesture;
                else
                    DirID = 0;
            }
            break;
        }
        case ControlMode::TapThree:
            DirID = 0;
            if (Input::pointerPressed()) DirID = left ? 1 : -1;
            if (Input::keyPressed(Key::A)) DirID = 1;
            if (Input::keyPressed(Key::D)) DirID = -1;
            break;
        case ControlMode::Tap: {
            DirID = 0;
            if (Input::pointerHeld())
                DirID = Input::pointerPosition().x < float(Canvas::screenPixels().x) / 2 ? 1 : -1;
            // Easing `dirSpeed` lets the boat glide to a stop after release. Holding the left half
            // leads to 1, and times −10 that is at most 0.2 units toward −x in a frame of 0.02 s,
            // within 3 units of the middle.
            dirSpeed = math::lerp(dirSpeed, float(DirID), dt * 5);
            if (!model) return;
            localX = model->localPosition().x + dt * dirSpeed * -kFreeSteer;
            glm::vec3 p = model->localPosition();
            p.x = std::clamp(localX, -kFreeLimit, kFreeLimit);
            model->setLocalPosition(p);
            return;
        }
    }
    // These tests keep `PathId` between −1 and 1: from 0, one left input gives 1 and a second is
    // ignored. An accepted move restarts `ShiftTime`, so a change of mind midway gets a full
    // second of easing from where the model is.
    if (DirID == 1 && PathId < 1) {
        ++PathId;
        targetRot = -kSideTurn;
        ShiftTime = 0;
    } else if (DirID == -1 && PathId >= 0) {
        --PathId;
        targetRot = kSideTurn;
        ShiftTime = 0;
    }
    const float fromX = controlMode == ControlMode::TapThree && model ? model->localPosition().x : localX;
    easeToLane(dt, fromX);
}

void PendraBoatControl::UpdateScenePoint() {
    const int n = int(GuidePoints.size());
    if (n == 0) return;
    auto advance = [&] {
        ++ScenePointID;
        // The next road may be loaded halfway along this one, but not before index 4: 20 points
        // give 10, while 6 points give 4.
        if (ScenePointID == std::max(4, n / 2)) canLoadNext = true;
    };
    glm::vec3 d = getTargetPosition() - object().position();
    normalDirection = d;
    // A negative dot product means that the direction to the point has turned round since the last
    // call, so the boat has gone past it.
    if (d != glm::vec3(0) && glm::dot(d, preNormal) < 0) {
        if (ScenePointID + 1 == n) {
            switchRoad();
        } else {
            advance();
        }
        // Measured again for the new point, so that the next call does not compare its direction
        // with the one to the point already passed.
        d = getTargetPosition() - object().position();
    } else {
        dis = getTargetPosition().z - object().position().z;
        if (dis < MinDis * MinDis && ScenePointID < n) advance();
        // The line above may have stepped beyond the last index; this turns that into a road
        // change within the same call.
        if (dis < MinDis * MinDis && ScenePointID >= n) switchRoad();
    }
    preNormal = d;
}

// `ScenesPointing` has to change first, because SetSpeedMove reads the new road's speed from it.
void PendraBoatControl::switchRoad() {
    ScenePointID = 0;
    if (ScenesPoint_RoadLine.size() > 1) ScenesPointing = ScenesPoint_RoadLine[1];
    RoadLine* line = ScenesPointing.get();
    GuidePoints = line ? line->ScenesPoint.Points : std::vector<Ref<SceneObject>>{};
    SetSpeedMove();
    DestroyGround();
}

// In a rainbow the base speed is 32 whatever the road says. Elsewhere a road speed of 0, or a
// missing road, counts as not set and becomes 25.
void PendraBoatControl::SetSpeedMove() {
    if (RainbowManger* rainbow = RainbowManger::instance.get(); rainbow && rainbow->isInRainbow) {
        Speed_Move = kRainbowSpeed;
        return;
    }
    const RoadLine* line = ScenesPointing.get();
    Speed_Move = line ? line->ScenesPoint.Speed : 0;
    Console::info("Speed_Move:{}", Speed_Move);
    if (Speed_Move == 0) Speed_Move = kDefaultSpeed;
}

// Destroys nothing itself; it marks the piece as old through `isOld`.
void PendraBoatControl::DestroyGround() {
    if (SceneObject* old = Ground_old.get())
        if (Ground* piece = old->getComponent<Ground>()) piece->isOld = true;
}

// Puts the boat straight onto the next road's first point and skips what is left of the current
// one.
void PendraBoatControl::MoveToRoadStart() {
    if (ScenesPoint_RoadLine.size() > 1) ScenesPointing = ScenesPoint_RoadLine[1];
    RoadLine* line = ScenesPointing.get();
    GuidePoints = line ? line->ScenesPoint.Points : std::vector<Ref<SceneObject>>{};
    if (!GuidePoints.empty())
        if (SceneObject* first = GuidePoints.front().get()) object().setPosition(first->position());
    ScenePointID = 0;
    DestroyGround();
}

void PendraBoatControl::MoveToRoadEnd() {
    // The move comes first because it needs the current road's last point; the lines below replace
    // `GuidePoints` with the next road's.
    if (!GuidePoints.empty())
        if (SceneObject* last = GuidePoints.back().get()) object().setPosition(last->position());
    if (ScenesPoint_RoadLine.size() > 1) ScenesPointing = ScenesPoint_RoadLine[1];
    RoadLine* line = ScenesPointing.get();
    GuidePoints = line ? line->ScenesPoint.Points : std::vector<Ref<SceneObject>>{};
    ScenePointID = 0;
    DestroyGround();
}

// Finds the closest point that still lies ahead, or −1 if there is none. With the boat at z = 10,
// a start at 0 and points at 5, 12 and 20, the first gives −5 × 5 and is behind, the second gives
// 2 × 7 and is taken with distance 2, and the third is farther away; the result is 1.
int PendraBoatControl::GetNearestPoint(const std::vector<Ref<SceneObject>>& points) const {
    float best = 286331168.f;
    int result = -1;
    const glm::vec3 boat = object().position();
    const Ground* piece = Ground_old ? Ground_old->getComponent<Ground>() : nullptr;
    for (size_t i = 0; i < points.size(); ++i) {
        const SceneObject* p = points[i].get();
        if (!p) continue;
        const float distance = glm::length(p->position() - boat);
        if (distance >= best) continue;
        // The stretch that leads to a point gives the direction of travel. The first point has no
        // predecessor, so the piece's start point serves; with the boat itself as the last resort,
        // the point counts as ahead unless the boat is exactly on it.
        glm::vec3 previous;
        if (i > 0 && points[i - 1])
            previous = points[i - 1]->position();
        else if (const SceneObject* s = piece ? piece->StartPoint() : nullptr)
            previous = s->position();
        else
            previous = boat;
        if (glm::dot(p->position() - boat, p->position() - previous) > 0) {
            result = int(i);
            // Updated only for points ahead, so a nearer point already passed cannot hide a
            // farther one in front.
            best = distance;
        }
    }
    return result;
}
