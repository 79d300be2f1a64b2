/*
 * Shows a group's obstacles as the player nears them and hands them back afterwards. ShowObstacles
 * arms the per-frame pass, onUpdate measures each undecided record against the player, and decide
 * borrows an object from SpawnManager. Slot i of obstacleObjs belongs to record i of
 * obstacleInfoList, so the record list must keep its size and order during a visit.
 * PutbackObstacles has to run before the next ShowObstacles, because the latter empties the slots
 * without returning what they refer to.
 */
#include "run/track/obstacle_group.h"

#include "engine/core/pending.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "run/track/spawn_manager.h"
#include "run/track/track_run_link.h"
#include "run/track/track_runner.h"

namespace {
constexpr int kRandomDraws = 101;  ///< draws 0 to 100
}

void ObstacleGroup::describe(Type<ObstacleGroup>& type) {
    type.method("ShowObstacles", &ObstacleGroup::ShowObstacles);
    type.method("PutbackObstacles", &ObstacleGroup::PutbackObstacles);
}
RIPPLE_TYPE(ObstacleGroup);

void ObstacleGroup::onEnabled() {
    pending("ObstacleGroup::dropLists");
    // The player is looked up here and not again in onUpdate, so with none at this moment the pass
    // stays idle until the component is enabled again.
    if (TrackRunner* player = TrackRunner::player()) playerTrans = &player->object();
}

void ObstacleGroup::ShowObstacles() {
    showAllContainer = true;
    if (!obstacleInfoList.empty()) {
        obstacleObjs.assign(obstacleInfoList.size(), nullptr);
        startShow = true;
    }
    pending("PropSpawn::DeSerialize");
    pending("PickupSpawnGroup::ShowPickup");
    pending("BaseBuffProp::DeSerialize");
    pending("EnemyControl::Init");
    pending("BossObstacle::OnShowObstacles");
}

void ObstacleGroup::onUpdate() {
    SceneObject* player = playerTrans.get();
    if (!track_run::isRunning() || !player || !startShow) return;
    if (showAllContainer) {
        showAllContainer = false;
        pending("ObstacleContainer::Init");
    }
    const glm::vec3 P = player->position();
    for (int i = 0; i < int(obstacleInfoList.size()); ++i) {
        ObstacleComponentFieldInfo& record = obstacleInfoList[i];
        if (record.isSpawned) continue;  // returning needs the obstacle's own component
        const glm::vec3 d = object().transformPoint(record.localPosition) - P;
        // Squared lengths are compared to avoid a square root. With 180 the limit is 32400: a
        // record 170 away gives 28900 and is decided, one at exactly 180 waits. Direction plays no
        // part.
        if (glm::dot(d, d) < ShowDistance * ShowDistance) decide(i);
    }
}

void ObstacleGroup::decide(int index) {
    ObstacleComponentFieldInfo& record = obstacleInfoList[index];
    record.isHide = false;
    // Set before the roll, so a record is decided once per visit. Otherwise a hidden obstacle
    // would roll again each frame and sooner or later appear.
    record.isSpawned = true;
    // randomRate is the chance to show. At 0.25 the draws 0 to 25 keep the obstacle and 26 to 100
    // hide it; at 1 no draw hides it.
    if (record.random && record.randomRate < float(Random::range(0, kRandomDraws)) / 100.f) {
        record.isHide = true;
        return;
    }
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* obstacle = pool ? pool->GetSpawnObject(record.obstacleID) : nullptr;
    if (!obstacle) return;
    obstacle->setActive(true);
    // The parent comes first because the placement that follows is relative to it.
    obstacle->setParent(&object());
    obstacle->setLocalPosition(record.localPosition);
    // A quaternion of four zeros is no rotation, so it is replaced by the identity.
    obstacle->setLocalRotation(record.localRotation == glm::quat(0, 0, 0, 0) ? glm::quat(1, 0, 0, 0)
                                                                             : record.localRotation);
    // A zero scale counts as not given, and the pooled object keeps the scale it came with.
    if (record.localScale != glm::vec3(0)) obstacle->setLocalScale(record.localScale);
    // The obstacle's own set-up from the record (its movement, contact
    // result, animations) comes with the obstacle component.
    pending("ObstacleComponent::Deserialize");
    obstacleObjs[index] = obstacle;
}

void ObstacleGroup::PutbackObstacles() {
    startShow = false;
    // Clearing the flags lets the next visit decide each record afresh, with a new roll for the
    // random ones.
    for (ObstacleComponentFieldInfo& record : obstacleInfoList) record.isSpawned = false;
    RemoveObstacles();
    PutbackObstaclesCoroutine();
}

void ObstacleGroup::RemoveObstacles() { pending("PickupSpawn::DestroySelf"); }

bool ObstacleGroup::stillHolds(int index) const {
    SceneObject* shown = obstacleObjs[index].get();
    // An obstacle that went back to the pool by itself may stand in another
    // group by now: only what still hangs below this group is ours.
    return shown && shown->parent() && shown->parent()->isChildOf(object());
}

void ObstacleGroup::PutbackObstaclesCoroutine() {
    for (int i = int(obstacleObjs.size()) - 1; i >= 0; --i) {
        if (stillHolds(i)) SpawnManager::PutbackSpawnObject(obstacleObjs[i].get());
        obstacleObjs[i] = nullptr;
    }
    if (!addPickupSpawnList.empty()) pending("PickupSpawn::DestroySelf");
    addPickupSpawnList.clear();
    // Sent last, when the slots and the pickup list are already cleared, and also when nothing was
    // shown.
    if (SceneObject* holder = object().parent()) holder->sendMessage("OnPutbackObstaclesObstacleOver");
}

void ObstacleGroup::addPickupSpawnToList(SceneObject& spawn, bool isSetParent) {
    if (isSetParent) spawn.setParent(&object());
    addPickupSpawnList.push_back(spawn);
}
