/*
 * Checks the way from an edited scheme to its stored record and back. The fixture lays out a
 * scheme by hand and ties a record to it through a proxy; capturing turns obstacles and props into
 * records and removes their objects, while containers, coin lines and triggers stay in the scene
 * and are listed. The record can then be laid out again in a new group, or its obstacles brought
 * back as editing copies from the pool. Further tests cover a refused capture, repeated captures,
 * hidden schemes, saving through the proxies, and the fields that each type of obstacle stores.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "road/editing/data_serializable_behavior.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/trigger_data.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/shows/story_control.h"
#include "run/enemies/enemy_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/obstacles/race/base_buff_prop.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/obstacle_group_transition.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/scenery/build_group.h"
#include "run/track/spawn/prop_spawn.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/track_fixture.h"

namespace {

/// A scheme being edited, its record on the proxy of its object: a container
/// with a rock and a coin line below it, a loose log carrying its own camera
/// set, a magnet prop, a road-wide camera trigger, an enemy placement and a story trigger.
class ObstacleCaptureTest : public TrackTest {
protected:
    ObstacleCaptureTest() {
        // The ids in the templates match those given to the scene obstacles below. Editing copies
        // are taken from the pool by id, so the two must agree.
        putTemplate("Obstacle/Rock", "<ObstacleComponent obstacleID=\"1\"/>");
        putTemplate("Obstacle/Log", "<ObstacleComponent obstacleID=\"2\"/>");
        SceneObject& managers = SceneObject::create("Managers");
        pool = &SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
        pool->prefabs = {TemplateRef("Obstacle/Rock"), TemplateRef("Obstacle/Log")};

        road = &SceneObject::create("Road_1_3");
        scheme = &SceneObject::create("障碍方案1", road);
        group = &scheme->addComponent<ObstacleGroup>();
        record = std::make_shared<ObstacleGroupData>();
        // The record starts with one default enemy, so a capture that appended to the list would
        // end up with two entries and not one.
        record->enemys =
            makeDataList<std::shared_ptr<EnemyControlData>>({std::make_shared<EnemyControlData>()});
        proxy = &scheme->addComponent<DataSerializableProxyBehavior>();
        // The proxy and the fixture share one record. A capture therefore has to fill this object
        // in place, and the tests can read the outcome through their own pointer.
        proxy->SetDataSerializable(record);

        SceneObject& box = SceneObject::create("障碍组容器1", scheme);
        box.setLocalPosition({0, 0, 20});
        box.addComponent<BoxCollider>().size = {6, 2, 1};
        container = &box.addComponent<ObstacleContainer>();
        container->containerId = 1;

        rock = &obstacle("rock", 1, &box);
        rock->setLocalPosition({1, 0, 2});
        // Turned and scaled, so that losing either in the record would show when the copies are
        // compared.
        rock->setLocalRotation(math::euler({0, 90, 0}));
        rock->setLocalScale({2, 2, 2});
        log = &obstacle("log", 2, scheme);
        log->setLocalPosition({-3, 0, 40});
        // This camera set sits on the obstacle itself. It has to travel inside the log's record
        // and must not be listed among the group's own camera triggers.
        log->addComponent<CameraParameterRecorder>().distance = 6;

        prop = &SceneObject::create("magnet", scheme);
        prop->setLocalPosition({3, 1, 30});
        PropSpawn& magnet = prop->addComponent<PropSpawn>();
        magnet.spawnID = 3;
        magnet.showRate = 0.5f;
        prop->addComponent<SphereCollider>().radius = 1.5f;

        buffBox = &SceneObject::create("buff", scheme);
        buffBox->setLocalPosition({0, 0, 35});
        BaseBuffProp& buff = buffBox->addComponent<BaseBuffProp>();
        buff.buffType = BuffPropType::护盾;
        buff.showRateBuff = 0.25f;

        SceneObject& line = SceneObject::create("金币线", &box);
        // containerId is left unset on purpose; the capture has to work out 1 from the container
        // the line hangs under.
        coins = &line.addComponent<PickupSpawnGroup>();
        coins->spawnGroupType = SpawnGroupType::手动;
        coins->spawnGroupTriggerType = SpawnGroupTriggerType::触发器激活;
        BoxCollider& lineBox = line.addComponent<BoxCollider>();
        lineBox.isTrigger = true;
        lineBox.center = {0, 1, 0};
        lineBox.size = {3, 2, 6};
        // The child objects stand for the coins of a manual line. Capturing turns their local
        // positions into the line's position list and removes them.
        SceneObject::create("coin", &line).setLocalPosition({0, 0, 0});
        SceneObject::create("coin", &line).setLocalPosition({0, 0, 3});

        SceneObject& far = SceneObject::create("远景", scheme);
        far.setLocalPosition({0, 0, 10});
        CameraParameterRecorder& wide = far.addComponent<CameraParameterRecorder>();
        // This type makes the trigger count for the whole road. It is captured with the scheme,
        // but when laid out again it hangs on the scheme's parent.
        wide.type = CameraRecorderType::AllSchemes;
        wide.height = 9;
        SphereCollider& sphere = far.addComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.center = {0, 1, 0};
        sphere.radius = 4;

        // An enemy placement laid in the view; the record's old one was deleted there.
        SceneObject& rat = SceneObject::create("怪物", scheme);
        rat.setLocalPosition({1, 2, 60});
        EnemyControl& placement = rat.addComponent<EnemyControl>();
        placement.enemyId = 4;
        placement.HP = 3;

        SceneObject& talk = SceneObject::create("剧情", scheme);
        talk.setLocalPosition({0, 0, 50});
        talk.addComponent<StoryControl>().storyID = 7;
        talk.addComponent<BoxCollider>().size = {6, 3, 1};
    }

    // Makes an obstacle with just an id and no template behind it. An id of 0 gives the incomplete
    // obstacle that a capture refuses.
    SceneObject& obstacle(const std::string& name, int id, SceneObject* parent) {
        SceneObject& o = SceneObject::create(name, parent);
        o.addComponent<ObstacleComponent>().obstacleID = id;
        return o;
    }
    SpawnManager* pool = nullptr;
    // Held by Ref and not by plain pointer because the capture destroys the object: the Ref then
    // tests false, where a plain pointer would dangle. The same goes for the rock, the log and the
    // magnet, while the container and the coin line stay in the scene.
    Ref<SceneObject> buffBox;
    SceneObject* road = nullptr;
    SceneObject* scheme = nullptr;
    ObstacleGroup* group = nullptr;
    std::shared_ptr<ObstacleGroupData> record;
    DataSerializableProxyBehavior* proxy = nullptr;
    ObstacleContainer* container = nullptr;
    Ref<SceneObject> rock, log, prop;
    PickupSpawnGroup* coins = nullptr;
};

}  // namespace

TEST_F(ObstacleCaptureTest, CaptureTakesTheContentIntoRecordsAndReadsBackTheSame) {
    group->SerializeObstacles();

    // Obstacles and props become records and their objects go.
    ASSERT_EQ(group->obstacleInfoList.size(), 2u);
    // Records follow the order of the scene tree: the container was created under the scheme
    // before the log, so the rock inside it comes first.
    const ObstacleComponentFieldInfo& r = group->obstacleInfoList[0];
    EXPECT_EQ(r.obstacleID, 1);
    EXPECT_EQ(r.containerId, 1);
    // The position is relative to the container, not to the scheme: the rock keeps {1, 0, 2}
    // although its container stands at z 20. The containerId is thus needed to put it back in the
    // right place.
    EXPECT_EQ(r.localPosition, glm::vec3(1, 0, 2));
    EXPECT_EQ(r.localScale, glm::vec3(2));
    EXPECT_FALSE(r.cameraParameterRecorderData);
    const ObstacleComponentFieldInfo& l = group->obstacleInfoList[1];
    EXPECT_EQ(l.obstacleID, 2);
    // Container number 0 means directly under the scheme.
    EXPECT_EQ(l.containerId, 0);
    ASSERT_TRUE(l.cameraParameterRecorderData);  // the log's camera set travels with it
    EXPECT_EQ(l.cameraParameterRecorderData->distance, 6);
    ASSERT_EQ(group->propSpawnInfos.size(), 1u);
    EXPECT_EQ(group->propSpawnInfos[0].spawnID, 3);
    // The radius comes from the sphere collider beside the spawner, since the object that carried
    // it is gone after the capture.
    EXPECT_EQ(group->propSpawnInfos[0].colliderRadius, 1.5f);
    EXPECT_FALSE(rock);
    EXPECT_FALSE(log);
    EXPECT_FALSE(prop);
    ASSERT_EQ(group->buffPropInfos.size(), 1u);  // buff props too
    EXPECT_EQ(group->buffPropInfos[0].type, BuffPropType::护盾);
    EXPECT_EQ(group->buffPropInfos[0].showRate, 0.25f);
    EXPECT_EQ(group->buffPropInfos[0].localPosition, glm::vec3(0, 0, 35));
    EXPECT_FALSE(buffBox);

    // The rest stays in the scene and is listed.
    ASSERT_EQ(group->obstacleContainers.size(), 1u);
    EXPECT_EQ(group->obstacleContainers[0].get(), container);
    ASSERT_EQ(group->pickupGroups.size(), 1u);
    EXPECT_EQ(coins->containerId, 1);
    EXPECT_EQ(coins->position, (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 3}}));
    // The coins now exist only as positions; leaving the objects as well would have the next
    // capture meet them again.
    EXPECT_EQ(coins->object().childCount(), 0);
    ASSERT_EQ(group->cameraParmRecord.size(), 1u);  // not the log's
    EXPECT_EQ(group->cameraParmRecord[0]->object().name(), "远景");
    EXPECT_EQ(group->storyControl.size(), 1u);

    // The proxy's record now holds it all.
    ASSERT_EQ(proxy->GetDataSerializable(), record);
    ASSERT_TRUE(record->obstacleInfoList && record->obstacleContainerList && record->pickupGroups);
    EXPECT_EQ(record->obstacleInfoList->size(), 2u);
    ASSERT_EQ(record->pickupGroups->size(), 1u);
    EXPECT_EQ((*record->pickupGroups)[0]->name, "金币线");
    EXPECT_EQ((*record->pickupGroups)[0]->containerId, 1);
    ASSERT_EQ(record->cameraParameterRecord->size(), 1u);
    // The collider's shape is stored with the camera settings, so that the trigger can be rebuilt
    // from the record alone.
    EXPECT_EQ((*record->cameraParameterRecord)[0]->colliderRadius, 4);
    EXPECT_EQ((*record->cameraParameterRecord)[0]->colliderCenter, glm::vec3(0, 1, 0));
    ASSERT_TRUE(record->enemys);
    ASSERT_EQ(record->enemys->size(), 1u);  // the laid placement, not the deleted one
    EXPECT_EQ((*record->enemys)[0]->enemyId, 4);
    EXPECT_EQ((*record->enemys)[0]->HP, 3);
    EXPECT_EQ((*record->enemys)[0]->localPosition, glm::vec3(1, 2, 60));

    // Read back, at run time, the record gives the same content.
    SceneObject& laid = SceneObject::create("Road_1_3 (2)");
    ObstacleGroup& copy = SceneObject::create("障碍方案1", &laid).addComponent<ObstacleGroup>();
    copy.CreateObstacleGroup(record.get(), true);
    ASSERT_EQ(copy.obstacleInfoList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(copy.obstacleInfoList[i].obstacleID, group->obstacleInfoList[i].obstacleID);
        EXPECT_EQ(copy.obstacleInfoList[i].containerId, group->obstacleInfoList[i].containerId);
        EXPECT_EQ(copy.obstacleInfoList[i].localPosition, group->obstacleInfoList[i].localPosition);
        // Rotations are compared with the captured ones and not with the 90 degrees set at the
        // start, so the exact comparison tests only the transfer through the record.
        EXPECT_EQ(copy.obstacleInfoList[i].localRotation, group->obstacleInfoList[i].localRotation);
    }
    ASSERT_EQ(copy.propSpawnInfos.size(), 1u);
    EXPECT_EQ(copy.propSpawnInfos[0].showRate, 0.5f);
    EXPECT_EQ(copy.propSpawnInfos[0].localPosition, glm::vec3(3, 1, 30));
    ASSERT_EQ(copy.obstacleContainers.size(), 1u);
    SceneObject& box = copy.obstacleContainers[0]->object();
    EXPECT_EQ(box.name(), "障碍组容器1");
    EXPECT_EQ(box.localPosition(), glm::vec3(0, 0, 20));
    EXPECT_EQ(box.getComponent<BoxCollider>()->size, glm::vec3(6, 2, 1));
    ASSERT_EQ(copy.pickupGroups.size(), 1u);
    PickupSpawnGroup& line = *copy.pickupGroups[0];
    EXPECT_EQ(line.object().name(), "金币线");
    EXPECT_EQ(line.object().parent(), &box);
    EXPECT_EQ(line.position, coins->position);
    ASSERT_TRUE(line.object().getComponent<BoxCollider>());
    EXPECT_EQ(line.object().getComponent<BoxCollider>()->size, glm::vec3(3, 2, 6));
    ASSERT_EQ(copy.cameraParmRecord.size(), 1u);
    CameraParameterRecorder& wide = *copy.cameraParmRecord[0];
    EXPECT_EQ(wide.object().parent(), &laid);  // road-wide: on the road holder
    // The trigger was captured at z 10 under the scheme and now hangs on the road. The number
    // carries over unchanged.
    EXPECT_EQ(wide.object().localPosition(), glm::vec3(0, 0, 10));
    EXPECT_EQ(wide.height, 9);
    EXPECT_EQ(wide.object().getComponent<SphereCollider>()->radius, 4);
    ASSERT_EQ(copy.storyControl.size(), 1u);
    EXPECT_EQ(copy.storyControl[0]->storyID, 7);
    EXPECT_EQ(copy.storyControl[0]->object().localPosition(), glm::vec3(0, 0, 50));
    EXPECT_EQ(copy.storyControl[0]->object().getComponent<BoxCollider>()->size, glm::vec3(6, 3, 1));
}

TEST_F(ObstacleCaptureTest, AnObstacleWithoutItsIdStopsTheCaptureBeforeAnythingChanges) {
    // The bad obstacle is placed inside the container beside valid content, so the check has to
    // look below the scheme's direct children.
    obstacle("坏石头", 0, &container->object());
    LogCapture logged;
    group->SerializeObstacles();
    EXPECT_TRUE(logged.contains("坏石头 的 ObstacleID == 0"));
    // The ids are checked before the first object is taken. Otherwise part of the content would
    // already be destroyed, with no full record to restore it from.
    EXPECT_TRUE(group->obstacleInfoList.empty());
    EXPECT_TRUE(group->propSpawnInfos.empty());
    EXPECT_TRUE(group->pickupGroups.empty());
    EXPECT_TRUE(rock && log && prop);
    EXPECT_EQ(coins->object().childCount(), 2);
    // The lists are still null and not merely empty, which shows that the record was not written
    // to at all.
    EXPECT_FALSE(record->obstacleInfoList);
    EXPECT_FALSE(record->pickupGroups);
}

TEST_F(ObstacleCaptureTest, ASecondCaptureWithoutObstaclesKeepsTheRecordsAndTheEditingCopiesComeBack) {
    group->SerializeObstacles();
    // Taken as a copy, because the captures that follow work on the group's own list.
    const std::vector<ObstacleComponentFieldInfo> first = group->obstacleInfoList;
    // The scene holds no obstacle objects any more. Reading that as an empty scheme would wipe the
    // records, so the lists from the first capture have to stay.
    group->SerializeObstacles();
    ASSERT_EQ(group->obstacleInfoList.size(), 2u);
    EXPECT_EQ(group->obstacleInfoList[1].localPosition, first[1].localPosition);
    EXPECT_EQ(group->propSpawnInfos.size(), 1u);
    EXPECT_EQ(record->obstacleInfoList->size(), 2u);
    EXPECT_EQ(record->propSpawnInfos->size(), 1u);

    // Editing copies from the pool, where the records put them; capturing them gives the same records.
    group->DeserializeObstacles();
    const std::vector<ObstacleComponent*> shown = scheme->getComponentsInChildren<ObstacleComponent>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->object().parent(), &container->object());
    // The scale comes from the record, since the template sets none; the parent shows that the
    // stored container number was resolved again.
    EXPECT_EQ(shown[0]->object().localScale(), glm::vec3(2));
    // Asking again while the copies are in the scene must not add more, or the next capture would
    // store each obstacle twice.
    group->DeserializeObstacles();  // nothing twice
    EXPECT_EQ(scheme->getComponentsInChildren<ObstacleComponent>().size(), 2u);
    group->SerializeObstacles();
    ASSERT_EQ(group->obstacleInfoList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(group->obstacleInfoList[i].obstacleID, first[i].obstacleID);
        EXPECT_EQ(group->obstacleInfoList[i].containerId, first[i].containerId);
        // The round trip from record to editing copy and back loses nothing, so hiding and showing
        // a scheme repeatedly does not shift its obstacles.
        EXPECT_EQ(group->obstacleInfoList[i].localPosition, first[i].localPosition);
    }
}

TEST_F(ObstacleCaptureTest, HidingTheSchemesCapturesThemAndAHiddenSchemeKeepsItsContainers) {
    Obstacles& holder = road->addComponent<Obstacles>();
    holder.obstacle = {*scheme};
    // Hiding captures first and then switches the scheme off, so the obstacles are in the record
    // by the time their objects are gone.
    holder.HideObstacles();
    EXPECT_FALSE(scheme->activeSelf());
    EXPECT_EQ(record->obstacleInfoList->size(), 2u);
    EXPECT_FALSE(rock);
    // A search that skipped everything inactive in the hierarchy would find no container in this
    // pass and store an empty list.
    holder.HideObstacles();  // the scheme is off now; what is switched on inside it still counts
    ASSERT_EQ(record->obstacleContainerList->size(), 1u);
    EXPECT_EQ((*record->obstacleContainerList)[0]->containerId, 1);
    EXPECT_EQ(record->obstacleInfoList->size(), 2u);
    // A container switched off itself is left out.
    container->object().setActive(false);
    group->SerializeObstacles();
    // The list exists but has no entries. What decides is the container's own switch, not the
    // state of the scheme above it.
    EXPECT_TRUE(record->obstacleContainerList->empty());
}

TEST_F(ObstacleCaptureTest, OnlyAnExplicitSaveLetsTheGroupsCaptureTheirContent) {
    // The segment's schemes as the editor shows them: one proxy per scheme.
    SceneObject& schemes = SceneObject::create("obstacleGroups");
    DataSerializableArrayBehavior& array = schemes.addComponent<DataSerializableArrayBehavior>();
    auto stored = std::make_shared<ObstacleGroupData>();
    auto story = std::make_shared<StoryControlData>();
    story->storyID = 4;
    stored->storyControl = makeDataList<std::shared_ptr<StoryControlData>>({story});
    // Creating the proxy is enough to give its object the matching component and to lay the record
    // out, so the story trigger exists before any save.
    DataSerializableProxyBehavior& second = DataSerializableProxyBehavior::CreateDataSerializableProxy(
        &schemes, stored, &DefaultDataSerializableFactory<ObstacleGroupData>::Instance(),
        "10-ObstacleGroupData");
    // The proxy gave its object the group, which laid the record out.
    ObstacleGroup* made = second.object().getComponent<ObstacleGroup>();
    ASSERT_TRUE(made);
    ASSERT_EQ(made->storyControl.size(), 1u);
    EXPECT_EQ(made->storyControl[0]->object().parent(), &second.object());
    scheme->setParent(&schemes);
    // The number before the dash gives the order of saving. This scheme joined the parent last and
    // its name sorts after "10" as text, so only a comparison by number puts it first.
    scheme->setName("2-ObstacleGroupData");

    // With false the proxies just hand back their records. The scene is not read, so the rock
    // stays and the record's obstacle list is still null.
    std::vector<std::shared_ptr<IDataSerializable>> saved = array.SaveProxyObjects(false);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], record);  // 2 before 10
    EXPECT_EQ(saved[1], stored);
    EXPECT_TRUE(rock);
    EXPECT_FALSE(record->obstacleInfoList);

    // An edit to the laid-out component reaches the stored record only through the capture that
    // the explicit save below sets off.
    made->storyControl[0]->storyID = 5;
    saved = array.SaveProxyObjects(true);
    EXPECT_FALSE(rock);
    ASSERT_TRUE(record->obstacleInfoList);
    EXPECT_EQ(record->obstacleInfoList->size(), 2u);
    ASSERT_EQ(stored->storyControl->size(), 1u);
    EXPECT_EQ((*stored->storyControl)[0]->storyID, 5);

    // A decoration scheme's proxy goes the same way.
    auto decoration = std::make_shared<BuildGroupData>();
    DataSerializableProxyBehavior& builds = DataSerializableProxyBehavior::CreateDataSerializableProxy(
        &schemes, decoration, &DefaultDataSerializableFactory<BuildGroupData>::Instance(),
        "11-BuildGroupData");
    ASSERT_TRUE(builds.object().getComponent<BuildGroup>());
    SceneObject::create("palm (Clone)", &builds.object()).setLocalPosition({4, 0, 12});
    saved = array.SaveProxyObjects(true);
    ASSERT_EQ(saved.size(), 3u);
    ASSERT_TRUE(decoration->buildList);
    ASSERT_EQ(decoration->buildList->size(), 1u);
    // The " (Clone)" ending is cut from the object's name, so that the record names the building
    // itself.
    EXPECT_EQ((*decoration->buildList)[0]->buildName, "palm");
}

// Serialized stores only the fields that belong to an obstacle's movement type and contact. The
// pad, the gate and the eel each take one branch, and the pad is read twice with different types.
TEST_F(TrackTest, AnObstacleRecordTakesTheMovementAndContactOfItsType) {
    SceneObject& scheme = SceneObject::create("障碍方案1");
    const auto part = [](const std::string& name, SceneObject& parent, glm::vec3 at) -> SceneObject& {
        SceneObject& o = SceneObject::create(name, &parent);
        o.setLocalPosition(at);
        return o;
    };

    // A bounce pad with mechanisms 1 and 3 up and 2 down.
    ObstacleComponent& pad = SceneObject::create("pad", &scheme).addComponent<ObstacleComponent>();
    pad.triggerResult = TriggerResult::弹跳;
    pad.triggerData.bounceTarget = part("target", pad.object(), {0, 2, 8});
    pad.triggerData.openMechanism1 = part("m1", pad.object(), {1, 0, 0});
    pad.triggerData.openMechanism2 = part("m2", pad.object(), {2, 0, 0});
    pad.triggerData.openMechanism3 = part("m3", pad.object(), {3, 0, 0});
    pad.triggerData.openMechanism2->setActive(false);
    pad.triggerData.flySpeed = 22;
    const ObstacleComponentFieldInfo bounce = pad.Serialized();
    // Despite its name the field is a set of bits, one for each mechanism: 1 for the first and 4
    // for the third give 5, and the second, switched off, would have added 2.
    EXPECT_EQ(bounce.mechanismCount, 5);
    EXPECT_EQ(bounce.bounceTarget, glm::vec3(0, 2, 8));
    EXPECT_EQ(bounce.openMechanism3, glm::vec3(3, 0, 0));
    EXPECT_EQ(bounce.flySpeed, 22);

    // The same contact on a broken line is the carried item's business.
    pad.type = ObstacleType::折线移动;
    pad.brokenLineAttribute.brokenLinePoints = {part("p1", pad.object(), {0, 0, 5}),
                                                part("p2", pad.object(), {2, 0, 9})};
    pad.brokenLineAttribute.catchTrans = part("hold", pad.object(), {0, 1, 0});
    pad.brokenLineAttribute.catchTrans->setLocalEulerAngles({0, 90, 0});
    const ObstacleComponentFieldInfo line = pad.Serialized();
    // The contact is still a bounce and its targets are still set, but with this movement type the
    // bounce fields stay at zero.
    EXPECT_EQ(line.mechanismCount, 0);
    EXPECT_EQ(line.bounceTarget, glm::vec3(0));
    ASSERT_TRUE(line.brokenLinePos);
    EXPECT_EQ(*line.brokenLinePos, (std::vector<glm::vec3>{{0, 0, 5}, {2, 0, 9}}));
    ASSERT_TRUE(line.catchObsInfo);
    // The angle passes through a rotation on its way into the record, so it is compared with a
    // tolerance and not exactly.
    EXPECT_NEAR(line.catchObsInfo->localRotation.y, 90, 1e-3f);

    // A two-point mover started by a trigger keeps that trigger's box.
    ObstacleComponent& gate = SceneObject::create("gate", &scheme).addComponent<ObstacleComponent>();
    gate.type = ObstacleType::两点移动;
    gate.moveObstacleAttribute.activeType = ActiveType::触发器激活;
    gate.moveObstacleAttribute.pointB = {0, 0, 6};
    // The trigger is a sibling of the gate and not a child, so its position and box have to be
    // stored along with the gate to rebuild it.
    SceneObject& trigger = part("trigger", scheme, {0, 0, -10});
    trigger.addComponent<BoxCollider>().size = {9, 3, 1};
    gate.moveObstacleAttribute.triggerTarget = trigger;
    const ObstacleComponentFieldInfo moved = gate.Serialized();
    EXPECT_EQ(moved.activeType, 1);
    EXPECT_EQ(moved.moveEnd, glm::vec3(0, 0, 6));
    ASSERT_TRUE(moved.triggerTargetInfo);
    EXPECT_EQ(moved.triggerTargetInfo->localPosition, glm::vec3(0, 0, -10));
    EXPECT_EQ(moved.triggerTargetInfo->size, glm::vec3(9, 3, 1));

    // A spline mover without nodes says so and stores none; its distance start survives storage.
    ObstacleComponent& eel = SceneObject::create("eel", &scheme).addComponent<ObstacleComponent>();
    eel.obstacleID = 9;
    eel.type = ObstacleType::曲线移动;
    eel.splineAttribute.openDistanceMode = true;
    eel.splineAttribute.ActiveDistance = 40;
    // Capturing starts before the first Serialized call, and this one log collects the messages of
    // both the obstacle and the container.
    LogCapture logged;
    const ObstacleComponentFieldInfo curve = eel.Serialized();
    EXPECT_TRUE(logged.contains("移动障碍没有设置引导点，obstacleID = 9"));
    // Without nodes the pointer stays null, which tells a missing path from a list that was
    // stored.
    EXPECT_FALSE(curve.splineNodePos);
    ObstacleContainer& box = SceneObject::create("障碍组容器1", &scheme).addComponent<ObstacleContainer>();
    box.containerId = 1;
    box.type = ObstacleContainerType::曲线移动;
    EXPECT_FALSE(box.Serialized().splineNodePos);
    EXPECT_TRUE(logged.contains("移动障碍容器没有设置引导点，containerID = 1"));
    ObstacleComponentFieldInfoData stored;
    // The settings go into a stored record and are read back into a fresh structure, so a start
    // distance dropped in either direction would fail the last two checks.
    ObstacleGroupTransition::TransObstacleComponentFiledInfoData(stored, curve);
    ObstacleComponentFieldInfo read;
    ObstacleGroupTransition::TransObstacleComponentFiledInfo(read, stored);
    EXPECT_TRUE(read.openDistanceMode);
    EXPECT_EQ(read.activeDistance, 40);
}
