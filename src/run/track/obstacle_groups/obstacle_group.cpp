/*
 * Builds the content of one obstacle group from stored data and runs it through each visit of the
 * player. CreateObstacleGroup keeps obstacles, props and buff props as records and makes the other
 * content as scene objects. ShowObstacles opens a visit by placing props and setting startShow;
 * from then on onUpdate turns near records into pooled obstacles and returns those left behind.
 * PutbackObstacles ends the visit. obstacleInfoList, obstacleObjs and obstacleComps share one
 * index, as do the container records and the containers, so a slot is emptied and not erased.
 */
#include "run/track/obstacle_groups/obstacle_group.h"

#include "engine/core/random.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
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
#include "run/rivals/reward_item.h"
#include "run/rivals/telephone_fare.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/ground/track_runner.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group_transition.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/spawn/invitation.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
constexpr int kRandomDraws = 101;  ///< draws 0 to 100
}

void ObstacleGroup::describe(Type<ObstacleGroup>& type) {
    type.field("showGizmos", &ObstacleGroup::showGizmos);
    type.method("ShowObstacles", &ObstacleGroup::ShowObstacles);
    type.method("PutbackObstacles", &ObstacleGroup::PutbackObstacles);
    type.method("TransObstacleGroup", &ObstacleGroup::TransObstacleGroup);
    type.method("SerializeObstacles", &ObstacleGroup::SerializeObstacles);
    type.method("DeserializeObstacles", &ObstacleGroup::DeserializeObstacles);
    type.method("CreateCoinSpline", &ObstacleGroup::CreateCoinSpline);
    type.method("CreateCameraParameterRecored", &ObstacleGroup::CreateCameraParameterRecored);
    type.method("CreateObstacleContainer", &ObstacleGroup::CreateObstacleContainer);
    type.method("CreateEnemy", &ObstacleGroup::CreateEnemy);
    type.method("CreateRoadMode", &ObstacleGroup::CreateRoadMode);
    type.method("CreateStoryControl", &ObstacleGroup::CreateStoryControl);
    type.method("CreateTutorialShow", &ObstacleGroup::CreateTutorialShow);
    type.method("CreatBoss", &ObstacleGroup::CreatBoss);
    type.method("CreatNPC", &ObstacleGroup::CreatNPC);
    type.method("CreateEnemyContainer", &ObstacleGroup::CreateEnemyContainer);
}
RIPPLE_TYPE(ObstacleGroup);

namespace {

/// Calls `make` with each record of `stored` that is there.
template <class Data, class Make>
void forEachStored(const DataList<std::shared_ptr<Data>>& stored, Make&& make) {
    // Empty entries are passed over, so a list built through this can be shorter than the stored
    // one and its indexes need not match.
    if (!stored) return;
    for (const std::shared_ptr<Data>& record : *stored)
        if (record) make(*record);
}

/// A child of `parent` named `name`, on `layer` when one is given.
SceneObject& makeHolder(const std::string& name, SceneObject* parent, const char* layer = nullptr) {
    SceneObject& holder = SceneObject::create(name, parent);
    if (layer) holder.setLayer(layers::index(layer));
    return holder;
}

}  // namespace

void ObstacleGroup::CreateObstacleGroup(const ObstacleGroupData* data, bool isPlaying) {
    // Without data the group keeps whatever it had.
    if (!data) return;
    canUseDriver = data->canUseDriver;
    readObstacleRecords(*data);
    // Containers have to exist before the pickup groups are made, because createPickupGroups looks
    // up its parents among them by number.
    createContainers(*data);
    // The other kinds of content are made by their own components.
    readPropRecords(*data);
    createPickupGroups(*data, isPlaying);
    createCameraRecorders(*data, isPlaying);
    createEnemies(*data);
    createRoadModes(*data);
    createBosses(*data);
    createPlebs(*data);
    createStories(*data);
    createTutorials(*data);
}

