// The role figure's animator in screens: states become the stage
// controller's triggers and variant numbers; the hammer shows only while building.
#include "ui/collection/role_stage/ui_role_animator.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "foundation/foundation_fixture.h"

namespace {

// Drives UIRoleAnimator through RefreshAnima on a figure built in memory, then reads the outcome
// back from the Animator's integers and the hammer's active flag. The controller is parsed from
// this text, which has one state and no transitions, so parameters can be set and read without any
// change of state. The fixture wires animator, hammer and variant lists by hand. The position draw
// is tested apart from the figure, through static members of the class.
const char* kStage = R"({
 "name": "stage", "clips": "", "defaultState": "Idle",
 "parameters": [
  {"name": "IdleType", "type": "int"}, {"name": "IdleSpecialType", "type": "int"},
  {"name": "ChangeSpecialIdleType", "type": "int"}, {"name": "SelectRoleType", "type": "int"},
  {"name": "AppearType", "type": "int"}, {"name": "Idle", "type": "trigger"},
  {"name": "IdleSpecial", "type": "trigger"}, {"name": "Build", "type": "trigger"}],
 "states": [{"name": "Idle", "clip": "Still", "speed": 1}],
 "transitions": []
})";

class RoleAnimatorTest : public FoundationTest {
protected:
    RoleAnimatorTest() {
        SceneObject& figure = SceneObject::create("Figure");
        animator = &figure.addComponent<Animator>();
        animator->setClips(std::make_shared<ClipSet>());
        animator->setController(AnimatorController::parse(kStage, "stage"));
        hammer = &SceneObject::create("ChuiZi", &figure);
        role = &figure.addComponent<UIRoleAnimator>();
        role->myAnimator = animator;
        role->objChuiZi = hammer;
        // The lists share no number, so a value read back tells which list it was drawn from.
        role->IdleSpecial1 = {0};
        role->IdleSpecial2 = {1};
        role->IdleSpecial3 = {2, 3};
    }

    Animator* animator = nullptr;
    SceneObject* hammer = nullptr;
    UIRoleAnimator* role = nullptr;
};

}  // namespace

TEST_F(RoleAnimatorTest, SpecialIdleDrawsFromTheVariantsList) {
    // Type 2 may give 2 or 3, so either is accepted. Type 7 has no list of its own and falls back
    // to the first, which gives 0.
    for (auto [type, allowed] : {std::pair{0, std::set<int>{0}}, {1, {1}}, {2, {2, 3}}, {7, {0}}}) {
        role->RefreshAnima(AniState::IdleSpecial, type);
        EXPECT_TRUE(allowed.count(animator->getInteger("IdleSpecialType"))) << type;
    }
}

TEST_F(RoleAnimatorTest, ChangeRoleIdleNeverRepeatsThePositionWhileThereAreTwo) {
    Random::seed(5);
    // This position is static and outlives a test, so the first comparison starts from the value
    // found here and not from a fixed number.
    int last = UIRoleAnimator::changeRoleSpecialAniIndex;
    for (int i = 0; i < 40; ++i) {
        int next = UIRoleAnimator::nextChangeIndex(3);
        EXPECT_NE(next, last);
        EXPECT_GE(next, 0);
        EXPECT_LT(next, 3);
        last = next;
    }
    // With a single position there is nothing else to pick, so here a repeat is right.
    EXPECT_EQ(UIRoleAnimator::nextChangeIndex(1), 0);
    EXPECT_EQ(UIRoleAnimator::nextChangeIndex(1), 0);
}

TEST_F(RoleAnimatorTest, BuildLeavesTheHammerAndEveryOtherStateHidesIt) {
    // Switched on beforehand, because the check after Build only asks that the flag is still set.
    // Idle then has to clear it.
    hammer->setActive(true);
    role->RefreshAnima(AniState::Build, 0);
    EXPECT_TRUE(hammer->activeSelf());
    role->RefreshAnima(AniState::Idle, 0);
    EXPECT_FALSE(hammer->activeSelf());
    EXPECT_EQ(animator->getInteger("IdleType"), 0);
}
