/*
 * Exercises ShipsControl, which puts a runner together from a role model, a pet and a mount, and
 * moves the role's container between its rest place and a seat. The fixture builds such an
 * assembly by hand; some cases act on it directly, others destroy its Boat and let Init build a
 * new one from templates put in for the case. A ride shows in three places that have to agree: the
 * container's parent, isHaveDriver on the assembly and isRide on the character.
 * LevelModelManager::Instance and GameControl::instance are static, so the cases that set them
 * reset them at their end.
 */
#include "run/skills/bodies/ships_control.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/game_model_helper.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/npc_control.h"
#include "run/skills/bodies/driver_model_controller.h"
#include "run/skills/bodies/pet_control.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ship_motor.h"
#include "run/skills/control/equip_skill.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/objects/clean_obstacle_triggers.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/game_run_ui.h"

namespace {

// The player's assembly: a container holding a role model with a coat bone,
// and a mount seat to hang the container on.
struct ShipsTest : RunTest {
    // Controllers and templates are put in before the scene is built. The loop forms names such as
    // animation/player_ski.controller.json, with player_ski as the name inside the file as well.
    ShipsTest() {
        put("animation/player_normal.controller.json", controller("player_normal"));
        put("animation/player_ride.controller.json", controller("player_ride"));
        for (const char* mode : {"ski", "skateboard", "submarine"})
            put(std::string("animation/player_") + mode + ".controller.json",
                controller(std::string("player_") + mode));
        // The river case later counts children of the xx_coat bone, so a coat template has to be
        // there for the body to wear.
        putTemplate("Coat/Coat_1");
        SceneObject& shipsObject = SceneObject::create("Ships", player);
        ships = &shipsObject.addComponent<ShipsControl>();
        ships->characterContrl = control;
        container = &SceneObject::create("PlayerContainer", &shipsObject);
        ships->PlayerContainer = container;
        // The seat is created without a parent, outside the player's tree, so a container hung on
        // it is plainly no longer under Ships.
        seat = &SceneObject::create("Seat");
        // The nesting is PlayerContainer, Boat, PlayerModel, xx_coat. The cases look parts up by
        // name from the container downwards, so they depend on the names rather than on the depth.
        SceneObject& holder = SceneObject::create("Boat", container);
        SceneObject& model = SceneObject::create("PlayerModel", &holder);
        model.addComponent<Animator>();
        SceneObject::create("xx_coat", &model);
        ships->Boat = &holder;
        body = &holder.addComponent<PlayerModelController>();
    }
    // The raw string is closed and reopened around the name, so the modes' controllers differ in
    // nothing else. Run is both the single state and the default one.
    static std::string controller(const std::string& name) {
        return R"({"name": ")" + name + R"(", "clips": "", "defaultState": "Run",
 "parameters": [{"name": "IsRunning", "type": "trigger"}],
 "states": [{"name": "Run", "clip": "", "speed": 1}], "transitions": []})";
    }
    // A missing bone gives -1 rather than 0, so an expectation of no coat cannot pass merely
    // because the model lost its bone.
    int coats() const {
        SceneObject* bone = PlayerModelController::FindChildByName(container, "xx_coat");
        return bone ? bone->childCount() : -1;
    }
    ShipsControl* ships = nullptr;
    SceneObject* container = nullptr;
    SceneObject* seat = nullptr;
    // This is a component of the hand-built Boat. Cases that destroy the Boat must not use it
    // afterwards and ask modelController() or Boat instead.
    PlayerModelController* body = nullptr;
};

}  // namespace