void ObstacleGroup::readObstacleRecords(const ObstacleGroupData& data) {
    obstacleInfoList.clear();
    if (!data.obstacleInfoList) return;
    obstacleInfoList.reserve(data.obstacleInfoList->size());
    for (const auto& stored : *data.obstacleInfoList) {
        // The record is added even for an empty stored entry, so record indexes match the stored
        // list.
        ObstacleComponentFieldInfo& info = obstacleInfoList.emplace_back();
        if (stored) ObstacleGroupTransition::TransObstacleComponentFiledInfo(info, *stored);
    }
}

void ObstacleGroup::createContainers(const ObstacleGroupData& data) {
    obstacleContainerList.clear();
    obstacleContainers.clear();
    if (!data.obstacleContainerList) return;
    int position = 0;
    for (const auto& stored : *data.obstacleContainerList) {
        // Empty places are counted too, so the number in the holder's name is the place in the
        // stored list: with the second of three entries empty, the holders end in 1 and 3.
        ++position;
        ObstacleContainerFieldInfo& info = obstacleContainerList.emplace_back();
        Ref<ObstacleContainer>& slot = obstacleContainers.emplace_back();
        if (!stored) continue;  // both lists keep the empty place
        ObstacleGroupTransition::TransObstacleContainerFieldInfo(info, *stored);
        SceneObject& holder = makeHolder("障碍组容器" + std::to_string(position), &object(), "Obstacle");
        // The box is added first so that Deserialize finds it when it puts the record's box on the
        // container.
        holder.addComponent<BoxCollider>().isTrigger = true;
        ObstacleContainer& container = holder.addComponent<ObstacleContainer>();
        // This is the number GetObstacleContainerTrans compares with the containerId of obstacles
        // and pickup groups.
        container.containerId = stored->containerId;
        // A new container holds fresh two-point and spline movements of its own.
        container.Deserialize(info);
        slot = container;
    }
}

void ObstacleGroup::readPropRecords(const ObstacleGroupData& data) {
    // Only records are kept here. The objects are taken from the pool anew by showProps and
    // showBuffProps on each visit.
    propSpawnInfos.clear();
    forEachStored(data.propSpawnInfos, [&](const PropSpawnInfoData& stored) {
        ObstacleGroupTransition::TransPropSpawnInfo(propSpawnInfos.emplace_back(), stored);
    });
    buffPropInfos.clear();
    forEachStored(data.buffPropInfos, [&](const BuffPropInfoData& stored) {
        ObstacleGroupTransition::TransBuffPropInfo(buffPropInfos.emplace_back(), stored);
    });
}

void ObstacleGroup::createPickupGroups(const ObstacleGroupData& data, bool isPlaying) {
    pickupGroups.clear();
    forEachStored(data.pickupGroups, [&](const PickupSpawnGroupData& stored) {
        // With `false` a spline container answers with its own object and no moving child is made;
        // obstacles shown during the run ask with `true`. An unknown number gives null, and the
        // group itself becomes the parent.
        SceneObject* parent = GetObstacleContainerTrans(stored.containerId, false);
        // A group named after a group template is built from it, with the markers it carries.
        const std::string kind = stored.name ? std::string(kPickupGroupTemplates) + *stored.name : "";
        SceneObject& holder = !kind.empty() && content::templateExists(kind)
                                  ? content::instantiate(kind, parent ? parent : &object())
                                  : makeHolder("金币", parent ? parent : &object());
        // The layer is set after either branch, so a holder built from a template gets it as well.
        holder.setLayer(layers::index("Item"));
        PickupSpawnGroup& group = holder.addComponent<PickupSpawnGroup>();
        ObstacleGroupTransition::TransPickupGroup(group, stored, isPlaying);
        pickupGroups.push_back(group);
    });
}

