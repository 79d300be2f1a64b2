/*
 * Covers the small scene components that follow, face, move and spin, and the static helpers
 * beside them. The component tests set up objects in a fresh world, step it and compare
 * transforms, with 50 steps making one second. The helper test mostly checks return values, with
 * the edge cases of empty, zero and oversized input next to the normal ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/sorvik/sorvik_follow.h"
#include "foundation/sorvik/sorvik_look_at.h"
#include "foundation/sorvik/sorvik_mono_move.h"
#include "foundation/sorvik/sorvik_util.h"

namespace {

TEST(SorvikFollow, CopiesChosenAxesAndRotation) {
    World world;
    SceneObject& target = SceneObject::create("Target");
    target.setPosition({5, 6, 7});
    target.setRotation(math::euler(0, 90, 0));
    SceneObject& follower = SceneObject::create("Follower");
    follower.setPosition({1, 2, 3});
    auto& follow = follower.addComponent<SorvikFollow>();
    follow.target = &target;
    // Only y is still copied, so the follower goes from {1, 2, 3} to {1, 6, 3} and keeps its
    // identity rotation.
    follow.isPosX = follow.isPosZ = follow.isRot = false;
    world.step();
    EXPECT_TRUE(math::approx(follower.position(), {1, 6, 3}));
    EXPECT_TRUE(math::approx(follower.rotation(), glm::quat(1, 0, 0, 0)));
    follow.isRot = true;
    world.step();
    EXPECT_TRUE(math::approx(follower.rotation(), target.rotation()));

    LogCapture log;
    destroyImmediate(target);
    world.step();
    // The second step shows that a lost target is reported on every step, not just once, while the
    // follower stays where it was.
    world.step();
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains("跟随目标为空"));
    EXPECT_TRUE(math::approx(follower.position(), {1, 6, 3}));
}

TEST(SorvikLookAt, FacesItsTargetOrTheMainCamera) {
    World world;
    SceneObject& camera = SceneObject::create("Camera");
    camera.setTag("MainCamera");
    camera.setPosition({10, 0, 0});
    SceneObject& looker = SceneObject::create("Looker");
    // No target is set, so the looker turns to the object tagged MainCamera, which lies along +x
    // from the origin.
    looker.addComponent<SorvikLookAt>();
    world.step();
    EXPECT_TRUE(math::approx(looker.forward(), {1, 0, 0}));
}

TEST(SorvikMono, MovesAndSpinsPerSecond) {
    World world;
    SceneObject& mover = SceneObject::create();
    mover.setRotation(math::euler(0, 90, 0));
    auto& move = mover.addComponent<SorvikMonoMove>();
    move.moveSpeed = {0, 0, 5};
    auto& spin = mover.addComponent<SorvikMonoRotation>();
    spin.isAngle = true;
    // An angle of 0 keeps the heading at 90 degrees, so the first run goes in a straight line.
    spin.rotAngle = 0;
    world.run(50);
    EXPECT_TRUE(math::approx(mover.position(), {5, 0, 0}, 1e-3f)) << "its own forward is world +x";
    move.moveSpeed = {};
    spin.isAngle = false;
    spin.rotSpeed = {0, 45, 0};
    world.run(50);
    // The yaw starts at 90 degrees and gains 45 in one second.
    EXPECT_NEAR(mover.eulerAngles().y, 135, 0.05f);
}

TEST(SorvikUtil, MathAndTextHelpers) {
    SorvikMathUtil& maths = SorvikMathUtil::Instance();
    glm::vec3 a{0, 0, 0}, b{4, 0, 0};
    EXPECT_FLOAT_EQ(maths.PointToLine(a, b, a), 0);
    EXPECT_FLOAT_EQ(maths.PointToLine(a, b, b), 1);
    // The result is the fraction of the way from a to b: the point projects to x = 2 of 4, and its
    // height of 3 does not count.
    EXPECT_FLOAT_EQ(maths.PointToLine(a, b, {2, 3, 0}), 0.5f);
    // A line without length gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(maths.PointToLine(a, a, b), 0);

    EXPECT_EQ(maths.RandomWeight({0, 0}), -1);
    EXPECT_EQ(maths.RandomWeight({}), -1);
    std::set<int> seen;
    // With draws in proportion to the weights, index 0 comes up one time in four, so 200 draws
    // will practically never miss it. Index 1 has no weight and must not appear.
    for (int i = 0; i < 200; ++i) seen.insert(maths.RandomWeight({1, 0, 3}));
    EXPECT_EQ(seen, (std::set<int>{0, 2}));

    EXPECT_EQ(SorvikStringUtil::ToInt("ab1c2 3d"), 123);
    // Full-width digits count as digits too.
    EXPECT_EQ(SorvikStringUtil::ToInt("第１２关"), 12);
    EXPECT_EQ(SorvikStringUtil::ToInt("无"), 0);
    EXPECT_EQ(SorvikStringUtil::ToInt(""), 0);
    // The value does not fit a 32-bit int, whose maximum is 2147483647, and gives 0 rather than a
    // wrapped number.
    EXPECT_EQ(SorvikStringUtil::ToInt("99999999999"), 0);

    World world;
    SceneObject& parent = SceneObject::create();
    SceneObject& child = SceneObject::create("c", &parent);
    child.setLocalPosition({1, 2, 3});
    child.setLocalScale({2, 2, 2});
    SorvikMonoUtil::ResetLocal(child);
    EXPECT_EQ(child.localPosition(), glm::vec3(0));
    EXPECT_EQ(child.localScale(), glm::vec3(1));
    // The layer is passed down to the child, which is what the last check reads. A null object is
    // accepted and ignored.
    SorvikMonoUtil::SetLayer(&parent, 5);
    SorvikMonoUtil::SetLayer(nullptr, 5);
    EXPECT_EQ(child.layer(), 5);
}

}  // namespace