TEST_F(ShipsTest, ADismountReturnsTheContainerToItsRestScale) {
    // The mounted state is set up by hand: the container on the seat, tempPlayerParent as the
    // place to go back to, and both ride flags raised. Leaving one out would test a state that a
    // real ride does not produce.
    container->setParent(seat);
    // 0.8 differs from the expected 1.1, so the later check proves that endRide writes the scale
    // itself and does not just keep what it finds.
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
    // One entry makes 0 the sole valid index, which is what the out-of-range tries below rely on.
    ships->shipsSite = {high};
    ships->SetShipSite(-1);  // no default: nothing
    EXPECT_EQ(container->localPosition(), glm::vec3(0));
    ships->SetShipSite(0);
    EXPECT_EQ(container->localPosition(), glm::vec3(0, 2, 0));
    // The default's position is left unset, so the tries below expect the origin.
    ships->hasDefSite = ships->defSite.isPos = true;
    ships->hasDefSite = true;
    // The tries cover an index below the list, the first one past its end and one far past it.
    for (int past : {-1, 1, 5}) {
        // Moving the container away first makes a call that does nothing visible: it would leave
        // (1, 1, 1) instead of the origin.
        container->setLocalPosition({1, 1, 1});
        ships->SetShipSite(past);
        EXPECT_EQ(container->localPosition(), glm::vec3(0)) << past;
    }
}

TEST_F(ShipsTest, TheRiverWearsOneCoatAndGetsItBackAfterABoardRide) {
    body->init(control, false);  // no level: the river
    EXPECT_EQ(coats(), 1);
    // init has already dressed the role, so choosing the river again must not hang a second coat
    // on the bone.
    body->SetRiverController();
    EXPECT_EQ(coats(), 1);

    // The board is chosen before the call because SetSkateBoardController takes no argument that
    // could name it.
    body->skateboardState = SkateboardState::Ski;
    body->SetSkateBoardController();
    // A moment passes before the count, so that a removal put off to the end of a frame has
    // happened. The coat's return further down is checked without any wait.
    play(0.05f);
    EXPECT_EQ(coats(), 0);
    body->EndSkateBoard();
    EXPECT_EQ(coats(), 1);  // the coat, and with it fish shooting, is back
    EXPECT_FALSE(ships->ShootFishStop());

    body->Ride(false);
    play(0.05f);
    EXPECT_EQ(coats(), 0);
    // ShootFishStop goes with the coat in this case: false while one is worn, true on the mount
    // where the count is 0.
    EXPECT_TRUE(ships->ShootFishStop());
}