void ObstacleGroup::createCameraRecorders(const ObstacleGroupData& data, bool isPlaying) {
    cameraParmRecord.clear();
    forEachStored(data.cameraParameterRecord, [&](const CameraParameterRecorderData& stored) {
        // A trigger for every scheme of the piece hangs on the road holder while the road plays.
        SceneObject* parent =
            isPlaying && stored.type == 1 && object().parent() ? object().parent() : &object();
        SceneObject& holder = makeHolder(stored.name.value_or(""), parent, "Obstacle");
        // The pose is local to the parent chosen above, so for a recorder under the road holder
        // the stored numbers count from that holder and not from this group.
        holder.setLocalPosition(stored.localPosition);
        holder.setLocalRotation(math::sanitize(stored.localRotation));
        holder.setLocalScale(stored.localScale);
        CameraParameterRecorder& recorder = holder.addComponent<CameraParameterRecorder>();
        ObstacleGroupTransition::TransCameraParamRecord(recorder, stored);
        SphereCollider& sphere = holder.addComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.center = stored.colliderCenter;
        sphere.radius = stored.colliderRadius;
        cameraParmRecord.emplace_back(&recorder);
    });
}

void ObstacleGroup::createRoadModes(const ObstacleGroupData& data) {
    roadModes.clear();
    forEachStored(data.roadModes, [&](const SwitchRoadModeData& stored) {
        SwitchRoadMode& mode = makeHolder("道路切换", &object(), "Obstacle").addComponent<SwitchRoadMode>();
        ObstacleGroupTransition::TransSwitchRoadMode(mode, stored);
        roadModes.emplace_back(&mode);
    });
}

void ObstacleGroup::createBosses(const ObstacleGroupData& data) {
    bossList.clear();
    forEachStored(data.bossList, [&](const BossData& stored) {
        BossObstacle& boss = makeHolder("Boss", &object()).addComponent<BossObstacle>();
        ObstacleGroupTransition::TransBossObstacle(boss, stored);
        bossList.emplace_back(&boss);
    });
}

void ObstacleGroup::createPlebs(const ObstacleGroupData& data) {
    plebs.clear();
    forEachStored(data.plebs, [&](const PlebData& stored) {
        PlebObstacle& point = makeHolder("NPC", &object()).addComponent<PlebObstacle>();
        ObstacleGroupTransition::TransPlebObstacle(point, stored);
        plebs.emplace_back(&point);
    });
}

void ObstacleGroup::createStories(const ObstacleGroupData& data) {
    storyControl.clear();
    forEachStored(data.storyControl, [&](const StoryControlData& stored) {
        StoryControl& story = makeHolder("剧情", &object(), "Obstacle").addComponent<StoryControl>();
        ObstacleGroupTransition::TransStoryControl(story, stored);
        storyControl.emplace_back(&story);
    });
}

void ObstacleGroup::createTutorials(const ObstacleGroupData& data) {
    tutorialShow.clear();
    forEachStored(data.tutorialShow, [&](const TutorialShowData& stored) {
        TutorialShow& tutorial = makeHolder("新手教学", &object(), "Item").addComponent<TutorialShow>();
        ObstacleGroupTransition::TransTutorialShow(tutorial, stored);
        tutorialShow.emplace_back(&tutorial);
    });
}

