/*
 * Exercises a single obstacle's own behaviour by calling its methods directly: the queries about
 * hurting, dodging and take-off speed, the set-up from a placement record, the reset before a
 * show, the knock-away flight and the editor drawing. Most tests build an obstacle through the
 * fixture helper, set its public fields, call a method and read the fields or scene objects back.
 * Timed behaviour advances by stepping the shared world in frames of 0.02 s. The editor tests read
 * a global list of marks, so they clear it before and after themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "obstacle_fixture.h"
#include "road/editing/editing.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

// The helper leaves out Init and Deserialize, so a test can set the type and flags first and then
// choose which of the two runs.
class ObstacleComponentTest : public ObstacleTest {
protected:
    ObstacleComponentTest() {}

    // Every obstacle is named "Rock", the name under which the pool counts it once it is released.
    // The default position is 20 units along z, where the flight test starts measuring.
    ObstacleComponent& obstacle(TriggerResult result, glm::vec3 at = glm::vec3(0, 0, 20)) {
        SceneObject& obj = SceneObject::create("Rock");
        obj.setTag("Obstacle");
        obj.setPosition(at);
        ObstacleComponent& o = obj.addComponent<ObstacleComponent>();
        o.triggerResult = result;
        return o;
    }
};

}  // namespace

TEST_F(ObstacleComponentTest, OnlyTheHurtingResultsHurt) {
    // These are the raw enum values whose contact costs the runner something. The loop walks the
    // values 0 to 17, so renumbering the enum shows up here as a failure.
    const std::set<int> hurting = {0, 8, 9};
    for (int result = 0; result <= 17; ++result) {
        ObstacleComponent& o = obstacle(static_cast<TriggerResult>(result));
        EXPECT_EQ(o.CheckPlayerHurt(), hurting.count(result) == 1) << "result " << result;
    }
}

TEST_F(ObstacleComponentTest, RunnerAIDodgesOnlyWhereTheObstacleAllows) {
    ObstacleComponent& o = obstacle(TriggerResult::角色受伤);
    EXPECT_EQ(o.GetMoveDir(), 4) << "no way set: the middle";
    o.left = true;
    // With one way open the answer may not vary, so it is asked for repeatedly: a stray random
    // pick would show up within the 20 calls.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(o.GetMoveDir(), 2);
    o.left = false;
    o.up = o.right = true;
    std::set<int> seen;
    // Two ways are open, up (0) and right (3), and either may be picked. A hundred draws make it
    // practically certain that both turn up, while the closed left (2) and the middle (4) must
    // never appear.
    for (int i = 0; i < 100; ++i) seen.insert(o.GetMoveDir());
    EXPECT_EQ(seen, (std::set<int>{0, 3}));
}

TEST_F(ObstacleComponentTest, AHitFlyLastsTwoSecondsThenTheObstacleIsOff) {
    // The player has to exist before Init, which looks it up and keeps it for the obstacles to
    // share.
    player();
    ObstacleComponent& o = obstacle(TriggerResult::角色受伤);
    o.Init();
    // The arguments are the forward and up directions. They are scaled by 200 and 60 and added,
    // which gives (0, 60, 200).
    o.OnHitFly({0, 0, 1}, {0, 1, 0});
    EXPECT_TRUE(o.CheckHitFly());
    EXPECT_EQ(o.flyDir, glm::vec3(0, 60, 200));
    world.run(99);  // 1.98 s
    EXPECT_TRUE(o.object().activeSelf());
    // 1.98 s at 200 units a second is 396, so z is about 416. One frame covers 4 units, so the
    // tolerance of 0.5 still catches a flight that is a frame early or late.
    EXPECT_NEAR(o.object().position().z, 20 + 200 * 1.98f, 0.5f);
    // Two more frames bring the flight to 2.02 s, just past its end, with a frame to spare for
    // rounding in the summed time.
    world.run(2);
    EXPECT_FALSE(o.object().activeSelf());
}

TEST_F(ObstacleComponentTest, ThePlacementSetsTheObstacleUpForItsResult) {
    // One record is applied to four obstacles. Its numbers differ from the template's, so each
    // check tells whether a value was copied or left alone: an upSpeed that stays 15 instead of 3
    // was not taken from the record.
    ObstacleComponentFieldInfo info;
    info.localPosition = {1, 0, 7};
    info.up = info.right = true;
    info.aiType = 1;
    info.skillProtected = true;
    info.flySpeed = 9;
    info.gravity = 40;
    info.upSpeed = 3;
    info.accTime = 1.5f;

    ObstacleComponent& bounce = obstacle(TriggerResult::弹跳);
    bounce.Deserialize(info, true);
    EXPECT_EQ(bounce.object().localPosition(), glm::vec3(1, 0, 7));
    EXPECT_TRUE(bounce.up && bounce.right && !bounce.left);
    EXPECT_EQ(bounce.GetAIType(), AIType::普通);
    EXPECT_TRUE(bounce.skillProtected);
    EXPECT_FLOAT_EQ(bounce.triggerData.flySpeed, 9);
    EXPECT_FLOAT_EQ(bounce.triggerData.gravity, 40);
    EXPECT_FLOAT_EQ(bounce.triggerData.upSpeed, 15) << "always the template's";

    // Knock-away speeds stay the template's; only speed zones take the duration.
    ObstacleComponent& knock = obstacle(TriggerResult::碰撞击飞);
    knock.Deserialize(info, true);
    EXPECT_FLOAT_EQ(knock.triggerData.flySpeed, 15);
    EXPECT_FLOAT_EQ(knock.triggerData.gravity, 15);
    EXPECT_FLOAT_EQ(knock.triggerData.accTime, 0.7f);
    ObstacleComponent& zone = obstacle(TriggerResult::减速);
    zone.Deserialize(info, true);
    EXPECT_FLOAT_EQ(zone.triggerData.accTime, 1.5f);

    // A broken-line mover keeps the template's own settings.
    ObstacleComponent& mover = obstacle(TriggerResult::角色受伤);
    // The type must be set before Deserialize because it decides how much of the record is
    // applied. This mover takes the position but not the dodge ways, the AI type or the skill
    // protection.
    mover.type = ObstacleType::折线移动;
    mover.Deserialize(info, true);
    EXPECT_EQ(mover.object().localPosition(), glm::vec3(1, 0, 7));
    EXPECT_FALSE(mover.up);
    EXPECT_EQ(mover.GetAIType(), AIType::忽略);
    EXPECT_FALSE(mover.skillProtected);
}

TEST_F(ObstacleComponentTest, AnActivationDistanceOfOneMeansThirtyFive) {
    // Exactly 1 is replaced by 35. The neighbours 0 and 1.5 pass through unchanged, so the rule is
    // an exact match and not a minimum distance.
    for (auto [stored, applied] : {std::pair{1.f, 35.f}, {1.5f, 1.5f}, {0.f, 0.f}, {35.f, 35.f}}) {
        ObstacleComponentFieldInfo info;
        info.activeAnimDis = stored;
        ObstacleComponent& o = obstacle(TriggerResult::角色受伤);
        o.Deserialize(info, true);
        EXPECT_FLOAT_EQ(o.activeAnimDis, applied) << stored;
    }
}

TEST_F(ObstacleComponentTest, TheMechanismBitsPickWhatABouncePadShows) {
    ObstacleComponent& pad = obstacle(TriggerResult::弹跳);
    // The take-off point hangs under the platform while the landing point hangs under the pad
    // itself, so switching the platform off does not take the landing point with it.
    SceneObject& platform = SceneObject::create("Platform", &pad.object());
    pad.triggerData.bounceStart = SceneObject::create("Start", &platform);
    pad.triggerData.bounceTarget = SceneObject::create("Target", &pad.object());
    SceneObject* m[4];
    Ref<SceneObject>* slots[] = {&pad.triggerData.openMechanism1, &pad.triggerData.openMechanism2,
                                 &pad.triggerData.openMechanism3, &pad.triggerData.openMechanism4};
    for (int k = 0; k < 4; ++k) {
        m[k] = &SceneObject::create("Mechanism" + std::to_string(k + 1), &pad.object());
        *slots[k] = m[k];
    }
    ObstacleComponentFieldInfo info;
    // Despite its name the field is read as bits: 5 is binary 101, so mechanisms 1 and 3 show
    // while 2 and 4 stay hidden. Read as a count, it would have shown all four.
    info.mechanismCount = 5;
    info.openMechanism3 = {0, 2, 6};
    info.bounceTarget = {0, 0, 18};
    pad.Deserialize(info, true);
    EXPECT_TRUE(m[0]->activeSelf());
    EXPECT_FALSE(m[1]->activeSelf());
    EXPECT_TRUE(m[2]->activeSelf());
    EXPECT_FALSE(m[3]->activeSelf());
    EXPECT_EQ(m[2]->localPosition(), glm::vec3(0, 2, 6));
    EXPECT_EQ(pad.triggerData.bounceTarget->localPosition(), glm::vec3(0, 0, 18));
    EXPECT_FALSE(platform.activeSelf()) << "mechanisms replace the take-off platform";

    // The same pad is set up a second time, as happens when it is reused. With no bits set the
    // earlier mechanisms must go off again and the platform must come back, so Deserialize has to
    // write both states and not just switch things on.
    info.mechanismCount = 0;
    pad.Deserialize(info, true);
    for (SceneObject* mechanism : m) EXPECT_FALSE(mechanism->activeSelf());
    EXPECT_TRUE(platform.activeSelf());
}

// The obstacles sit so that one reason decides each outcome. Near (90) is inside the reach of 100
// and far (130) is outside it, whether measured from the player or from the killer at 5. Behind
// goes although it is 400 away, since the reach limits only what lies ahead.
TEST_F(ObstacleComponentTest, TheResurrectionClearsHurtingObstaclesAheadAndAllBehind) {
    player({0, 0, 0});
    ObstacleComponent& killer = obstacle(TriggerResult::复活销毁加角色受伤, {0, 0, 5});
    ObstacleComponent& near = obstacle(TriggerResult::角色受伤, {0, 0, 90});
    ObstacleComponent& far = obstacle(TriggerResult::不销毁加角色受伤, {0, 0, 130});
    ObstacleComponent& behind = obstacle(TriggerResult::角色受伤, {0, 0, -400});
    ObstacleComponent& guarded = obstacle(TriggerResult::角色受伤, {0, 0, 30});
    guarded.skillProtected = true;
    ObstacleComponent& pad = obstacle(TriggerResult::弹跳, {0, 0, 30});
    ObstacleComponent& flying = obstacle(TriggerResult::角色受伤, {0, 0, 30});
    // An obstacle already knocked away is left to finish its flight, even though it hurts and is
    // well within reach.
    flying.OnHitFly({0, 0, 1}, {0, 1, 0});

    killer.RecurrentClearObstacleEvent(100);

    EXPECT_FALSE(killer.object().activeSelf());
    EXPECT_FALSE(near.object().activeSelf());
    EXPECT_FALSE(behind.object().activeSelf());
    EXPECT_TRUE(far.object().activeSelf());
    EXPECT_TRUE(guarded.object().activeSelf());
    EXPECT_TRUE(pad.object().activeSelf());
    EXPECT_TRUE(flying.object().activeSelf());
    // The killer, near and behind were handed back to the pool, not merely hidden.
    EXPECT_EQ(pool->idleCount("Rock"), 3);
}

TEST_F(ObstacleComponentTest, InitReadiesAPooledObstacleForItsNextShow) {
    player();
    ObstacleComponent& o = obstacle(TriggerResult::碰撞击飞);
    SceneObject& child = SceneObject::create("Model", &o.object());
    o.obstacleTrans = child;
    // The type matters for the last part of the test: a two-point mover has to come out of Init
    // disabled.
    o.type = ObstacleType::两点移动;
    child.setLocalPosition({3, 4, 5});
    // Everything a previous show could leave behind is set to its used state, so a flag that Init
    // forgets stays true and fails the test.
    o.isTriggered = o.isHitFly = o.isPause = o.isRecycle = o.isSkillShoot = true;
    o.triggerEndTime = 1.2f;
    child.setActive(false);
    o.Init();
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(child.localPosition(), glm::vec3(0));
    EXPECT_FALSE(o.isTriggered || o.isHitFly || o.isPause || o.isRecycle || o.isSkillShoot);
    EXPECT_FLOAT_EQ(o.triggerEndTime, 0);
    EXPECT_FALSE(o.Enabled) << "movers wait for their activation";
    // The player's transform is a static member, so one Init refreshes it for every obstacle.
    EXPECT_EQ(ObstacleComponent::playerTrans.get(), SceneObject::find("Player"));
}

TEST_F(ObstacleComponentTest, AHiddenPlacementSwitchesTheMeshesOffAndTheNextShowsThem) {
    ObstacleComponent& o = obstacle(TriggerResult::角色受伤);
    SceneObject& model = SceneObject::create("Model", &o.object());
    MeshRenderer& mesh = model.addComponent<MeshRenderer>();
    // The mesh sits on an inactive child, so a search that skips inactive objects would miss it
    // and leave it enabled.
    model.setActive(false);
    ObstacleComponentFieldInfo hidden;
    hidden.isRender = false;
    o.Deserialize(hidden, true);
    o.Init();
    EXPECT_FALSE(mesh.enabled()) << "inactive children too";
    // A default record counts as visible. Without this way back, a pooled obstacle would stay
    // invisible after one hidden placement.
    o.Deserialize(ObstacleComponentFieldInfo{}, true);
    o.Init();
    EXPECT_TRUE(mesh.enabled());
}

// The splash stands at z 120: the gate at 100 plus its own 20. Its opacity follows the runner's
// distance d to it: opaque from 40 on, (d - 10) / 20 below 30, and unchanged in between.
TEST_F(ObstacleComponentTest, TheSceneChangeSplashClearsAsThePlayerComesClose) {
    ObstacleComponent& gate = obstacle(TriggerResult::切换场景, {0, 0, 100});
    SceneObject::create("ObstacleStart", &gate.object());
    SceneObject& splash = SceneObject::create("Splash", &gate.object());
    splash.setLocalPosition({0, 0, 20});  // 20 beyond the start
    MeshRenderer& mesh = splash.addComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>("Particles/Alpha");
    mesh.sharedMaterials = {shared};
    gate.Init();
    CharacterControl& runner = player({0, 0, 0});
    auto alphaAt = [&](float z) {
        runner.object().setPosition({0, 0, z});
        world.step();
        Material* own = mesh.material();
        // The fallback of -1 is no valid opacity, so a missing material or a missing colour fails
        // every expectation below.
        return own ? own->getVector("_TintColor", glm::vec4(-1)).w : -1.f;
    };
    EXPECT_FLOAT_EQ(alphaAt(70), 1) << "far off the splash is opaque";
    EXPECT_FLOAT_EQ(alphaAt(95), 0.75f) << "25 from the splash: (25 - 10) / 20";
    // This depends on the previous call: at 35 from the splash nothing is written, so the 0.75
    // from z 95 remains. Reordering these lines would change the expected value.
    EXPECT_FLOAT_EQ(alphaAt(85), 0.75f) << "between 30 and 40 from it the last colour stays";
    EXPECT_FLOAT_EQ(alphaAt(110), 0) << "10 from it the splash has cleared";
    EXPECT_FALSE(shared->has("_TintColor")) << "other obstacles sharing the material keep theirs";
}

// The air time t is the ground distance divided by the speed, and the result is height / t +
// gravity * t / 2. For the second case t is 1 s, giving 2 + 5 = 7. Zero is the answer when no
// bounce can be worked out or the throw is refused.
TEST_F(ObstacleComponentTest, ABouncesTakeOffSpeedCarriesItToItsLandingPoint) {
    ObstacleComponent& o = obstacle(TriggerResult::弹跳);
    EXPECT_EQ(o.GetBounceSpeedY({0, 0, 10}, 10, 10), 0) << "no take-off point";
    o.triggerData.bounceStart = SceneObject::create("start");
    // The take-off point stays at the origin, so a target's coordinates are also its offsets. In
    // the third case 6 across and 8 ahead make 10 on the ground, again one second. The last two
    // cases close in on the shortest air time: 0.3 s is refused, 0.31 s is accepted.
    struct Case {
        glm::vec3 target;
        float speed, gravity, expected;
    } cases[] = {
        {{0, 0, 10}, 10, 10, 5},  // a second in the air: half the gravity's pull
        {{0, 2, 10}, 10, 10, 7},  // two up on the way
        {{6, 0, 8}, 10, 10, 5},   // only the ground's distance counts
        {{0, 0, 10}, 5, 10, 0},   // too slow
        {{0, 0, 3}, 10, 10, 0},   // 0.3 s: too short
        {{0, 0, 3.1f}, 10, 10, 0.31f * 5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(o.GetBounceSpeedY(c.target, c.speed, c.gravity), c.expected, 1e-4f)
            << c.target.z << " at " << c.speed;
}

TEST_F(ObstacleComponentTest, TheEditorViewDrawsTheBouncesArcTheChainsAndTheBoxAskedFor) {
    using editing::Mark;
    editing::Gizmos::clear();
    // A bounce pad: its arc, red, from the take-off point to within a unit of the landing point.
    ObstacleComponent& pad = obstacle(TriggerResult::弹跳);
    SceneObject& start = SceneObject::create("start");
    SceneObject& target = SceneObject::create("target");
    target.setPosition({0, 0, 10});
    pad.triggerData.bounceStart = start;
    pad.triggerData.bounceTarget = target;
    pad.triggerData.flySpeed = pad.triggerData.gravity = 10;
    pad.DrawGizmos();
    // A copy is needed, because the list is cleared and drawn into again further down while the
    // arc is still wanted only as it was.
    const std::vector<Mark> arc = editing::Gizmos::marks();
    ASSERT_GT(arc.size(), 50u);
    float top = 0;
    for (const Mark& m : arc) {
        EXPECT_EQ(m.kind, Mark::Kind::Line);
        EXPECT_EQ(m.color, editing::colors::red);
        top = std::max(top, m.b.y);
    }
    EXPECT_EQ(arc.front().a, glm::vec3(0));
    EXPECT_NEAR(top, 1.25f, 0.01f) << "5 up, 10 down: highest half way";
    EXPECT_LT(glm::distance(arc.back().b, target.position()), 1.0f);
    // The last segment but one still ends a full unit or more away, so drawing stops at the first
    // point that comes within a unit.
    EXPECT_GE(glm::distance(arc[arc.size() - 2].b, target.position()), 1.0f);
    editing::Gizmos::clear();
    pad.triggerData.gravity = 0;  // no gravity: straight across
    pad.DrawGizmos();
    ASSERT_EQ(editing::Gizmos::marks().size(), 1u);
    EXPECT_EQ(editing::Gizmos::marks()[0].b, glm::vec3(0, 0, 10));
    editing::Gizmos::clear();

    // A chain: its red box, its reach for the runner's editing speed, and where its steps slide.
    ObstacleComponent& chain = obstacle(TriggerResult::角色受伤, {0, 0, 30});
    chain.animType = ObstacleAnimType::时间触发连环动画;
    chain.multiAnimDrawCircle = true;
    chain.multiAnimDrawColor = editing::colors::blue;
    // An active time of 2 s gives the sphere a radius of 60, so the editing speed is 30 units a
    // second.
    chain.multiAnimTriggerData->activeTime = 2;
    SceneObject& part = SceneObject::create("part1", &chain.object());
    part.setLocalPosition({1, 0, 0});
    auto slides = std::make_shared<ObstacleMultiAnimData>();
    slides->animTarget = part;
    slides->isMove = true;
    slides->moveVec = {0, 3, 0};
    // This step has a target but does not move, so it must add no line.
    auto still = std::make_shared<ObstacleMultiAnimData>();
    still->animTarget = part;
    chain.multiAnimList = {slides, still};
    chain.DrawGizmos();
    // A poison obstacle asked for its box and its removal radius.
    ObstacleComponent& poison = obstacle(TriggerResult::中毒, {0, 0, 50});
    poison.isDrawGizoms = true;
    poison.drawDebuffVODistance = true;
    poison.DrawGizmos();
    poison.triggerResult = TriggerResult::角色受伤;  // the radius is a poison's only
    poison.DrawGizmos();
    const std::vector<Mark>& marks = editing::Gizmos::marks();
    // The chain draws a box, a sphere and one line, the poison a box and a sphere, and the same
    // obstacle without its poison result just a box: 3 + 2 + 1.
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_EQ(marks[0].kind, Mark::Kind::Box);
    EXPECT_EQ(marks[0].a, glm::vec3(0, 0, 30));
    EXPECT_EQ(marks[0].b, glm::vec3(2, 0.2f, 2));
    EXPECT_EQ(marks[1].kind, Mark::Kind::Sphere);
    EXPECT_EQ(marks[1].color, editing::colors::blue);
    EXPECT_EQ(marks[1].b.x, 60);
    EXPECT_EQ(marks[2].kind, Mark::Kind::Line);
    EXPECT_EQ(marks[2].a, glm::vec3(1, 0, 30));
    EXPECT_EQ(marks[2].b, glm::vec3(1, 3, 30));
    EXPECT_EQ(marks[3].kind, Mark::Kind::Box);
    EXPECT_EQ(marks[3].color, editing::colors::red);
    EXPECT_EQ(marks[3].a, glm::vec3(0, 0, 50));
    EXPECT_EQ(marks[4].kind, Mark::Kind::Sphere);
    EXPECT_EQ(marks[4].b.x, 48);
    EXPECT_EQ(marks[5].kind, Mark::Kind::Box);
    editing::Gizmos::clear();
}

// Both drawings add to one list. The first gives two lines, from the obstacle to a and from a to
// b. The second has four stored points and gives three lines, starting at the first stored point
// instead of the obstacle and leaving the path open at its end.
TEST_F(ObstacleComponentTest, TheEditorViewDrawsABrokenLinesPath) {
    editing::Gizmos::clear();
    ObstacleComponent& o = obstacle(TriggerResult::角色受伤, {0, 0, 5});
    o.type = ObstacleType::折线移动;
    SceneObject& a = SceneObject::create("a");
    a.setPosition({2, 0, 5});
    SceneObject& b = SceneObject::create("b");
    b.setPosition({2, 0, 9});
    o.brokenLineAttribute.brokenLinePoints = {a, b};
    o.DrawGizmos();  // from the obstacle through its points
    o.brokenLineAttribute.brokenLinePos = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    o.DrawGizmos();  // the stored world path when there is one
    const auto& marks = editing::Gizmos::marks();
    ASSERT_EQ(marks.size(), 5u);
    for (const editing::Mark& m : marks) EXPECT_EQ(m.color, editing::colors::yellow);
    EXPECT_EQ(marks[0].a, glm::vec3(0, 0, 5));
    EXPECT_EQ(marks[1].b, glm::vec3(2, 0, 9));
    EXPECT_EQ(marks[2].a, glm::vec3(0));
    EXPECT_EQ(marks[4].b, glm::vec3(0, 0, 1));
    editing::Gizmos::clear();
}