TEST_F(ShipsTest, TheBuildSeatsTheRoleModelAndCallsBackOnce) {
    // With the fixture's Boat gone and its pointer cleared, whatever Boat exists after Init can
    // only be the one that Init built.
    destroy(*ships->Boat);
    ships->Boat = nullptr;
    putTemplate("Players/Prefab/PlayerPrefab", "<PlayerModelController/>");
    // The single level1 object is what makes the built controller report one skin.
    putTemplate("Players/Model/Player_1", "<Animator/><Object name=\"level1\"/><Object name=\"xx_coat\"/>");
    int calls = 0;
    bool modelWhenCalled = false;
    ships->Init(
        [&] {
            ++calls;
            // The model is looked up inside the callback, because a check after Init could not
            // tell whether the callback came before or after the model was in place.
            modelWhenCalled = ships->modelController() != nullptr;
        },
        -1);
    // No time is played between Init and this check, so the build has to be finished when the call
    // returns.
    ASSERT_TRUE(ships->Boat);
    EXPECT_EQ(ships->Boat->parent(), container);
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

TEST_F(ShipsTest, ThePetAndTheMountComeFromTheirModelLoaders) {
    // The items tagged pet and rider stand behind the loaders' Pet1 and Rider_Start. They are put
    // in before ItemManager is created.
    put("tables/items.xml", R"(<ArrayOfItem>
  <Item><itemId>31</itemId><tag>pet</tag></Item><Item><itemId>32</itemId><tag>pet</tag></Item>
  <Item><itemId>930</itemId><tag>rider</tag></Item></ArrayOfItem>)");
    SceneObject::create("Items").addComponent<ItemManager>();
    putTemplate("Pets/Holder", "<PetModelController/>");
    // Ids count from 0 and model names from 1: petId 1 fills the {0} of the loader's path with 2
    // and loads Pets/Pet_2, and driverId 0 loads Drivers/Driver_1.
    putTemplate("Pets/Pet_2", "<Animator/><Object name=\"Level0\"/><Object name=\"Level1\"/>");
    putTemplate("Drivers/Holder", "<DriverModelController/>");
    putTemplate("Drivers/Driver_1",
                "<Animator/><Object name=\"driverBone\"/><Object name=\"lizi_pettrail\"/>");
    putTemplate(
        "Loaders/Pets",
        R"(<GameModelHelper m_itemIDStart="Pet1" prefabPathName="Pets/Holder" modelPath="Pets/Pet_{0}"/>)");
    putTemplate(
        "Loaders/Drivers",
        R"(<GameModelHelper m_itemIDStart="Rider_Start" prefabPathName="Drivers/Holder" modelPath="Drivers/Driver_{0}"/>)");
    content::instantiate("Loaders/Pets");
    content::instantiate("Loaders/Drivers");
    // The loaders get a moment to start before the assembly asks them for models.
    play(0.1f);
    SceneObject& level = SceneObject::create("Level");
    LevelModelManager::Instance = &level.addComponent<LevelModelManager>();
    SceneObject& run = SceneObject::create("Run");
    run.setActive(false);  // its start would set up a whole run
    GameControl::instance = &run.addComponent<GameControl>();
    GameControl::instance->isLevelMode = true;
    SceneObject& pets = SceneObject::create("PetContainer", &ships->object());
    // The container starts switched off so that the check for activeSelf shows createPet switching
    // it on.
    pets.setActive(false);
    pets.addComponent<PetControl>();
    ships->PetContainer = pets;
    ships->petId = 1;
    ships->createPet();
    ASSERT_TRUE(ships->Pet);
    EXPECT_EQ(ships->Pet->parent(), &pets);
    EXPECT_TRUE(pets.activeSelf());
    EXPECT_TRUE(ships->isHavePet);
    // The flag is kept twice, on the assembly and on the player's control, and a created pet has
    // to raise both.
    EXPECT_TRUE(control->isHavePet);
    auto* pet = ships->Pet->getComponent<PetModelController>();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->charactorCtrl.get(), control);
    // The two dresses are the template's Level0 and Level1 objects.
    EXPECT_EQ(pet->petDress.size(), 2u);

    SceneObject& mounts = SceneObject::create("DriverContainer", &ships->object());
    ships->DriverContainer = mounts;
    ships->driverId = 0;
    ships->startRide();
    ASSERT_TRUE(ships->Driver);
    EXPECT_TRUE(ships->isHaveDriver);
    EXPECT_TRUE(character->isRide);
    auto* mount = ships->Driver->getComponent<DriverModelController>();
    ASSERT_TRUE(mount);
    EXPECT_EQ(container->parent(), mount->playerDriverBoneTrans.get()) << "the role sits on the seat";
    // tempPlayerParent is not set by hand here, so the container finds its way back only if
    // startRide remembered the old parent.
    ships->endRide();
    EXPECT_FALSE(character->isRide);
    EXPECT_EQ(container->parent(), &ships->object());
    // These are cleared while their objects still exist, so that the next case does not start with
    // pointers into this one's scene.
    LevelModelManager::Instance.reset();
    GameControl::instance.reset();
}

