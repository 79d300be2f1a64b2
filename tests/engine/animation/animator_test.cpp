/*
 * Checks the animator by setting parameters, stepping the world and reading back the state, the
 * clip time and the pose on the scene objects. The first tests use small controllers written as
 * JSON here, with clips simple enough that positions can be worked out by hand. The otter tests
 * load a real controller and model and look at states, events and bones. Step counts matter
 * throughout: a step is 0.02 s, so a 0.5 s clip lasts 25 steps and a 0.1 s fade 5.
 */
#include "engine/animation/animator.h"

#include "animation_fixture.h"
#include "engine/animation/animator_controller.h"
#include "engine/data/templates.h"
#include "engine/render/models/model_data.h"
#include "engine/render/models/model_renderer.h"

namespace {

// Idle loops in place; Hop slides Box from 0 to 10 in 0.5 s and holds there.
const char* kHopper = R"({
 "name": "hopper", "clips": "", "defaultState": "Idle",
 "parameters": [
  {"name": "Jump", "type": "trigger"}, {"name": "Hit", "type": "trigger"},
  {"name": "Grounded", "type": "bool", "default": true}, {"name": "Mode", "type": "int", "default": 0},
  {"name": "Speed", "type": "float", "default": 1}],
 "states": [
  {"name": "Idle", "clip": "Still", "speed": 1, "tag": "Ground"},
  {"name": "Jump", "clip": "Hop", "speed": 1, "tag": "Air"},
  {"name": "Land", "clip": "Hop", "speed": 2},
  {"name": "Spin", "clip": "Still", "speed": 1}],
 "transitions": [
  {"from": "*", "to": "Jump", "fade": 0, "toSelf": false, "conditions": [{"parameter": "Jump", "op": "set"}]},
  {"from": "Jump", "to": "Idle", "fade": 0.1, "exitTime": 1, "conditions": []},
  {"from": "Idle", "to": "Land", "fade": 0, "conditions": [{"parameter": "Hit", "op": "set"}]},
  {"from": "Land", "to": "Idle", "fade": 0, "exitTime": 1, "conditions": []},
  {"from": "*", "to": "Spin", "fade": 0, "toSelf": false,
   "conditions": [{"parameter": "Mode", "op": "==", "value": 2}]}]
})";

// Shares Mode and Grounded; its Speed is a trigger, so the float's value does not carry over.
const char* kOther = R"({
 "name": "other", "clips": "", "defaultState": "Rest",
 "parameters": [
  {"name": "Mode", "type": "int", "default": 0}, {"name": "Grounded", "type": "bool", "default": true},
  {"name": "Speed", "type": "trigger"}],
 "states": [{"name": "Rest", "clip": "Still", "speed": 1}],
 "transitions": []
})";

// An animator on Hopper with the kHopper controller, so each test starts in Idle. Box has to be a
// child of the animator's object under exactly that name, since the clips' tracks look it up by
// path.
struct AnimatorTest : AnimationTest {
    void SetUp() override {
        // The base resets the fault count that its TearDown expects to be zero, so a fault raised
        // in any of these tests fails it.
        AnimationTest::SetUp();
        root = &SceneObject::create("Hopper");
        box = &SceneObject::create("Box", root);
        auto clips = std::make_shared<ClipSet>();
        // Still moves nothing but does key Box at x = 0, so a fade to Idle has a definite pose to
        // blend towards.
        clips->add(slideClip("Still", 0.5f, 0, true));
        clips->add(slideClip("Hop", 0.5f, 10, false));
        animator = &root->addComponent<Animator>();
        animator->setClips(clips);
        animator->setController(AnimatorController::parse(kHopper, "hopper"));
    }
    // During a fade this is still the state being left; the one coming in is nextState().
    std::string state() const { return animator->currentState().name; }
    float x() const { return box->localPosition().x; }
    SceneObject* root = nullptr;
    SceneObject* box = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerIsConsumedOnceAndWaitsUntilATransitionTestsIt) {
    animator->setTrigger("Jump");
    world.step();
    EXPECT_EQ(state(), "Jump");
    // Taking the transition cleared the trigger. Left set, it would start a second jump as soon as
    // the animator left Jump.
    EXPECT_FALSE(animator->getBool("Jump"));
    // Hit is tested only from Idle: it stays set through the jump.
    animator->setTrigger("Hit");
    // Jump needs 25 steps to reach its end and 5 more to fade to Idle, where Hit is tested at last
    // and Land begins.
    world.run(30);
    EXPECT_EQ(state(), "Land");
    EXPECT_FALSE(animator->getBool("Hit"));
    // Land plays the 0.5 s clip at speed 2, so it is over after 0.25 s, about 13 steps, and the
    // rest is spent in Idle.
    world.run(30);
    EXPECT_EQ(state(), "Idle");  // no second landing, no second jump
}

