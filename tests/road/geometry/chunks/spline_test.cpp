/*
 * Checks a path through scene nodes: distance lookup, rotation, direction, curve samples and
 * editor drawing. The fixture builds a right-angled path of three nodes, and Init has to run after
 * nodes are added because it works out the lengths. Distance queries follow the straight pieces
 * between nodes, whereas GetPoint samples a curve that needs at least four points.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/editing.h"
#include "road/geometry/chunks/spline.h"

namespace {

class SplineTest : public ::testing::Test {
protected:
    /// Nodes at (0, 0, 0), (0, 0, 10), (secondLength, 0, 10), turned 0, 30 and 60 degrees.
    Spline& corner(float secondLength = 10) {
        SceneObject& piece = SceneObject::create("Waypoints");
        Spline& s = piece.addComponent<Spline>();
        const glm::vec3 points[] = {{0, 0, 0}, {0, 0, 10}, {secondLength, 0, 10}};
        // The yaw grows by 30 degrees per node, so a blended rotation shows which two nodes it
        // came from.
        for (int i = 0; i < 3; ++i) addNode(s, points[i], 30.0f * i);
        s.Init();
        return s;
    }
    void addNode(Spline& s, glm::vec3 position, float yaw) {
        SceneObject& node = SceneObject::create("Node", &s.object());
        node.setPosition(position);
        node.setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        s.nodes.push_back(node);
    }
    glm::quat rotationOf(const Spline& s, int i) const { return s.nodes[i]->rotation(); }

    World world;
};

}  // namespace

TEST_F(SplineTest, DistancesRunAlongTheStraightPieces) {
    Spline& s = corner();
    EXPECT_EQ(s.lengthTotal, 20);
    struct Case {
        float d;
        glm::vec3 position;
        int index;
        float delta;
    };
    // At 15 the first piece uses up 10, leaving 5 on piece 1, hence (5, 0, 10). At 50 the result
    // is held at the end of the path.
    for (Case c : {Case{5, {0, 0, 5}, 0, 5}, Case{15, {5, 0, 10}, 1, 5}, Case{50, {10, 0, 10}, 1, 10},
                   Case{0, {0, 0, 0}, 0, 0}}) {
        SplineTrackInfo info = s.GetPointAtDistance(c.d);
        EXPECT_LT(glm::length(info.position - c.position), 1e-4f) << c.d;
        EXPECT_EQ(info.wayPointIndex, c.index) << c.d;
        EXPECT_NEAR(info.deltaDistance, c.delta, 1e-4f) << c.d;
    }
    // A second Init has to start the sum afresh; adding to the old total would give 40.
    s.Init();
    EXPECT_EQ(s.lengthTotal, 20);
}

TEST_F(SplineTest, RotationIsTakenOnePieceAhead) {
    Spline& s = corner();
    auto expectBlend = [&](const Spline& sp, float d, float t) {
        glm::quat q = sp.GetQuaternionAtDistance(d);
        // Distance 5 is halfway along the first piece, yet the blend runs between nodes 1 and 2,
        // not 0 and 1.
        glm::quat want = glm::normalize(glm::mix(rotationOf(sp, 1), rotationOf(sp, 2), t));
        // A quaternion and its negative describe the same rotation, so only the size of the dot
        // product counts.
        EXPECT_NEAR(std::fabs(glm::dot(q, want)), 1, 1e-5f) << d;
    };
    expectBlend(s, 5, 0.5f);
    expectBlend(s, 2, 0.2f);
    Spline& shortEnd = corner(4);
    // With a second piece of 4 instead of 10, the same distance gives node 1's rotation unblended.
    expectBlend(shortEnd, 5, 0);
}

TEST_F(SplineTest, ForwardIsZeroAtTheEnd) {
    Spline& s = corner();
    EXPECT_LT(glm::length(s.GetForward(10, 20) - glm::vec3(1, 0, 0)), 1e-4f);
    // Both ends of the path give a zero vector, so a caller can't normalise the result without
    // checking it first.
    EXPECT_EQ(s.GetForward(20, 20), glm::vec3(0));
    EXPECT_EQ(s.GetForward(0, 20), glm::vec3(0));
}

TEST_F(SplineTest, CurveSamplesStayInsideThePointList) {
    Spline& s = corner();
    EXPECT_EQ(s.GetPoint(2, 0.5f), glm::vec3(0));  // fewer than four points
    // The fourth node is what makes the curve usable; Init runs again to take it in.
    addNode(s, {20, 0, 10}, 0);
    s.Init();
    EXPECT_NE(s.GetPoint(2, 0.5f), glm::vec3(0));
    EXPECT_EQ(s.GetPoint(3, 0.5f), glm::vec3(0));  // would read past the last point
    // Negative results are error codes, not lengths: with four points only segment 2 can be
    // measured.
    EXPECT_EQ(s.CalculateLengthInSegment(1), -1);
    EXPECT_EQ(s.CalculateLengthInSegment(3), -2);
    EXPECT_GT(s.CalculateLengthInSegment(2), 0);
}

TEST_F(SplineTest, TheEditorViewDrawsThePathAndItsNodes) {
    Spline& s = corner(4);
    editing::Gizmos::clear();
    s.MarkStep();  // in play: nothing
    editing::setPlaying(false);
    s.MarkStep();
    editing::setPlaying(true);
    const auto& marks = editing::Gizmos::marks();
    // Two lines join the three nodes and come first, followed by one sphere per node: 2 + 3 = 5.
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[0].color, editing::colors::red);
    EXPECT_EQ(marks[1].a, glm::vec3(0, 0, 10));
    EXPECT_EQ(marks[1].b, glm::vec3(4, 0, 10));
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(marks[i].kind, editing::Mark::Kind::Sphere);
        EXPECT_EQ(marks[i].color, editing::colors::green);
        EXPECT_EQ(marks[i].b.x, 0.5f);
    }
    EXPECT_EQ(marks[4].a, glm::vec3(4, 0, 10));
    editing::Gizmos::clear();
}
