/*
 * Checks the copying of obstacle and container settings between stored records and the structures
 * used in the run. Values and enum numbers have to survive the way in and back, node lists are
 * shared by pointer, and run flags start cleared.
 */
#include <gtest/gtest.h>

#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/track/obstacle_container_field_info.h"
#include "run/track/obstacle_field_info.h"
#include "run/track/obstacle_group_transition.h"

TEST(ObstacleGroupTransition, ContainerRecordsGoBothWaysSharingTheirNodes) {
    ObstacleContainerFieldInfoData stored;
    stored.containerId = 2;
    stored.type = 1;
    stored.localPosition = {1, 2, 3};
    stored.activeType = 1;
    // The values here are picked by hand so that a field left uncopied can show up in the
    // comparisons below.
    stored.activeDistance = 50;
    stored.relativeSpeed = false;
    stored.AutoClose = false;
    stored.splineNodePos = std::make_shared<std::vector<glm::vec3>>(std::vector<glm::vec3>{{0, 0, 1}});

    ObstacleContainerFieldInfo info;
    ObstacleGroupTransition::TransObstacleContainerFieldInfo(info, stored);
    EXPECT_EQ(info.containerId, 2);
    EXPECT_EQ(info.type, ObstacleContainerType::曲线移动);
    EXPECT_EQ(info.localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(info.activeDistance, 50);
    EXPECT_FALSE(info.relativeSpeed);
    EXPECT_FALSE(info.AutoClose);
    // This compares the shared pointers and not the nodes, so an edit of the list through one side
    // is seen by the other.
    EXPECT_EQ(info.splineNodePos, stored.splineNodePos);

    ObstacleContainerFieldInfoData back;
    ObstacleGroupTransition::TransObstacleContainerFieldInfoData(back, info);
    EXPECT_EQ(back.type, 1);
    EXPECT_EQ(back.activeType, 1);
    EXPECT_EQ(back.splineNodePos, stored.splineNodePos);
    EXPECT_FALSE(back.isRot2);
}

TEST(ObstacleGroupTransition, AnObstacleRecordReadsFreshRunFlags) {
    ObstacleComponentFieldInfoData stored;
    stored.containerId = 1;
    stored.obstacleID = 12;
    stored.localPosition = {0, 0, 40};
    stored.random = true;
    stored.randomRate = 0.5f;
    ObstacleComponentFieldInfo info;
    // Both flags are raised first, so the two checks below prove that the transfer clears them and
    // does not just leave them alone.
    info.isSpawned = info.isHide = true;
    ObstacleGroupTransition::TransObstacleComponentFiledInfo(info, stored);
    EXPECT_FALSE(info.isSpawned);
    EXPECT_FALSE(info.isHide);
    EXPECT_EQ(info.obstacleID, 12);
    EXPECT_EQ(info.containerId, 1);
    EXPECT_EQ(info.localPosition, glm::vec3(0, 0, 40));
    EXPECT_TRUE(info.random);
    EXPECT_EQ(info.randomRate, 0.5f);
}
