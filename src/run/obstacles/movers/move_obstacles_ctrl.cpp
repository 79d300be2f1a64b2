/*
 * Leads an object along the guide points of a road line while the boat is near, and throws it into
 * an arc when a collider enters its trigger. onCreated finds the boat and the model, and Reset
 * finds the points and the first target; Step does nothing without a boat and does not move
 * without a target. The trigger only sets fly, which makes the following Steps run the arc and
 * then call Reset, so the object starts over from its local origin.
 */
#include "run/obstacles/movers/move_obstacles_ctrl.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/modes/boat/road_line.h"

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "meta/music_manager.h"

namespace {
/// How far up the road line of the guide points may be.
constexpr int kAncestorsSearched = 10;
}  // namespace

void MoveObstaclesCtrl::describe(Type<MoveObstaclesCtrl>& type) {
    type.field("waterSplash", &MoveObstaclesCtrl::waterSplash);
    type.field("speed", &MoveObstaclesCtrl::speed);
    type.field("flySpeed", &MoveObstaclesCtrl::flySpeed);
    type.field("direct", &MoveObstaclesCtrl::direct);
    type.field("ActiveDistance", &MoveObstaclesCtrl::ActiveDistance);
    type.field("ActiveDumplinJumpDistance", &MoveObstaclesCtrl::ActiveDumplinJumpDistance);
    type.field("upSpeed", &MoveObstaclesCtrl::upSpeed);
    type.field("gravity", &MoveObstaclesCtrl::gravity);
}
RIPPLE_TYPE(MoveObstaclesCtrl);

void MoveObstaclesCtrl::onCreated() {
    // The boat of the boat run, when this run has one.
    if (PendraBoatControl* control = PendraBoatControl::instance.get()) boat = control->object();
    if (SceneObject* model = object().child(0)) {
        child = *model;
        // Reset returns the model to this place.
        orignalPos = model->localPosition();
    }
}

std::vector<Ref<SceneObject>> MoveObstaclesCtrl::GetScenePointsInParent() const {
    // The guide points belong to the road line among the ten nearest ancestors.
    SceneObject* at = object().parent();
    for (int i = 0; at && i < kAncestorsSearched; ++i, at = at->parent())
        if (const RoadLine* line = at->getComponent<RoadLine>()) return line->ScenesPoint.Points;
    return {};
}

// Points level with the object or behind it are passed over: with one 5 behind and others 8 and 12
// ahead, the one at 8 wins. The result is 0 when nothing qualifies, so the caller must make sure
// the list is not empty, as Reset does.
int MoveObstaclesCtrl::GetNearestPoint(const std::vector<Ref<SceneObject>>& points) const {
    const SceneObject& self = object();
    float best = kFarAway;
    int found = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const SceneObject* point = points[i].get();
        if (!point) continue;
        const glm::vec3 to = point->position() - self.position();
        if (glm::dot(to, self.forward()) <= 0) continue;
        const float d = glm::length(to);
        if (d < best) {
            best = d;
            found = static_cast<int>(i);
        }
    }
    return found;
}

// Asks for the state first, so models without the clip simply go on with what they play.
bool MoveObstaclesCtrl::playIfAny(const char* clip) {
    Animation* clips = ani.get();
    if (!clips || !clips->state(clip)) return false;
    clips->play(clip);
    return true;
}

void MoveObstaclesCtrl::Reset() {
    SceneObject& self = object();
    // Comes before the search for the nearest point, which measures from this position.
    self.setLocalPosition(glm::vec3(0));
    if (SceneObject* model = child.get()) model->setLocalPosition(orignalPos);
    fly = jump = false;
    flyTime = 0;
    speedAcc = 1;
    scenePoints = GetScenePointsInParent();
    // Without guide points the target, splash and animation stay as they were.
    if (scenePoints.empty()) return;
    splash = {};
    targetId = GetNearestPoint(scenePoints);
    target = scenePoints[targetId];
    SceneObject* model = child.get();
    ani = model ? model->getComponent<Animation>() : nullptr;
    if (Animation* clips = ani.get()) {
        if (AnimationState* flight = clips->state("fly")) {
            // Sampling the flight at time 0 undoes the pose its last run left behind, including
            // parts that idle may not touch.
            flight->time = 0;
            clips->play("fly");
            clips->sample();
            clips->stop();
        }
        playIfAny("idle");
    }
}

void MoveObstaclesCtrl::onLateUpdate() { Step(Time::delta()); }

void MoveObstaclesCtrl::Step(float dt) {
    SceneObject* boatObject = boat.get();
    if (!Enabled || !boatObject) return;
    SceneObject& self = object();
    const glm::vec3 toBoat = boatObject->position() - self.position();
    sqrDistance = glm::dot(toBoat, toBoat);
    if (sqrDistance > ActiveDistance * ActiveDistance) return;
    // Stays set until Reset, even if the boat draws away again.
    if (sqrDistance < ActiveDumplinJumpDistance * ActiveDumplinJumpDistance) jump = true;
    SceneObject* goal = target.get();
    if (!goal) return;
    const glm::vec3 v = goal->position() - self.position();
    if (fly) {
        playIfAny("fly");
        flyTime += dt;
        // The vertical part is upSpeed - flyTime * gravity. With 2 and 4 it rises until 0.5
        // seconds and sinks at -2 by 1 second, all scaled by flySpeed and taken in the object's
        // own axes.
        const glm::vec3 along =
            glm::vec3(0, 0, -1) + glm::vec3(0, 1, 0) * upSpeed - glm::vec3(0, 1, 0) * flyTime * gravity;
        self.translate(along * dt * flySpeed, false);
        SceneObject* model = child.get();
        // The height of the guide point serves as the water line. The 0.2 seconds keep a model
        // that starts below it from splashing at once, and the held splash prevents another while
        // it exists.
        if (model && model->position().y < goal->position().y && flyTime > 0.2f && !splash && waterSplash)
            splash = waterSplash.instantiate(model->position(), glm::quat(1, 0, 0, 0));
        if (flyTime > 1) Reset();
        return;
    }
    dis = glm::length(v);
    // v was measured to the old target, so this step still moves that way and the new target
    // counts from the next one. With direct set, the index runs down the list, otherwise up, and
    // it stops at either end.
    if (dis < 1) {
        const int last = static_cast<int>(scenePoints.size()) - 1;
        if (direct && targetId > 0)
            target = scenePoints[--targetId];
        else if (!direct && targetId < last)
            target = scenePoints[++targetId];
    } else if (speed > 0) {
        self.setRotation(math::lookRotation(v));
    }
    if (jump && ani && ani->state("jump")) {
        // Doubles the pace until Reset, but only for models that have the clip.
        speedAcc = 2;
        playIfAny("jump");
    }
    self.translate(math::normalize(v) * dt * speed * speedAcc, true);
}

void MoveObstaclesCtrl::onTriggerEnter(Collider&) {
    // The layer tested is this object's own, not that of the collider that entered.
    if (object().layer() == layers::find("Obstacle")) return;
    fly = true;
    DynamicData::setRunScore(DynamicData::RunScore() + 50);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayDuck();
}
