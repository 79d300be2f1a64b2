/*
 * Checks how an obstacle group builds its scene objects from a stored record, and how its
 * containers decide when to start. Most tests fill a record by hand, let the group create its
 * content, and then look at the parents, colliders and components that result. Content with a
 * container number hangs under the container of that number, or under the group when there is
 * none. Two tests look at containers alone: one at the distance rule, one at what Init does to the
 * collider and the attributes.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/trigger_data.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/enemies/enemy_control.h"
#include "run/obstacles/pickups/absorb_coins.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/track_fixture.h"

TEST(ObstacleContainer, StartsByDistanceAheadOrInAStraightLine) {
    struct Case {
        int activeType;
        bool open;
        glm::vec3 container;  // the player at the origin facing +z
        bool starts;
    };
    const Case cases[] = {
        {0, false, {0, 0, 49.9f}, true},  {0, false, {0, 0, 50}, false},
        {0, false, {80, 0, 0}, true},      // level with the player, however far aside
        {0, false, {0, 0, -200}, true},    // behind
        {0, true, {30, 0, 39.9f}, true},   // straight distance 49.9...
        {0, true, {30, 0, 40.1f}, false},  // ...and 50.07
        {0, true, {0, 0, -60}, false},     // behind, but too far
        {1, false, {0, 0, 1}, false},      // a trigger starts it
        {2, false, {0, 0, 1}, false},      // a keyframe starts it
    };
    // The active distance is 50 and the comparison is strict. With open false only the depth along
    // the forward direction counts, so {80, 0, 0} has depth 0 and {0, 0, -200} has depth -200,
    // both below 50. With open true the full length counts: {30, 0, 39.9} is just under 50 and
    // starts, while 60 behind does not. Activation types 1 and 2 refuse even at distance 1.
    for (const Case& c : cases)
        EXPECT_EQ(ObstacleContainer::StartsByDistance(c.activeType, 50, c.open, glm::vec3(0), {0, 0, 1},
                                                      c.container),
                  c.starts)
            << c.activeType << " " << c.open << " " << c.container.x << " " << c.container.z;
}

TEST_F(TrackTest, AGroupReadsItsContainersAndCoinLinesFromTheRecord) {
    auto container = std::make_shared<ObstacleContainerFieldInfoData>();
    container->containerId = 3;
    container->type = 1;  // along spline nodes
    container->size = {6, 2, 1};
    auto line = std::make_shared<PickupSpawnGroupData>();
    line->name = "金币线";
    line->containerId = 3;
    line->spawnGroupTriggerType = 2;  // started by its own box
    line->colliderCenter = {0, 1, 0};
    line->colliderSize = {6, 2, 2};
    line->position = makeDataList<glm::vec3>({{0, 0, 0}, {0, 0, 4}});
    auto loose = std::make_shared<PickupSpawnGroupData>();
    loose->containerId = 9;  // no such container: under the group
    ObstacleGroupData data;
    data.canUseDriver = false;
    // The two null entries come first on purpose: the real container must still land at index 2.
    data.obstacleContainerList =
        makeDataList<std::shared_ptr<ObstacleContainerFieldInfoData>>({nullptr, nullptr, container});
    data.pickupGroups = makeDataList<std::shared_ptr<PickupSpawnGroupData>>({line, loose});

    ObstacleGroup& group = SceneObject::create("障碍方案1").addComponent<ObstacleGroup>();
    group.CreateObstacleGroup(&data, true);
    EXPECT_FALSE(group.canUseDriver);
    // Empty stored containers keep their places in both lists.
    ASSERT_EQ(group.obstacleContainers.size(), 3u);
    ASSERT_EQ(group.obstacleContainerList.size(), 3u);
    EXPECT_FALSE(group.obstacleContainers[0]);
    ASSERT_TRUE(group.obstacleContainers[2]);
    ObstacleContainer& holder = *group.obstacleContainers[2];
    EXPECT_EQ(holder.object().name(), "障碍组容器3");
    EXPECT_EQ(holder.containerId, 3);
    ASSERT_TRUE(holder.object().getComponent<BoxCollider>());
    EXPECT_TRUE(holder.object().getComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(holder.object().getComponent<BoxCollider>()->size, glm::vec3(6, 2, 1));

    // Coin lines hang under their container itself, even a spline one.
    ASSERT_EQ(group.pickupGroups.size(), 2u);
    PickupSpawnGroup& first = *group.pickupGroups[0];
    EXPECT_EQ(first.object().name(), "金币线");
    EXPECT_EQ(first.object().parent(), &holder.object());
    ASSERT_TRUE(first.object().getComponent<BoxCollider>());
    EXPECT_EQ(first.object().getComponent<BoxCollider>()->size, glm::vec3(6, 2, 2));
    EXPECT_EQ(first.position.size(), 2u);
    EXPECT_EQ(group.pickupGroups[1]->object().parent(), &group.object());
    // The loose line left its trigger type at the default, so it gets no box. Only the line with
    // trigger type 2 turned its stored centre and size into a collider.
    EXPECT_FALSE(group.pickupGroups[1]->object().getComponent<BoxCollider>());

    // While playing, a spline container hands out its moving child.
    EXPECT_EQ(group.GetObstacleContainerTrans(3, false), &holder.object());
    SceneObject* child = group.GetObstacleContainerTrans(3, true);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->name(), "Spline_Child");
    EXPECT_EQ(group.GetObstacleContainerTrans(3, true), child);  // made once
}

TEST_F(TrackTest, ACoinLineNamedAfterAGroupTemplateCarriesItsAbsorbZone) {
    // The part after PickupGroups/ is what a line's name is matched against. "pull" finds this
    // template and brings its absorb zone along, while "coins_12" has none and becomes a plain
    // object.
    putTemplate("PickupGroups/pull", R"(<AbsorbCoins activeDis="30"/>)");
    auto pulled = std::make_shared<PickupSpawnGroupData>();
    pulled->name = "pull";
    pulled->position = makeDataList<glm::vec3>({{0, 0, 0}});
    auto plain = std::make_shared<PickupSpawnGroupData>();
    plain->name = "coins_12";
    ObstacleGroupData data;
    data.pickupGroups = makeDataList<std::shared_ptr<PickupSpawnGroupData>>({pulled, plain});
    ObstacleGroup& group = SceneObject::create("Group").addComponent<ObstacleGroup>();
    group.CreateObstacleGroup(&data, true);
    ASSERT_EQ(group.pickupGroups.size(), 2u);
    const SceneObject& first = group.pickupGroups[0]->object();
    ASSERT_TRUE(first.getComponent<AbsorbCoins>());
    EXPECT_EQ(first.getComponent<AbsorbCoins>()->activeDis, 30);
    EXPECT_EQ(first.name(), "pull");
    // An object made from a template is still named, parented and put on a layer like a plain one,
    // so code that looks for pickups by layer treats both alike.
    EXPECT_EQ(first.parent(), &group.object());
    EXPECT_EQ(first.layer(), group.pickupGroups[1]->object().layer()) << "both on the pickups' layer";
    EXPECT_FALSE(group.pickupGroups[1]->object().getComponent<AbsorbCoins>());
}

TEST_F(TrackTest, AGroupsCameraTriggersCarryTheirFramingAndTheRoadWideOnesHangOnTheRoad) {
    auto own = std::make_shared<CameraParameterRecorderData>();
    own->name = "近景";
    own->distance = 5;
    own->colliderRadius = 3;
    auto wide = std::make_shared<CameraParameterRecorderData>();
    wide->name = "全路";
    wide->type = 1;  // every scheme of the piece
    wide->height = 7;
    ObstacleGroupData data;
    data.cameraParameterRecord = makeDataList<std::shared_ptr<CameraParameterRecorderData>>({own, wide});
    // The group needs a parent here, because a trigger of type 1 is hung on the parent of the
    // group's object and not on the group.
    SceneObject& road = SceneObject::create("Obstacles");
    ObstacleGroup& group = SceneObject::create("障碍方案1", &road).addComponent<ObstacleGroup>();
    group.CreateObstacleGroup(&data, true);
    ASSERT_EQ(group.cameraParmRecord.size(), 2u);
    CameraParameterRecorder& near = *group.cameraParmRecord[0];
    EXPECT_EQ(near.object().name(), "近景");
    EXPECT_EQ(near.object().parent(), &group.object());
    EXPECT_EQ(near.distance, 5);
    ASSERT_TRUE(near.object().getComponent<SphereCollider>());
    // The collider radius in the record yields a sphere that only triggers, so the camera zone
    // does not block anything physically.
    EXPECT_TRUE(near.object().getComponent<SphereCollider>()->isTrigger);
    EXPECT_EQ(near.object().getComponent<SphereCollider>()->radius, 3);
    EXPECT_EQ(group.cameraParmRecord[1]->object().parent(), &road);
    EXPECT_EQ(group.cameraParmRecord[1]->height, 7);
}

TEST_F(TrackTest, AGroupsRoadModeSwitchesAreTriggerBoxesWithTheirMode) {
    auto river = std::make_shared<SwitchRoadModeData>();
    river->roadType = 1;
    river->size = {8, 3, 1};
    ObstacleGroupData data;
    data.roadModes = makeDataList<std::shared_ptr<SwitchRoadModeData>>({nullptr, river});
    ObstacleGroup& group = SceneObject::create("障碍方案1").addComponent<ObstacleGroup>();
    group.CreateObstacleGroup(&data, true);
    // Null entries are dropped here, unlike in the container list, where they keep their places.
    // The river switch is therefore at index 0 although it was stored at index 1.
    ASSERT_EQ(group.roadModes.size(), 1u);
    SwitchRoadMode& mode = *group.roadModes[0];
    EXPECT_EQ(mode.roadType, RoadType::河流模式);
    BoxCollider* box = mode.object().getComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, glm::vec3(8, 3, 1));
}

TEST_F(TrackTest, AContainerOfAnyTypeButTwoPointGoesByItsSplineAttributeAtInit) {
    struct Case {
        int type;
        ActiveType splineStart, moveStart;
        bool boxOn, splineReset;
    };
    // Only type 0 reads the two-point attribute; the other numbers read the spline one. The two
    // attributes disagree in each row, so reading the wrong one would turn the box to the opposite
    // state. In the last row the two-point attribute asks for a trigger, but the spline starts by
    // distance and the box goes off.
    const Case cases[] = {
        {0, ActiveType::距离激活, ActiveType::触发器激活, true, false},  // the two-point attribute decides
        {1, ActiveType::触发器激活, ActiveType::距离激活, true, true},
        {2, ActiveType::触发器激活, ActiveType::距离激活, true, true},  // an unknown type as a spline
        {2, ActiveType::距离激活, ActiveType::触发器激活, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        SceneObject& holder = SceneObject::create("障碍组容器1");
        // The box starts in the state opposite to the expected one, so Init has to switch it for
        // the check to pass.
        holder.addComponent<BoxCollider>().setEnabled(!k.boxOn);
        ObstacleContainer& container = holder.addComponent<ObstacleContainer>();
        container.type = static_cast<ObstacleContainerType>(k.type);
        container.splineAttribute.activeType = k.splineStart;
        container.moveObstacleAttribute.activeType = k.moveStart;
        // A leftover time of 3 shows whether the spline was reset: types 1 and 2 must end at 0,
        // while type 0 keeps the 3.
        container.splineAttribute.time = 3;
        container.enabled = true;
        container.Init();
        // Init leaves the container disabled, whatever it was before, so it waits for its start
        // condition.
        EXPECT_FALSE(container.enabled);
        EXPECT_EQ(holder.getComponent<BoxCollider>()->enabled(), k.boxOn);
        EXPECT_EQ(container.splineAttribute.time == 0, k.splineReset);
    }
}

TEST_F(TrackTest, AnEnemyJoinsTheFirstFormationOfItsNumber) {
    auto formation = [](int id, float z) {
        auto stored = std::make_shared<EnemyContainerData>();
        stored->containerID = id;
        stored->localPosition = {0, 0, z};
        return stored;
    };
    auto enemy = std::make_shared<EnemyControlData>();
    enemy->containerID = 2;
    auto loose = std::make_shared<EnemyControlData>();
    loose->containerID = 7;
    ObstacleGroupData data;
    // Two formations share number 2. The search stops at the first, the one at z 20, and the enemy
    // must hang under that same object.
    data.enemyContainer = makeDataList<std::shared_ptr<EnemyContainerData>>(
        {formation(1, 10), formation(2, 20), formation(2, 30)});
    data.enemys = makeDataList<std::shared_ptr<EnemyControlData>>({enemy, loose});
    ObstacleGroup& group = SceneObject::create("障碍方案1").addComponent<ObstacleGroup>();
    group.CreateObstacleGroup(&data, true);
    ASSERT_EQ(group.enemyContainers.size(), 3u);
    EXPECT_EQ(group.GetEnemyContainer(2), group.enemyContainers[1].get());
    // An unknown number gives null, and the enemy asking for it falls back to the group as its
    // parent.
    EXPECT_EQ(group.GetEnemyContainer(7), nullptr);
    ASSERT_EQ(group.enemys.size(), 2u);
    EXPECT_EQ(group.enemys[0]->object().parent(), &group.enemyContainers[1]->object());
    EXPECT_EQ(group.enemys[1]->object().parent(), &group.object());
    // Neither record was given a name, so these are the names the group supplies itself.
    EXPECT_EQ(group.enemyContainers[0]->object().name(), "怪物组容器");
    EXPECT_EQ(group.enemys[0]->object().name(), "怪物");
}
