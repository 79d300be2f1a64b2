/*
 * Looks along the three lanes ahead of a runner and steers it by swipes. checkRoadObstacle fills
 * one record per lane and hands the outcome to actOnScan, which either dodges or picks a prop and
 * has getNextPath move one lane toward it. Both end in handleControl, whose startAction routine
 * sets isMoving and so suspends scanning for a moment. The owner has to set npcCtrl and call Init
 * before any scan takes place.
 */
#include "run/rivals/npc_road_checker.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/race/base_buff_prop.h"

namespace {

/// The obstacle on the hit object, else on its parent, else on its grandparent.
ObstacleComponent* obstacleNear(SceneObject& hit) {
    SceneObject* at = &hit;
    for (int up = 0; up < 3 && at; ++up, at = at->parent())
        if (ObstacleComponent* obstacle = at->getComponent<ObstacleComponent>()) return obstacle;
    return nullptr;
}

}  // namespace

void NPCRoadChecker::describe(Type<NPCRoadChecker>& type) {
    type.field("AIWatchDistance", &NPCRoadChecker::AIWatchDistance);
    type.field("AIHideObsProbably", &NPCRoadChecker::AIHideObsProbably);
    type.field("autoFindProp", &NPCRoadChecker::autoFindProp);
    type.field("AIFindPropProbably", &NPCRoadChecker::AIFindPropProbably);
    type.field("showRayLine", &NPCRoadChecker::showRayLine);
}
RIPPLE_TYPE(NPCRoadChecker);

void NPCRoadChecker::Init() {
    // The rays hit this layer alone, so a prop must be on it to be noticed.
    obstacleLayerMask = layers::mask({"Obstacle"});
    initRoadInfos();
    isStart = true;
}

void NPCRoadChecker::initRoadInfos() {
    // Slot i stands for lane i - 1, so slots 0, 1 and 2 are left, middle and right. Assigning
    // fresh records also drops old obstacle references.
    for (int i = 0; i < 3; ++i) roadObsInfo[size_t(i)] = CheckObstacleInfo{.trackId = i - 1};
}

void NPCRoadChecker::checkRoadObstacle() {
    CharacterControl* runner = npcCtrl.get();
    if (!isStart || isMoving || !runner) return;
    bool dodge = false, seek = false, rewardFirst = false;
    const SceneObject& self = object();
    const int lane = runner->lane();
    const float width = runner->roadWidth;
    const glm::vec3 right = self.right(), up = self.up(), forward = self.forward();
    // At speed 25 and 0.7 seconds the ray is 17.5 long. The floor of 1 keeps a usable ray for a
    // runner standing still.
    const float length = std::max(1.0f, runner->currentSpeed() * AIWatchDistance);
    for (int i = 0; i < 3; ++i) {
        CheckObstacleInfo& record = roadObsInfo[size_t(i)];
        const int L = i - 1;
        // Steps back from the runner's lane to the middle of the road, then out to lane L. With
        // lane 1 and width 3, the left ray starts 6 to the runner's left. The half unit up lifts
        // it off the road surface.
        const glm::vec3 origin =
            self.position() - right * float(lane) * width + right * width * float(L) + up * 0.5f;
        rays_[size_t(i)] = {origin, origin + forward * length};
        const std::optional<RaycastHit> hit = Physics::raycast(origin, forward, length, obstacleLayerMask);
        if (!hit) {
            record.clear();
            continue;
        }
        SceneObject& thing = hit->object();
        if (ObstacleComponent* obstacle = obstacleNear(thing)) {
            // The same obstacle seen again: one dodge roll per obstacle, so the frame's scan ends.
            if (record.roadObjInfo.get() == obstacle) return;
            record.roadObjInfo = obstacle;
            if (obstacle->aiType == AIType::普通) {
                record.dir = SwipeDir(obstacle->GetMoveDir());
                record.isHaveObstacle = true;
                if (L == lane) {
                    record.trackId = L;
                    // Copied, because actOnScan reads the dodge direction only after the other
                    // lanes have been scanned.
                    curRoadObsInfo = record;
                    dodge = true;
                } else {
                    // Forgetting an obstacle in another lane keeps the repeat test above from
                    // ending later scans, and leaves its dodge roll open should the runner move
                    // into that lane.
                    record.clear();
                }
            } else if (obstacle->aiType == AIType::道具 && autoFindProp) {
                seek = true;
            } else {
                record.clear();
            }
        } else if (seeOther(thing, record, L, lane, dodge, seek)) {
        } else if (BaseBuffProp* prop = thing.getComponent<BaseBuffProp>()) {
            record.isProp = true;
            record.trackId = L;
            seek = true;
            // The swap moves the whole record, trackId included, so the runner still heads for the
            // lane where the packet was seen. If two lanes hold one, the later lane ends up in
            // front.
            if (i > 0 && prop->isReward && prop->isRandomRate) {
                std::swap(roadObsInfo[size_t(i)], roadObsInfo[0]);
                rewardFirst = true;
            }
        } else {
            record.clear();
        }
    }
    actOnScan(lane, dodge, seek, rewardFirst);
}

