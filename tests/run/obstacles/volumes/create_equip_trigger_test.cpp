// The weapon stand of the equipment teaching road: it shows the player's first run weapon only on
// that road, hands it over when the player runs through, and takes its model away when put back.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/collection/equipment_manage.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/volumes/create_equip_trigger.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/equip_skill.h"
#include "run/track/ground/ground_manager.h"

namespace {

std::optional<bool> ride;  ///< the ride flag of the last "EquipCreatedEvent"
void onEquipCreated(const EventSender&, EquipCreatedEvent& e) { ride = e.isRide; }

class EquipStandTest : public RunTest {
protected:
    EquipStandTest() {
        putTemplate("Equipment/Equipment_2");  // piece 1, the role's first run piece
        SceneObject& body = SceneObject::create("Body", player);
        model = &body.addComponent<PlayerModelController>();
        EquipModeInfo& sets = body.addComponent<EquipModeInfo>();
        screens = &SceneObject::create("piece_ui", &body);
        run = &SceneObject::create("piece_run", &body);
        run->setActive(false);
        sets.equip_UI = {{screens, 1}};
        sets.equip_Game = {{run, 1}};
        model->equipModeInfo = &sets;
        control->characterModelCtrl = model;
        ride.reset();
        GameEventDispatcher::addListener(OnGameEvent(&onEquipCreated));
    }
    ~EquipStandTest() override { GameEventDispatcher::removeListener(OnGameEvent(&onEquipCreated)); }

    /// A stand across the road `ahead` units before the player, laid inactive like a piece's volume.
    CreateEquipTrigger& stand(float ahead) {
        SceneObject& o = SceneObject::create("equip_stand");
        o.setActive(false);
        o.setPosition({0, 3.5f, player->position().z + ahead});
        BoxCollider& box = o.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.center = {0, -2, 0};
        box.size = {12, 4, 2};
        return o.addComponent<CreateEquipTrigger>();
    }

    PlayerModelController* model = nullptr;
    SceneObject* screens = nullptr;
    SceneObject* run = nullptr;
};

TEST_F(EquipStandTest, OnTheTeachingRoadTheStandShowsTheWeaponAndTheRunnerTakesIt) {
    CreateEquipTrigger& elsewhere = stand(200);
    elsewhere.object().setActive(true);
    EXPECT_FALSE(elsewhere.equip) << "not the teaching road";

    manager->isEquipRoad = true;
    CreateEquipTrigger& shown = stand(8);
    shown.object().setActive(true);
    ASSERT_TRUE(shown.equip);
    EXPECT_EQ(shown.equip->parent(), &shown.object());
    EXPECT_EQ(shown.equip->localPosition(), glm::vec3(0, -2.5f, 0));
    EXPECT_EQ(shown.equip->localScale(), glm::vec3(3));

    play(0.8f);
    EXPECT_FALSE(shown.equip);
    EXPECT_TRUE(run->activeSelf()) << "the run's copy is worn";
    EXPECT_FALSE(screens->activeSelf());
    EXPECT_EQ(control->equipId, 1 << 1);
    ASSERT_TRUE(ride.has_value());
    EXPECT_FALSE(*ride);
}

TEST_F(EquipStandTest, APutBackStandTakesItsWeaponAwayAndShowsItAgainWhenLaidAgain) {
    manager->isEquipRoad = true;
    CreateEquipTrigger& shown = stand(300);
    shown.object().setActive(true);
    ASSERT_TRUE(shown.equip);
    shown.object().setActive(false);
    world.step();
    EXPECT_FALSE(shown.equip);
    shown.object().setActive(true);
    EXPECT_TRUE(shown.equip);
    EXPECT_FALSE(ride.has_value()) << "nobody ran through it";
}

}  // namespace
