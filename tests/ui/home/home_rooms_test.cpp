// The rooms of the homes: a room shows with its neighbours and opens its doors
// toward owned homes, a drag stops at the room's limit, the next thing wears the
// lock look, and hammer strikes are reused.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "ui/collection/role_stage/role_anima_event.h"
#include "ui/home/build_effect.h"
#include "ui/home/build_scene_model_manager.h"
#include "ui/home/room_door_model.h"
#include "ui/home/scene_data_manager.h"
#include "ui/meta/meta_fixture.h"

namespace {

// Four homes in the table, each with one group of two things.
constexpr const char* kHomes = R"(<ArrayOfSceneAttr>
  <SceneAttr><sceneID>5001</sceneID><unlockTySceneID>5002</unlockTySceneID><sceneBuildList><SceneBuildData><buildDataList>
    <BuildData/><BuildData/></buildDataList></SceneBuildData></sceneBuildList></SceneAttr>
  <SceneAttr><sceneID>5002</sceneID><unlockTySceneID>5003</unlockTySceneID><sceneBuildList><SceneBuildData><buildDataList>
    <BuildData/><BuildData/></buildDataList></SceneBuildData></sceneBuildList></SceneAttr>
  <SceneAttr><sceneID>5003</sceneID><unlockTySceneID>5004</unlockTySceneID><sceneBuildList><SceneBuildData><buildDataList>
    <BuildData/><BuildData/></buildDataList></SceneBuildData></sceneBuildList></SceneAttr>
  <SceneAttr><sceneID>5004</sceneID><unlockTySceneID>5004</unlockTySceneID><sceneBuildList><SceneBuildData><buildDataList>
    <BuildData/><BuildData/></buildDataList></SceneBuildData></sceneBuildList></SceneAttr>
</ArrayOfSceneAttr>)";

// Distance between rooms along x: room k stands at 14 * k, so home 5003 (k = 2) is at 28.
constexpr float kRoomSpacing = 14;

// Sets up four rooms in a row, one for each home in the table, each with a left and a right door.
class HomeRoomsTest : public MetaTest {
protected:
    HomeRoomsTest() {
        // The table goes in before the manager that works from it is made.
        packTable("SceneAttrs", kHomes);
        homes = &SceneObject::create("Homes").addComponent<SceneDataManager>();
        SceneObject& set = SceneObject::create("Rooms");
        set.setActive(false);  // filled before its creation hooks run, as a template would be
        rooms = &set.addComponent<BuildSceneModelManager>();
        SceneObject& eye = SceneObject::create("RoomCamera", &set);
        rooms->myCamera = &eye.addComponent<Camera>();
        for (int k = 0; k < 4; ++k) {
            SceneObject& room = SceneObject::create("Room", &set);
            room.setPosition({kRoomSpacing * k, 0, 0});
            RoomInfo info;
            // Follows the table's IDs, so list index k and home 5001 + k always match.
            info.sceneID = 5001 + k;
            info.roomShow = &room;
            info.buildRoomModel = &room.addComponent<BuildRoomModel>();
            info.leftDoor = door(room);
            info.rightDoor = door(room);
            rooms->roomInfoList.push_back(info);
        }
        // Runs the creation hooks with the list and camera complete; after this every room is
        // hidden until a home is chosen.
        set.setActive(true);
    }
    // A door with its passage collider on a child. An enabled collider means that the way through
    // is open.
    RoomDoorModel* door(SceneObject& room) {
        SceneObject& o = SceneObject::create("Door", &room);
        RoomDoorModel& d = o.addComponent<RoomDoorModel>();
        d.openDoorCollider = &SceneObject::create("Pass", &o).addComponent<BoxCollider>();
        return &d;
    }
    // One flag per room in list order, so a whole layout can be compared at once.
    std::vector<bool> shown() {
        std::vector<bool> out;
        for (const RoomInfo& room : rooms->roomInfoList) out.push_back(room.roomShow->activeSelf());
        return out;
    }
    SceneDataManager* homes = nullptr;
    BuildSceneModelManager* rooms = nullptr;
};

TEST_F(HomeRoomsTest, ACurrentRoomShowsWithItsNeighboursAndOpensDoorsOnlyTowardOwnedHomes) {
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false})) << "the set starts hidden";
    EXPECT_FALSE(rooms->myCamera->object().activeSelf());
    items().AddItem(5002, 1);  // 5001 and 5002 owned, 5003 current but 5004 not owned
    rooms->SetShowScene(5003);
    // Home 5003 is index 2, so indexes 1 to 3 show and index 0 stays hidden.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
    EXPECT_TRUE(rooms->myCamera->object().activeSelf());
    const RoomInfo& current = rooms->roomInfoList[2];
    // The left door leads to 5002, which is owned, and the right one to 5004, which is not. Owning
    // the neighbour decides, not whether its room is shown.
    EXPECT_TRUE(current.leftDoor->openDoorCollider->enabled());
    EXPECT_FALSE(current.rightDoor->openDoorCollider->enabled());
    EXPECT_EQ(rooms->myCamera->object().position(),
              glm::vec3(2 * kRoomSpacing, 0, 0) + rooms->cameraOffestByRoom);
    rooms->SetShowScene(4242);
    EXPECT_EQ(rooms->GetRoomInfo(4242)->sceneID, 5001) << "an unknown home falls back to the first room";
    rooms->Hide();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