void NPCRoadChecker::actOnScan(int lane, bool dodge, bool seek, bool rewardFirst) {
    if (dodge) {
        // With the default 80, a draw of 0 to 80 dodges and 81 or more runs on. The return follows
        // either way, so a failed roll does not turn into a search for props.
        if (Random::range(0, 100) <= AIHideObsProbably) handleControl(curRoadObsInfo.dir);
        return;
    }
    if (!seek || Random::range(0, 100) > AIFindPropProbably) return;
    // A red packet brought to the front first, then a prop in its own lane, then the others from
    // the left: taken in list order alone, a row of boxes drew every rival into the left lane,
    // where they ran inside one another.
    const auto wanted = [](const CheckObstacleInfo& record) {
        const ObstacleComponent* obstacle = record.roadObjInfo.get();
        return record.isProp || (obstacle && obstacle->aiType == AIType::道具);
    };
    CheckObstacleInfo* pick = rewardFirst && wanted(roadObsInfo[0]) ? &roadObsInfo[0] : nullptr;
    for (CheckObstacleInfo& record : roadObsInfo)
        if (!pick && record.trackId == lane && wanted(record)) pick = &record;
    for (CheckObstacleInfo& record : roadObsInfo)
        if (!pick && wanted(record)) pick = &record;
    if (!pick) return;
    targetPath = pick->trackId;
    // The mark is used up by acting on it; a later scan that hits the prop again sets it anew.
    pick->isProp = false;
    getNextPath();
}

// Moves one lane per call: from lane -1 with target 1, nextPath is 0 and the swipe goes right. The
// second step needs another scan that picks a prop. Already in the target lane, it does nothing.
void NPCRoadChecker::getNextPath() {
    CharacterControl* runner = npcCtrl.get();
    if (!runner) return;
    const int lane = runner->lane();
    if (lane == targetPath) return;
    nextPath = lane < targetPath ? lane + 1 : lane - 1;
    handleControl(lane < nextPath ? SwipeDir::Right : SwipeDir::Left);
}

void NPCRoadChecker::handleControl(SwipeDir swipeType) {
    // A pause still running is stopped first, since its end would clear isMoving too early for the
    // new action.
    stop("startAction");
    start(startAction(), "startAction");
    if (CharacterControl* runner = npcCtrl.get()) runner->HandleControl(swipeType);
}

Routine NPCRoadChecker::startAction() {
    isMoving = true;
    co_await seconds(kActionPause);
    isMoving = false;
}

// Clearing isStart ends both scanning and drawing; the fresh lane records let go of the obstacles
// they referred to.
void NPCRoadChecker::destroyThis() {
    isStart = false;
    npcCtrl.reset();
    initRoadInfos();
    rays_ = {};
}

void NPCRoadChecker::DrawGizmos() const {
    if (!showRayLine || !isStart) return;
    // The rays are stored in world space, so the drawing matrix must be the identity.
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::yellow;
    for (const Ray& ray : rays_) editing::Gizmos::DrawLine(ray.from, ray.to);
}

// Every call draws anew, so asking twice about the same obstacle can give two answers.
bool NPCRoadChecker::isPassThisObs() const { return Random::range(0, 100) <= AIHideObsProbably; }
bool NPCRoadChecker::isFindThisProp() const { return Random::range(0, 100) <= AIFindPropProbably; }
