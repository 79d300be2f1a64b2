// Role figures in screens: the pool hands out and takes back figures by role,
// a place keeps the figure of the role it holds and places each role by its
// own placement or the default, and a screen model name that leaves the
// package loads nothing.
#include "ui/collection/role_stage/ui_role_model.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/role_stage/ui_model_creator.h"
#include "ui/collection/role_stage/ui_model_show.h"
#include "ui/front/front_fixture.h"
#include "ui/home/build_scene_model_manager.h"
#include "ui/hub/select_screen_panel.h"

namespace {

// Builds role figures from a small role table and object files written into the test's content
// folder, then checks where they stand and when the pool gets them back. A UIRoleModel asks for a
// figure by role id, holds it in m_model and returns it once another role is wanted. UIModelShow
// fills three such places and animates the middle one. The role manager and the figure pool are
// singletons, so the table is packed before the manager is initialized, and the pool is destroyed
// after each test.
const char* kRoles = R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><UIModel>otter</UIModel><bloods>3</bloods></RoleAttr>
  <RoleAttr><itemID>101</itemID><showIndex>2</showIndex><UIModel>frog</UIModel><bloods>3</bloods></RoleAttr>
  <RoleAttr><itemID>102</itemID><showIndex>3</showIndex><UIModel>../../UI/Root</UIModel><bloods>3</bloods></RoleAttr>
</ArrayOfRoleAttr>)";

class RoleFigureTest : public FrontTest {
protected:
    RoleFigureTest() {
        packTable("roleAttrs", kRoles);
        files::makeFolders(contentDir / "templates/Players/Model");
        // Only the first two roles get an object file. Role 102 names a path instead of a plain
        // model name and is left without one.
        for (const char* name : {"otter", "frog"})
            EXPECT_TRUE(files::writeAtomic(contentDir.path() + "/templates/Players/Model/" + name + ".xml",
                                           std::string("<Object name=\"") + name + "\"/>"));
        // Has to follow packTable, since the roles are read from the packed table.
        RoleManager::instance().Initialize();
        place = &SceneObject::create("Place").addComponent<UIRoleModel>();
        place->defaultPosInfo.localPosV3 = {0, -300, 100};
        place->defaultPosInfo.size = 200;
        // Role 101 has an entry of its own, so its size of 150 replaces the default 200. Role 100
        // has none and gets the default position and size.
        UIRoleModel::PosInfo frog;
        frog.roleId = 101;
        frog.size = 150;
        frog.localAngle = {0, 180, 0};
        place->specialPosInfoList = {frog};
    }
    // Drops the pool with the test, so that no figure made here is handed out in the next one.
    ~RoleFigureTest() override { UIModelCreator::DestorySingleton(); }

    UIRoleModel* place = nullptr;
};

}  // namespace

TEST_F(RoleFigureTest, APlaceKeepsItsRoleAndGivesTheFigureBackForAnother) {
    place->RefreshModel(100);
    SceneObject* otter = place->m_model.get();
    ASSERT_TRUE(otter);
    EXPECT_EQ(otter->parent(), &place->object());
    EXPECT_EQ(otter->localPosition(), glm::vec3(0, -300, 100));
    EXPECT_EQ(otter->localScale(), glm::vec3(200));
    // Asking for the role already held must keep the same object, neither loading a second one nor
    // going through the pool.
    place->RefreshModel(100);
    EXPECT_EQ(place->m_model.get(), otter);

    place->RefreshModel(101);
    SceneObject* frog = place->m_model.get();
    ASSERT_TRUE(frog);
    // The old pointer may still be used here because the figure is only deactivated and pooled,
    // not destroyed.
    EXPECT_NE(frog, otter);
    EXPECT_EQ(frog->localScale(), glm::vec3(150));
    EXPECT_FALSE(otter->activeSelf());  // back in the pool
    EXPECT_EQ(UIModelCreator::Instance()->GetModel(100), otter);
}

TEST_F(RoleFigureTest, AScreenModelNameOutsideThePackageLoadsNothing) {
    // The model name of role 102 climbs two folders, from templates/Players/Model to
    // templates/UI/Root. The place stays empty, and asking the pool directly gives null as well.
    place->RefreshModel(102);
    EXPECT_FALSE(place->m_model);
    EXPECT_EQ(UIModelCreator::Instance()->LoadModel(102), nullptr);
}

TEST_F(RoleFigureTest, TheHubsNeighbouringRolesWrapAroundTheDisplayOrder) {
    RoleManager::instance().setCurRoleID(100);
    // The display order is 100, 101, 102 by showIndex. Before the first comes the last, 102, and
    // after the last comes the first, 100.
    EXPECT_EQ(SelectScreenPanel::GetPreviousRole(), 102);
    EXPECT_EQ(SelectScreenPanel::GetNextRole(), 101);
    RoleManager::instance().setCurRoleID(102);
    EXPECT_EQ(SelectScreenPanel::GetNextRole(), 100);
}

