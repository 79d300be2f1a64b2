// Role figures in screens: the pool hands out and takes back figures by role,
// a place keeps the figure of the role it holds and places each role by its
// own placement or the default, and a screen model name that leaves the
// package loads nothing.
#include "ui/collection/role_stage/ui_role_model.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "ui/collection/role_manager.h"
#include "ui/collection/role_stage/ui_model_creator.h"
#include "ui/front/front_fixture.h"
#include "ui/hub/select_screen_panel.h"

namespace {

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
        for (const char* name : {"otter", "frog"})
            EXPECT_TRUE(files::writeAtomic(contentDir.path() + "/templates/Players/Model/" + name + ".xml",
                                           std::string("<Object name=\"") + name + "\"/>"));
        RoleManager::instance().Initialize();
        place = &SceneObject::create("Place").addComponent<UIRoleModel>();
        place->defaultPosInfo.localPosV3 = {0, -300, 100};
        place->defaultPosInfo.size = 200;
        UIRoleModel::PosInfo frog;
        frog.roleId = 101;
        frog.size = 150;
        frog.localAngle = {0, 180, 0};
        place->specialPosInfoList = {frog};
    }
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
    place->RefreshModel(100);
    EXPECT_EQ(place->m_model.get(), otter);

    place->RefreshModel(101);
    SceneObject* frog = place->m_model.get();
    ASSERT_TRUE(frog);
    EXPECT_NE(frog, otter);
    EXPECT_EQ(frog->localScale(), glm::vec3(150));
    EXPECT_FALSE(otter->activeSelf());  // back in the pool
    EXPECT_EQ(UIModelCreator::Instance()->GetModel(100), otter);
}

TEST_F(RoleFigureTest, AScreenModelNameOutsideThePackageLoadsNothing) {
    place->RefreshModel(102);
    EXPECT_FALSE(place->m_model);
    EXPECT_EQ(UIModelCreator::Instance()->LoadModel(102), nullptr);
}

TEST_F(RoleFigureTest, TheHubsNeighbouringRolesWrapAroundTheDisplayOrder) {
    RoleManager::instance().setCurRoleID(100);
    EXPECT_EQ(SelectScreenPanel::GetPreviousRole(), 102);
    EXPECT_EQ(SelectScreenPanel::GetNextRole(), 101);
    RoleManager::instance().setCurRoleID(102);
    EXPECT_EQ(SelectScreenPanel::GetNextRole(), 100);
}