// The HUD makes an unlocked pet the current one and raises the level-up tag; the run builds that pet.
TEST_F(ShipsTest, APetUnlockedDuringTheRunIsBuiltBesideThePlayer) {
    put("tables/items.xml", R"(<ArrayOfItem>
  <Item><itemId>31</itemId><tag>pet</tag></Item><Item><itemId>32</itemId><tag>pet</tag></Item></ArrayOfItem>)");
    SceneObject::create("Items").addComponent<ItemManager>();
    putTemplate("Pets/Holder", "<PetModelController/>");
    putTemplate("Pets/Pet_2", "<Animator/>");
    putTemplate(
        "Loaders/Pets",
        R"(<GameModelHelper m_itemIDStart="Pet1" prefabPathName="Pets/Holder" modelPath="Pets/Pet_{0}"/>)");
    content::instantiate("Loaders/Pets");
    play(0.1f);
    SceneObject& level = SceneObject::create("Level");
    LevelModelManager::Instance = &level.addComponent<LevelModelManager>();
    SceneObject& run = SceneObject::create("Run");
    run.setActive(false);
    GameControl::instance = &run.addComponent<GameControl>();
    GameControl::instance->isLevelMode = true;
    SceneObject& pets = SceneObject::create("PetContainer", &ships->object());
    ships->PetContainer = pets;
    // The assembly starts without a pet, which ties the one found later to the event.
    ASSERT_FALSE(ships->Pet);

    // The id is stored before the event goes out. The event carries nothing but its name, so the
    // handler has to read the new pet from the game data.
    GameDataManager::setVal(G_DataType::Pet_ID, 1);
    GameEvent unlocked{"PlayerLevelUpEvent"};
    GameEventDispatcher::dispatcherEvent(nullptr, unlocked);
    EXPECT_EQ(ships->petId, 1);
    EXPECT_EQ(control->petId, 1);
    // The pet is expected straight after the dispatch, with no time played in between.
    ASSERT_TRUE(ships->Pet) << "the new pet runs in this run";
    EXPECT_EQ(ships->Pet->parent(), &pets);
    EXPECT_TRUE(control->isHavePet);
    LevelModelManager::Instance.reset();
    GameControl::instance.reset();
}

// A weapon changed in the run dresses the role in it, and only while the player runs.
TEST_F(ShipsTest, AWeaponChangedDuringTheRunShowsOnTheRole) {
    SceneObject& shape = *PlayerModelController::FindChildByName(container, "PlayerModel");
    EquipModeInfo& sets = shape.addComponent<EquipModeInfo>();
    SceneObject& screens = SceneObject::create("piece_ui", &shape);
    SceneObject& inRun = SceneObject::create("piece_run", &shape);
    // The run piece starts hidden and the screen piece shown, the reverse of what dressing leaves,
    // so both checks at the end see a change.
    inRun.setActive(false);
    // Each entry pairs an object with its piece number. Number 1 appears in both lists, once as
    // the look for screens and once as the look for the run.
    sets.equip_UI = {{&screens, 1}};
    sets.equip_Game = {{&inRun, 1}};
    body->equipModeInfo = &sets;
    control->characterModelCtrl = body;

    // The weapon id is stored while the player is disabled and stays 2 afterwards, so what
    // separates the two raises is whether the player is enabled.
    control->setEnabled(false);
    GameDataManager::setVal(G_DataType::Weapon_Id, 2);  // the bit of piece 1
    GameRunUI::raiseWeaponChange();
    EXPECT_FALSE(inRun.activeSelf()) << "a disabled player does not dress";

    control->setEnabled(true);
    GameRunUI::raiseWeaponChange();
    EXPECT_EQ(control->equipId, 2);
    EXPECT_TRUE(inRun.activeSelf());
    EXPECT_FALSE(screens.activeSelf());
}

