/*
 * Switches a road object to the schemes of a visit and clears them away afterwards. SetObstacleID
 * stores the choice and starts the SetActive routine, which turns the schemes on, fills
 * obstacleGroup and buildGroup and has the groups lay their content. OnDisableObstacle empties
 * both references and ends in OnPutbackObstaclesObstacleOver, directly or through the obstacle
 * group's call back. In between, dropped items and obstacles pass through obstacleGroup.
 */
#include "run/track/obstacle_groups/obstacles.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/editing/road_baking.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/scenery/build_group.h"

namespace {
// An index outside the list gives null just as an empty entry does, so callers need only test the
// pointer.
SceneObject* at(const std::vector<Ref<SceneObject>>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[index].get() : nullptr;
}
}  // namespace

void Obstacles::describe(Type<Obstacles>& type) {
    type.field("ID", &Obstacles::ID);
    type.field("buildId", &Obstacles::buildId);
    type.field("obstacle", &Obstacles::obstacle);
    type.field("build", &Obstacles::build);
    type.field("buildLoadType", &Obstacles::buildLoadType);
    type.method("OnPutbackObstaclesObstacleOver", &Obstacles::OnPutbackObstaclesObstacleOver);
}
RIPPLE_TYPE(Obstacles);

SceneObject* Obstacles::chosenObstacle() const { return at(obstacle, ID); }
SceneObject* Obstacles::chosenBuild() const { return at(build, buildId); }

// The fields are set before the routine starts because it reads them. Number 1 becomes index 0;
// number 0 becomes -1, which chooses no scheme.
void Obstacles::SetObstacleID(int obstacleId, int buildNumber, int loadType) {
    buildLoadType = loadType;
    ID = obstacleId - 1;
    buildId = buildNumber - 1;
    start(SetActive(), "SetActive");
}

Routine Obstacles::SetActive() {
    // Schemes left on by an earlier visit go off now; the chosen ones come on a step later.
    for (int i = 0; i < int(obstacle.size()); ++i)
        if (SceneObject* scheme = obstacle[i].get(); scheme && scheme->activeSelf() && i != ID)
            scheme->setActive(false);
    for (int i = 0; i < int(build.size()); ++i)
        if (SceneObject* scheme = build[i].get(); scheme && scheme->activeSelf() && i != buildId)
            scheme->setActive(false);
    co_await nextFrame();
    // The choice is looked up after the wait, so it follows the ID held at that moment. A scheme
    // without an ObstacleGroup is still turned on.
    if (SceneObject* scheme = chosenObstacle()) {
        scheme->setActive(true);
        obstacleGroup = scheme->getComponent<ObstacleGroup>();
        if (ObstacleGroup* group = obstacleGroup.get();
            group && track_run::hasPlayer() && !track_run::isLevelComplete())
            group->ShowObstacles();
    }
    if (SceneObject* scheme = chosenBuild()) {
        scheme->setActive(true);
        buildGroup = scheme->getComponent<BuildGroup>();
        if (BuildGroup* group = buildGroup.get()) {
            group->Init(buildLoadType);
            // In dynamic mode the group places its builds itself, step by step.
            if (group->IsBuildLoadStatic()) {
                // Baking data is found by the road object's name and the 0-based build index, and
                // is handed over before ShowBuild. Without a receiver the builds are shown all the
                // same.
                if (const RoadBakingReceiver* baking = RoadBakingReceiver::Instance())
                    group->SetRoadBakingData(baking->GetRoadBakingData(object().name(), buildId));
                group->ShowBuild();
            }
        }
    }
    // Cleared last: after a put-away, OnDisableObstacle does nothing until this point is reached.
    isInDisable = false;
}

void Obstacles::OnDisableObstacle() {
    if (isInDisable) return;
    isInDisable = true;
    if (BuildGroup* group = buildGroup.get()) {
        buildGroup = nullptr;
        group->DestroyBuild();
    }
    // The reference is emptied before the group is called, so the call back finds no group here.
    // With no group nothing would call back, and the put-away is ended directly.
    if (ObstacleGroup* group = obstacleGroup.get()) {
        obstacleGroup = nullptr;
        group->PutbackObstacles();  // calls back when its objects are back
    } else {
        OnPutbackObstaclesObstacleOver();
    }
}

void Obstacles::OnPutbackObstaclesObstacleOver() {
    // Found through ID, which must still be the one of the visit being put away.
    if (SceneObject* scheme = chosenObstacle()) scheme->setActive(false);
    if (AssetManager* assets = AssetManager::instance()) assets->addObject(object(), true);
}

void Obstacles::AddDropItem(PickupSpawn& spawn) {
    if (ObstacleGroup* group = obstacleGroup.get()) group->AddDropItem(spawn);
}

void Obstacles::AddObstacles(ObstacleComponent& obj) {
    if (ObstacleGroup* group = obstacleGroup.get()) group->AddDropObstacles(obj);
}

// Joined without a separator: "road" with the scheme "障碍方案2" gives "road障碍方案2".
std::string Obstacles::GetObstacleName() const {
    std::string name = object().name();
    if (SceneObject* scheme = chosenObstacle()) name += scheme->name();
    return name;
}

void Obstacles::HideObstacles() {
    for (const Ref<SceneObject>& entry : obstacle)
        if (SceneObject* scheme = entry.get()) {
            // The record is written while the scheme has not yet been turned off by this loop.
            if (ObstacleGroup* group = scheme->getComponent<ObstacleGroup>()) group->SerializeObstacles();
            scheme->setActive(false);
        }
}

void Obstacles::HideBuilds() {
    for (const Ref<SceneObject>& entry : build)
        if (SceneObject* scheme = entry.get()) scheme->setActive(false);
}