void ObstacleGroup::createEnemies(const ObstacleGroupData& data) {
    // Building again first destroys the enemy objects of the previous build; clearing the lists
    // alone would leave them in the scene. An entry whose object is already gone resolves to null
    // and is skipped.
    for (const Ref<EnemyContainer>& old : enemyContainers)
        if (EnemyContainer* formation = old.get()) destroy(formation->object());
    for (const Ref<EnemyControl>& old : enemys)
        if (EnemyControl* placement = old.get()) destroy(placement->object());
    enemyContainers.clear();
    enemys.clear();
    // Formations are made before placements, since GetEnemyContainer searches the list filled
    // here.
    forEachStored(data.enemyContainer, [&](const EnemyContainerData& stored) {
        EnemyContainer& formation = makeHolder("怪物组容器", &object()).addComponent<EnemyContainer>();
        ObstacleGroupTransition::TransEnemyContainer(formation, stored);
        enemyContainers.emplace_back(&formation);
    });
    forEachStored(data.enemys, [&](const EnemyControlData& stored) {
        EnemyContainer* formation = GetEnemyContainer(stored.containerID);
        SceneObject* parent = formation ? &formation->object() : &object();
        // The placement's pose is along the group: it joins its formation where it stands.
        SceneObject& holder = makeHolder("怪物", &object());
        EnemyControl& placement = holder.addComponent<EnemyControl>();
        ObstacleGroupTransition::TransEnemyControl(placement, stored);
        // The pose was read under the group, so the change of parent keeps the place in the world.
        // With the group at the origin and an unrotated, unscaled formation at x = 10, a placement
        // at x = 12 stays there and its local x becomes 2.
        if (parent != &object()) holder.setParent(parent, true);
        // Called only after pose and parent are final.
        placement.Laid();
        enemys.emplace_back(&placement);
    });
}

EnemyContainer* ObstacleGroup::GetEnemyContainer(int containerId) const {
    // The first formation with the number wins. Null tells createEnemies to leave the placement
    // directly under the group.
    for (const Ref<EnemyContainer>& entry : enemyContainers)
        if (EnemyContainer* formation = entry.get(); formation && formation->containerID == containerId)
            return formation;
    return nullptr;
}

SceneObject* ObstacleGroup::GetObstacleContainerTrans(int id, bool isPlaying) {
    // Containers are searched in stored order and the first match wins. An empty place is skipped,
    // and 0 finds nothing because ids start at 1, so the caller falls back to the group.
    for (const Ref<ObstacleContainer>& entry : obstacleContainers) {
        ObstacleContainer* container = entry.get();
        if (!container || container->containerId != id) continue;
        if (container->type == ObstacleContainerType::曲线移动 && isPlaying) {
            // The child is made on the first call only, so this can run for every obstacle of the
            // container.
            container->AddChildInSplineMode();
            return container->Child.get();
        }
        return &container->object();
    }
    return nullptr;
}

void ObstacleGroup::onEnabled() {
    dropObsList.clear();
    dropItemList.clear();
    // When there is no player yet, playerTrans is left as it was; while it is empty, onUpdate
    // shows nothing.
    if (TrackRunner* player = TrackRunner::player()) playerTrans = &player->object();
}

void ObstacleGroup::ShowObstacles() {
    // Asks onUpdate for one reload of the containers. That code also needs startShow, so a group
    // with neither obstacles nor pickup groups does not get there.
    showAllContainer = true;
    if (!obstacleInfoList.empty()) {
        // Both lists are sized to the records so that one index serves all three, and what the
        // last visit left in them is dropped. The records' isSpawned flags are not touched here;
        // PutbackObstacles resets them.
        obstacleObjs.assign(obstacleInfoList.size(), nullptr);
        obstacleComps.assign(obstacleInfoList.size(), nullptr);
        startShow = true;
    }
    showProps();
    if (!pickupGroups.empty()) {
        startShow = true;
        for (const Ref<PickupSpawnGroup>& entry : pickupGroups) {
            if (PickupSpawnGroup* group = entry.get()) {
                // The marks of the last visit are cleared on every group before a new one is
                // drawn, so at most one group carries a prize.
                group->isInvitation = false;
                group->isTelephoneFare = false;
            }
        }
        // The invitation and phone-credit prizes go to one candidate group.
        markPrizeGroup();
    }
    showBuffProps();
    for (const Ref<EnemyControl>& entry : enemys)
        if (EnemyControl* placement = entry.get()) placement->Init();
    for (const Ref<BossObstacle>& entry : bossList)
        if (BossObstacle* boss = entry.get()) boss->OnShowObstacles();
    for (const Ref<PlebObstacle>& entry : plebs)
        if (PlebObstacle* point = entry.get()) point->OnShowObstacles();
}