TEST_F(AnimatorTest, AnExitTimeTransitionStartsInExactlyTheStepItIsReached) {
    animator->setTrigger("Jump");
    // The step that takes a transition without a fade leaves the new state at time 0, so the 24
    // steps after it make exactly 0.48 s.
    world.step();
    world.run(24);  // 0.48 s of a 0.5 s clip
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_NEAR(animator->currentState().normalizedTime, 0.96f, 1e-5);
    world.step();
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_EQ(animator->nextState().name, "Idle");
    EXPECT_EQ(state(), "Jump");
}

TEST_F(AnimatorTest, CrossFadeWeightsRunOverTheFadeTime) {
    animator->setTrigger("Jump");
    // One step enters Jump and 25 more bring it to 0.5 s, where the fade starts with Idle still at
    // weight 0.
    world.run(26);  // the fade to Idle began in the last step, from Jump's end pose
    EXPECT_NEAR(x(), 10, 1e-4);
    // Box is at 10 in Jump and at 0 in Idle, so x is 10 * (1 - weight): a weight of 0.2 gives 8,
    // and 0.8 gives 2. The fifth step reaches weight 1 and ends the fade.
    const float expected[] = {8, 6, 4, 2};  // Idle's weight grows by 0.2 a step
    for (float e : expected) {
        world.step();
        EXPECT_TRUE(animator->isInTransition());
        EXPECT_NEAR(x(), e, 1e-3);
    }
    world.step();
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_EQ(state(), "Idle");
    EXPECT_NEAR(x(), 0, 1e-4);
}

TEST_F(AnimatorTest, StateInfoCountsLoopsAndAnyStateKeepsItsTarget) {
    world.run(60);
    AnimatorStateInfo idle = animator->currentState();
    EXPECT_TRUE(idle.isName("Idle"));
    EXPECT_TRUE(idle.isTag("Ground"));
    EXPECT_EQ(idle.clip, "Still");
    EXPECT_FLOAT_EQ(idle.length, 0.5f);
    // 60 steps are 1.2 s, and 1.2 / 0.5 = 2.4: two whole loops and 0.4 of the third.
    EXPECT_NEAR(idle.normalizedTime, 2.4f, 1e-4);  // counts past 1
    // An any-state transition whose condition keeps holding does not restart its state.
    animator->setInteger("Mode", 2);
    world.run(10);
    EXPECT_EQ(state(), "Spin");
    // The first of the ten steps enters Spin at time 0 and nine advance it, giving 0.36. Had the
    // transition fired again on each step, the time would have stayed near 0.
    EXPECT_NEAR(animator->currentState().normalizedTime, 9 * 0.02f / 0.5f, 1e-4);
    // Speed multiplies; the state's own speed too.
    animator->setInteger("Mode", 0);
    animator->play("Land");
    animator->speed = 0.5f;
    world.run(5);
    // Five steps are 0.1 s; state speed 2 and animator speed 0.5 cancel out, so 0.1 / 0.5 = 0.2 of
    // the clip has played.
    EXPECT_NEAR(animator->currentState().normalizedTime, 5 * 0.02f * 2 * 0.5f / 0.5f, 1e-4);
    // The reported length takes in the state's speed, 0.5 / 2 = 0.25, but not the animator's own,
    // which would have made it 0.5.
    EXPECT_FLOAT_EQ(animator->currentState().length, 0.25f);
}

