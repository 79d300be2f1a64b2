/*
 * Runs moving, throwing and animated obstacles through the life they have on the road: taken from
 * the pool, set up from a placement, started by distance, time or a trigger, and put back. Many
 * tests repeat that round on the same pooled object, because state left over from one appearance
 * is what would spoil the next. Clips are made in memory and templates are given as text, so each
 * test states the names and times it relies on. The expected values follow from steps of 0.02
 * seconds.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/movers/broken_line_attribute.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/ground/ground.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/spawn/spawn_type.h"

namespace {

constexpr float kEps = 1e-3f;

// A clip with a name, a length and a loop flag but no curves: enough for starting, timing and
// asking what plays, while any movement seen in a test comes from the obstacle itself.
std::shared_ptr<const AnimationClip> clip(const std::string& name, float length, bool loops = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loops;
    return c;
}

/// Obstacles taken from the pool, set up from a placement and put back, as a road group does.
class MoversTest : public ObstacleTest {
protected:
    // The object is switched on first, then given its placement, then initialised; Init works from
    // the values Deserialize has just stored. The caller must give the object back with putBack
    // before the next take if it wants the same copy again.
    ObstacleComponent& take(int id, const ObstacleComponentFieldInfo& info) {
        SceneObject* obj = pool->GetSpawnObject(id);
        EXPECT_TRUE(obj);
        obj->setActive(true);
        ObstacleComponent& o = *obj->getComponent<ObstacleComponent>();
        o.Deserialize(info, true);
        o.Init();
        return o;
    }
    void putBack(ObstacleComponent& o) { SpawnManager::PutbackSpawnObject(&o.object()); }

    /// A slider 4 along its own z, starting at 10 ahead, at 2 units a second.
    ObstacleComponentFieldInfo slide() {
        // Placed at 30 with an active distance of 10, it starts once the runner has passed 20. The
        // 4 units at 2 a second take 2 seconds, or 100 steps, and the fixed speed keeps this
        // independent of how fast the runner goes.
        ObstacleComponentFieldInfo info;
        info.localPosition = {0, 0, 30};
        info.localScale = glm::vec3(1);
        info.PointB = {0, 0, 4};
        info.moveSpeed = 2;
        info.relativeSpeed = false;
        info.activeDistance = 10;
        info.rotationSmooth = 0;
        return info;
    }

    /// A thrower 20 ahead of a runner at the start, holding apples of a pool of two.
    ObstacleComponentFieldInfo throwLine() {
        putTemplate("Pickups/Apple", R"(<PickupSpawn spawnID="2"/>)");
        pool->pickups = {TemplateRef("Pickups/Apple"), TemplateRef("Pickups/Apple")};
        putTemplate("Obstacle/Thrower",
                    R"(<ObstacleComponent obstacleID="1" type="折线移动" obstacleTrans="@body"/>
  <Object id="body" name="Body"/>)");
        pool->prefabNames = {"Thrower"};
        player({0, 0, 0});
        ObstacleComponentFieldInfo info;
        info.localPosition = {0, 0, 20};
        info.localScale = glm::vec3(1);
        // The type and id together pick the item: 55 with 2 finds the apple, whose template
        // carries the same spawnID. A test can ask the pool for that pair itself to get the copy
        // the line threw.
        info.spawnType = 55;
        info.spawnID = 2;
        // More than the 20 units to the runner, so the line starts on the first step.
        info.activeDistance = 30;
        return info;
    }
};

}  // namespace

// Records the slider's height along the road for 150 frames on each visit and compares the two
// traces frame by frame. A start point, elapsed time or direction kept from the first visit would
// shift the second trace.
TEST_F(MoversTest, APooledMoverMovesTheSameOnItsSecondAppearanceAsOnItsFirst) {
    putTemplate("Obstacle/Slider",
                R"(<ObstacleComponent obstacleID="1" type="两点移动" obstacleTrans="@body"/>
  <Object id="body" name="Body"/>)");
    pool->prefabNames = {"Slider"};
    CharacterControl& runner = player();

    std::vector<float> seen[2];
    SceneObject* first = nullptr;
    for (int visit = 0; visit < 2; ++visit) {
        ObstacleComponent& o = take(1, slide());
        if (visit == 0) first = &o.object();
        // Without this the second visit could run on a fresh copy and the comparison would prove
        // nothing about reuse.
        EXPECT_EQ(&o.object(), first) << "the same pooled object";
        runner.object().setPosition({0, 0, 0});
        world.run(5);
        EXPECT_FALSE(o.Enabled) << "30 ahead: not started";
        // 9 units short of the obstacle at 30, just inside its active distance of 10.
        runner.object().setPosition({0, 0, 21});
        for (int frame = 0; frame < 150; ++frame) {
            world.step();
            seen[visit].push_back(o.ObstacleTrans().position().z);
        }
        EXPECT_TRUE(o.Enabled);
        putBack(o);
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (size_t i = 0; i < seen[0].size(); ++i) ASSERT_NEAR(seen[0][i], seen[1][i], kEps) << "frame " << i;
    // Two traces that never moved would also be equal, so the test also asks that the slider came
    // close to its end at 34.
    EXPECT_GT(*std::max_element(seen[0].begin(), seen[0].end()), 33.9f) << "it reached the end";
}

TEST_F(MoversTest, ATwoPointMoveLoopsOrStopsOnItsEndAndScalesWithTheRunSpeed) {
    putTemplate("Obstacle/Slider",
                R"(<ObstacleComponent obstacleID="1" type="两点移动" obstacleTrans="@body"/>
  <Object id="body" name="Body"/>)");
    pool->prefabNames = {"Slider"};
    CharacterControl& runner = player({0, 0, 25});
    ObstacleComponentFieldInfo once = slide();
    once.isLoop = false;
    ObstacleComponent& o = take(1, once);
    // This step only starts the mover, so the start height is read after it; the next step is the
    // first with a full 2 × 0.02 of travel.
    world.step();  // starts and takes the start point
    const float z0 = o.ObstacleTrans().position().z;
    world.step();
    EXPECT_NEAR(o.ObstacleTrans().position().z - z0, 2 * 0.02f, kEps);
    // 3 seconds for a way of 2, so a mover that overshot or turned back would no longer be at 34.
    world.run(150);
    EXPECT_NEAR(o.ObstacleTrans().position().z, 34, kEps) << "exactly on its end point";
    EXPECT_TRUE(o.isOnTargetPos);
    EXPECT_FALSE(o.moveObstacleAttribute.enableMove);

    // Needs no obstacle: a relative speed is scaled by the current run speed over the start speed,
    // so 3 becomes 6 when the run is twice as fast, and stays 3 once the speed is not relative.
    MoveObstacleAttribute relative;
    relative.Speed = 3;
    runner.character->GlobleRunSpeed = 50;  // twice the start speed
    EXPECT_FLOAT_EQ(relative.EffectiveSpeed(), 6);
    relative.relativeSpeed = false;
    EXPECT_FLOAT_EQ(relative.EffectiveSpeed(), 3);
}

// The 120 long piece has segments of 40, so indexes 0 to 2 exist and 3 is the first one past the
// end. For an index outside that range the target keeps the odd value (9,9,9) it was given, which
// shows that nothing was written.
TEST_F(MoversTest, AKeyframeMeetingPointOffThePieceIsNoMeetingPoint) {
    // The road file's waypoint index reaches past the piece's last segment.
    Ground& piece = straightPiece("Piece", 120, false);
    for (int index : {-1, 3, 40, -7}) {
        KeyframeAnimAttribute timing;
        timing.wayPointIndex = index;
        timing.deltaDistance = 5;
        timing.targetPos = {9, 9, 9};
        timing.InitTargetPos(piece, nullptr);
        EXPECT_EQ(timing.targetPos, glm::vec3(9, 9, 9)) << "index " << index;
        EXPECT_FALSE(timing.isCurGound);
    }
    piece.moveSpeed = 30;
    KeyframeAnimAttribute timing;
    timing.wayPointIndex = 1;  // the segment from 40 to 80
    timing.deltaDistance = 10;
    timing.time = 1;
    // The meeting point lies at 40 + 10 = 50 along the piece. Taking off the lead of 45 leaves 5,
    // which falls in the first segment, hence index 0 and a point on this same piece.
    timing.InitTargetPos(piece, nullptr);  // lead 30 × (1 + 0.5)
    EXPECT_NEAR(glm::distance(timing.targetPos, glm::vec3(0, 0, 5)), 0, kEps);
    EXPECT_EQ(timing.index, 0);
    EXPECT_TRUE(timing.isCurGound);
}

// Checks the hand-over of an item in both directions: the line makes it and holds it at the hand,
// lets it go when the chosen clip comes, and gives it back when the obstacle is disabled. Here the
// chosen clip is the first, so the release has already happened after one step.
TEST_F(MoversTest, AThrowLineHoldsItsItemFromTheStartAndDropsItOnTheChosenClip) {
    putTemplate("Pickups/Apple", R"(<PickupSpawn spawnID="2"/>)");
    pool->pickups = {TemplateRef("Pickups/Apple"), TemplateRef("Pickups/Apple")};
    putTemplate("Obstacle/Thrower",
                R"(<ObstacleComponent obstacleID="1" type="折线移动" anim="@model" obstacleTrans="@model">
    <brokenLineAttribute catchTrans="@hand"/>
  </ObstacleComponent>
  <Object id="model" name="Model"><Animation playAutomatically="false"/>
    <Object id="hand" name="Hand" at="0 2 0"/></Object>)");
    pool->prefabNames = {"Thrower"};
    player({0, 0, 0});

    ObstacleComponentFieldInfo info;
    info.localPosition = {0, 0, 20};
    info.localScale = glm::vec3(1);
    // The point is relative to the placement: from 20 the line leads to 30, and at 5 units a
    // second that takes 2 seconds.
    info.brokenLinePos = std::make_shared<std::vector<glm::vec3>>(std::vector<glm::vec3>{{0, 0, 10}});
    info.brokenLineAnimEvent = std::make_shared<std::vector<BrokenLineAnimEvent>>(
        std::vector<BrokenLineAnimEvent>{{BrokenLineType::动画播放完触发, "Walk", 1, false, 5, false}});
    info.catchObsInfo =
        std::make_shared<CatchObstacleInfo>(CatchObstacleInfo{{0, 2, 0}, {0, 0, 0}, {1, 1, 1}});
    info.spawnType = 55;
    info.spawnID = 2;
    info.catchAnimID = 1;
    info.activeDistance = 30;

    for (int visit = 0; visit < 2; ++visit) {
        ObstacleComponent& o = take(1, info);
        // The clip has to be there before the first step, which starts the line and plays it by
        // name.
        o.anim->addClip(clip("Walk", 1));
        world.step();
        ASSERT_TRUE(o.Enabled);
        BrokenLineAttribute& line = o.brokenLineAttribute;
        ASSERT_TRUE(line.curItem) << "made before the first clip: released at once";
        EXPECT_TRUE(line.isItemFall);
        // A released item must not hang on the hand any more, or it would travel on with the
        // thrower.
        EXPECT_EQ(line.curItem->parent(), nullptr);
        world.run(50);
        EXPECT_NEAR(o.object().position().z, 25, 0.2f) << "half way along at 5 a second";
        putBack(o);
        // The reference to the line is still good here, because putting an obstacle back disables
        // it and does not free it.
        EXPECT_FALSE(line.curItem) << "disabling hands the item back";
    }
}

// The line remembers its item, but once the item is collected the pool may give the same copy to a
// new owner. Putting the thrower back must then leave that copy alone; handing back whatever was
// remembered would switch off a pickup in use.
TEST_F(MoversTest, AThrownItemCollectedAndReusedIsNotTakenOffTheRoadWhenTheLineGoes) {
    const ObstacleComponentFieldInfo info = throwLine();
    ObstacleComponent& o = take(1, info);
    world.step();
    SceneObject* item = o.brokenLineAttribute.curItem.get();
    ASSERT_TRUE(item);
    // The runner collects it; the pool hands the same copy to someone else.
    item->getComponent<PickupSpawn>()->DestroySelf();
    SceneObject* reused = pool->GetSpawnObject(SpawnType(55), 2);
    // Makes sure the case is really the one meant: if the pool gave out another copy, the last
    // check would pass without testing anything.
    ASSERT_EQ(reused, item);
    reused->setActive(true);
    putBack(o);
    EXPECT_TRUE(reused->activeSelf()) << "the live pickup stays where its new owner put it";
}

// Three rounds of throw, collect and put back. The same copy must come round each time, and at the
// end exactly one apple is idle; a line that created its items itself would leave more behind or
// show a new one.
TEST_F(MoversTest, AThrowLineTakesItsItemsFromThePoolSoThatNoThrowAddsACopy) {
    const ObstacleComponentFieldInfo info = throwLine();
    SceneObject* first = nullptr;
    for (int visit = 0; visit < 3; ++visit) {
        ObstacleComponent& o = take(1, info);
        world.step();
        SceneObject* item = o.brokenLineAttribute.curItem.get();
        ASSERT_TRUE(item) << visit;
        if (!first) first = item;
        EXPECT_EQ(item, first) << "visit " << visit << ": the copy given back is thrown again";
        PickupSpawn* pickup = item->getComponent<PickupSpawn>();
        ASSERT_TRUE(pickup);
        // Collecting may leave the component switched off, so a copy thrown again must have it
        // enabled or the runner would pass through it.
        EXPECT_TRUE(pickup->enabled()) << "collectable again";
        pickup->DestroySelf();  // collected: back to the pool
        putBack(o);
    }
    EXPECT_EQ(pool->idleCount("Apple"), 1);
}

// The first step shows the left wing, plays its clip and slides it 2 up over a second; the second
// follows half a second later with the right wing. The second visit has to begin with the index at
// 0, an empty slide list and the left wing hidden, even though the first was cut short.
TEST_F(MoversTest, AChainAnimationReplaysFromItsFirstStepOnEveryAppearance) {
    putTemplate("Obstacle/Gate", R"(<ObstacleComponent obstacleID="1" animType="时间触发连环动画">
    <multiAnimList>
      <ObstacleMultiAnimStep animTarget="@left" defShow="false" animName="Open" nextTime="0.5" isMove="true" moveVec="0 2 0" moveTime="1"/>
      <ObstacleMultiAnimStep animTarget="@right" defShow="false" animName="Open" nextTime="0.5"/>
    </multiAnimList>
  </ObstacleComponent>
  <Object id="left" name="Left"><Animation playAutomatically="false"/></Object>
  <Object id="right" name="Right"><Animation playAutomatically="false"/></Object>)");
    pool->prefabNames = {"Gate"};
    CharacterControl& runner = player({0, 0, 0});
    runner.speed = 25;

    for (int visit = 0; visit < 2; ++visit) {
        ObstacleComponentFieldInfo info;
        info.localPosition = {0, 0, 100};
        info.localScale = glm::vec3(1);
        info.animType = static_cast<int>(ObstacleAnimType::时间触发连环动画);
        ObstacleComponent& o = take(1, info);
        SceneObject& left = *o.object().findChild("Left");
        SceneObject& right = *o.object().findChild("Right");
        // The pooled object keeps its clips, so they are added on the first visit only.
        if (visit == 0) {
            left.getComponent<Animation>()->addClip(clip("Open", 1));
            right.getComponent<Animation>()->addClip(clip("Open", 1));
        }
        // The first visit ends in the middle of the slide, which leaves the wing partly raised;
        // this gives both visits the same starting height.
        left.setLocalPosition(glm::vec3(0));
        EXPECT_EQ(o.multiAnimInd, 0);
        EXPECT_TRUE(o.multAnimMoveList.empty()) << "no slide left from the last visit";
        EXPECT_FALSE(left.activeSelf());
        world.run(5);
        EXPECT_FALSE(o.Enabled) << "100 away at 25 a second: 4 s, more than the 2 s lead";
        // 40 units away at 25 a second are 1.6 seconds, inside the lead of 2.
        runner.object().setPosition({0, 0, 60});
        world.step();
        EXPECT_TRUE(left.activeSelf());
        EXPECT_FALSE(right.activeSelf()) << "half a second later";
        // 25 steps are half a second, the wait named by the first step; the index then stands at
        // 2, past both entries.
        world.run(25);
        EXPECT_TRUE(right.activeSelf());
        EXPECT_EQ(o.multiAnimInd, 2);
        // The slide takes a full second and only about half of it has run, so an entry is still in
        // the list when the obstacle is put back.
        if (visit == 0) {
            // Leave before the slide is done: the next visit must not inherit it.
            EXPECT_FALSE(o.multAnimMoveList.empty());
        }
        putBack(o);
        // Back to 100 units away, otherwise the next visit would start at once and the check for
        // not being started would fail.
        runner.object().setPosition({0, 0, 0});
    }
}

// Steps of the first state run during Init and those of the second once the obstacle starts.
// Within a state, a step's gapTime holds back the steps after it: the move and the turn begin
// together, while the hide waits 2 seconds behind the turn.
TEST_F(MoversTest, MultiFunctionStepsRunByTheirGapsAfterTheLeadTime) {
    // The root is written out here, unlike in the other templates, because a step refers to it by
    // its id.
    put("templates/Obstacle/Crane.xml",
        R"(<Object name="Crane" id="self"><ObstacleComponent obstacleID="1" type="多功能" obstacleTrans="@body">
    <moreDataList>
      <ObstacleMoreStep target="@self" state="初始化" type="显示" time="1.5"/>
      <ObstacleMoreStep target="@arm" state="初始化" type="隐藏"/>
      <ObstacleMoreStep target="@arm" state="激活" type="显示"/>
      <ObstacleMoreStep target="@arm" state="激活" type="移动" Vec="0 0 3" time="0"/>
      <ObstacleMoreStep target="@arm" state="激活" type="旋转" Vec="0 90 0" time="1" gapTime="2"/>
      <ObstacleMoreStep target="@arm" state="激活" type="隐藏"/>
    </moreDataList>
  </ObstacleComponent>
  <Object id="body" name="Body"><Object id="arm" name="Arm"/></Object></Object>)");
    pool->prefabNames = {"Crane"};
    CharacterControl& runner = player({0, 0, 0});
    runner.speed = 20;
    ObstacleComponentFieldInfo info;
    info.localPosition = {0, 0, 40};
    info.localScale = glm::vec3(1);
    ObstacleComponent& o = take(1, info);
    SceneObject& arm = *o.object().findChild("Body/Arm");
    // The lead time is taken from the time of the first set-up step, not from the placement.
    EXPECT_FLOAT_EQ(o.moreDataActiveTime, 1.5f);
    EXPECT_FALSE(arm.activeSelf());
    world.step();
    EXPECT_FALSE(o.Enabled) << "2 s away";
    // 29 units at 20 a second are 1.45 seconds; the 40 units before were 2 seconds.
    runner.object().setPosition({0, 0, 11});  // 29 away: under 1.5 s
    world.step();
    EXPECT_TRUE(o.Enabled);
    EXPECT_TRUE(arm.activeSelf());
    EXPECT_EQ(arm.localPosition(), glm::vec3(0, 0, 3)) << "a move of no time jumps at once";
    // 1.2 seconds: the one second turn is done, the wait of 2 seconds is not.
    world.run(60);
    EXPECT_NEAR(arm.localEulerAngles().y, 90, 0.5f);
    EXPECT_TRUE(arm.activeSelf()) << "the hide waits two seconds";
    // Together with the steps before, 106 in all or about 2.1 seconds, so the hide has just run.
    // The index of -1 then marks the list as finished.
    world.run(45);
    EXPECT_FALSE(arm.activeSelf());
    EXPECT_EQ(o.moreDataInd, -1);
}

// The id picks a collider by number, and for ids in the set also a model and a clip: 1 gives the
// first model, 7 the third. For 9 the collider still appears, but no model and no clip.
TEST_F(MoversTest, ATotemShowsOnlyTheModelOfItsIdAndAnIdOutsideTheSetShowsNone) {
    putTemplate("Obstacle/Totem", R"(<ObstacleComponent obstacleID="1" type="积木动画" anim="@blocks"/>
  <Object id="blocks" name="Blocks"><Animation playAutomatically="false"/>
    <Object name="jimu1"/><Object name="jimu3-02"/><Object name="Collider_1"/><Object name="Collider_7"/><Object name="Collider_9"/>
  </Object>)");
    pool->prefabNames = {"Totem"};
    player({0, 0, 0});
    struct Case {
        int id;
        const char* model;
        const char* clip;
    };
    for (Case c :
         {Case{9, nullptr, nullptr}, Case{1, "jimu1", "积木动画一"}, Case{7, "jimu3-02", "积木动画三"}}) {
        ObstacleComponentFieldInfo info;
        info.localPosition = {0, 0, 10};
        info.localScale = glm::vec3(1);
        info.totemsAniID = c.id;
        info.activeAnimDis = 1;
        ObstacleComponent& o = take(1, info);
        Animation& blocks = *o.anim;
        // Added on the first round, which is the one with id 9. The clips exist there too, so
        // nothing playing is due to the id and not to a missing clip.
        if (!blocks.state("积木动画一")) {
            blocks.addClip(clip("积木动画一", 1));
            blocks.addClip(clip("积木动画三", 1));
        }
        SceneObject& holder = blocks.object();
        // Still hidden after Init, even for the id that owns it: the model is shown by the first
        // step.
        EXPECT_FALSE(holder.findChild("jimu1")->activeSelf());
        world.step();
        // The placement names no animation type; the totem sets this one itself, also for an id
        // without a model.
        EXPECT_EQ(o.animType, ObstacleAnimType::播放一次加距离触发);
        const std::string collider = "Collider_" + std::to_string(c.id);
        EXPECT_TRUE(holder.findChild(collider)->activeSelf()) << c.id;
        for (const char* model : {"jimu1", "jimu3-02"})
            EXPECT_EQ(holder.findChild(model)->activeSelf(), c.model && std::string(model) == c.model)
                << c.id;
        EXPECT_EQ(blocks.isPlaying(), c.clip != nullptr) << c.id;
        if (c.clip) {
            EXPECT_TRUE(blocks.isPlaying(c.clip)) << c.id;
        }
        putBack(o);
    }
}

// The trigger box is a child made from the placement. A reused obstacle already has one, so the
// second placement must resize that box instead of adding another, or the obstacle would have two
// places that start it.
TEST_F(MoversTest, ATriggerStartedMoverKeepsOneBoxAcrossPlacementsAndStartsWhenThePlayerEntersIt) {
    putTemplate("Obstacle/Slider",
                R"(<ObstacleComponent obstacleID="1" type="两点移动" obstacleTrans="@body"/>
  <Object id="body" name="Body"/>)");
    pool->prefabNames = {"Slider"};
    CharacterControl& runner = player({0, 0, 0});
    Collider& feet = runner.object().addComponent<BoxCollider>();
    ObstacleComponentFieldInfo info = slide();
    info.activeType = 1;
    info.triggerTargetInfo = std::make_shared<TriggerTargetInfo>();
    info.triggerTargetInfo->localPosition = {0, 0, -10};
    info.triggerTargetInfo->size = {6, 2, 1};
    for (int visit = 0; visit < 2; ++visit) {
        // 6 on the first visit and 7 on the second, so a box that was kept but not updated is
        // noticed.
        info.triggerTargetInfo->size.x = 6.0f + float(visit);
        ObstacleComponent& o = take(1, info);
        SceneObject* box = o.object().findChild("Trigger_Box");
        ASSERT_TRUE(box);
        int boxes = 0;
        for (SceneObject* c : o.object().children()) boxes += c->name() == "Trigger_Box";
        EXPECT_EQ(boxes, 1) << "visit " << visit;
        // One child could still carry two colliders, so both the boxes and the colliders on the
        // box are counted.
        ASSERT_EQ(box->getComponents<BoxCollider>().size(), 1u);
        EXPECT_FLOAT_EQ(box->getComponent<BoxCollider>()->size.x, 6.0f + float(visit));
        world.run(5);
        EXPECT_FALSE(o.Enabled) << "close, but only the box starts it";
        // The contact is reported by hand with the runner's own collider, since the runner never
        // walks into the box here. On the second visit this must work again, after Enabled was
        // false once more.
        box->notifyTrigger(Contact::Enter, feet);
        EXPECT_TRUE(o.Enabled);
        putBack(o);
    }
}

// Both objects use the same curve and the same clock and differ only in where they lie, so any gap
// between their heights comes from position. In step, the largest gap would stay at 0.
TEST_F(MoversTest, FloatingObstaclesBobOutOfStepByWhereTheyLie) {
    SceneObject& a = SceneObject::create("A");
    SceneObject& b = SceneObject::create("B");
    b.setPosition({0, 0, 0.5f});  // a quarter of the default curve's ping-pong away
    // These stand outside an obstacle, so the test calls Init and Update itself, with Update after
    // each world step to read the time just reached.
    WaveObstacleAttribute first, second;
    first.Init(a);
    second.Init(b);
    // The limits start far outside the swing of half a unit, so the first sample replaces both.
    float lowest = 10, highest = -10, apart = 0;
    for (int i = 0; i < 100; ++i) {
        world.step();
        first.Update();
        second.Update();
        lowest = std::min(lowest, a.localPosition().y);
        highest = std::max(highest, a.localPosition().y);
        apart = std::max(apart, std::abs(a.localPosition().y - b.localPosition().y));
    }
    EXPECT_NEAR(highest, 0.5f, 0.05f) << "the curve's own swing, unscaled";
    EXPECT_NEAR(lowest, -0.5f, 0.05f) << "half a unit each way";
    EXPECT_GT(apart, 0.3f);
}

// The obstacle idles at 50 ahead until the runner is within 20, then plays its active clip, and
// the sound goes with that clip. Both the idle clip and the unplayed sound must be back at the
// second appearance.
TEST_F(MoversTest, AnIdleObstacleComesAliveInReachAndItsClipSoundPlaysOncePerAppearance) {
    putTemplate("Obstacle/Seal",
                R"(<ObstacleComponent obstacleID="1" obstacleTrans="@body" animType="待机循环加距离触发"
                     audioType="动画触发" audioAnimClip="Clap"/>
  <Object id="body" name="Body"><Animation playAutomatically="false"/></Object>)");
    pool->prefabNames = {"Seal"};
    CharacterControl& runner = player({0, 0, 0});
    for (int visit = 0; visit < 2; ++visit) {
        ObstacleComponentFieldInfo info;
        info.localPosition = {0, 0, 50};
        info.localScale = glm::vec3(1);
        info.animType = static_cast<int>(ObstacleAnimType::待机循环加距离触发);
        info.animClip = std::make_shared<ObstacleAnimClip>(ObstacleAnimClip{"Idle", 1, 2});
        info.activeAnimClip = std::make_shared<ObstacleAnimClip>(ObstacleAnimClip{"Clap", 1, 1});
        info.activeAnimDis = 20;
        ObstacleComponent& o = take(1, info);
        Animation& clips = *o.anim;
        if (!clips.state("Idle")) {
            clips.addClip(clip("Idle", 1, true));
            clips.addClip(clip("Clap", 1));
        }
        ASSERT_TRUE(o.audioSource);
        // The last visit left the runner at 35, within reach; from 0 the obstacle is 50 away and
        // has to idle.
        runner.object().setPosition({0, 0, 0});
        world.run(3);
        EXPECT_TRUE(clips.isPlaying("Idle")) << visit;
        EXPECT_FALSE(o.isPlayAudio);
        runner.object().setPosition({0, 0, 35});
        world.step();
        EXPECT_TRUE(clips.isPlaying("Clap")) << visit;
        // The clip lasts a second, so a tenth of it is 0.1 seconds or five steps. Four steps after
        // the start are not past that mark, seven are.
        world.run(4);
        EXPECT_FALSE(o.isPlayAudio) << "not before a tenth of the clip";
        world.run(3);
        EXPECT_TRUE(o.isPlayAudio) << visit;
        putBack(o);
    }
}

// A plain test without the fixture, so it makes its own World, which has to exist before the first
// object is created. The search looks one level down: point_1 is found from its holder but not
// from the line above it, and an object does not match its own name.
TEST(BrokenLineNames, OnlyADirectChildOfTheGivenNameCounts) {
    World world;
    SceneObject& line = SceneObject::create("line");
    SceneObject& holder = SceneObject::create("BrokeLinePoint", &line);
    SceneObject::create("point_1", &holder);
    EXPECT_TRUE(BrokenLineAttribute::CheckObjectName(line, "BrokeLinePoint"));
    EXPECT_FALSE(BrokenLineAttribute::CheckObjectName(line, "point_1")) << "a grandchild is not a child";
    EXPECT_FALSE(BrokenLineAttribute::CheckObjectName(line, "line")) << "nor is the object itself";
    EXPECT_TRUE(BrokenLineAttribute::CheckObjectName(holder, "point_1"));
}