void ObstacleGroup::markPrizeGroup() {
    std::vector<PickupSpawnGroup*> candidates;
    // Groups created by a trigger cannot win a prize.
    for (const Ref<PickupSpawnGroup>& entry : pickupGroups)
        if (PickupSpawnGroup* group = entry.get(); group && !group->isTriggerCreate)
            candidates.push_back(group);
    GroundManager* manager = GroundManager::Instance();
    Invitation* invitation = manager ? manager->invitation.get() : nullptr;
    // The phone prize is considered only where there is no invitation. An invitation that refuses
    // its check does not pass the turn to the phone.
    if (!invitation) {
        TelephoneFare* phone = TelephoneFare::current();
        // OnCreated is asked last, so it is not called when no group could take the prize.
        if (!candidates.empty() && phone && phone->OnCreated()) {
            // The upper bound is exclusive: three candidates give index 0, 1 or 2.
            PickupSpawnGroup* marked = candidates[size_t(Random::range(0, int(candidates.size())))];
            marked->isTelephoneFare = true;
            // The amount is read before Reset is called on its source.
            marked->money = phone->GetMoney();
            phone->Reset(false);
        }
        return;
    }
    if (!candidates.empty() && invitation->CheckInvitationCreated())
        candidates[size_t(Random::range(0, int(candidates.size())))]->isInvitation = true;
}

void ObstacleGroup::showBuffProps() {
    // Emptied before the early return, so a group without buff props does not keep old entries
    // either.
    buffProps.assign(buffPropInfos.size(), nullptr);
    if (buffPropInfos.empty()) return;
    GroundManager* manager = GroundManager::Instance();
    RewardItem* prize = manager ? manager->rewardItem.get() : nullptr;
    // The winning place is drawn once, before the loop; -1 matches no index and means no prize on
    // this visit.
    const int reward =
        prize && prize->CheckRewardCreated() ? Random::range(0, int(buffPropInfos.size())) : -1;
    SpawnManager* pool = SpawnManager::Instance();
    for (int i = 0; i < int(buffPropInfos.size()); ++i) {
        const BuffPropInfo& info = buffPropInfos[size_t(i)];
        // A rate of 0.3 shows the prop for a draw of 0.29 and skips it for 0.3. A rate of 1 or
        // more shows it whatever the draw, even a draw of exactly 1.
        if (!(Random::value() < info.showRate) && info.showRate < 1) continue;
        // The winner is taken from the red packet template instead of its own, but still gets its
        // own record below.
        const int id = i == reward ? kRedPacketTemplate : info.spawnID;
        SceneObject* prop = pool ? pool->GetSpawnObject(SpawnType::道具赛道具, id) : nullptr;
        if (!prop) continue;
        prop->setParent(&object());
        BaseBuffProp* buff = prop->getComponent<BaseBuffProp>();
        // The record is applied before setActive, so the prop is switched on with the values of
        // this visit.
        if (buff) buff->DeSerialize(info);
        prop->setActive(true);
        buffProps[size_t(i)] = prop;
        if (!buff) continue;
        // Written for every buff prop and not just the winner, because a pooled prop may still
        // carry the mark from an earlier use.
        buff->isReward = i == reward;
        if (i != reward) continue;
        // `prize` cannot be null here, since a reward index of 0 or more was drawn only with a
        // prize present. Reset is reached only when the winning prop was really placed, so a
        // winner that fails its rate leaves the prize unreset.
        buff->money = prize->GetMoney();
        prize->Reset(false);
    }
}

void ObstacleGroup::showProps() {
    props.assign(propSpawnInfos.size(), nullptr);
    SpawnManager* pool = SpawnManager::Instance();
    for (size_t i = 0; i < propSpawnInfos.size(); ++i) {
        const PropSpawnInfo& info = propSpawnInfos[i];
        const float draw = Random::value();  // [0, 1]: a sure prop must not lose to a draw of 1
        if (!(draw < info.showRate) && info.showRate < 1) continue;
        // Without a pool, or when the pool has nothing to give, the slot stays null and the loop
        // goes on.
        SceneObject* prop = pool ? pool->GetSpawnObject(SpawnType::道具, info.spawnID) : nullptr;
        if (!prop) continue;
        prop->setParent(&object());
        if (PropSpawn* spawn = prop->getComponent<PropSpawn>()) spawn->DeSerialize(info);
        prop->setActive(true);
        props[i] = prop;
    }
}

