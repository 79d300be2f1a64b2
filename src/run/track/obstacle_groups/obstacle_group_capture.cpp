// The editing side of an obstacle group: capturing what the designer laid
// below the group into the group's records, writing those into the record of
// the proxy on the group's object, and laying editing copies out again.

#include <algorithm>
#include <functional>

#include "engine/math/rotation.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "road/editing/data_serializable_behavior.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/trigger_data.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/shows/story_control.h"
#include "run/core/tutorial/tutorial_triggers.h"
#include "run/enemies/bosses/boss_control.h"
#include "run/enemies/enemy_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/obstacles/race/base_buff_prop.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/obstacle_group_transition.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/spawn/prop_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

/// Every T on the objects below `group` (not on the group's own), depth first.
template <class T>
std::vector<T*> below(const SceneObject& group) {
    // Switched-off objects are included, so hidden content is captured as well; `onBelow` is the
    // variant that leaves it out. The result holds raw pointers, valid only until one of the
    // objects is destroyed.
    std::vector<T*> found;
    for (SceneObject* child : group.children())
        for (T* t : child->getComponentsInChildren<T>(Inactive::Include)) found.push_back(t);
    return found;
}

/// Switched on within the group: the object and every parent up to the group
/// are on, whether or not the group itself is (a hidden scheme keeps its parts).
bool onWithin(const SceneObject& object, const SceneObject& group) {
    // Checks each object's own switch instead of its overall state, and stops before the group. An
    // object that is on under a parent that is off counts as off.
    for (const SceneObject* o = &object; o && o != &group; o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}

// T appears only in the return type, so callers have to name it: `onBelow<PropSpawn>(self)`.
template <class T>
std::vector<T*> onBelow(const SceneObject& group) {
    std::vector<T*> found;
    for (T* t : below<T>(group))
        if (onWithin(t->object(), group)) found.push_back(t);
    return found;
}

// Converts the raw pointers of a search into the references the group's lists hold, in the same
// order.
template <class T>
std::vector<Ref<T>> refs(const std::vector<T*>& components) {
    return std::vector<Ref<T>>(components.begin(), components.end());
}

/// The components found below the group, those already held first in the order they were read
/// (formations regroup their members in the tree), then the new ones in tree order.
template <class T>
std::vector<Ref<T>> inReadOrder(const std::vector<Ref<T>>& held, const std::vector<T*>& found) {
    // Held entries that are gone or no longer lie below the group drop out. Held C, A, X with A,
    // B, C found gives C, A, B.
    std::vector<Ref<T>> ordered;
    for (const Ref<T>& entry : held)
        if (T* t = entry.get(); t && std::find(found.begin(), found.end(), t) != found.end())
            ordered.emplace_back(t);
    for (T* t : found)
        if (std::find(held.begin(), held.end(), Ref<T>(t)) == held.end()) ordered.emplace_back(t);
    return ordered;
}

/// A new stored list with one record per live component, each filled by `write`.
template <class Data, class T>
DataList<std::shared_ptr<Data>> writeEach(const std::vector<Ref<T>>& components,
                                          const std::function<void(Data&, const T&)>& write) {
    // The result is a list even when nothing is live, never null. Empty references are skipped, so
    // the stored list can be shorter than `components` and its indexes need not match.
    auto stored = makeDataList<std::shared_ptr<Data>>();
    for (const Ref<T>& entry : components)
        if (const T* component = entry.get()) {
            auto record = std::make_shared<Data>();
            write(*record, *component);
            stored->push_back(record);
        }
    return stored;
}

/// A new stored list with one record per in-memory record, each filled by `write`.
template <class Data, class Info>
DataList<std::shared_ptr<Data>> writeAll(const std::vector<Info>& infos,
                                         const std::function<void(Data&, const Info&)>& write) {
    // One record per entry with nothing skipped, so stored indexes match those of `infos`.
    auto stored = makeDataList<std::shared_ptr<Data>>();
    for (const Info& info : infos) {
        auto record = std::make_shared<Data>();
        write(*record, info);
        stored->push_back(record);
    }
    return stored;
}

}  // namespace