// The limit is measured from the current room's centre, so it holds for whichever room is shown.
TEST_F(HomeRoomsTest, ADragStopsAtTheRoomsLimitEitherSide) {
    rooms->SetShowScene(5002);
    world.step();  // a step's time for the drag to scale by
    // Home 5002 is index 1, so the view rests one spacing along plus the camera's offset.
    const float centre = kRoomSpacing + rooms->cameraOffestByRoom.x;
    // Far more movement than the limit allows, so the view must end exactly on it and not beyond.
    for (int i = 0; i < 200; ++i) rooms->DoCameraMove({1, 0.3f});
    EXPECT_FLOAT_EQ(rooms->myCamera->object().position().x, centre + rooms->cameraLimitWidth);
    EXPECT_TRUE(rooms->beMoveAni) << "the role walks after the view";
    // Starts from the other edge and has to cross twice the limit, hence more and larger moves.
    for (int i = 0; i < 400; ++i) rooms->DoCameraMove({-5, 0});
    EXPECT_FLOAT_EQ(rooms->myCamera->object().position().x, centre - rooms->cameraLimitWidth);
}

TEST(RoomViewCorners, SpanTheViewAtThatDepth) {
    World world;
    SceneObject& set = SceneObject::create("Rooms");
    BuildSceneModelManager& rooms = set.addComponent<BuildSceneModelManager>();
    Camera& eye = SceneObject::create("Eye").addComponent<Camera>();
    // At 90 degrees half the height equals the depth, as tan 45 is 1. At depth 2 the view reaches
    // 2 up and down, and 2 * aspect to each side.
    eye.fieldOfView = 90;
    rooms.myCamera = &eye;
    // Corners come as upper left, upper right, lower left, lower right. The camera stands at the
    // origin, so z is simply the depth.
    const auto corners = rooms.GetCorners(2);
    const float halfWidth = 2 * eye.aspect();
    EXPECT_NEAR(corners[0].x, -halfWidth, 1e-4f);  // upper left
    EXPECT_NEAR(corners[1].x, halfWidth, 1e-4f);   // upper right
    EXPECT_NEAR(corners[0].y, 2, 1e-4f);
    EXPECT_NEAR(corners[3].y, -2, 1e-4f);  // lower right
    EXPECT_NEAR(corners[2].z, 2, 1e-4f);
}

// Makes a material entry: the name is what a worn material is matched by, the shader is what tells
// the looks apart.
BuildMaterial look(const char* name, const char* shader) {
    BuildMaterial m;
    m.name = name;
    m.shader = shader;
    return m;
}

TEST(RoomMaterials, AThingWearsTheNamesakeOfEachMaterialByTheNameBeforeItsBlank) {
    World world;
    SceneObject& thing = SceneObject::create("Thing");
    MeshRenderer& renderer = SceneObject::create("Mesh", &thing).addComponent<MeshRenderer>();
    auto worn = std::make_shared<Material>();
    // Cut at the blank this is "lit", which matches the entries below. "glass" matches none of
    // them.
    worn->name = "lit (Instance)";
    auto other = std::make_shared<Material>();
    other->name = "glass";
    renderer.sharedMaterials = {worn, other};
    BuildRoomUI group;
    group.buildInfoList.push_back({&thing, nullptr, nullptr, nullptr});
    group.unlockMaterial = {look("lit", "Lit")};
    group.lockMaterial = {look("lit", "Lit Transparent")};
    // The argument counts the things already built: at 0, thing 0 is the next one; at 1, it is
    // built.
    group.Refresh(0);  // next: the lock look
    EXPECT_EQ(renderer.sharedMaterials[0]->shader(), "Lit Transparent");
    EXPECT_EQ(renderer.sharedMaterials[1], other) << "no namesake: it stays";
    group.Refresh(1);  // built: the normal look
    // The worn material was already swapped once, so its replacement must still be matched by name
    // for the look to change back.
    EXPECT_EQ(renderer.sharedMaterials[0]->shader(), "Lit");
    // Every thing with this look wears the same object, so a change to it would show on all of
    // them.
    EXPECT_EQ(renderer.sharedMaterials[0], group.unlockMaterial[0].material()) << "shared, not copied";
}

TEST(BuildStrikes, AreReusedOnceHiddenAndHiddenAgainWhenTheFigureShows) {
    World world;
    SceneObject& figure = SceneObject::create("Figure");
    // Kept inactive until both strikes are listed, because enabling is what hides them.
    figure.setActive(false);
    RoleAnimaEvent& events = figure.addComponent<RoleAnimaEvent>();
    BuildEffect& strikes = figure.addComponent<BuildEffect>();
    for (int i = 0; i < 2; ++i) {
        SceneObject& strike = SceneObject::create("Strike", &figure);
        strikes.czEffect.emplace_back(&strike);
    }
    figure.setActive(true);
    EXPECT_FALSE(strikes.czEffect[0]->activeSelf()) << "enabling hides every strike";
    events.CallCreateCZAniEvent();  // the build clip's strike event reaches the effect
    // The first strike is still showing, so the second call has to take the other one.
    events.CallCreateCZAniEvent();
    EXPECT_TRUE(strikes.czEffect[0]->activeSelf());
    EXPECT_TRUE(strikes.czEffect[1]->activeSelf());
    strikes.SetHideCZAni();
    // Both are hidden now, and the search starts again at the front, so strike 0 returns alone.
    events.CallCreateCZAniEvent();
    EXPECT_EQ(strikes.czEffect.size(), 2u) << "a hidden strike is shown again, none is made";
    EXPECT_TRUE(strikes.czEffect[0]->activeSelf());
    EXPECT_FALSE(strikes.czEffect[1]->activeSelf());
}

}  // namespace