void ObstacleGroup::onUpdate() {
    if (!editing::playing()) {  // in the editor only the formations are kept numbered
        UpdateEnemyContainerInEditor();
        return;
    }
    SceneObject* player = playerTrans.get();
    // PutbackObstacles switches startShow off, so nothing is decided or recycled between two
    // visits.
    if (!track_run::isRunning() || !player || !startShow) return;
    if (showAllContainer) {
        // Runs once per visit, ahead of the obstacle loop in the same frame, so obstacles are hung
        // under containers that are already back at their start.
        showAllContainer = false;
        for (size_t i = 0; i < obstacleContainers.size() && i < obstacleContainerList.size(); ++i) {
            if (ObstacleContainer* container = obstacleContainers[i].get()) {
                container->Deserialize(obstacleContainerList[i]);
                container->Init();
            }
        }
    }
    const glm::vec3 P = player->position();
    const glm::vec3 forward = player->forward();
    for (int i = 0; i < int(obstacleInfoList.size()); ++i) {
        ObstacleComponentFieldInfo& record = obstacleInfoList[i];
        // isSpawned means decided, not visible: a record that lost its draw or was already
        // returned also comes here, and recycleBehind then leaves it alone.
        if (record.isSpawned) {
            recycleBehind(i, P, forward);
            continue;
        }
        // The show point ignores the container's pose.
        const glm::vec3 d = object().transformPoint(record.localPosition) - P;
        // Squared lengths avoid the root, and the limit itself is outside: with a ShowDistance of
        // 5, an offset of (3, 0, 4) gives 25 < 25, so the record still waits.
        if (glm::dot(d, d) < ShowDistance * ShowDistance) decide(i);
    }
    showPickupGroups(P);
}

void ObstacleGroup::recycleBehind(int index, glm::vec3 player, glm::vec3 forward) {
    ObstacleComponentFieldInfo& record = obstacleInfoList[index];
    ObstacleComponent* component = index < int(obstacleComps.size()) ? obstacleComps[index].get() : nullptr;
    // An obstacle without an ObstacleComponent is not recycled during the visit; it stays until
    // PutbackObstaclesCoroutine.
    if (record.isHide || !component) return;
    // An obstacle flagged isRecycle goes back at once. The tests for pause, side and distance
    // apply only to the others.
    if (!component->isRecycle) {
        if (component->isPause) return;
        // Measured from where the obstacle is now, not from its record, because it may have moved.
        const glm::vec3 q = component->ObstacleTrans().position();
        if (glm::dot(q - player, forward) >= 0) return;  // ahead or level
        // An ObstacleRecycle on the obstacle replaces the group's HideDistance with its own.
        const ObstacleRecycle* own = component->object().getComponent<ObstacleRecycle>();
        const float d = own ? own->distance : HideDistance;
        const glm::vec3 behind = q - player;
        // With the player at the origin facing +z and a distance of 5, an obstacle at (3, 0, -4)
        // is behind but gives 25 <= 25 and stays. At (3, 0, -5) it gives 34 and is returned.
        if (glm::dot(behind, behind) <= d * d) return;
    }
    // isSpawned stays true, so the record is not shown a second time in this visit even if the
    // player comes near again.
    record.isHide = true;
    if (stillHolds(index)) SpawnManager::PutbackSpawnObject(obstacleObjs[index].get());
    obstacleObjs[index] = nullptr;
}