TEST_F(ShipsTest, AMissingRoleFallsBackToTheFirstRoleOnce) {
    destroy(*ships->Boat);
    ships->Boat = nullptr;
    putTemplate("Players/Prefab/PlayerPrefab", "<PlayerModelController/>");
    // Role 3 needs Players/Model/Player_4. The fallback to role 0 asks for Player_1, which is not
    // put in until the second half, so the first Init finds neither.
    GameDataManager::setVal(G_DataType::Role_Id, 3);  // no model for the fourth role
    int calls = 0;
    ships->Init([&] { ++calls; }, -1);
    EXPECT_FALSE(ships->Boat) << "neither role has a model: no endless retry";
    EXPECT_EQ(ships->playerId, 0);
    EXPECT_EQ(calls, 1) << "the run goes on without a model";

    putTemplate("Players/Model/Player_1", "<Animator/>");
    // The role is stored again so that the second Init starts from the missing one, whatever the
    // first fallback left in the game data.
    GameDataManager::setVal(G_DataType::Role_Id, 3);
    // A null callback is allowed: the build must not depend on having somebody to tell.
    ships->Init(nullptr, -1);
    ASSERT_TRUE(ships->Boat);
    EXPECT_EQ(ships->playerId, 0);
    EXPECT_EQ(ships->Boat->parent(), container);
    // Game data is reached through static calls and does not belong to this fixture, so the case
    // leaves the first role selected.
    GameDataManager::setVal(G_DataType::Role_Id, 0);
}

TEST_F(ShipsTest, ARelayKeepsEachRolesLife) {
    putTemplate("Players/Prefab/PlayerPrefab", "<PlayerModelController/>");
    putTemplate("Players/Model/Player_1", "<Animator/>");
    putTemplate("Players/Model/Player_2", "<Animator/>");
    // Relay saves and restores lives through this pointer, so it is set before the first role is
    // built.
    ships->healthy = life;
    GameDataManager::setVal(G_DataType::Role_Id, 0);
    ships->Init(nullptr, -1);
    life->setHealthyValue(2);
    // Role_Id is stored before each Relay with the same number that Relay is given, so the stored
    // role and the requested one agree.
    GameDataManager::setVal(G_DataType::Role_Id, 1);
    ships->Relay(1);
    EXPECT_EQ(ships->playerId, 1);
    EXPECT_EQ(life->HealthyValue(), Healthy::kDefaultLife) << "a new role starts afresh";
    // The two roles get different lives, 2 and 4, so that a mix-up shows: role 0 leaves with 2,
    // role 1 leaves with 4, and each finds its own number on return.
    life->setHealthyValue(4);
    GameDataManager::setVal(G_DataType::Role_Id, 0);
    ships->Relay(0);
    EXPECT_EQ(ships->playerId, 0);
    EXPECT_EQ(life->HealthyValue(), 2);
    GameDataManager::setVal(G_DataType::Role_Id, 1);
    ships->Relay(1);
    EXPECT_EQ(life->HealthyValue(), 4);
    GameDataManager::setVal(G_DataType::Role_Id, 0);
}

TEST_F(ShipsTest, TheSleighCarSeatsTheRunnerOnItsBoneForItsPloughsDurationAndNotOnAMount) {
    // The bone lies at the path xueqiaogou/Dummy001/driverBone, which the seat check spells out.
    // The plough's duration of 7 is the value expected later as rideDuration.
    putTemplate("Run/Sleigh", R"(<Animation/><Object name="xueqiaogou"><Object name="Dummy001">
<Object name="driverBone"/></Object></Object><Object name="Plough"><CleanObstacleTrigger duration="7"/></Object>)");
    SceneObject& pool = SceneObject::create("Pool");
    pool.addComponent<SpawnManager>().sleighCar = TemplateRef("Run/Sleigh");
    auto& skills = player->addComponent<SkillControl>();
    control->skillControl = &skills;
    SceneObject& mounts = SceneObject::create("DriverContainer", &ships->object());
    ships->DriverContainer = mounts;

    // The flag alone makes the refusal; no mount object exists. A refused start must leave Driver
    // empty too.
    ships->isHaveDriver = true;
    EXPECT_FALSE(ships->StartSleighCar()) << "refused on a mount";
    EXPECT_FALSE(ships->Driver);
    ships->isHaveDriver = false;

    // A leftover ride time of 3 shows that the start sets the clock back to 0; otherwise the
    // sleigh would lose three of its seven seconds.
    skills.rideTime = 3;
    ASSERT_TRUE(ships->StartSleighCar());
    ASSERT_TRUE(ships->Driver);
    EXPECT_EQ(ships->Driver->parent(), &mounts);
    EXPECT_EQ(ships->Driver->localPosition(), glm::vec3(0, 0, 5));
    EXPECT_EQ(container->parent(), ships->Driver->findChild("xueqiaogou/Dummy001/driverBone"));
    // The two offsets cancel: the car stands 5 ahead of its container and the role 5 back from the
    // bone, so 5 - 5 = 0 and the runner does not jump forward on boarding.
    EXPECT_EQ(container->localPosition(), glm::vec3(0, 0, -5));
    EXPECT_EQ(ships->driverId, 4);
    EXPECT_TRUE(ships->isHaveDriver);
    EXPECT_TRUE(character->isRide);
    EXPECT_FLOAT_EQ(skills.rideTime, 0);
    EXPECT_FLOAT_EQ(skills.rideDuration, 7);
    EXPECT_EQ(skills.skillLauncher, SkillLauncher::Driver);
    ships->endRide();
    EXPECT_EQ(container->parent(), &ships->object());
    EXPECT_FALSE(character->isRide);
}

