/*
 * Steps a simulated world to check how a boat jumps, dives, follows its guide points, reads swipes
 * and slows time on a drop. The fixture builds the boat, its model and the run flags, and the
 * tests then call the boat directly or push colliders through triggers. Jump, dive and drop
 * effects need world steps to play out, while guide points and swipes answer within the call. The
 * time scale is shared by the whole process, so the fixture puts it back to 1 after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "../obstacles/obstacle_fixture.h"
#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_flags.h"
#include "run/modes/boat/boat_contacts.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/modes/boat/road_line.h"
#include "run/modes/boat/scroll.h"

namespace {

/// A boat with its model on a flat river, and the run's flags.
class BoatTest : public ObstacleTest {
protected:
    BoatTest() {
        flags = &SceneObject::create("Flags").addComponent<PlayerFlags>();
        SceneObject& boatObject = SceneObject::create("Boat");
        boat = &boatObject.addComponent<PendraBoatControl>();
        model = &SceneObject::create("BoatModel", &boatObject);
        boat->Child = model;
        // A straight curve from 0 to 1, so the model rises above its rest height during a jump
        // without depending on a designed curve.
        boat->JumpCurve = Curve::linear(0, 0, 1, 1);
        world.step();
    }
    ~BoatTest() override { Time::setScale(1); }
    void seconds(float s) {
        // Truncates and adds one, so even a wait shorter than a step advances the world. Waits run
        // slightly long, and the limits in the tests leave room for that.
        for (int i = 0; i < int(s / float(Time::kStep)) + 1; ++i) world.step();
    }
    // Builds a road whose points lie at z 10, 20, 30 and so on. The list is filled directly,
    // already in order, so tests using it do not depend on GetChilds.
    RoadLine& line(int points) {
        SceneObject& road = SceneObject::create("Road");
        RoadLine& made = road.addComponent<RoadLine>();
        for (int i = 0; i < points; ++i) {
            SceneObject& p = SceneObject::create("ScenePoint__" + std::to_string(i), &road);
            p.setPosition({0, 0, 10.f * float(i + 1)});
            made.ScenesPoint.Points.emplace_back(&p);
        }
        return made;
    }
    PlayerFlags* flags = nullptr;
    PendraBoatControl* boat = nullptr;
    SceneObject* model = nullptr;
};

}  // namespace

TEST_F(BoatTest, ATappedJumpGivesNoBoostAndASpringboardOneLastsUntilItLands) {
    // The argument selects the boost: "tap" leaves the speed at 15, while "jump" raises it to 40
    // for as long as the jump lasts.
    boat->Jump("tap");
    seconds(0.1f);
    EXPECT_EQ(boat->GetBoatSpeed(), 15);
    seconds(2);
    EXPECT_FALSE(boat->IfJump);

    boat->Jump("jump");
    seconds(0.5f);
    EXPECT_EQ(boat->GetBoatSpeed(), 40);
    EXPECT_GT(model->localPosition().y, 0);
    const float time = boat->JumpTime;
    boat->Jump("jump");
    EXPECT_EQ(boat->JumpTime, time) << "a springboard during a jump does not restart it";
    // Together with the earlier 0.5 s this is about 2.1 s, enough for the first jump to end. A
    // restarted one would have had only 1.6 s.
    seconds(1.6f);
    EXPECT_FALSE(boat->IfJump);
    EXPECT_EQ(boat->GetBoatSpeed(), 15);
}

TEST_F(BoatTest, AJumpRequestEndsADiveEvenDuringAJump) {
    boat->Down();
    seconds(0.1f);
    ASSERT_TRUE(boat->IfDown);
    boat->Jump("tap");
    EXPECT_FALSE(boat->IfDown);
    // The tapped jump is still running here, so this dive overlaps it. The next request has to end
    // the dive without replacing the tap's zero boost.
    boat->Down();
    boat->Jump("jump");
    EXPECT_FALSE(boat->IfDown);
    EXPECT_EQ(boat->JumpSpeedForBoat, 0) << "the running jump keeps its own boost";
}

TEST_F(BoatTest, ASharkRideRunsFasterUpToAlimit) {
    flags->isRideShark = true;
    // Going from 15 to 27 adds 12, but adding 12 to 32 would give 44, so the gain is not a flat
    // one. At the same ratio of 1.8, 32 would reach 57.6, which is where the limit of 45 shows.
    for (auto [base, ridden] : {std::pair{15.f, 27.f}, {32.f, 45.f}}) {
        boat->Speed_Move = base;
        seconds(0.05f);
        EXPECT_FLOAT_EQ(boat->GetBoatSpeed(), ridden) << base;
    }
}

TEST_F(BoatTest, TheNextPieceMayLoadHalfwayAlongARoadLine) {
    // Each pair is the number of points and the point index at which loading is allowed. With 12
    // points that is 6, but with 6 points it is 4 and not 3.
    for (auto [points, at] : {std::pair{6, 4}, {12, 6}}) {
        SCOPED_TRACE(points);
        RoadLine& road = line(points);
        // The same boat serves both cases, so its progress is cleared. Otherwise the flag set by
        // the first road would still be true for the second.
        boat->canLoadNext = false;
        boat->GuidePoints = road.ScenesPoint.Points;
        boat->ScenePointID = 0;
        boat->preNormal = glm::vec3(0);
        for (int i = 0; i < at - 1; ++i) {
            // Half a unit past the point counts as having passed it, and each call then moves the
            // index on by one. After at - 1 calls the flag must still be false.
            boat->object().setPosition(road.ScenesPoint.Points[size_t(i)]->position() +
                                       glm::vec3(0, 0, 0.5f));
            boat->UpdateScenePoint();
        }
        EXPECT_EQ(boat->ScenePointID, at - 1);
        EXPECT_FALSE(boat->canLoadNext);
        boat->object().setPosition(road.ScenesPoint.Points[size_t(at - 1)]->position() +
                                   glm::vec3(0, 0, 0.5f));
        boat->UpdateScenePoint();
        EXPECT_EQ(boat->ScenePointID, at);
        EXPECT_TRUE(boat->canLoadNext);
    }
}

TEST_F(BoatTest, InitAimsAtTheTenthGuidePoint) {
    RoadLine& road = line(12);
    // Init looks up the tenth point, so the road must have at least ten. Index 9 lies at z 100.
    boat->Init(road.object());
    EXPECT_EQ(boat->ScenePointID, PendraBoatControl::kInitPoint);
    EXPECT_EQ(boat->getTargetPosition(), road.ScenesPoint.Points[9]->position());
}

TEST_F(BoatTest, GuidePointsAreOrderedByTheirNumbers) {
    SceneObject& road = SceneObject::create("Road");
    RoadLine& made = road.addComponent<RoadLine>();
    SceneObject& holder = SceneObject::create("Points", &road);
    made.allPoints = holder;
    // Created out of order on purpose. Sorting the names as text would put 10 before 2, because
    // '1' comes before '2'.
    for (int n : {10, 2, 7}) SceneObject::create("ScenePoint__" + std::to_string(n), &holder);
    made.GetChilds();
    ASSERT_EQ(made.ScenesPoint.Points.size(), 3u);
    EXPECT_EQ(made.ScenesPoint.Points[0]->name(), "ScenePoint__2");
    EXPECT_EQ(made.ScenesPoint.Points[2]->name(), "ScenePoint__10");
    EXPECT_EQ(RoadLine::CompareString("ScenePoint__10", "ScenePoint__2"), 1);
    EXPECT_EQ(RoadLine::CompareString("ScenePoint__2", "ScenePoint__10"), -1);
}

TEST_F(BoatTest, ATouchGivesOneSwipeOnceItHasMovedFifteenPixels) {
    Scroll& scroll = boat->object().addComponent<Scroll>();
    const glm::vec2 start{300, 500};
    // The first read of a touch sets the point from which movement is measured, so it reports
    // nothing itself.
    EXPECT_EQ(scroll.read(true, start), 0);
    EXPECT_EQ(scroll.read(true, start - glm::vec2(14, 0)), 0);
    // The threshold is inclusive: 14 pixels give nothing and 15 give a result. Moving left reads
    // as 1 and moving right, at the end of the test, as -1.
    EXPECT_EQ(scroll.read(true, start - glm::vec2(15, 0)), 1);
    EXPECT_EQ(scroll.read(true, start - glm::vec2(60, 0)), 0) << "one result a touch";
    // Releasing ends the touch and allows the next one to report again.
    EXPECT_EQ(scroll.read(false, {}), 0);
    EXPECT_EQ(scroll.read(true, start), 0);
    EXPECT_EQ(scroll.read(true, start - glm::vec2(0, 20)), 2) << "up the screen";
    scroll.read(false, {});
    scroll.read(true, start);
    EXPECT_EQ(scroll.read(true, start + glm::vec2(20, 0)), -1);
}

TEST_F(BoatTest, AFallOffSlowsTimeOnceForTheBoatOnlyAndTheLandingPutsItBack) {
    // Makes a trigger 6 wide and 1 deep centred on z. isFalloff separates the start of a drop from
    // its landing.
    auto drop = [&](const char* name, bool top, float z) -> SceneObject& {
        SceneObject& o = SceneObject::create(name);
        BoxCollider& box = o.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = glm::vec3(6, 6, 1);
        o.addComponent<StartFalloff>().isFalloff = top;
        o.setPosition({0, 1, z});
        return o;
    };
    drop("Top", true, 5);
    drop("Second", true, 5.2f);  // two drops at once start one slow-down
    drop("Landing", false, 20);
    SceneObject& hull = boat->object();
    hull.setTag("Player");
    hull.setPosition({0, 0.05f, 0});
    auto* mover = &hull.addComponent<CharacterController>();
    mover->center = {0, 1, 0};
    SceneObject& log = SceneObject::create("Cat");
    log.setTag("Player");  // an escort: tagged like the player, but not it
    log.setPosition({2, 0.05f, 0});
    auto& drifting = log.addComponent<CharacterController>();
    drifting.center = {0, 1, 0};
    // The escort goes from z 0 to 8 through both upper triggers. At x 2 it is inside their half
    // width of 3, so the unchanged time scale comes from who it is and not from a missed contact.
    for (int i = 0; i < 8; ++i) {
        drifting.move({0, 0, 1});
        world.step();
    }
    EXPECT_EQ(Time::scale(), 1) << "only the boat starts a drop";
    EXPECT_FALSE(boat->startFalloff);

    // One unit a step takes the boat to z 8, through the triggers at 5 and 5.2 but well short of
    // the landing at 20.
    for (int i = 0; i < 8; ++i) {
        mover->move({0, 0, 1});
        world.step();
    }
    EXPECT_TRUE(boat->startFalloff);
    EXPECT_LT(Time::scale(), 1);
    // The lower bound catches a slow-down applied twice, once for each of the overlapping
    // triggers.
    EXPECT_GT(Time::scale(), 0.5f) << "one slow-down, not two";

    // From z 8 to 22, which crosses the landing at 20.
    for (int i = 0; i < 14; ++i) {
        mover->move({0, 0, 1});
        world.step();
    }
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(boat->startFalloff);
    // A slow-down routine still running after the landing would change the scale during these
    // steps.
    for (int i = 0; i < 200; ++i) world.step();
    EXPECT_EQ(Time::scale(), 1) << "no routine undoes the landing";
}