namespace {

// The stage of the role pages: three places filled left to right, the middle
// one the shown role; a fold scales the detail area; the walk-in brings the
// shown figure up from below the stage to its place and hides the home rooms.
class ModelStageTest : public RoleFigureTest {
protected:
    ModelStageTest() {
        SceneObject& panel = SceneObject::create("UIModelShow");
        // The panel stays inactive until its fields and its three places are filled, so whatever
        // it does on activation finds them set.
        panel.setActive(false);
        stage = &panel.addComponent<UIModelShow>();
        stage->roleAttrContentRect = &SceneObject::create("Content", &panel);
        stage->hideContentScale = glm::vec3(1.2f);
        for (int i = 0; i < 3; ++i) {
            UIModelShow::RoleShowUI show;
            show.roleModel = &SceneObject::create("Place", &panel).addComponent<UIRoleModel>();
            // The size and position set here are the end values that the walk-in has to reach.
            show.roleModel->defaultPosInfo.size = 100;
            show.roleModel->defaultPosInfo.localPosV3 = {0, -150, -300};
            stage->roleShowList.push_back(show);
        }
        panel.setActive(true);
        rooms = &SceneObject::create("Rooms").addComponent<BuildSceneModelManager>();
        rooms->roomInfoList.push_back({.sceneID = 5001, .roomShow = &SceneObject::create("Room")});
    }
    // Steps the world once for each 0.02 seconds begun. The summed float can give one step more
    // than the exact quotient, so the checks on timing leave a margin.
    void pass(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) world.step();
    }
    UIModelShow* stage = nullptr;
    BuildSceneModelManager* rooms = nullptr;
};

TEST_F(ModelStageTest, FillsThreePlacesAndKeepsThemWhenNotAskedToChange) {
    EXPECT_EQ(UIModelShow::instance(), stage);
    // Role 101 stands left and right at once, so the stage is asked for two figures of the same
    // role.
    stage->ShowModelInRoleAttr({101, 100, 101});
    std::vector<int> shown;
    for (const auto& place : stage->roleShowList) shown.push_back(place.itemId);
    EXPECT_EQ(shown, (std::vector<int>{101, 100, 101}));
    EXPECT_EQ(stage->m_roleModel.get(), stage->roleShowList[1].roleModel.get());
    EXPECT_EQ(stage->m_roleModel->m_itemId, 100);
    // With false the new list is ignored and the middle place keeps role 100. The same list passed
    // with true puts 101 there.
    stage->SetShowRoleChange(false, {100, 101, 100});
    EXPECT_EQ(stage->m_roleModel->m_itemId, 100) << "no change asked";
    stage->SetShowRoleChange(true, {100, 101, 100});
    EXPECT_EQ(stage->m_roleModel->m_itemId, 101);
}

TEST_F(ModelStageTest, AFoldScalesTheDetailAreaAtOnceOnOpeningAndOtherwiseIn0_2Seconds) {
    SceneObject& area = *stage->roleAttrContentRect;
    // The scale runs from 1 to hideContentScale, 1.2. After 0.1 of the 0.2 seconds it must lie
    // strictly between the two, and 0.2 seconds later it must have settled.
    stage->SetModelMove(false, true);
    pass(0.1f);
    EXPECT_GT(area.localScale().x, 1.0f);
    EXPECT_LT(area.localScale().x, 1.2f);
    pass(0.2f);
    EXPECT_FLOAT_EQ(area.localScale().x, 1.2f);
    // No step follows this call, so the scale has to be back at 1 when it returns.
    stage->SetModelMove(true, false);
    EXPECT_FLOAT_EQ(area.localScale().x, 1.0f) << "at once";
}

TEST_F(ModelStageTest, TheWalkInRisesFromBelowToItsPlaceAndHidesTheRooms) {
    stage->ShowModelInRoleAttr({101, 100, 101});
    // Activated by hand, so that hiding it at the end is a change the test can see.
    rooms->roomInfoList[0].roomShow->setActive(true);
    stage->SetModelAppear();
    SceneObject& figure = *stage->m_roleModel->m_model;
    // Read before any step: SetModelAppear itself puts the figure at the start of its walk, lower
    // than its place and at scale 80 instead of 100.
    EXPECT_EQ(figure.localPosition(), glm::vec3(0, -373, -100));
    EXPECT_FLOAT_EQ(figure.localScale().x, 80);
    EXPECT_TRUE(rooms->roomInfoList[0].roomShow->activeSelf()) << "the rooms stay until the figure arrives";
    // The wait is derived from the stage's own move time plus 0.15 seconds, so it still outlasts
    // the move if that time is changed.
    pass(0.1f + stage->roleModelAppearMoveTime + 0.05f);
    EXPECT_EQ(figure.localPosition(), glm::vec3(0, -150, -300));
    EXPECT_FLOAT_EQ(figure.localScale().x, 100);
    EXPECT_FALSE(rooms->roomInfoList[0].roomShow->activeSelf());
}

}  // namespace