// The local shared pointer keeps the record alive while the group is built from it. A missing
// record or one of another type casts to null, for which `CreateObstacleGroup` does nothing.
void ObstacleGroup::TransObstacleGroup() {
    auto* proxy = getComponent<DataSerializableProxyBehavior>();
    if (!proxy) return;
    const std::shared_ptr<IDataSerializable> record = proxy->GetDataSerializable();
    CreateObstacleGroup(dynamic_cast<const ObstacleGroupData*>(record.get()), false);
}

// The order of steps matters. Obstacles, props and buff props are destroyed as they are captured,
// and each kind is searched for only when its turn comes, so no search result still points at an
// object destroyed by an earlier step. The write into the proxy's record comes last, when all
// lists are up to date.
void ObstacleGroup::SerializeObstacles() {
    SceneObject& self = object();
    // An obstacle without a template could never be shown: nothing is taken until it has one.
    const std::vector<ObstacleComponent*> obstacles = below<ObstacleComponent>(self);
    // All obstacles are checked before the first is destroyed, so a missing id leaves both the
    // scene and the lists as they were.
    for (const ObstacleComponent* obstacle : obstacles)
        if (obstacle->obstacleID == 0) {
            SorvikLog::Error(obstacle->object().name() + " 的 ObstacleID == 0");
            return;
        }
    // Obstacles and props live on as records only; a capture without any keeps the records it has.
    if (!obstacles.empty()) {
        obstacleInfoList.assign(obstacles.size(), {});
        // Runs backwards because a parent precedes its children in the search result: a nested
        // obstacle is recorded and destroyed before the parent that would take it along. Three
        // obstacles are visited as 2, 1, 0, and testing before the decrement ends the loop without
        // the unsigned index wrapping into use.
        for (size_t i = obstacles.size(); i-- > 0;) {
            // Written by index, so the records stay in tree order although the loop runs
            // backwards.
            obstacleInfoList[i] = obstacles[i]->Serialized();
            destroyImmediate(obstacles[i]->object());
        }
    }
    // Same scheme as for obstacles: sized first, filled from the back, each object destroyed once
    // its record is taken.
    const std::vector<PropSpawn*> propObjects = below<PropSpawn>(self);
    if (!propObjects.empty()) {
        propSpawnInfos.assign(propObjects.size(), {});
        for (size_t i = propObjects.size(); i-- > 0;) {
            propSpawnInfos[i] = propObjects[i]->Serialize();
            destroyImmediate(propObjects[i]->object());
        }
    }
    // Pickup groups stay in the scene; their points become their records.
    const std::vector<PickupSpawnGroup*> pickups = below<PickupSpawnGroup>(self);
    for (PickupSpawnGroup* pickup : pickups) {
        const SceneObject* parent = pickup->object().parent();
        // Only the direct parent counts. A group lying straight below the obstacle group, or
        // deeper inside a container, gets number 0.
        const ObstacleContainer* container = parent ? parent->getComponent<ObstacleContainer>() : nullptr;
        pickup->containerId = container ? container->containerId : 0;
        pickup->Serialize();
    }
    // Replaces the list with what the tree holds now, so groups deleted since the last capture
    // drop out.
    pickupGroups = refs(pickups);
    // Buff props become their placements; a capture without any keeps the placements it has.
    const std::vector<BaseBuffProp*> buffs = below<BaseBuffProp>(self);
    if (!buffs.empty()) {
        buffPropInfos.assign(buffs.size(), {});
        for (size_t i = buffs.size(); i-- > 0;) {
            // The placement is copied into the list before the object that produced it is
            // destroyed on the next line.
            buffPropInfos[i] = *buffs[i]->Serialize();
            destroyImmediate(buffs[i]->object());
        }
    }
    // A container switched off is left out.
    const std::vector<ObstacleContainer*> containers = onBelow<ObstacleContainer>(self);
    obstacleContainers = refs(containers);
    // Rebuilt from the same search as `obstacleContainers`, which keeps the two index-parallel, as
    // the writing step relies on.
    obstacleContainerList.clear();
    for (const ObstacleContainer* container : containers)
        obstacleContainerList.push_back(container->Serialized());
    // A camera set on an obstacle travels in the obstacle's record.
    cameraParmRecord.clear();
    for (CameraParameterRecorder* recorder : below<CameraParameterRecorder>(self))
        if (!recorder->object().getComponent<ObstacleComponent>()) cameraParmRecord.emplace_back(recorder);
    // For formations and placements the order already held wins over tree order, so reading a
    // record and capturing it again does not shuffle its entries.
    enemyContainers = inReadOrder(enemyContainers, below<EnemyContainer>(self));
    enemys = inReadOrder(enemys, below<EnemyControl>(self));
    bossList = refs(below<BossObstacle>(self));
    plebs = refs(below<PlebObstacle>(self));
    roadModes = refs(below<SwitchRoadMode>(self));
    storyControl = refs(below<StoryControl>(self));
    tutorialShow = refs(below<TutorialShow>(self));
    // Without a proxy on the object the lists above are still refreshed, but no record is written.
    TransObstacleGroupData(getComponent<DataSerializableProxyBehavior>());
}

