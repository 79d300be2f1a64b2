// The ride points: nothing floats before a boss is beaten in the run, then a head on every third
// point enabled, of the kind the series asks for, and a head put away with its point does not come
// back with it.
#include <gtest/gtest.h>

#include <vector>

#include "../obstacle_fixture.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_flags.h"
#include "run/modes/boat/powerup_manager.h"
#include "run/modes/boat/ride_heads.h"
#include "run/obstacles/volumes/driver_prop.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/spawn/spawn_type.h"

namespace {

/// The run's flags, its power-up manager, a pool whose slots 29 and 30 are the shark and dolphin
/// heads, and six ride points, put away.
class DriverPropTest : public ObstacleTest {
protected:
    DriverPropTest() {
        putTemplate("Head/Shark", "<SharkRide/>");
        putTemplate("Head/Dolphin", "<DolphinRide/>");
        pool->prefabs.resize(31);
        pool->prefabs[int(SpawnType::ShaYuTou)] = TemplateRef("Head/Shark");
        pool->prefabs[int(SpawnType::HaitunTou)] = TemplateRef("Head/Dolphin");
        flags = &SceneObject::create("Flags").addComponent<PlayerFlags>();
        rides = &SceneObject::create("Powerups").addComponent<PowerupManager>();
        for (int i = 0; i < 6; ++i) {
            SceneObject& point = SceneObject::create("ride_point");
            point.setActive(false);
            points.push_back(&point.addComponent<DriverProp>());
        }
    }
    /// Lays every point once, in order, and says which of them hold a head.
    std::vector<bool> layAll() {
        std::vector<bool> held;
        for (DriverProp* point : points) {
            point->object().setActive(true);
            held.push_back(point->curDraiverItemObj && point->curDraiverItemObj->activeInHierarchy());
        }
        return held;
    }
    void putAwayAll() {
        for (DriverProp* point : points) point->object().setActive(false);
        world.step();
    }
    PlayerFlags* flags = nullptr;
    PowerupManager* rides = nullptr;
    std::vector<DriverProp*> points;
};

TEST_F(DriverPropTest, NothingFloatsBeforeABossIsBeatenThenAHeadOnEveryThirdPoint) {
    EXPECT_EQ(layAll(), std::vector<bool>(6, false));
    EXPECT_EQ(rides->passedRoadCount, 0) << "points before the boss are not counted";
    putAwayAll();
    flags->beatBossCount = 1;
    EXPECT_EQ(layAll(), (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(rides->passedRoadCount, 6);
    SceneObject* head = points[2]->curDraiverItemObj.get();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->parent(), &points[2]->object());
    EXPECT_EQ(head->localPosition(), glm::vec3(0));
}

TEST_F(DriverPropTest, AHeadPutAwayWithItsPointDoesNotFloatAgainAtAPointThatIsNotAThird) {
    flags->beatBossCount = 1;
    layAll();
    Ref<SceneObject> head = points[2]->curDraiverItemObj;
    putAwayAll();
    ASSERT_TRUE(head);
    EXPECT_NE(head->parent(), &points[2]->object()) << "back in the pool";
    points[2]->object().setActive(true);  // the seventh point laid
    EXPECT_EQ(points[2]->object().childCount(), 0u);
    EXPECT_FALSE(points[2]->curDraiverItemObj);
}

TEST_F(DriverPropTest, ALoneHeadInARowIsFollowedByOneOfItsKindTwoByEitherKind) {
    rides->curPowerUpType = PowerUpItemType::Shark;
    rides->powerUpItemNum = 1;
    DriverProp& point = *points[0];
    point.object().setActive(true);
    for (int i = 0; i < 20; ++i) {
        point.checkItemType();
        ASSERT_EQ(point.curItemType, PowerUpItemType::Shark);
        ASSERT_TRUE(point.curDraiverItemObj->getComponent<SharkRide>());
    }
    rides->curPowerUpType = PowerUpItemType::Dolphin;
    point.checkItemType();
    EXPECT_TRUE(point.curDraiverItemObj->getComponent<DolphinRide>());
    for (int length : {0, 2}) {
        rides->powerUpItemNum = length;
        int sharks = 0;
        for (int i = 0; i < 200; ++i) sharks += point.getYuTouType() == PowerUpItemType::Shark;
        EXPECT_GT(sharks, 60) << length << " in a row: either kind";
        EXPECT_LT(sharks, 140) << length << " in a row: either kind";
    }
    world.step();
    EXPECT_EQ(point.object().childCount(), 1u) << "placing clears what the point held";
}

}  // namespace
