#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/editing.h"
#include "run/enemies/enemy_control.h"

namespace {

constexpr float kEps = 1e-4f;

/// A placement and its out point on a path of three segments: 10 along +z, 10 more along +z,
/// then 10 along +x.
class EnemyAuthoringTest : public testing::Test {
protected:
    EnemyAuthoringTest() {
        SceneObject& holder = SceneObject::create("怪物");
        out = &SceneObject::create("Child", &holder);
        placement = &holder.addComponent<EnemyControl>();
        placement->SetWayPoints(path);
    }

    World world;
    std::vector<glm::vec3> path{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {10, 0, 20}};
    EnemyControl* placement = nullptr;
    SceneObject* out = nullptr;
};

}  // namespace

TEST_F(EnemyAuthoringTest, ALengthAlongThePathNamesItsSegmentAndOffsetAndIsClampedToThePath) {
    EXPECT_FLOAT_EQ(placement->totalDistance, 30);
    struct Case {
        float length, clamped;
        int segment;
        float offset;
        glm::vec3 at;
    } cases[] = {
        {-3, 0, 0, 0, {0, 0, 0}},   {4, 4, 0, 4, {0, 0, 4}},    {10, 10, 0, 10, {0, 0, 10}},
        {15, 15, 1, 5, {0, 0, 15}}, {25, 25, 2, 5, {5, 0, 20}}, {35, 30, 2, 10, {10, 0, 20}},
    };
    for (const Case& c : cases) {
        float length = c.length;
        TrackIndexAndOffset point{7, 7};
        placement->UpdateTrackIndexAndOffset(point, path, placement->object(), 3, length, 0, 0);
        EXPECT_FLOAT_EQ(length, c.clamped) << c.length;
        EXPECT_EQ(point.curIndex, c.segment) << c.length;
        EXPECT_NEAR(point.deltaDistance, c.offset, kEps) << c.length;
        const glm::vec3 at = placement->object().position();
        EXPECT_NEAR(glm::distance(at, c.at), 0, kEps) << c.length << ": " << at.x << "," << at.z;
    }
}

TEST_F(EnemyAuthoringTest, APointStandsInItsLaneAsideAndUpAndFacesTheRoadBlendedTowardsTheNextSegment) {
    placement->trackType = EnemyControl::TrackType::Right;
    placement->dirType = EnemyDirType::与主角同向;
    float length = 4;
    TrackIndexAndOffset point;
    placement->UpdateTrackIndexAndOffset(point, path, *out, 3, length, 0.5f, 2);
    // The right lane of a road running along +z lies towards +x.
    EXPECT_NEAR(glm::distance(out->position(), glm::vec3(3.5f, 2, 4)), 0, kEps);
    EXPECT_NEAR(glm::distance(out->forward(), glm::vec3(0, 0, 1)), 0, kEps);

    // Half way along the second segment the facing is half turned to the third's +x; a placement
    // running at the player faces the other way, its right lane towards the turned road's right.
    placement->dirType = EnemyDirType::与主角反向;
    placement->trackType = EnemyControl::TrackType::Middle;
    length = 15;
    placement->UpdateTrackIndexAndOffset(point, path, *out, 3, length, 0, 0);
    const glm::vec3 half = glm::normalize(glm::vec3(1, 0, 1));
    EXPECT_NEAR(glm::distance(out->forward(), -half), 0, kEps);
    EXPECT_NEAR(glm::distance(out->position(), glm::vec3(0, 0, 15)), 0, kEps);
}

TEST_F(EnemyAuthoringTest, TheOutPointsRoadDistanceFromTheInPointIsSignedAndCountsTheSegmentsBetween) {
    struct Case {
        TrackIndexAndOffset in, out;
        float distance;
    } cases[] = {
        {{1, 2}, {1, 7}, 5},    // 5 units on, on one segment
        {{1, 7}, {1, 2}, -5},   // swapped
        {{0, 8}, {2, 3}, 15},   // 2 left of the first, the second's 10, 3 of the third
        {{2, 3}, {0, 8}, -15},  // swapped
        {{0, 10}, {1, 0}, 0},   // the end of a segment is the start of the next
    };
    for (const Case& c : cases) {
        placement->trackPointIn = c.in;
        placement->trackPointOut = c.out;
        placement->UpdateDistance();
        EXPECT_NEAR(placement->distaceOffset, c.distance, kEps)
            << c.in.curIndex << "+" << c.in.deltaDistance << " to " << c.out.curIndex << "+"
            << c.out.deltaDistance;
    }
}

TEST_F(EnemyAuthoringTest, TheEditorViewMarksTheOutPointRedTheInPointGreenAndJoinsThem) {
    placement->object().setPosition({0, 0, 4});
    out->setLocalPosition({2, 3, 10});
    editing::Gizmos::clear();
    placement->DrawGizmos();
    const std::vector<editing::Mark> marks = editing::Gizmos::marks();
    editing::Gizmos::clear();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].color, editing::colors::red);
    EXPECT_EQ(marks[0].a, glm::vec3(2, 3, 14));
    EXPECT_EQ(marks[0].b.x, 0.5f);
    EXPECT_EQ(marks[1].color, editing::colors::green);
    EXPECT_EQ(marks[1].a, glm::vec3(0, 0, 4));
    EXPECT_EQ(marks[2].kind, editing::Mark::Kind::Line);
    EXPECT_EQ(marks[2].color, editing::colors::yellow);
    EXPECT_EQ(marks[2].a, glm::vec3(2, 3, 14));
    EXPECT_EQ(marks[2].b, glm::vec3(0, 0, 4));
}
