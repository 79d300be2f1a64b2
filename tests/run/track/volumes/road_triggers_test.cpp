/*
 * Sends a running player through trigger volumes and checks what they do to its lane, its paddling
 * and its skills. volume() sets a box on the road ahead, the test fills in the component's fields,
 * and play() lets the runner reach it. Putting the player back 4 units before the box tells
 * volumes that act again from those that wait to be enabled anew. The junction, the rotation and
 * smoothing helpers and the slingshot are driven directly, without such a box.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "road/geometry/math/math_utils.h"
#include "run/core/game/run_events.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/volumes/change_track_node.h"
#include "run/track/volumes/pendra_changer.h"
#include "run/track/volumes/player_action_input.h"
#include "run/track/volumes/road_change_trigger.h"
#include "run/track/volumes/sling_shot_control.h"

namespace {

/// A trigger across the road `ahead` units before the player.
template <class T>
T& volume(SceneObject& player, float ahead) {
    SceneObject& box = SceneObject::create("道路切换");
    // Only z follows the player. With the collider below, a box 6 ahead spans 5 to 7 units ahead,
    // x from -4.75 to 4.75 and y from 0 to 3.
    box.setPosition({0, 0, player.position().z + ahead});
    auto& collider = box.addComponent<BoxCollider>();
    collider.isTrigger = true;
    collider.center = {0, 1.5f, 0};
    collider.size = {9.5f, 3, 2};
    // Added last, so the trigger collider is already on the object when the component arrives. Its
    // fields are still at their defaults, and callers set them before the next play().
    return box.addComponent<T>();
}

}  // namespace

TEST_F(RunTest, LaneChangeVolumesSetTheBoundsAndTheLaneAndOnlyThePushingOnesActTwice) {
    struct Case {
        int disableTrack, targetTrack;
        int min, max, lane;
        bool again;
    };
    // Each expected lane is the starting lane -1 plus targetTrack, held within the new bounds: -1
    // + 2 = 1 in the first case, and -1 + 0 = -1 raised to the minimum 0 in the second. The loop
    // does not reset doubleChangeTrack, so a case placed after 5 could start with it set.
    const Case cases[] = {
        {-1, 2, -1, 1, 1, false},  {0, 0, 0, 1, 0, false}, {1, -1, 1, 1, 1, true},  {2, 1, -1, 0, 0, false},
        {3, -1, -1, -1, -1, true}, {4, -1, 0, 0, 0, true}, {5, 1, -1, 1, 0, false},
    };
    for (const Case& c : cases) {
        // The case before may have narrowed the bounds, so each one starts again from all three
        // lanes and the lane -1.
        character->minTrackIndex = -1;
        character->maxTrackIndex = 1;
        character->trackId = -1;
        auto& change = volume<RoadChangeTrigger>(*player, 6);
        change.disableTrack = c.disableTrack;
        change.targetTrack = c.targetTrack;
        play(0.6f);
        EXPECT_EQ(character->minTrackIndex, c.min) << c.disableTrack;
        EXPECT_EQ(character->maxTrackIndex, c.max) << c.disableTrack;
        EXPECT_EQ(character->trackId, c.lane) << c.disableTrack;
        EXPECT_EQ(character->doubleChangeTrack, c.disableTrack == 5);
        // Through it again from just before it.
        const int moved = c.lane == 1 ? 0 : 1;
        // A lane that differs from the expected one, so being pushed back and being left alone
        // give different results. For {3, -1} the runner is put on 1 and must return to -1; for
        // {2, 1} it is put on 1 and must stay there.
        character->trackId = moved;
        player->setPosition({player->position().x, player->position().y, change.object().position().z - 4});
        play(0.6f);
        EXPECT_EQ(character->trackId, c.again ? c.lane : moved) << c.disableTrack;
        // Removed so that the old volume cannot act on the runner during the next case.
        destroy(change.object());
    }
}

TEST_F(RunTest, AJunctionPutsThePlayerOnTheBranchLaneOfTheLastMarkerPassed) {
    auto& fork = SceneObject::create("fork").addComponent<ChangeTrackNodeByTouch>();
    fork.playerControl = control;
    const float z = player->position().z;
    for (float ahead : {-4.0f, -2.0f, 3.0f}) {
        SceneObject& marker = SceneObject::create("marker", &fork.object());
        marker.setPosition({0, 0, z + ahead});
        fork.points.push_back(marker);
    }
    // The lane is 1 less the number of markers behind the player: 1 - 2 = -1 here, then 1 - 3 = -2
    // and 1 - 0 = 1. The player does not move in this test, only the markers do.
    EXPECT_EQ(fork.BranchLane(), -1);  // two passed
    fork.points[2]->setPosition({0, 0, z - 1});
    EXPECT_EQ(fork.BranchLane(), -2);  // all passed: outside the usual lanes
    for (auto& point : fork.points) point->setPosition({0, 0, z + 10});
    EXPECT_EQ(fork.BranchLane(), 1);  // none passed
}

TEST_F(RunTest, PaddlingVolumesFireOncePerEnablingEvenWhenPassedTwice) {
    int changes = 0;
    // Counts the events through a pointer to the test's local variable, so count must be set
    // before the listener is registered.
    struct Counter : Component {
        int* count = nullptr;
        void onPendra(const EventSender&, GameEvent&) { ++*count; }
    };
    SceneObject& listener = SceneObject::create("listener");
    Counter& counter = listener.addComponent<Counter>();
    counter.count = &changes;
    GameEventDispatcher::addListener(gameEventTag<PendraChangeEvent>(),
                                     OnGameEvent(&counter, &Counter::onPendra));
    auto& paddle = volume<PendraChanger>(*player, 6);
    play(0.6f);
    EXPECT_TRUE(control->isPendra);
    EXPECT_EQ(changes, 1);
    // Back before the box without switching it off, so a second event here would mean that it
    // fires on every pass.
    player->setPosition({0, player->position().y, paddle.object().position().z - 4});
    play(0.6f);
    EXPECT_EQ(changes, 1);
    paddle.object().setActive(false);  // shown again with its piece
    paddle.object().setActive(true);
    player->setPosition({0, player->position().y, paddle.object().position().z - 4});
    play(0.6f);
    EXPECT_EQ(changes, 2);
    // The dispatcher is reached through static calls and is not tied to this test, so the listener
    // has to go before its component and the counter do. The removal names the same object and
    // method as the registration.
    GameEventDispatcher::removeListener(gameEventTag<PendraChangeEvent>(),
                                        OnGameEvent(&counter, &Counter::onPendra));
}

TEST_F(RunTest, AnActionVolumeActsOncePerEnabling) {
    auto& action = volume<PlayerActionInput>(*player, 6);
    action.action = PlayerAction::SwipeRight;
    play(0.6f);
    EXPECT_EQ(character->trackId, 1);
    // Put back to 0 so that a second swipe would show as lane 1.
    character->trackId = 0;
    player->setPosition({0, player->position().y, action.object().position().z - 4});
    play(0.6f);
    EXPECT_EQ(character->trackId, 0);  // triggered already
    action.object().setActive(false);
    action.object().setActive(true);
    player->setPosition({0, player->position().y, action.object().position().z - 4});
    play(0.6f);
    EXPECT_EQ(character->trackId, 1);
}

// The ice ridge's volumes: the first takes the skills away and ends a flight and a growth under
// way, the one at its end gives the skills back.
TEST_F(RunTest, ASkillVolumeTakesTheSkillsAwayAndTheOneAfterItGivesThemBack) {
    SkillManager& manager = SceneObject::create("Skills").addComponent<SkillManager>();
    // The volumes are given no manager, so the one checked below must also be the one Instance()
    // hands out.
    ASSERT_EQ(SkillManager::Instance(), &manager);
    SkillControl& skills = player->addComponent<SkillControl>();
    control->skillControl = skills;
    manager.canUseSkill = true;
    // `begin` starts the state and `under` picks the character's flag that tells whether it is
    // still going on, so one loop serves both skills.
    struct Case {
        const char* what;
        std::function<void()> begin;
        bool Character::*under;
    } cases[] = {
        {"a flight", [&] { skills.StartFly(10, SkillControl::kItemFlight); }, &Character::isFly},
        {"a growth", [&] { skills.GrowUp(10); }, &Character::isGrowUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both last 10, far longer than the 0.7 played in a round, so running out cannot be what
        // ends them. In the second round canUseSkill is already false, yet a direct call to GrowUp
        // still starts the growth.
        c.begin();
        play(0.1f);
        ASSERT_TRUE(character->*c.under);
        auto& forbid = volume<PlayerActionInput>(*player, 6);
        forbid.action = PlayerAction::ForbidSkill;
        BoxCollider& box = *forbid.object().getComponent<BoxCollider>();
        // With the centre at 20 the box reaches from the ground up to 40.
        box.size.y = 40;  // high enough for a flight
        box.center.y = 20;
        play(0.6f);
        EXPECT_FALSE(manager.canUseSkill);
        EXPECT_FALSE(character->*c.under) << "ended by the volume";
    }
    // Time alone must not bring the skills back.
    play(1);
    EXPECT_FALSE(manager.canUseSkill) << "until the ridge's end";
    auto& allow = volume<PlayerActionInput>(*player, 6);
    allow.action = PlayerAction::CanUseSkill;
    play(0.6f);
    EXPECT_TRUE(manager.canUseSkill);
}

TEST_F(RunTest, ALaneVolumeMovesTheRunnerAndHitsItsModelOncePerEnabling) {
    auto& lane = volume<PlayerActionUtils>(*player, 12);
    lane.param = -1;
    SceneObject& model = SceneObject::create("Model", &lane.object());
    lane.ani = &model.addComponent<Animator>();
    play(0.1f);
    EXPECT_FALSE(lane.ishitAni);  // 12 away
    // The model is hit within 0.4 of the start, while the lane is checked only after 1.0 in all.
    play(0.3f);
    EXPECT_TRUE(lane.ishitAni);
    play(0.6f);
    EXPECT_EQ(character->trackId, -1);
    lane.object().setActive(false);
    lane.object().setActive(true);
    // Enabling clears the flag at once, with no frame played in between.
    EXPECT_FALSE(lane.ishitAni);
}

TEST(RunMathUtils, AStepOfNothingChangesNothing) {
    const glm::quat from = math::euler(0, 30, 0), to = math::euler(0, 90, 0);
    EXPECT_EQ(MathUtils::RotateTowards(from, to, 0), from);
    // The two rotations are 60 degrees apart, so a step of 20 stops on the way and its full size
    // can be measured from the start.
    EXPECT_NEAR(math::angle(MathUtils::RotateTowards(from, to, 20), from), 20, 0.01f);
    World world;
    float velocity = 0;
    // Gives the clock a frame of some length, without which the value could not move off 3. The
    // call also leaves a velocity behind, which the paused frame below must not apply.
    world.step();
    EXPECT_GT(MathUtils::SmoothDamp(3, 10, velocity, 0.5f), 3);
    Time::setScale(0);  // a frame of no game time
    world.step();
    // An exact comparison also catches a division by the empty frame time, since NaN equals
    // nothing.
    EXPECT_EQ(MathUtils::SmoothDamp(3, 10, velocity, 0.5f), 3);
    // The scale is global and would stay at 0 for the tests that follow.
    Time::setScale(1);
}

TEST_F(RunTest, ASlingShotLeftAloneDrawsBackAfterItsWaitAndFiresAWaitLater) {
    auto& sling = SceneObject::create("SlingShot").addComponent<SlingShotControl>();
    SceneObject& bone = SceneObject::create("bone", &sling.object());
    sling.playerBones = bone;
    sling.isPlayerInSlingShot = true;  // its animation has seated the player
    // The wait is about 3: not ready at 2.9, ready by 3.1. A second wait from 3.1 at the latest
    // ends by 6.1, within the 6.12 played in all.
    play(2.9f);
    EXPECT_FALSE(sling.isInSlingShotReady);
    play(0.2f);
    EXPECT_TRUE(sling.isInSlingShotReady);
    EXPECT_TRUE(sling.isPlayerInSlingShot);
    play(3.02f);
    EXPECT_FALSE(sling.isPlayerInSlingShot);  // fired
    // Called by hand in place of the end of the firing animation. It disables the slingshot, and
    // the shot() after it changes nothing.
    sling.onShotAniOver();
    EXPECT_FALSE(sling.isEnable);
    sling.shot();  // spent
    EXPECT_FALSE(sling.isPlayerInSlingShot);
}

TEST_F(RunTest, ALongDragFiresTheSlingShotsNextStepAtOnce) {
    auto& sling = SceneObject::create("SlingShot").addComponent<SlingShotControl>();
    sling.isPlayerInSlingShot = true;
    queue.push({.kind = InputEventKind::PointerDown, .position = {100, 100}});
    // A step between the two events puts the press and the move into separate frames.
    world.step();
    // A quarter of the screen's height, so the drag is equally long in proportion at any
    // resolution. Only two steps run, far too few for the wait to make the slingshot ready.
    queue.push(
        {.kind = InputEventKind::PointerMove, .position = {100, 100 + 0.25f * RenderScene::screenSize().y}});
    world.step();
    EXPECT_TRUE(sling.canShot);
    EXPECT_TRUE(sling.isInSlingShotReady);
}
