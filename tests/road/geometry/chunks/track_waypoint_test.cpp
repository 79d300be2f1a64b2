/*
 * Checks one waypoint's road cross-section, its placement and its stored form, then the points a
 * generator derives from waypoints. Most cases start from the same flat-bedded profile and change
 * a few fields, so an expected number can be worked out by hand from that profile. The
 * serialisation case writes a reduced record under the same key and reads it back as full
 * waypoints. Vectors that went through a rotation are compared within 1e-4, while stored or copied
 * values are compared exactly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/chunks/track_waypoint.h"

namespace {

// A bed from x -5 to 5 at y -2, with a sloping piece on each side that climbs to y 0 at x ±17. The
// identity rotation makes local and world axes agree, so expected positions can be read straight
// off the profile.
TrackWaypoint fillerProfile() {
    TrackWaypoint w = TrackWaypoint::makeDefault();
    w.rotation = glm::quat(1, 0, 0, 0);
    w.halfWidth = 17;
    w.leftSegment = {-5, -2};
    w.rightSegment = {5, -2};
    return w;
}

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(TrackWaypoint, ProfileFollowsItsThreePiecesAndExtendsBeyondTheEdges) {
    TrackWaypoint w = fillerProfile();
    struct Case {
        float offset;
        glm::vec3 position;
    };
    // The outer pieces rise 2 over a run of 12. Offset -11 is halfway up the left one, giving y
    // -1; offset 20 lies 3 past the edge and continues the same slope, giving 3 * 2 / 12 = 0.5.
    // Offsets 5 and -5 are the joints, where neighbouring pieces must agree.
    for (Case c : {Case{0, {0, -2, 0}}, Case{17, {17, 0, 0}}, Case{-11, {-11, -1, 0}},
                   Case{20, {20, 0.5f, 0}}, Case{5, {5, -2, 0}}, Case{-5, {-5, -2, 0}}}) {
        SCOPED_TRACE(c.offset);
        expectNear(w.GetTrackPosition(c.offset), c.position);
    }
    // On the bed the surface faces straight up; the outer pieces rise outwards.
    expectNear(w.GetTrackNormal(0), {0, 1, 0});
    // Both outer surfaces lean towards the middle of the road, so the normal's x has the opposite
    // sign to the offset.
    EXPECT_LT(w.GetTrackNormal(12).x, 0);
    EXPECT_GT(w.GetTrackNormal(-12).x, 0);
    // The bed lies at y -2, so a height of 17 leaves 19 above it.
    EXPECT_NEAR(w.GetFloorCeilDistance(0), 19, 1e-4f);
}

// The tangent is expressed in the waypoint's own frame, whereas the track rotation includes the
// waypoint's rotation: applied to +y, it must give the waypoint's world normal.
TEST(TrackWaypoint, TangentOfALevelBedIgnoresTheRotation) {
    TrackWaypoint w = fillerProfile();
    w.rotation = glm::angleAxis(glm::radians(70.0f), glm::normalize(glm::vec3(1, 2, 3)));
    expectNear(w.GetTrackTangent(0), {1, 0, 0});
    expectNear(w.GetTrackRotation(0) * glm::vec3(0, 1, 0), w.normal());
}

TEST(TrackWaypoint, TransformMovesOnlyPositionAndRotation) {
    TrackWaypoint w = fillerProfile();
    w.position = {1, 0, 0};
    w.trackDistanceAbsolute = 7;
    glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The turn is applied to the position before the offset is added: (1, 0, 0) becomes (0, 0,
    // -1), and adding (0, 0, 10) gives z 9. The result is a new waypoint, and the source must keep
    // its position.
    TrackWaypoint moved = w.Transformed({0, 0, 10}, turn);
    expectNear(w.position, {1, 0, 0});
    expectNear(moved.position, {0, 0, 9});  // +x turns into -z
    expectNear(moved.forward(), {1, 0, 0});
    EXPECT_EQ(moved.trackDistanceAbsolute, 7);
    EXPECT_TRUE(moved.EqualsIgnoringPositionAndRotation(w));
}

TEST(TrackWaypoint, ProfileEqualityIgnoresPlacementAndRunTimeValues) {
    TrackWaypoint a = fillerProfile();
    TrackWaypoint b = a;
    b.position = {4, 5, 6};
    b.rotation = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    b.trackDistanceNormalized = 0.5f;
    b.interpolatedStartAt = 3;
    b.dontTrackCamera = true;
    b.ModelPosition = {1, 1, 1};
    EXPECT_TRUE(a.EqualsIgnoringPositionAndRotation(b));
    // A difference of one colour channel is enough to make two profiles unequal.
    b.sidewallColor.g = 254;
    EXPECT_FALSE(a.EqualsIgnoringPositionAndRotation(b));
}

TEST(TrackWaypoint, CloneKeepsTheStoredFieldsOnly) {
    TrackWaypoint w = fillerProfile();
    w.trackDistanceAbsolute = 3;
    w.ModelRotation = glm::quat(1, 0, 0, 0);
    TrackWaypoint c = w.Clone();
    EXPECT_TRUE(c.EqualsIgnoringPositionAndRotation(w));
    EXPECT_EQ(c.trackDistanceAbsolute, 0);
    // The clone's model rotation is the all-zero quaternion, which is not the identity and can't
    // be used as a rotation.
    EXPECT_EQ(c.ModelRotation, glm::quat(0, 0, 0, 0));
}

TEST(TrackWaypoint, MissingKeysReadBackAsTheDefaults) {
    // A record array of one waypoint storing only position and rotation.
    struct Holder : IDataSerializable {
        DataList<TrackWaypoint> waypoints;
        void Serialize(DataSerializer& s) override { s.Serialize("waypoints", waypoints); }
    };
    // Stands in for a waypoint on the writing side. It emits two keys, so the remaining fields of
    // the waypoint being read must come from defaults.
    struct Partial : IDataSerializable {
        glm::vec3 position{1, 2, 3};
        glm::quat rotation{1, 0, 0, 0};
        void Serialize(DataSerializer& s) override {
            s.Serialize("position", position);
            s.Serialize("rotation", rotation);
        }
    };
    struct PartialHolder : IDataSerializable {
        DataList<std::shared_ptr<Partial>> waypoints =
            makeDataList<std::shared_ptr<Partial>>({std::make_shared<Partial>()});
        // The key must match the one in Holder, since the reader finds the array by it.
        void Serialize(DataSerializer& s) override { s.Serialize("waypoints", waypoints); }
    };
    PartialHolder written;
    auto bytes = DataSerializer::Serialize(written, nullptr);
    ASSERT_TRUE(bytes);
    Holder read;
    DataSerializer::Deserialize(read, *bytes);
    ASSERT_TRUE(read.waypoints);
    ASSERT_EQ(read.waypoints->size(), 1u);
    const TrackWaypoint& w = (*read.waypoints)[0];
    EXPECT_EQ(w.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(w.halfWidth, 5);
    EXPECT_EQ(w.height, 17);
    EXPECT_EQ(w.leftSegment, glm::vec2(0));
    EXPECT_EQ(w.trackColor, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(w.sidewallColor, (Color32{255, 255, 255, 255}));
}

TEST(TrackPointGenerator, PointsCarryTheCrossSectionAsPositions) {
    TrackWaypoint w = TrackWaypoint::makeDefault();
    w.rotation = glm::quat(1, 0, 0, 0);
    w.halfWidth = 3;
    w.leftSegment = {-1, -0.5f};
    w.rightSegment = {1, -0.5f};
    TrackWaypoint turned = w;
    // Turns +x into -z.
    turned.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    auto points = TrackPointGeneratorDefault::GeneratePointsDefault({w, turned});
    ASSERT_EQ(points.size(), 2u);
    expectNear(points[0].left, {-3, 0, 0});
    expectNear(points[0].rightSegment, {1, -0.5f, 0});
    expectNear(points[0].normal, {0, 1, 0});
    // The quarter turn carries the left edge from (-3, 0, 0) to (0, 0, 3), so the points hold
    // rotated world positions and not profile offsets.
    expectNear(points[1].left, {0, 0, 3});
    expectNear(points[1].right, {0, 0, -3});
    // A point's forward is -z here, although a waypoint with the identity rotation faces +z.
    expectNear(points[0].forward(), {0, 0, -1});
    EXPECT_FLOAT_EQ(points[0].width(), 6);
    // Empty input gives an empty list, and the second call must leave the earlier result as it
    // was.
    auto again = TrackPointGeneratorDefault::GeneratePointsDefault({});
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(points.size(), 2u);
}
