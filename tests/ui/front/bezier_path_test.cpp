/*
 * Lays markers along a curve steered by control objects, and checks how many there are, where they
 * stand and that saved controls come back. Each test gets a fresh world with one path. Its
 * controls are added first, since showPrefabPath() works from them; the markers then stay in
 * m_pathPrefabList until deletePathPrefabPoint() empties it.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "ui/front/bezier_path.h"

namespace {

class BezierPathTest : public testing::Test {
protected:
    BezierPathTest() {
        const char* env = std::getenv("RIPPLE_CONTENT");
        // A variable that is set but empty counts as not set.
        content::setRoot(env && *env ? env : "content");
        path = &SceneObject::create("Path").addComponent<BezierPath>();
    }
    void controls(std::initializer_list<glm::vec3> points) {
        for (glm::vec3 p : points) {
            SceneObject& c = SceneObject::create("c", &path->object());
            c.setLocalPosition(p);
            path->m_pathControlList.emplace_back(&c);
        }
    }
    // Members are built before the constructor body, so the world already exists when the path is
    // created there.
    World world;
    BezierPath* path = nullptr;
};

}  // namespace

TEST_F(BezierPathTest, TheDefaultIntervalLaysTwentyMarkersAndLeavesTheEndOut) {
    controls({{0, 0, 0}, {100, 0, 0}});
    path->showPrefabPath();
    ASSERT_EQ(path->m_pathPrefabList.size(), 20u);
    EXPECT_EQ(path->m_pathPrefabList[0]->localPosition(), glm::vec3(0));
    // Twenty markers over 100 units stand 5 apart, so the last is at 19 * 5 = 95 and none stands
    // on the end point.
    EXPECT_NEAR(path->m_pathPrefabList[19]->localPosition().x, 95, 1e-3f);
    path->deletePathPrefabPoint();
    EXPECT_TRUE(path->m_pathPrefabList.empty());
}

TEST_F(BezierPathTest, AnIntervalOfZeroOrLessLaysOneMarkerAtTheStart) {
    controls({{5, 5, 0}, {50, 0, 0}, {90, 20, 0}});
    // A step that does not advance would never reach the end of the curve, so laying must stop
    // after the first marker.
    for (float interval : {0.0f, -0.1f}) {
        path->m_pathInterval = interval;
        path->showPrefabPath();
        ASSERT_EQ(path->m_pathPrefabList.size(), 1u) << interval;
        EXPECT_EQ(path->m_pathPrefabList[0]->localPosition(), glm::vec3(5, 5, 0));
        path->deletePathPrefabPoint();
    }
}

TEST_F(BezierPathTest, OneControlObjectHoldsEveryMarker) {
    controls({{7, 8, 0}});
    path->m_pathInterval = 0.25f;
    path->showPrefabPath();
    // A step of 0.25 gives markers at 0, 0.25, 0.5 and 0.75.
    ASSERT_EQ(path->m_pathPrefabList.size(), 4u);
    for (const auto& marker : path->m_pathPrefabList) EXPECT_EQ(marker->localPosition(), glm::vec3(7, 8, 0));
    // calculate is the factorial: 0 gives 1, 5 gives 120, and a negative number gives 0.
    EXPECT_EQ(BezierPath::calculate(0), 1);
    EXPECT_EQ(BezierPath::calculate(5), 120);
    EXPECT_EQ(BezierPath::calculate(-1), 0);
}

TEST_F(BezierPathTest, SavedControlPositionsCanBeRestored) {
    controls({{1, 0, 0}, {2, 0, 0}});
    // Has to come before the move below, because it stores the positions that
    // realtimeChangePosition puts back.
    path->switchingMode(true);
    path->m_pathControlList[0]->setLocalPosition({9, 9, 9});
    path->realtimeChangePosition();
    EXPECT_EQ(path->m_pathControlList[0]->localPosition(), glm::vec3(1, 0, 0));
}
