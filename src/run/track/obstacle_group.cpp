#include "run/track/obstacle_group.h"

#include "engine/core/pending.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/track/obstacle_container.h"
#include "run/track/obstacle_group_transition.h"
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

void ObstacleGroup::CreateObstacleGroup(const ObstacleGroupData* data, bool isPlaying) {
    if (!data) return;
    canUseDriver = data->canUseDriver;
    obstacleInfoList.clear();
    if (data->obstacleInfoList)
        for (const auto& stored : *data->obstacleInfoList) {
            ObstacleComponentFieldInfo& info = obstacleInfoList.emplace_back();
            if (stored) ObstacleGroupTransition::TransObstacleComponentFiledInfo(info, *stored);
        }
    obstacleContainerList.clear();
    obstacleContainers.clear();
    if (data->obstacleContainerList) {
        int position = 0;
        for (const auto& stored : *data->obstacleContainerList) {
            ++position;
            ObstacleContainerFieldInfo& info = obstacleContainerList.emplace_back();
            Ref<ObstacleContainer>& slot = obstacleContainers.emplace_back();
            if (!stored) continue;  // both lists keep the empty place
            ObstacleGroupTransition::TransObstacleContainerFieldInfo(info, *stored);
            SceneObject& holder = SceneObject::create("障碍组容器" + std::to_string(position), &object());
            holder.setLayer(layers::index("Obstacle"));
            holder.addComponent<BoxCollider>().isTrigger = true;
            ObstacleContainer& container = holder.addComponent<ObstacleContainer>();
            container.containerId = stored->containerId;
            pending("MoveObstacleAttribute");
            pending("SplineObstacleAttribute");
            container.Deserialize(info);
            slot = container;
        }
    }
    // The other kinds of content are made by their own components.
    if (data->propSpawnInfos && !data->propSpawnInfos->empty())
        pending("ObstacleGroupTransition::TransPropSpawnInfo");
    if (data->buffPropInfos && !data->buffPropInfos->empty())
        pending("ObstacleGroupTransition::TransBuffPropInfo");
    if (data->pickupGroups && !data->pickupGroups->empty())
        pending("ObstacleGroupTransition::TransPickupGroup");
    if (data->cameraParameterRecord && !data->cameraParameterRecord->empty())
        pending("ObstacleGroupTransition::TransCameraParamRecord");
    if (data->enemyContainer && !data->enemyContainer->empty())
        pending("ObstacleGroupTransition::TransEnemyContainer");
    if (data->enemys && !data->enemys->empty()) pending("ObstacleGroupTransition::TransEnemyControl");
    if (data->roadModes && !data->roadModes->empty()) pending("ObstacleGroupTransition::TransSwitchRoadMode");
    if (data->bossList && !data->bossList->empty()) pending("BossObstacle::SetData");
    if (data->plebs && !data->plebs->empty()) pending("PlebObstacle::SetData");
    if (data->storyControl && !data->storyControl->empty())
        pending("ObstacleGroupTransition::TransStoryControl");
    if (data->tutorialShow && !data->tutorialShow->empty())
        pending("ObstacleGroupTransition::TransTutorialShow");
    (void)isPlaying;  // read by the pickup groups and camera triggers
}

SceneObject* ObstacleGroup::GetObstacleContainerTrans(int id, bool isPlaying) {
    for (const Ref<ObstacleContainer>& entry : obstacleContainers) {
        ObstacleContainer* container = entry.get();
        if (!container || container->containerId != id) continue;
        if (container->type == ObstacleContainerType::曲线移动 && isPlaying) {
            container->AddChildInSplineMode();
            return container->Child.get();
        }
        return &container->object();
    }
    return nullptr;
}

void ObstacleGroup::onEnabled() {
    pending("ObstacleGroup::dropLists");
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
        for (size_t i = 0; i < obstacleContainers.size() && i < obstacleContainerList.size(); ++i) {
            if (ObstacleContainer* container = obstacleContainers[i].get()) {
                container->Deserialize(obstacleContainerList[i]);
                container->Init();
            }
        }
    }
    const glm::vec3 P = player->position();
    for (int i = 0; i < int(obstacleInfoList.size()); ++i) {
        ObstacleComponentFieldInfo& record = obstacleInfoList[i];
        if (record.isSpawned) continue;  // returning needs the obstacle's own component
        const glm::vec3 d = object().transformPoint(record.localPosition) - P;
        if (glm::dot(d, d) < ShowDistance * ShowDistance) decide(i);
    }
}

void ObstacleGroup::decide(int index) {
    ObstacleComponentFieldInfo& record = obstacleInfoList[index];
    record.isHide = false;
    record.isSpawned = true;
    if (record.random && record.randomRate < float(Random::range(0, kRandomDraws)) / 100.f) {
        record.isHide = true;
        return;
    }
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* obstacle = pool ? pool->GetSpawnObject(record.obstacleID) : nullptr;
    if (!obstacle) return;
    obstacle->setActive(true);
    SceneObject* parent = GetObstacleContainerTrans(record.containerId, true);
    obstacle->setParent(parent ? parent : &object());
    obstacle->setLocalPosition(record.localPosition);
    obstacle->setLocalRotation(record.localRotation == glm::quat(0, 0, 0, 0) ? glm::quat(1, 0, 0, 0)
                                                                             : record.localRotation);
    if (record.localScale != glm::vec3(0)) obstacle->setLocalScale(record.localScale);
    // The obstacle's own set-up from the record (its movement, contact
    // result, animations) comes with the obstacle component.
    pending("ObstacleComponent::Deserialize");
    obstacleObjs[index] = obstacle;
}

void ObstacleGroup::PutbackObstacles() {
    startShow = false;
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
    if (SceneObject* holder = object().parent()) holder->sendMessage("OnPutbackObstaclesObstacleOver");
}

void ObstacleGroup::addPickupSpawnToList(SceneObject& spawn, bool isSetParent) {
    if (isSetParent) spawn.setParent(&object());
    addPickupSpawnList.push_back(spawn);
}