void ObstacleGroup::TransObstacleGroupData(DataSerializableProxyBehavior* target) {
    if (!target) return;
    // The record is changed in place, so whoever shares it sees the new content. A record of
    // another type is left alone.
    auto data = std::dynamic_pointer_cast<ObstacleGroupData>(target->GetDataSerializable());
    if (!data) return;
    data->canUseDriver = canUseDriver;
    // The template arguments are spelled out because they cannot be deduced from a plain function
    // passed where a `std::function` is expected.
    data->obstacleInfoList = writeAll<ObstacleComponentFieldInfoData, ObstacleComponentFieldInfo>(
        obstacleInfoList, ObstacleGroupTransition::TransObstacleComponentFiledInfoData);
    // A place left empty on reading stays empty.
    data->obstacleContainerList = makeDataList<std::shared_ptr<ObstacleContainerFieldInfoData>>();
    // A null is stored for an empty place, so later containers keep their index: A, empty, C is
    // written as a record, null, a record. An entry beyond the end of `obstacleContainers` has no
    // reference to test and is written in full.
    for (size_t i = 0; i < obstacleContainerList.size(); ++i) {
        std::shared_ptr<ObstacleContainerFieldInfoData> stored;
        if (i >= obstacleContainers.size() || obstacleContainers[i]) {
            stored = std::make_shared<ObstacleContainerFieldInfoData>();
            ObstacleGroupTransition::TransObstacleContainerFieldInfoData(*stored, obstacleContainerList[i]);
        }
        data->obstacleContainerList->push_back(stored);
    }
    data->propSpawnInfos = writeAll<PropSpawnInfoData, PropSpawnInfo>(
        propSpawnInfos, ObstacleGroupTransition::TransPropSpawnInfoData);
    data->pickupGroups = writeEach<PickupSpawnGroupData, PickupSpawnGroup>(
        pickupGroups, ObstacleGroupTransition::TransPickupGroupData);
    data->cameraParameterRecord = writeEach<CameraParameterRecorderData, CameraParameterRecorder>(
        cameraParmRecord, [](CameraParameterRecorderData& stored, const CameraParameterRecorder& recorder) {
            // Without a sphere the record keeps its default centre and radius, while the camera
            // values are still written.
            if (const auto* sphere = recorder.object().getComponent<SphereCollider>()) {
                stored.colliderCenter = sphere->center;
                stored.colliderRadius = sphere->radius;
            }
            ObstacleGroupTransition::TransCameraParamRecordData(stored, recorder);
        });
    // A list the record never had stays absent while there is nothing to put in it. If the record
    // already has one, it is replaced even by an empty list, so deleting the last boss also clears
    // it from the record. The next three lists follow the same rule.
    if (!bossList.empty() || data->bossList) {
        data->bossList = makeDataList<std::shared_ptr<BossData>>();
        for (const Ref<BossObstacle>& entry : bossList)
            if (BossObstacle* boss = entry.get())
                data->bossList->push_back(ObstacleGroupTransition::TransBossData(*boss));
    }
    if (!enemyContainers.empty() || data->enemyContainer) {
        data->enemyContainer = makeDataList<std::shared_ptr<EnemyContainerData>>();
        for (const Ref<EnemyContainer>& entry : enemyContainers)
            if (EnemyContainer* formation = entry.get())
                data->enemyContainer->push_back(formation->GetData());
    }
    if (!enemys.empty() || data->enemys) {
        data->enemys = makeDataList<std::shared_ptr<EnemyControlData>>();
        // The placement is handed the group's object along with the request, unlike the formations
        // above.
        for (const Ref<EnemyControl>& entry : enemys)
            if (EnemyControl* placement = entry.get()) data->enemys->push_back(placement->GetData(object()));
    }
    if (!plebs.empty() || data->plebs) {
        data->plebs = makeDataList<std::shared_ptr<PlebData>>();
        for (const Ref<PlebObstacle>& entry : plebs)
            if (PlebObstacle* point = entry.get())
                data->plebs->push_back(ObstacleGroupTransition::TransPlebData(*point));
    }
    // These last three lists are written unconditionally, so a group without any stores empty
    // lists, not absent ones.
    data->roadModes = writeEach<SwitchRoadModeData, SwitchRoadMode>(
        roadModes, ObstacleGroupTransition::TransSwitchRoadModeData);
    data->storyControl = writeEach<StoryControlData, StoryControl>(
        storyControl, ObstacleGroupTransition::TransStoryControlData);
    data->tutorialShow = writeEach<TutorialShowData, TutorialShow>(
        tutorialShow, ObstacleGroupTransition::TransTutorialShowData);
}

