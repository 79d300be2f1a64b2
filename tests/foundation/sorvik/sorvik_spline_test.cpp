/*
 * Checks how anchors become a timed curve that can be sampled for position, rotation and scale.
 * Between two anchors the logic inserts two control points, so anchors sit at every third index of
 * the point list. Times are then given to the points, either by distance travelled or evenly per
 * anchor, and sampling uses those times. The last test does the same through the component, which
 * takes its anchors from child objects.
 */
#include "foundation/sorvik/sorvik_spline.h"

#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

SorvikSplinePointVO anchor(glm::vec3 pos, float yaw = 0) {
    SorvikSplinePointVO p;
    p.isControl = false;
    p.pos = pos;
    p.quat = math::euler(0, yaw, 0);
    return p;
}

// Runs the three set-up calls in the order they depend on each other: the settings first, then the
// points, then the times, which need both the points and the duration.
SorvikSplineLogic path(std::vector<SorvikSplinePointVO> anchors, SorvikSplineTimeType type, float duration,
                       bool closed = false, bool loop = false) {
    SorvikSplineLogic logic;
    logic.SetInitData(closed, loop, duration, type);
    logic.InitPointList(anchors);
    logic.AddPointTime();
    return logic;
}

TEST(SorvikSpline, AnOpenPathOfTwoAnchors) {
    auto logic = path({anchor({0, 0, 0}), anchor({10, 0, 0}, 90)}, SorvikSplineTimeType::距离, 2);
    ASSERT_EQ(logic.pointList.size(), 4u);
    // Each control lies 0.3 of the 10 units between the anchors away from its own anchor, which
    // gives 3 and 7.
    EXPECT_TRUE(math::approx(logic.pointList[1].pos, {3, 0, 0}));
    EXPECT_TRUE(math::approx(logic.pointList[2].pos, {7, 0, 0}));
    EXPECT_TRUE(logic.pointList[1].isControl);
    EXPECT_FLOAT_EQ(logic.pointList[3].distance, 10);
    EXPECT_FLOAT_EQ(logic.pointList[3].time, 2);
    glm::vec3 middle = logic.GetPos(1);
    EXPECT_NEAR(middle.x, 5, 1e-4f);
    // On a path that does not loop, times outside 0 to 2 are held at the ends.
    EXPECT_TRUE(math::approx(logic.GetPos(-1), {0, 0, 0}));
    EXPECT_TRUE(math::approx(logic.GetPos(5), {10, 0, 0}));
    EXPECT_TRUE(math::approx(logic.GetRot(5), math::euler(0, 90, 0)));
    float yaw = math::eulerAngles(logic.GetRot(1)).y;
    // The bounds are wide on purpose: only a turn somewhere between the two anchors is required,
    // not an exact angle.
    EXPECT_GT(yaw, 10);
    EXPECT_LT(yaw, 80);
    EXPECT_TRUE(math::approx(logic.GetScale(0.7f), {1, 1, 1}));

    auto looping = path({anchor({0, 0, 0}), anchor({10, 0, 0})}, SorvikSplineTimeType::距离, 2, false, true);
    // The time wraps at the duration, so 2.5 on a path of 2 s is the same as 0.5.
    EXPECT_TRUE(math::approx(looping.GetPos(2.5f), looping.GetPos(0.5f)));
}

TEST(SorvikSpline, ClosedPathsAndTimingByPoint) {
    auto closed =
        path({anchor({0, 0, 0}), anchor({10, 0, 0}), anchor({5, 0, 8})}, SorvikSplineTimeType::距离, 3, true);
    // Three anchors make three segments of three points each, plus a repeat of the first anchor
    // that closes the path.
    ASSERT_EQ(closed.pointList.size(), 10u);
    EXPECT_TRUE(math::approx(closed.pointList.back().pos, closed.pointList.front().pos));
    EXPECT_FALSE(closed.pointList.back().isControl);
    EXPECT_TRUE(closed.pointList[1].isControl);
    EXPECT_TRUE(closed.pointList[8].isControl);

    auto even = path({anchor({0, 0, 0}), anchor({1, 0, 0}), anchor({5, 0, 0}), anchor({6, 0, 0})},
                     SorvikSplineTimeType::点, 3);
    // Three seconds over three segments put the anchors at 0, 1, 2 and 3, although the segments
    // are 1, 4 and 1 long.
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(even.pointList[static_cast<size_t>(3 * k)].time, static_cast<float>(k));
    // An inner anchor's controls point along the line through its neighbours.
    EXPECT_TRUE(math::approx(even.pointList[2].pos, {1 - 0.3f, 0, 0}));
    // Each side is scaled by the distance to its own neighbour, here 4 ahead against 1 behind.
    EXPECT_TRUE(math::approx(even.pointList[4].pos, {1 + 4 * 0.3f, 0, 0}));
}

TEST(SorvikSpline, TheComponentTakesItsChildrenAsAnchors) {
    World world;
    SceneObject& root = SceneObject::create("Path");
    // Created out of order, so that the list can start with "a" only if the children are sorted by
    // name.
    for (const char* name : {"b", "c", "a"}) SceneObject::create(name, &root);
    root.findChild("a")->setLocalPosition({0, 0, 0});
    root.findChild("b")->setLocalPosition({0, 0, 4});
    root.findChild("c")->setLocalPosition({0, 0, 8});
    auto& spline = root.addComponent<SorvikSpline>();
    spline.Init();
    EXPECT_TRUE(spline.logic.pointList.empty()) << "fewer than two anchors: untouched";
    spline.AutoAddPoint1();
    ASSERT_EQ(spline.transList.size(), 3u);
    EXPECT_EQ(spline.transList[0]->name(), "a");
    spline.duration = 4;
    spline.Init();
    // Half of the 4 s reaches the middle anchor, b, at z = 4.
    EXPECT_NEAR(spline.GetPos(2).z, 4, 1e-4f);
    spline.RenameChildren();
    EXPECT_EQ(spline.transList[0]->name(), "P_00");
    EXPECT_EQ(spline.transList[2]->name(), "P_02");
}

}  // namespace