// Beyond the values checked here, the fixture's TearDown demands that none of these calls counted
// as a fault.
TEST_F(AnimatorTest, UnknownNamesAreIgnored) {
    animator->setBool("Nope", true);
    animator->setInteger("Nope", 3);
    animator->setTrigger("Nope");
    animator->setBool("Mode", true);  // a bool write to an int changes nothing
    EXPECT_FALSE(animator->getBool("Nope"));
    EXPECT_EQ(animator->getInteger("Mode"), 0);
    EXPECT_FALSE(animator->hasParameter("Nope"));
    world.run(3);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, SwappingControllersKeepsParametersWhoseNamesAndTypesMatch) {
    // Every value differs from its default in kOther, so a parameter that was reset instead of
    // kept would show.
    animator->setInteger("Mode", 3);
    animator->setBool("Grounded", false);
    animator->setFloat("Speed", 2.5f);
    animator->setTrigger("Jump");
    animator->setController(AnimatorController::parse(kOther, "other"));
    EXPECT_EQ(state(), "Rest");
    EXPECT_EQ(animator->getInteger("Mode"), 3);
    EXPECT_FALSE(animator->getBool("Grounded"));
    // Speed exists in both controllers but changes from float to trigger, so 2.5 must not turn up
    // as a set trigger.
    EXPECT_FALSE(animator->getBool("Speed"));
    EXPECT_FALSE(animator->hasParameter("Jump"));
}

TEST_F(AnimatorTest, ClipEventsFireOncePerLoopEvenWithALargeStep) {
    // The probe sits on the animator's own object, where the clip's events are delivered.
    auto& probe = root->addComponent<EventProbe>();
    auto clips = std::make_shared<ClipSet>();
    auto still = slideClip("Still", 0.5f, 0, true);
    still->events = {{0.25f, "OnStep", ""}};
    clips->add(still);
    clips->add(slideClip("Hop", 0.5f, 10, false));
    animator->setClips(clips);
    // The event at 0.25 s is passed at 0.25, 0.75 and 1.25 s, three times within this one update.
    animator->update(1.3f);  // 2.6 loops
    EXPECT_EQ(probe.count("Step"), 3);
    // This goes on from 1.3 s to 2.3 s and passes the event at 1.75 and 2.25 s, which makes five
    // in all.
    world.run(50);  // one more second: two loops
    EXPECT_EQ(probe.count("Step"), 5);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndCrossFadeFades) {
    // The second argument is a normalized start time: half of the 0.5 s clip is 0.25 s, where Box
    // is at x = 5.
    animator->play("Jump", 0.5f);
    // An update of zero seconds writes the pose without moving time on.
    animator->update(0);
    EXPECT_EQ(state(), "Jump");
    EXPECT_NEAR(x(), 5, 1e-4);
    animator->crossFade("Idle", 0.2f);
    EXPECT_TRUE(animator->isInTransition());
    // Half of the 0.2 s fade passes while Jump plays on from 0.25 to 0.35 s.
    animator->update(0.1f);
    EXPECT_NEAR(x(), 0.5f * 7, 1e-3);  // Jump at 0.35 s gives 7, Idle 0, halfway
}

// The runner's own controller and model: run, jump, land and roll by parameters alone.
struct OtterTest : AnimationTest {
    void SetUp() override {
        AnimationTest::SetUp();
        model = &buildModelTree(content::root() + "/models/otter.glb");
        probe = &model->addComponent<EventProbe>();
        animator = &model->addComponent<Animator>();
        // The animator takes its clips from this model file, while the bones it moves are the
        // objects built above.
        animator->model.path = "models/otter.glb";
        animator->setController(AnimatorController::load("animation/player_normal.controller.json"));
        hips = PoseMixer::resolve(*model, "Hips");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use hips
        // without a null check.
        ASSERT_TRUE(hips);
    }
    /// What the run's driver does: a bool true for one step.
    void pulse(const char* flag, const char* variant, int id) {
        // The variant is set before the flag's step, because that step already picks the state: id
        // 0 leads to Roll0 and id 1 to Roll1.
        animator->setInteger(variant, id);
        animator->setBool(flag, true);
        world.step();
        animator->setBool(flag, false);
    }
    std::string state() const { return animator->currentState().name; }
    SceneObject* model = nullptr;
    EventProbe* probe = nullptr;
    Animator* animator = nullptr;
    SceneObject* hips = nullptr;
};