TEST_F(ShipsTest, AHitOffItsGuardTakesTheRunnerOffItsMountOntoTheDefaultSeatForOneAndAHalfSeconds) {
    ships->hasDefSite = ships->defSite.isPos = true;
    ships->defSite.pos = {0, 0.5f, 0};
    struct Case {
        bool riding, god, shield, dismounted;
    };
    // The first row is the one that dismounts: riding, with no god time and no shield. Each
    // further row changes one of these three, and that alone must prevent it.
    for (const Case& c : {Case{true, false, false, true}, Case{true, true, false, false},
                          Case{true, false, true, false}, Case{false, false, false, false}}) {
        // The whole state is set up again for each row, because a dismount moves the container,
        // clears the flags and starts the god time.
        container->setParent(seat);
        container->setLocalPosition(glm::vec3(0));
        ships->tempPlayerParent = &ships->object();
        ships->isHaveDriver = character->isRide = c.riding;
        character->isShield = c.shield;
        // A running god time is set to 0.4 rather than 1.5, so a hit that wrongly restarted it
        // would be seen.
        life->time = c.god ? 0.4f : 0;
        life->isFlash = false;
        ships->CheckHitObs();
        // A row on foot must still be on foot after the hit; a riding row must match its
        // dismounted column.
        EXPECT_EQ(!character->isRide, c.riding ? c.dismounted : true) << c.riding << c.god << c.shield;
        // The row on foot has its container on the seat as well, so an unwanted move shows there
        // too.
        EXPECT_EQ(container->parent() == &ships->object(), c.dismounted);
        if (c.dismounted) {
            EXPECT_EQ(container->localPosition(), glm::vec3(0, 0.5f, 0)) << "the default seat";
            EXPECT_FLOAT_EQ(life->time, 1.5f);
            EXPECT_TRUE(life->isFlash);
        } else {
            EXPECT_FLOAT_EQ(life->time, c.god ? 0.4f : 0);
        }
    }
    character->isShield = false;
}

