/*
 * Follows one stored obstacle record along its whole path: ObstacleGroupTransition turns it into
 * the run-time field info, the group takes that info and shows its obstacles, and the pooled
 * object ends up with the settings. The template and its name in the pool have to be registered
 * before the group is shown.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "obstacle_fixture.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/obstacles/obstacle_component.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/obstacle_group_transition.h"
#include "run/track/spawn/spawn_manager.h"

// A stored placement read from a segment reaches the obstacle its group
// shows: the pooled rock takes the record's settings and is readied.
TEST_F(ObstacleTest, AStoredPlacementSetsUpTheObstacleItsGroupShows) {
    putTemplate("Obstacle/Rock", "<ObstacleComponent obstacleID=\"1\" triggerResult=\"不销毁加角色受伤\"/>");
    pool->prefabNames = {"Rock"};
    player();

    ObstacleComponentFieldInfoData stored;
    stored.obstacleID = 1;
    stored.localPosition = {0, 0, 40};
    stored.left = true;
    // Several stored fields are codes, not final values. On the obstacle, aiType 1 reads as
    // AIType::普通, activeAnimDis 1 as a distance of 35, resurrectionType 1 as 自定义点复活 and `left` as
    // move direction 2.
    stored.aiType = 1;
    stored.activeAnimDis = 1;
    stored.skillProtected = true;
    stored.resurrectionType = 1;
    stored.animClip = std::make_shared<ObstacleAnimClipData>();
    stored.animClip->name = "Idle";
    stored.animClip->wrapMode = 2;
    stored.obstacleCurved->target = {3, -1};

    SceneObject& road = SceneObject::create("Road");
    ObstacleGroup& group = SceneObject::create("障碍方案1", &road).addComponent<ObstacleGroup>();
    ObstacleComponentFieldInfo info;
    ObstacleGroupTransition::TransObstacleComponentFiledInfo(info, stored);
    // The list holds a copy of `info`, yet the clip is still one object, because copying the info
    // copies only the pointer to it.
    group.obstacleInfoList = {info};
    group.ShowObstacles();
    world.step();

    ASSERT_TRUE(group.obstacleObjs[0]);
    ObstacleComponent* rock = group.obstacleObjs[0]->getComponent<ObstacleComponent>();
    ASSERT_TRUE(rock);
    // Road and group both stand at the origin, so the stored local position is also the world
    // position.
    EXPECT_EQ(rock->object().position(), glm::vec3(0, 0, 40));
    EXPECT_EQ(rock->GetMoveDir(), 2);
    EXPECT_EQ(rock->GetAIType(), AIType::普通);
    EXPECT_FLOAT_EQ(rock->activeAnimDis, 35);
    EXPECT_TRUE(rock->skillProtected);
    EXPECT_EQ(rock->resurrentType, ResurrectionType::自定义点复活);
    EXPECT_EQ(rock->animClip->name, "Idle");
    EXPECT_EQ(rock->animClip->wrapMode, 2);
    EXPECT_EQ(rock->animClip, group.obstacleInfoList[0].animClip) << "shared with the record";
    EXPECT_EQ(rock->obstacleCurved->target, glm::vec2(3, -1));
    EXPECT_EQ(rock->triggerResult, TriggerResult::不销毁加角色受伤) << "the template's own";
    EXPECT_TRUE(rock->Enabled);
}