TEST_F(OtterTest, RunsJumpsLandsAndRolls) {
    // The bounds start inverted, so the first sample replaces both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 25; ++i) {
        world.step();
        low = std::min(low, hips->localPosition().y);
        high = std::max(high, hips->localPosition().y);
    }
    EXPECT_EQ(state(), "Run_Ani_Normal");
    EXPECT_TRUE(animator->currentState().isTag("Run"));
    EXPECT_GT(high - low, 0.03f);  // the hips bob
    EXPECT_EQ(probe->count("OnFootstep"), 2);

    // The take-off crouch comes first, and once it has played through, the jump itself.
    pulse("IsJump", "Jump_Ani_Id", 0);
    EXPECT_EQ(animator->nextState().name, "Jump_Start");
    world.run(3);
    EXPECT_EQ(state(), "Jump_Start");
    EXPECT_TRUE(animator->currentState().isTag("Jump"));
    EXPECT_EQ(animator->currentClipName(), "JumpStart");
    int steps = 0;
    // The cap of 20 steps ends the loop if Jump0 never comes, and the check below then fails
    // instead of the test hanging.
    for (; state() != "Jump0" && steps < 20; ++steps) world.step();
    EXPECT_LE(steps, 6);  // 0.06 s of crouch and a 0.05 s fade
    EXPECT_TRUE(animator->currentState().isTag("Jump"));
    EXPECT_EQ(animator->currentClipName(), "Jump");
    EXPECT_EQ(probe->count("OnJumpOff"), 0);
    // Exit at 0.95 of the 0.7 s jump, counted from its fade in; then back to the run.
    for (steps = 0; !animator->isInTransition() && steps < 60; ++steps) world.step();
    // 0.95 * 0.7 s is 0.665 s, reached in the 34th step. About three of those passed during the
    // 0.05 s fade in, which leaves about 31 to count here.
    EXPECT_NEAR(steps, 31, 2);
    EXPECT_EQ(probe->count("OnJumpOff"), 1);
    EXPECT_EQ(animator->nextState().name, "Run_Ani_Normal");
    world.run(5);
    EXPECT_EQ(state(), "Run_Ani_Normal");
    EXPECT_EQ(probe->count("OnLand"), 1);

    pulse("IsRoll", "Roll_Ani_Id", 0);
    world.run(3);
    EXPECT_EQ(state(), "Roll0");
    EXPECT_TRUE(animator->currentState().isTag("Roll"));
    world.run(40);
    EXPECT_EQ(state(), "Run_Ani_Normal");
    EXPECT_EQ(probe->count("OnRoll"), 1);
}

TEST_F(OtterTest, ACopyPlaysTheSameControllerOnItsOwnBones) {
    // The copy is made before the roll, so both animators start alike and only the original gets
    // the parameters.
    SceneObject& copy = clone(*model);
    auto* copied = copy.getComponent<Animator>();
    ASSERT_TRUE(copied);
    pulse("IsRoll", "Roll_Ani_Id", 1);
    world.run(3);
    EXPECT_EQ(state(), "Roll1");
    EXPECT_EQ(copied->currentState().name, "Run_Ani_Normal");
    SceneObject* copiedHips = PoseMixer::resolve(copy, "Hips");
    EXPECT_NE(copiedHips, hips);
    // The original's hips are rolling while the copy's still run, so equal rotations would mean
    // that one animator drives both sets of bones.
    EXPECT_NE(copiedHips->localRotation(), hips->localRotation());
}

TEST_F(OtterTest, AnAnimatorBesideAModelRendererPlaysThatModel) {
    SceneObject& holder = SceneObject::create("Runner");
    holder.setActive(false);  // hooks wait until both components hold their fields
    holder.addComponent<ModelRenderer>().model.path = "models/otter.glb";
    holder.addComponent<Animator>().controller.path = "animation/player_normal.controller.json";
    holder.setActive(true);
    SceneObject* bone = PoseMixer::resolve(holder, "Hips");
    ASSERT_TRUE(bone);
    // Read before the first step, while the bone is still where the model file puts it.
    glm::vec3 rest = bone->localPosition();
    world.run(6);
    EXPECT_GT(glm::length(bone->localPosition() - rest), 0.01f);
    EXPECT_EQ(holder.getComponent<Animator>()->currentState().name, "Run_Ani_Normal");
}

