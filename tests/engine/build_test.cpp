/*
 * Checks that a default-constructed GLM vector is zero, which depends on how GLM is configured.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

TEST(Build, VectorsStartAtZero) {
    glm::vec3 v;
    EXPECT_EQ(v, glm::vec3(0));
}
