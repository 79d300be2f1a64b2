/*
 * Checks how the player's container, role model and coat follow the player on and off mounts and
 * boards. The fixture assembles by hand what a build would make, so most tests can start from a
 * finished model and call one transition at a time. The coat is the state shared by the model
 * controller and the ships control: with it gone, fish shooting stops. The last test throws the
 * handmade model away and lets the real build run from templates.
 */
#include "run/skills/ships_control.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/run_fixture.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "run/core/character.h"
#include "run/core/player_control.h"
#include "run/skills/player_model_controller.h"

namespace {

// The player's assembly: a container holding a role model with a coat bone,
// and a mount seat to hang the container on.
struct ShipsTest : RunTest {
    // The finished chain is player, Ships, PlayerContainer, Boat, PlayerModel, xx_coat. The
    // controller files and the coat template are registered before any component that may load
    // them, and the model controller is added last, when the animator and the coat bone are
    // already below it.
    ShipsTest() {
        put("animation/player_normal.controller.json", controller("player_normal"));
        put("animation/player_ride.controller.json", controller("player_ride"));
        for (const char* mode : {"ski", "skateboard", "submarine"})
            put(std::string("animation/player_") + mode + ".controller.json",
                controller(std::string("player_") + mode));
        putTemplate("Coat/Coat_1");
        SceneObject& shipsObject = SceneObject::create("Ships", player);
        ships = &shipsObject.addComponent<ShipsControl>();
        ships->characterContrl = control;
        container = &SceneObject::create("PlayerContainer", &shipsObject);
        ships->PlayerContainer = container;
        seat = &SceneObject::create("Seat");
        SceneObject& holder = SceneObject::create("Boat", container);
        SceneObject& model = SceneObject::create("PlayerModel", &holder);
        model.addComponent<Animator>();
        SceneObject::create("xx_coat", &model);
        ships->Boat = &holder;
        body = &holder.addComponent<PlayerModelController>();
    }
    // The least a controller needs here: one looping-free state without a clip and the IsRunning
    // trigger, so switching controllers works without real animation data.
    static std::string controller(const std::string& name) {
        return R"({"name": ")" + name + R"(", "clips": "", "defaultState": "Run",
 "parameters": [{"name": "IsRunning", "type": "trigger"}],
 "states": [{"name": "Run", "clip": "", "speed": 1}], "transitions": []})";
    }
    int coats() const {
        SceneObject* bone = PlayerModelController::FindChildByName(container, "xx_coat");
        // A missing bone gives -1, not 0, so a broken model cannot pass for one whose coat was
        // taken off.
        return bone ? bone->childCount() : -1;
    }
    ShipsControl* ships = nullptr;
    SceneObject* container = nullptr;
    SceneObject* seat = nullptr;
    PlayerModelController* body = nullptr;
};

}  // namespace

TEST_F(ShipsTest, ADismountReturnsTheContainerToItsRestScale) {
    // Sets up by hand what a mount would leave behind: the container hangs on the seat at scale
    // 0.8, and tempPlayerParent remembers where it has to return. The dismount must give 1.1,
    // neither the seat's scale nor 1.
    container->setParent(seat);
    container->setLocalScale(glm::vec3(0.8f));
    ships->tempPlayerParent = &ships->object();
    ships->isHaveDriver = true;
    character->isRide = true;
    ships->endRide();
    EXPECT_EQ(container->parent(), &ships->object());
    EXPECT_EQ(container->localScale(), glm::vec3(1.1f));
    EXPECT_FALSE(character->isRide);
    EXPECT_FALSE(ships->isHaveDriver);
}

TEST_F(ShipsTest, SeatsComeFromTheMountsPlacementElseTheDefault) {
    ShipsPlayerSiteVO high;
    high.isPos = true;
    high.pos = {0, 2, 0};
    // With a single placement, 0 is the one valid index; -1, 1 and 5 all lie outside the list and
    // fall to the default, or change nothing while hasDefSite is false.
    ships->shipsSite = {high};
    ships->SetShipSite(-1);  // no default: nothing
    EXPECT_EQ(container->localPosition(), glm::vec3(0));
    ships->SetShipSite(0);
    EXPECT_EQ(container->localPosition(), glm::vec3(0, 2, 0));
    ships->defSite.isPos = true;
    ships->hasDefSite = true;
    for (int past : {-1, 1, 5}) {
        // Moved away before each call, so a zero position shows that this very call applied the
        // default.
        container->setLocalPosition({1, 1, 1});
        ships->SetShipSite(past);
        EXPECT_EQ(container->localPosition(), glm::vec3(0)) << past;
    }
}

TEST_F(ShipsTest, TheRiverWearsOneCoatAndGetsItBackAfterABoardRide) {
    body->init(control, false);  // no level: the river
    EXPECT_EQ(coats(), 1);
    // Setting the river controller a second time must not hang another coat beside the first.
    body->SetRiverController();
    EXPECT_EQ(coats(), 1);

    body->skateboardState = SkateboardState::Ski;
    body->SetSkateBoardController();
    play(0.05f);
    EXPECT_EQ(coats(), 0);
    body->EndSkateBoard();
    EXPECT_EQ(coats(), 1);  // the coat, and with it fish shooting, is back
    EXPECT_FALSE(ships->ShootFishStop());

    body->Ride(false);
    play(0.05f);
    EXPECT_EQ(coats(), 0);
    EXPECT_TRUE(ships->ShootFishStop());
}

TEST_F(ShipsTest, TheBuildSeatsTheRoleModelAndCallsBackOnce) {
    // With the handmade boat gone and its pointer cleared, Init has to build a new one from the
    // two templates registered below.
    destroy(*ships->Boat);
    ships->Boat = nullptr;
    putTemplate("Players/Prefab/PlayerPrefab", "<PlayerModelController/>");
    putTemplate("Players/Model/Player_1", "<Animator/><Object name=\"level1\"/><Object name=\"xx_coat\"/>");
    int calls = 0;
    bool modelWhenCalled = false;
    ships->Init(
        [&] {
            ++calls;
            modelWhenCalled = ships->modelController() != nullptr;
        },
        -1);
    ASSERT_TRUE(ships->Boat);
    EXPECT_EQ(ships->Boat->parent(), container);
    // No world step lies between Init and this check, so the build and its callback both finish
    // inside the call, with the model controller already reachable from the callback.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(modelWhenCalled);
    PlayerModelController* built = ships->modelController();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->skins.size(), 1u);
    EXPECT_FALSE(built->hasCloak);
    EXPECT_TRUE(control->enabled());
    ships->initShips();  // a rebuild calls nobody back
    EXPECT_EQ(calls, 1);
}
