/*
 * Checks when an invitation may appear on the track and which pickup group receives it. Init
 * selects the pacing row for a country, and each CheckInvitationCreated call then either uses up
 * one skip or grants an invitation, until the row's maximum is reached. The last test joins this
 * counter to an obstacle group through GroundManager, where asking has a side effect and must
 * therefore happen only when a group can take the invitation.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "foundation/values/game_data_manager.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/spawn/invitation.h"
#include "run/track/track_fixture.h"

namespace {

/// The answers to `questions` questions after `Init` with one country's pacing.
std::string answers(int minRange, int maxRange, int maxCount, int questions, int country = 86) {
    // Declared before the component, which is created in it; each call gets a scene of its own, so
    // the patterns do not influence one another.
    World world;
    Invitation& invitation = SceneObject::create("Invitation").addComponent<Invitation>();
    // A row holds country, smallest skip, largest skip and the most per run. The row for country 1
    // is there to show that the lookup goes by country and not by position.
    invitation.config = {{1, 5, 5, 5}, {86, minRange, maxRange, maxCount}};
    invitation.Init(country);
    std::string out;
    for (int i = 0; i < questions; ++i) out += invitation.CheckInvitationCreated() ? 'x' : '.';
    return out;
}

}  // namespace

TEST(Invitation, ComesAfterTheDrawnNumberOfPlacementsUpToTheRunsMost) {
    EXPECT_EQ(answers(0, 0, 3, 5), "xxx..");    // every question, until the most
    // With a skip of 2, two asks are refused and the third is granted; then the skip starts again,
    // giving hits at asks 3 and 6.
    EXPECT_EQ(answers(2, 2, 9, 7), "..x..x.");  // the third question, then over again
    EXPECT_EQ(answers(0, 0, 0, 3), "...");      // never
    EXPECT_EQ(answers(0, 0, 3, 3, 44), "...");  // no settings for the country
    EXPECT_EQ(answers(1, 1, 2, 6), ".x.x..");
}

TEST(Invitation, TheSkipIsDrawnWithBothEndsPossible) {
    World world;
    Random::seed(7);
    Invitation& invitation = SceneObject::create("Invitation").addComponent<Invitation>();
    invitation.config = {{1, 2, 4, 1}};
    invitation.Init(1);
    bool seen[5] = {};
    for (int i = 0; i < 200; ++i) {
        invitation.Reset();
        // These bounds also guard the index into `seen`: a failing ASSERT leaves the test before
        // the array is touched.
        ASSERT_GE(invitation.targetRange, 2);
        ASSERT_LE(invitation.targetRange, 4);
        seen[invitation.targetRange] = true;
    }
    EXPECT_TRUE(seen[2] && seen[3] && seen[4]);
}

TEST(Invitation, ACollectedInvitationCountsAsARedPacket) {
    World world;
    auto save = SaveStore::open({});
    SceneObject::create("Invitation").addComponent<Invitation>().AddInvitation();
    SceneObject::create("Invitation").addComponent<Invitation>().AddInvitation();
    // Two separate components add to one stored value, so the total lives outside them.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::红包), 2);
}

TEST_F(TrackTest, AnInvitationGoesToOneGroupNotMadeByATriggerAndOnlyWhenOneIsThere) {
    SceneObject& managers = SceneObject::create("Managers");
    GroundManager& ground = SceneObject::create("GroundManager", &managers).addComponent<GroundManager>();
    Invitation& invitation = SceneObject::create("Invitation").addComponent<Invitation>();
    // A skip of 0 grants whenever asked, so in this test only the choice of group can withhold an
    // invitation.
    invitation.config = {{1, 0, 0, 9}};  // every question
    invitation.Init(1);
    ground.invitation = invitation;
    ObstacleGroup& group = SceneObject::create("障碍方案1").addComponent<ObstacleGroup>();
    auto pickups = [&](bool first, bool second) {
        group.pickupGroups.clear();
        for (bool byTrigger : {first, second}) {
            auto& g = SceneObject::create("金币", &group.object()).addComponent<PickupSpawnGroup>();
            g.isTriggerCreate = byTrigger;
            group.pickupGroups.push_back(g);
        }
    };
    pickups(true, false);
    group.ShowObstacles();
    EXPECT_FALSE(group.pickupGroups[0]->isInvitation);
    EXPECT_TRUE(group.pickupGroups[1]->isInvitation);
    EXPECT_EQ(invitation.curCount, 1);
    pickups(true, true);  // no candidate: the counter is not asked
    group.ShowObstacles();
    // Had the counter been asked, it would have granted again and stood at 2.
    EXPECT_EQ(invitation.curCount, 1);
}