void ObstacleGroup::showPickupGroups(glm::vec3 player) {
    for (const Ref<PickupSpawnGroup>& entry : pickupGroups) {
        PickupSpawnGroup* group = entry.get();
        // Groups already shown and groups that start by a trigger are left out; distance must not
        // show them.
        if (!group || group->isSpawned || group->isTriggerCreate ||
            group->spawnGroupTriggerType == SpawnGroupTriggerType::触发器激活)
            continue;
        const float radius = group->spawnGroupTriggerType == SpawnGroupTriggerType::自定义距离激活
                                 ? group->distance
                                 : ShowDistance;
        // The distance counts from the group's first pickup position, not from the object's own
        // position.
        const glm::vec3 d = group->StartPickupPosition() - player;
        if (glm::dot(d, d) < radius * radius) {
            group->ShowPickup();
            // Keeps the group from being shown again in this visit and tells
            // PutbackObstaclesCoroutine that its pickups need hiding.
            group->isSpawned = true;
        }
    }
}

void ObstacleGroup::decide(int index) {
    ObstacleComponentFieldInfo& record = obstacleInfoList[index];
    // Both flags are set before the draw and the pool request. A placement that fails either one
    // is thus not tried again on every frame of the visit.
    record.isHide = false;
    record.isSpawned = true;
    // Draws run from 0 to 100. A rate of 0.5 hides the obstacle for 51 to 100 and shows it for 0
    // to 50, which is 51 of 101 draws; a rate of 0 still shows it on a draw of 0.
    if (record.random && record.randomRate < float(Random::range(0, kRandomDraws)) / 100.f) {
        record.isHide = true;
        return;
    }
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* obstacle = pool ? pool->GetSpawnObject(record.obstacleID) : nullptr;
    if (!obstacle) return;
    obstacle->setActive(true);
    // For a spline container this gives the moving child, so the obstacle travels along the curve.
    // The parent is set before the local pose, which is relative to it.
    SceneObject* parent = GetObstacleContainerTrans(record.containerId, true);
    obstacle->setParent(parent ? parent : &object());
    obstacle->setLocalPosition(record.localPosition);
    obstacle->setLocalRotation(record.localRotation == glm::quat(0, 0, 0, 0) ? glm::quat(1, 0, 0, 0)
                                                                             : record.localRotation);
    // A zero scale is the record's default and counts as not given: the obstacle keeps the scale
    // it came with.
    if (record.localScale != glm::vec3(0)) obstacle->setLocalScale(record.localScale);
    ObstacleComponent* component = obstacle->getComponent<ObstacleComponent>();
    // Stored even when null, which makes recycleBehind skip this index.
    if (index < int(obstacleComps.size())) obstacleComps[index] = component;
    if (component) {
        component->Deserialize(record, true);
        component->Init();
    }
    obstacleObjs[index] = obstacle;
}

void ObstacleGroup::PutbackObstacles() {
    startShow = false;
    // Opens every record for the next visit. isHide is left alone, as decide clears it when the
    // record comes up again.
    for (ObstacleComponentFieldInfo& record : obstacleInfoList) record.isSpawned = false;
    RemoveObstacles();
    PutbackObstaclesCoroutine();
}

void ObstacleGroup::RemoveObstacles() {
    // While this is set, ClearTelephoneFare and ClearDropObs return at once, so a pickup or
    // obstacle reporting its end does not edit the lists being emptied. The loops also walk
    // copies.
    isClear = true;
    for (const Ref<PickupSpawn>& entry : std::vector(dropItemList))
        if (PickupSpawn* pickup = entry.get()) pickup->DestroySelf();
    dropItemList.clear();
    for (const Ref<ObstacleComponent>& entry : std::vector(dropObsList))
        if (ObstacleComponent* obstacle = entry.get()) SpawnManager::PutbackSpawnObject(&obstacle->object());
    dropObsList.clear();
    isClear = false;
}

