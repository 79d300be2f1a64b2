/*
 * Carries the player along a Hermite curve through pivot objects. Deserialize makes the pivots,
 * the box and the curve; a contact rebuilds the curve and raises both the guide's flag and the
 * player's isRoadSpline. From then on each update places the player by updateTime, until that
 * reaches Duration, when the lane is handed over and both flags drop.
 */
#include "run/track/volumes/road_spline_trigger.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/trigger_data.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/splines/hermite_spline.h"

void RoadSplineTrigger::describe(Type<RoadSplineTrigger>& type) {
    type.field("Duration", &RoadSplineTrigger::Duration);
    type.field("speed", &RoadSplineTrigger::speed);
    type.field("trackId", &RoadSplineTrigger::trackId);
}
RIPPLE_TYPE(RoadSplineTrigger);

void RoadSplineTrigger::SetupSplineInterpolator(SplineInterpolator& interp,
                                                const std::vector<Ref<SceneObject>>& trans) const {
    // Duration spaces the curve here and also ends the ride in carry(), so a change to it needs
    // another start() to keep the two in step.
    spline_points::feed(interp, trans, Duration, false, spline_points::Facing::NextSegment);
}

void RoadSplineTrigger::start() {
    // Looked up once and then kept. The pointer aims into the HermiteSpline component, which owns
    // the interpolator, so it is valid only while that component lives.
    if (!mSplineInterp)
        if (HermiteSpline* spline = getComponent<HermiteSpline>()) mSplineInterp = &spline->interpolator;
    if (!mSplineInterp) return;
    SetupSplineInterpolator(*mSplineInterp, mTransforms);
    mSplineInterp->startInterpolation(true, SplineWrap::Once);
}

void RoadSplineTrigger::onEnabled() {
    start();
    // Progress goes back to the first point here, not on contact.
    updateTime = 0;
    enabled = false;
}

void RoadSplineTrigger::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player") || other.object().name() != "Player") return;
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    // The piece may have been moved into place after the guide was enabled.
    start();
    enabled = true;
    player->isRoadSpline = true;
}

glm::vec3 RoadSplineTrigger::getPointAtTime(float time) const {
    return mSplineInterp ? mSplineInterp->getHermiteAtTime(time) : glm::vec3(0);
}

void RoadSplineTrigger::onUpdate() {
    // In any other state updateTime stands still, so the ride resumes from the same point.
    if (enabled && (track_run::isRunning() || track_run::isLevelComplete())) carry();
}

void RoadSplineTrigger::carry() {
    PlayerControl* player = PlayerControl::Instance();
    Character* c = player ? player->character.get() : nullptr;
    if (!c) return;
    SceneObject& body = player->object();
    const float dt = Time::delta();
    // Placed before the time advances, so the first step puts the player exactly on the start of
    // the curve.
    body.setPosition(getPointAtTime(updateTime));
    // With Duration 10 and speed 2, a frame of 0.02 s advances 0.04, so the ride takes about 5
    // seconds.
    updateTime += dt * speed;
    if (updateTime >= Duration) {
        c->trackId = trackId;
        player->isRoadSpline = false;
        enabled = false;
    }
    // On the last step isRoadSpline has just been cleared, so a jump still under way is not
    // advanced here any more.
    if (!player->isRoadSpline || !c->isJump) return;
    c->jumpTime += dt;
    // Height of a throw under constant gravity. With a vertical speed of 10 and gravity 20, h is
    // 2.5 at 0.5 s and back to 0 at 1 s, which counts as landing.
    float h = player->verticalSpeed * c->jumpTime - 0.5f * player->gravity * c->jumpTime * c->jumpTime;
    if (h <= 0) {
        c->isJump = false;
        player->OnGround();
        h = 0;
    }
    // The curve position was written afresh above, so h is the whole height over the curve and
    // does not add up from frame to frame.
    body.setPosition(body.position() + body.up() * h);
}

void RoadSplineTrigger::Deserialize(const RoadSplineData& data, SceneObject& parent) {
    SceneObject& self = object();
    // The parent comes first because the local values that follow are relative to it.
    self.setParent(&parent, false);
    self.setLocalPosition(data.localPosition);
    self.setLocalRotation(math::sanitize(data.localRotation));
    self.setLocalScale(data.localScale);
    // Old pivots go before new ones are made, so loading again does not pile up points.
    spline_points::destroyAll(mTransforms);
    if (!getComponent<HermiteSpline>()) self.addComponent<HermiteSpline>();
    if (data.splineNodesPos) {
        std::vector<glm::quat> rotations;
        if (data.splineNodesRot) rotations.assign(data.splineNodesRot->begin(), data.splineNodesRot->end());
        const std::vector<glm::vec3> positions(data.splineNodesPos->begin(), data.splineNodesPos->end());
        mTransforms = spline_points::makePivots(self, positions, &rotations);
    }
    // A box already on the object keeps its own centre, size and layer; the record's values go
    // only to a new one.
    if (!getComponent<BoxCollider>()) {
        BoxCollider& box = self.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.center = data.colliderCenter;
        box.size = data.colliderSize;
        self.setLayer(layers::index("Obstacle"));
    }
    speed = data.speed;
    trackId = data.trackId;
    // Last, since it needs both the spline component and the pivots made above.
    start();
}

std::shared_ptr<RoadSplineData> RoadSplineTrigger::Serialize() const {
    auto data = std::make_shared<RoadSplineData>();
    const SceneObject& self = object();
    data->localPosition = self.localPosition();
    data->localRotation = self.localRotation();
    data->localScale = self.localScale();
    data->speed = speed;
    data->trackId = trackId;
    data->splineNodesPos = makeDataList<glm::vec3>();
    data->splineNodesRot = makeDataList<glm::quat>();
    // A point that no longer exists is left out of both lists at once, so positions and rotations
    // stay paired by index.
    for (const Ref<SceneObject>& point : mTransforms)
        if (const SceneObject* p = point.get()) {
            data->splineNodesPos->push_back(p->localPosition());
            data->splineNodesRot->push_back(p->localRotation());
        }
    if (const BoxCollider* box = getComponent<BoxCollider>()) {
        data->colliderCenter = box->center;
        data->colliderSize = box->size;
    }
    return data;
}