TEST_F(OtterTest, BoneMatricesFollowThePoseFromBoneSpaceToModelSpace) {
    ModelData data = loadModel(content::root() + "/models/otter.glb");
    ASSERT_FALSE(data.skins.empty());
    const ModelSkin& skin = data.skins.front();
    SceneObject* top = model->child(0);
    auto matrices = [&] {
        std::vector<glm::mat4> out;
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            SceneObject* bone = PoseMixer::resolve(*model, data.nodes[size_t(skin.joints[i])].name);
            // Read from right to left: the inverse bind takes a point from model space into the
            // bone's space, the bone's current transform takes it to the world, and the inverse of
            // the top node's brings it back to model space.
            out.push_back(top->worldToLocal() * bone->localToWorld() * skin.inverseBind[i]);
        }
        return out;
    };
    // At rest every bone's matrix is the identity: the tree and the bind poses agree.
    for (const glm::mat4& m : matrices())
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(glm::length(m[c] - glm::mat4(1)[c]), 0, 1e-3);
    // The check at rest has to come before this, because stepping lets the animator pose the
    // bones.
    world.run(6);
    int moved = 0;
    // The fourth column holds the translation, so this counts the bones whose matrix now shifts
    // points by more than 0.001.
    for (const glm::mat4& m : matrices()) moved += glm::length(m[3] - glm::vec4(0, 0, 0, 1)) > 1e-3f;
    EXPECT_GT(moved, 5);
}

}  // namespace

namespace {

// Down keys a flag lying flat; Up keys only the box, so the flag is no state's once Up plays.
const char* kFlopper = R"({
 "name": "flopper", "clips": "", "defaultState": "Up",
 "parameters": [{"name": "Fall", "type": "bool"}],
 "states": [{"name": "Up", "clip": "Still", "speed": 1}, {"name": "Down", "clip": "Flop", "speed": 1}],
 "transitions": [
  {"from": "Up", "to": "Down", "fade": 0, "conditions": [{"parameter": "Fall", "op": "set"}]},
  {"from": "Down", "to": "Up", "fade": 0.1, "conditions": [{"parameter": "Fall", "op": "unset"}]}]
})";

}  // namespace

// Box is keyed by both kinds of clip or by Still alone, but Flag only by Flop. Once Up plays, no
// track says where Flag belongs, so the animator itself has to return it to its rest height of 1
// and then let go of it.
TEST_F(AnimatorTest, APoseOnlyOneStateKeysFadesBackToRestWhenAnotherPlays) {
    SceneObject& flag = SceneObject::create("Flag", root);
    flag.setLocalPosition({0, 1, 0});
    auto clips = std::make_shared<ClipSet>();
    clips->add(slideClip("Still", 0.5f, 0, true));
    auto flop = std::make_shared<AnimationClip>();
    flop->name = "Flop";
    flop->length = 0.5f;
    TransformTrack lying;
    lying.path = "Flag";
    lying.key = TransformKey::Position;
    // A single key holds for the whole clip, so the flag lies at y = -3 for as long as Down plays.
    lying.times = {0};
    lying.values = {glm::vec4(0, -3, 0, 0)};
    flop->transforms.push_back(lying);
    clips->add(flop);
    animator->setClips(clips);
    animator->setController(AnimatorController::parse(kFlopper, "flopper"));
    world.step();
    animator->setBool("Fall", true);
    world.run(5);
    EXPECT_NEAR(flag.localPosition().y, -3, 1e-4);
    animator->setBool("Fall", false);
    // The fade takes five steps, so after three the flag must be strictly between -3 and 1. A jump
    // straight to rest would fail here, and so would a flag that stayed down.
    world.run(3);  // half way through the fade
    EXPECT_GT(flag.localPosition().y, -3);
    EXPECT_LT(flag.localPosition().y, 1);
    world.run(5);
    EXPECT_EQ(state(), "Up");
    EXPECT_NEAR(flag.localPosition().y, 1, 1e-4) << "back at rest, not lying where Down left it";
    // A height that is neither the rest pose nor Down's shows whether the animator still writes to
    // the flag after the fade.
    flag.setLocalPosition({0, 7, 0});  // now code moves it: nobody's pose takes it back
    world.run(3);
    EXPECT_NEAR(flag.localPosition().y, 7, 1e-4);
}