bool ObstacleGroup::stillHolds(int index) const {
    // Null when nothing was shown at this index or the object is gone. The index must lie inside
    // obstacleObjs.
    SceneObject* shown = obstacleObjs[index].get();
    // An obstacle that went back to the pool by itself may stand in another
    // group by now: only what still hangs below this group is ours.
    return shown && shown->parent() && shown->parent()->isChildOf(object());
}

void ObstacleGroup::PutbackObstaclesCoroutine() {
    // Runs to its end within the call, despite the name. Each slot is emptied whether or not the
    // obstacle was still ours, so a second call has nothing left to return.
    for (int i = int(obstacleObjs.size()) - 1; i >= 0; --i) {
        if (stillHolds(i)) SpawnManager::PutbackSpawnObject(obstacleObjs[i].get());
        obstacleObjs[i] = nullptr;
    }
    // A prop taken away (it hangs elsewhere now) is no longer ours to return.
    auto returnProps = [this](std::vector<Ref<SceneObject>>& placed) {
        // Props are hung directly on the group, so comparing the direct parent is enough;
        // obstacles need stillHolds because they may sit under a container.
        for (Ref<SceneObject>& entry : placed)
            if (SceneObject* prop = entry.get(); prop && prop->parent() == &object())
                SpawnManager::PutbackSpawnObject(prop);
    };
    returnProps(props);
    for (const Ref<PickupSpawnGroup>& entry : pickupGroups) {
        PickupSpawnGroup* group = entry.get();
        if (!group) continue;
        if (group->isSpawned)
            for (int id = 0; id < int(group->pickupArr.size()); ++id) group->HidePickup(id);
        // Lets showPickupGroups show the group again on the next visit.
        group->isSpawned = false;
    }
    returnProps(buffProps);
    for (const Ref<SceneObject>& entry : addPickupSpawnList)
        if (SceneObject* spawn = entry.get())
            if (PickupSpawn* pickup = spawn->getComponent<PickupSpawn>()) pickup->DestroySelf();
    addPickupSpawnList.clear();
    // The parent is told last, when everything this group had placed has been dealt with.
    if (SceneObject* holder = object().parent()) holder->sendMessage("OnPutbackObstaclesObstacleOver");
}

void ObstacleGroup::addPickupSpawnToList(SceneObject& spawn, bool isSetParent) {
    // Without this the pickup stays where it hangs, but it is listed either way and is destroyed
    // at the end of the visit.
    if (isSetParent) spawn.setParent(&object());
    addPickupSpawnList.push_back(spawn);
}

void ObstacleGroup::AddDropItem(PickupSpawn& spawn) {
    dropItemList.push_back(spawn);
    // The callback may run after the group is gone, so it holds a Ref that resolves to null then,
    // and not a bare `this`. The pickup is listed before Init receives the callback, so its entry
    // is there to remove.
    Ref<ObstacleGroup> self = this;
    spawn.Init(true, [self](PickupSpawn& done) {
        if (ObstacleGroup* group = self.get()) group->ClearTelephoneFare(done);
    });
}

void ObstacleGroup::AddDropObstacles(ObstacleComponent& obj) {
    dropObsList.push_back(obj);
    Ref<ObstacleGroup> self = this;
    // As with the pickups, the obstacle reports its end through a Ref, and a group that is gone is
    // simply not called.
    obj.SetClearFare([self](ObstacleComponent& done) {
        if (ObstacleGroup* group = self.get()) group->ClearDropObs(done);
    });
}

void ObstacleGroup::ClearTelephoneFare(PickupSpawn& pickupSpawn) {
    if (isClear) return;
    // Removes the finished pickup and, in the same pass, entries whose object no longer exists.
    std::erase_if(dropItemList, [&](const Ref<PickupSpawn>& r) { return r.get() == &pickupSpawn || !r; });
}

void ObstacleGroup::ClearDropObs(ObstacleComponent& obj) {
    // RemoveObstacles is emptying the list itself at this moment and clears it afterwards.
    if (isClear) return;
    std::erase_if(dropObsList, [&](const Ref<ObstacleComponent>& r) { return r.get() == &obj || !r; });
}
