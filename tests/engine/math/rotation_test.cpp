/*
 * Pins down the conventions of the rotation helpers in `math`: angles in degrees, the order in
 * which Euler axes apply, and the ranges in which angles are read back. Most checks build a
 * rotation, apply it to a basis vector or compare it with one built another way, and allow a small
 * error. Inputs with no direction or no rotation in them must give the identity rather than NaN.
 */
#include "engine/math/rotation.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/math.h"

using namespace math;

TEST(Rotation, NinetyAboutYTurnsForwardIntoRight) {
    EXPECT_TRUE(approx(rotate(euler(0, 90, 0), kForward), kRight));
    EXPECT_TRUE(approx(rotate(angleAxis(90, kUp), kForward), kRight));
    // Positive x pitches forward down; positive z rolls right into up.
    EXPECT_TRUE(approx(rotate(euler(90, 0, 0), kForward), -kUp));
    EXPECT_TRUE(approx(rotate(euler(0, 0, 90), kRight), kUp));
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    glm::quat q = euler(30, 40, 50);
    // The right operand of `combine` turns first, so the innermost one holds z (50), then x (30),
    // with y (40) outermost.
    glm::quat byHand = combine(angleAxis(40, kUp), combine(angleAxis(30, kRight), angleAxis(50, kForward)));
    EXPECT_TRUE(approx(q, byHand));
}

TEST(Rotation, EulerReadsBackInZeroTo360) {
    struct Row {
        glm::vec3 in, out;
    } rows[] = {
        {{30, 40, 50}, {30, 40, 50}}, {{-10, 0, 0}, {350, 0, 0}}, {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 0}, {0, 0, 0}},       {{0, 720, 0}, {0, 0, 0}},   {{10, 200, 300}, {10, 200, 300}},
        {{90, 30, 0}, {90, 30, 0}},  // gimbal lock keeps y, z becomes 0
    };
    for (const Row& r : rows) {
        glm::vec3 got = eulerAngles(euler(r.in));
        EXPECT_TRUE(approx(got, r.out, 1e-3f))
            << r.in.x << "," << r.in.y << "," << r.in.z << " gave " << got.x << "," << got.y << "," << got.z;
        // A tolerance alone would accept -0.0001 for 0, so the half-open range is checked
        // separately.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(got[i], 0.0f);
            EXPECT_LT(got[i], 360.0f);
        }
    }
}

TEST(Rotation, DegenerateInputsGiveIdentity) {
    // The glm constructor takes w first, so this is no rotation.
    const glm::quat identity(1, 0, 0, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(lookRotation(glm::vec3(0)), identity);
    EXPECT_EQ(lookRotation(glm::vec3(nan, 0, 1)), identity);
    EXPECT_EQ(angleAxis(45, glm::vec3(0)), identity);

    // An all-zero quaternion has no rotation to normalise; the helpers treat it as the identity.
    const glm::quat zero(0, 0, 0, 0);
    EXPECT_EQ(rotate(zero, glm::vec3(1, 2, 3)), glm::vec3(1, 2, 3));
    EXPECT_TRUE(approx(combine(zero, euler(0, 90, 0)), euler(0, 90, 0)));
    EXPECT_EQ(eulerAngles(zero), glm::vec3(0));
    EXPECT_TRUE(approx(slerp(zero, euler(0, 90, 0), 0.5f), euler(0, 45, 0)));
}

TEST(Rotation, LookRotationFacesTheDirection) {
    // Straight up and straight down are parallel to the up vector, where a cross product with it
    // vanishes. Several entries aren't unit length either.
    glm::vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {0, -5, 0}, {-3, 0.2f, 4}};
    for (glm::vec3 d : dirs) {
        glm::quat q = lookRotation(d);
        EXPECT_TRUE(approx(rotate(q, kForward), normalize(d), 1e-5f));
    }
    EXPECT_TRUE(approx(lookRotation(kRight), euler(0, 90, 0)));
    // Up stays as near the asked up as it can.
    EXPECT_GT(rotate(lookRotation(glm::vec3(1, 1, 0)), kUp).y, 0.0f);
}

TEST(Rotation, SlerpTakesTheShortArcAndClamps) {
    // The short arc from 10 to 350 is 20 degrees through 0, so its middle is 0; the long way would
    // give 180.
    EXPECT_TRUE(approx(slerp(euler(0, 10, 0), euler(0, 350, 0), 0.5f), euler(0, 0, 0)));
    EXPECT_TRUE(approx(slerp(euler(0, 0, 0), euler(0, 90, 0), 2.0f), euler(0, 90, 0)));
    EXPECT_NEAR(angle(euler(0, 0, 0), euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_TRUE(approx(rotateTowards(euler(0, 0, 0), euler(0, 90, 0), 30), euler(0, 30, 0)));
    // Opposite vectors leave the turning axis open, so only the landing point is checked.
    EXPECT_TRUE(approx(fromToRotation(kForward, -kForward) * kForward, -kForward));
    EXPECT_TRUE(approx(rotate(fromToRotation(kUp, kRight), kUp), kRight));
}

TEST(Rotation, AngleAxisRoundTrips) {
    struct Row {
        float degrees;
        glm::vec3 axis;
    } rows[] = {{90, kUp}, {30, glm::vec3(1, 1, 0)}, {179, kRight}, {-45, kForward}, {0, kUp}};
    for (const Row& r : rows) {
        float degrees;
        glm::vec3 axis;
        toAngleAxis(angleAxis(r.degrees, r.axis), degrees, axis);
        // Compares rotations, not the numbers: -45 about an axis has to come back as 45 about its
        // opposite to stay within 0 to 180.
        EXPECT_TRUE(approx(angleAxis(degrees, axis), angleAxis(r.degrees, r.axis))) << r.degrees;
        EXPECT_GE(degrees, 0.0f);
        EXPECT_LE(degrees, 180.0f);
        EXPECT_NEAR(glm::length(axis), 1.0f, 1e-5f);
    }
    float degrees;
    glm::vec3 axis;
    toAngleAxis(glm::quat(0, 0, 0, 0), degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
}