TEST_F(ShipsTest, ARivalsLookIsASkinOfTwoAndByEvenChanceItsFirstPiece) {
    NPCControl& rival = SceneObject::create("Rival").addComponent<NPCControl>();
    SceneObject& holder = SceneObject::create("Body", &rival.object());
    SceneObject& shape = SceneObject::create("model", &holder);
    shape.addComponent<Animator>();
    SceneObject::create("level1", &shape);
    SceneObject::create("level2", &shape);
    SceneObject& piece = SceneObject::create("piece_run", &shape);
    EquipModeInfo& sets = shape.addComponent<EquipModeInfo>();
    sets.equip_UI = {{&SceneObject::create("piece_ui", &shape), 35}};
    // 35 mod 32 is 3, so the piece's bit is 1 << 3, or 8, the value expected in the set of drawn
    // equipment.
    sets.equip_Game = {{&piece, 35}};  // bit 35 mod 32
    PlayerModelController& look = holder.addComponent<PlayerModelController>();
    rival.characterModelCtrl = &look;
    ShipsControl& own = SceneObject::create("Ships", &rival.object()).addComponent<ShipsControl>();
    // This assembly belongs to the rival, which is what lets npcInitShips act on it; the player's
    // own, tried at the end, is left alone.
    own.setCharacterContrl(&rival);
    std::set<int> skins, equipment;
    // With two even outcomes, 40 draws that all come out alike have a chance of 1 in 2^39, so both
    // values can be expected in each set.
    for (int draw = 0; draw < 40; ++draw) {
        own.npcInitShips();
        skins.insert(own.skinId);
        equipment.insert(rival.equipId);
        EXPECT_EQ(look.charactorCtrl.get(), static_cast<CharacterControl*>(&rival));
        EXPECT_EQ(look.skins[size_t(own.skinId)]->activeSelf(), true);
        // This holds after every draw, so a draw without equipment also has to take off the piece
        // that an earlier draw put on.
        EXPECT_EQ(piece.activeSelf(), rival.equipId != 0);
    }
    EXPECT_EQ(skins, (std::set<int>{0, 1}));
    EXPECT_EQ(equipment, (std::set<int>{0, 1 << 3}));

    // -1 is no valid skin, so any draw made for the player would overwrite it.
    ships->skinId = -1;
    ships->npcInitShips();
    EXPECT_EQ(ships->skinId, -1) << "the player's assembly is not a rival's";
}

TEST_F(ShipsTest, AMotorSpinsFiveHundredDegreesASecondAboutItsModesAxis) {
    struct Case {
        int mode;
        glm::vec3 axis;
    };
    for (const Case& c : {Case{1, {0, 0, -1}}, Case{2, {0, 1, 0}}, Case{3, {0, 0, 0}}}) {
        SceneObject& propeller = SceneObject::create("Propeller");
        ShipMotor& motor = propeller.addComponent<ShipMotor>();
        motor.Mode = c.mode;
        // The first step is spent before the rotation is recorded, so the start does not count
        // towards the measured turn.
        world.step();  // it starts
        const glm::quat before = propeller.localRotation();
        // A step is 0.02 s, or 10 degrees at 500 a second. Nine of them stay well below a half
        // turn, past which the same rotation could read as one about the opposite axis.
        for (int i = 0; i < 9; ++i) world.step();  // 0.18 s: 90 degrees
        // Taking the starting rotation out leaves the turn in the propeller's own frame, where its
        // axis can be compared with the table.
        const glm::quat turn = glm::inverse(before) * propeller.localRotation();
        // A rotation by nothing has no meaningful axis, so for this mode only w is checked, which
        // is 1 for the identity.
        if (c.mode == 3) {
            EXPECT_FLOAT_EQ(turn.w, 1) << "another mode stands still";
        } else {
            EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90, 0.1f) << c.mode;
            EXPECT_NEAR(glm::dot(glm::axis(turn), c.axis), 1, 1e-4f) << c.mode;
        }
        destroyImmediate(propeller);
    }
}

TEST_F(ShipsTest, TheEditingAidsChooseTheEditorsMountAndTakeTheRunnerOffIt) {
    ships->editorShipId = 2;
    ships->EditorSetShip();
    EXPECT_EQ(ships->driverId, 2);
    // The mounted state is set by hand, as in the dismount case, and EditorRemoveShip has to undo
    // the same three things as endRide.
    container->setParent(seat);
    ships->tempPlayerParent = &ships->object();
    ships->isHaveDriver = character->isRide = true;
    ships->EditorRemoveShip();
    EXPECT_FALSE(ships->isHaveDriver);
    EXPECT_FALSE(character->isRide);
    EXPECT_EQ(container->parent(), &ships->object());
}
