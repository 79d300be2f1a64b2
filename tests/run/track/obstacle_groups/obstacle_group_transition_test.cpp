/*
 * Converts container and obstacle records from their stored form to the run form and back, and
 * checks what survives the trip. Each conversion fills its first argument from its second, so a
 * test sets up a source, converts it and reads the target. Node arrays are handed on as shared
 * pointers, so both forms refer to the same points. Run flags start afresh on a read, and
 * relativeSpeed of an obstacle is lost on a write.
 */
#include <gtest/gtest.h>

#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/obstacles/obstacle_anim_clip.h"
#include "run/track/obstacle_groups/obstacle_container_field_info.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/obstacle_groups/obstacle_group_transition.h"

// The fields set here differ from each other where they can, so a value copied into the wrong
// field shows up.
TEST(ObstacleGroupTransition, ContainerRecordsGoBothWaysSharingTheirNodes) {
    ObstacleContainerFieldInfoData stored;
    stored.containerId = 2;
    stored.type = 1;
    stored.localPosition = {1, 2, 3};
    stored.activeType = 1;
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
    // Comparing two shared pointers compares addresses, so a copy of the array with equal points
    // would fail here.
    EXPECT_EQ(info.splineNodePos, stored.splineNodePos);

    ObstacleContainerFieldInfoData back;
    ObstacleGroupTransition::TransObstacleContainerFieldInfoData(back, info);
    EXPECT_EQ(back.type, 1);
    EXPECT_EQ(back.activeType, 1);
    EXPECT_EQ(back.splineNodePos, stored.splineNodePos);
    // Nothing set isRot2 on the way, so it has to come out as false rather than pick up another
    // flag.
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
    // Both flags are raised first, so the checks below pass only if the read itself clears them. A
    // record left over from an earlier visit would otherwise look already spawned or hidden.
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

// Writes a run record to the stored form, reads that into a fresh record and compares the two
// ends.
TEST(ObstacleGroupTransition, AnObstacleRecordSurvivesAWriteAndARead) {
    ObstacleComponentFieldInfo info;
    info.obstacleID = 7;
    info.containerId = 2;
    info.relativeSpeed = false;  // never stored
    info.activeType = 0;
    info.activeDistance = 50;
    info.openDistanceMode = true;
    info.moveSpeed = 4;
    info.spaceType = 1;
    info.moveEnd = {0, 0, 9};
    info.splineNodePos =
        std::make_shared<std::vector<glm::vec3>>(std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}});
    info.brokenLinePos = std::make_shared<std::vector<glm::vec3>>(std::vector<glm::vec3>{{0, 1, 0}});
    info.resurrentType = 1;
    info.resurrectPos = {0, 0, -4};
    info.mechanismCount = 5;
    info.accTime = 1.5f;
    info.skillProtected = true;

    ObstacleComponentFieldInfoData stored;
    ObstacleGroupTransition::TransObstacleComponentFiledInfoData(stored, info);
    // The two forms spell this field differently, resurrentType in the run form and
    // resurrectionType in the stored one, so the conversion has to pair them by hand.
    EXPECT_EQ(stored.resurrectionType, 1);
    EXPECT_FALSE(stored.triggerTargetInfo);  // none in, none out
    EXPECT_FALSE(stored.catchObsInfo);
    EXPECT_FALSE(stored.animClip);
    EXPECT_EQ(stored.splineNodePos.get(), info.splineNodePos.get());  // the same array

    ObstacleComponentFieldInfo back;
    ObstacleGroupTransition::TransObstacleComponentFiledInfo(back, stored);
    EXPECT_EQ(back.obstacleID, 7);
    EXPECT_EQ(back.containerId, 2);
    // The source held false, but the stored form has no place for it, so the record read back
    // shows true.
    EXPECT_TRUE(back.relativeSpeed);
    EXPECT_TRUE(back.openDistanceMode);
    EXPECT_FLOAT_EQ(back.activeDistance, 50);
    EXPECT_FLOAT_EQ(back.moveSpeed, 4);
    EXPECT_EQ(back.spaceType, 1);
    EXPECT_EQ(back.moveEnd, glm::vec3(0, 0, 9));
    EXPECT_EQ(back.splineNodePos.get(), info.splineNodePos.get());
    EXPECT_EQ(back.brokenLinePos.get(), info.brokenLinePos.get());
    EXPECT_EQ(back.resurrentType, 1);
    EXPECT_EQ(back.resurrectPos, glm::vec3(0, 0, -4));
    EXPECT_EQ(back.mechanismCount, 5);
    EXPECT_FLOAT_EQ(back.accTime, 1.5f);
    EXPECT_TRUE(back.skillProtected);
    // Read back without them, the catch point and clips are fresh empty
    // records, the trigger target stays none.
    ASSERT_TRUE(back.catchObsInfo);
    // The source had no catch point, so this record was made by the read, with a scale of zero
    // rather than one.
    EXPECT_EQ(back.catchObsInfo->localScale, glm::vec3(0));
    ASSERT_TRUE(back.animClip);
    EXPECT_TRUE(back.animClip->name.empty());
    EXPECT_FALSE(back.triggerTargetInfo);
    EXPECT_FALSE(back.pickupTrigger);
}