// Each kind is laid out only if it has records and none of its objects is switched on below the
// group, so a second call does not double what is visible. Switched-off objects do not count as
// shown.
void ObstacleGroup::DeserializeObstacles() {
    SceneObject& self = object();
    SpawnManager* pool = SpawnManager::Instance();
    if (!obstacleInfoList.empty() && onBelow<ObstacleComponent>(self).empty()) {
        SpawnManager::ImportLightData();
        for (const ObstacleComponentFieldInfo& info : obstacleInfoList) {
            // Without a pool, or when it has no object for the id, the record is skipped here but
            // stays in `obstacleInfoList`.
            SceneObject* obstacle = pool ? pool->GetSpawnObjectInEdit(info.obstacleID) : nullptr;
            if (!obstacle) continue;
            // An obstacle whose container cannot be found goes straight below the group. Passing
            // false asks for the container itself, not the moving child used while playing.
            SceneObject* parent = GetObstacleContainerTrans(info.containerId, false);
            obstacle->setParent(parent ? parent : &self, false);
            // Set after the parent, because the recorded pose is relative to the container.
            obstacle->setLocalPosition(info.localPosition);
            obstacle->setLocalRotation(math::sanitize(info.localRotation));
            // An all-zero scale leaves the object the scale it came with. A scale with only some
            // zero components, such as (1, 0, 1), is still applied.
            if (info.localScale != glm::vec3(0)) obstacle->setLocalScale(info.localScale);
            if (ObstacleComponent* component = obstacle->getComponent<ObstacleComponent>())
                component->Deserialize(info, false);
        }
    }
    // Props carry no container lookup: each goes directly below the group, and its own component
    // applies the recorded placement.
    if (!propSpawnInfos.empty() && onBelow<PropSpawn>(self).empty())
        for (const PropSpawnInfo& info : propSpawnInfos) {
            SceneObject* prop = pool ? pool->GetSpawnObjectInEdit(SpawnType::道具, info.spawnID) : nullptr;
            if (!prop) continue;
            prop->setParent(&self, false);
            if (PropSpawn* spawn = prop->getComponent<PropSpawn>()) spawn->DeSerialize(info);
        }
    // The groups themselves are still in the scene after a capture, so the test looks for their
    // single pickups, and each group lays out its own without this method using the pool.
    if (!pickupGroups.empty() && onBelow<PickupSpawn>(self).empty())
        for (const Ref<PickupSpawnGroup>& entry : pickupGroups)
            if (PickupSpawnGroup* pickup = entry.get()) pickup->Deserialize();
    // Buff props share the steps of the road props but are requested under their own spawn type,
    // so the same `spawnID` is looked up separately for each kind.
    if (!buffPropInfos.empty() && onBelow<BaseBuffProp>(self).empty())
        for (const BuffPropInfo& info : buffPropInfos) {
            SceneObject* prop =
                pool ? pool->GetSpawnObjectInEdit(SpawnType::道具赛道具, info.spawnID) : nullptr;
            if (!prop) continue;
            prop->setParent(&self, false);
            if (BaseBuffProp* buff = prop->getComponent<BaseBuffProp>()) buff->DeSerialize(info);
        }
}
