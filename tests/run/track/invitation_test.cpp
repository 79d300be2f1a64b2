/*
 * Checks when an invitation is offered along the run and how collected ones are counted. Init
 * picks the settings row of a country, a skip is drawn between that row's two ends, and each
 * question either uses up the skip or is answered yes, until the row's maximum is reached.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "foundation/game_data_manager.h"
#include "run/track/invitation.h"

namespace {

/// The answers to `questions` questions after `Init` with one country's pacing.
std::string answers(int minRange, int maxRange, int maxCount, int questions, int country = 86) {
    World world;
    Invitation& invitation = SceneObject::create("Invitation").addComponent<Invitation>();
    // A row holds the country, the shortest and longest skip, and the most invitations. Country 44
    // matches neither row, so its answers stay refusals.
    invitation.config = {{1, 5, 5, 5}, {86, minRange, maxRange, maxCount}};
    invitation.Init(country);
    std::string out;
    for (int i = 0; i < questions; ++i) out += invitation.CheckInvitationCreated() ? 'x' : '.';
    return out;
}

}  // namespace

TEST(Invitation, ComesAfterTheDrawnNumberOfPlacementsUpToTheRunsMost) {
    EXPECT_EQ(answers(0, 0, 3, 5), "xxx..");    // every question, until the most
    EXPECT_EQ(answers(2, 2, 9, 7), "..x..x.");  // the third question, then over again
    EXPECT_EQ(answers(0, 0, 0, 3), "...");      // never
    EXPECT_EQ(answers(0, 0, 3, 3, 44), "...");  // no settings for the country
    // A skip of 1 gives yes at questions 2 and 4; the maximum of 2 then turns question 6 into a
    // refusal.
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
        // Both asserts leave the test before a value outside 2..4 could index past seen, which has
        // slots 0 to 4.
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
    EXPECT_EQ(GameDataManager::getVali(G_DataType::红包), 2);
}
