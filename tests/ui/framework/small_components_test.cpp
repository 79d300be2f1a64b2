// Placeholder model pictures, set-if-changed and the log switch.
#include "ui/framework/small_components.h"
#include "engine/canvas/graphics/ui_image.h"
#include "foundation/sorvik/sorvik_log.h"
#include "ui/framework/ui_util.h"
#include "ui_fixture.h"

namespace {

// The expected names show how the role picture is put together: the id less 99, then the second
// argument, so 105 with 2 gives 6 and 2, and 100 with 0 gives 1 and 0.
TEST(PlaceholderModels, PictureNamesFollowTheIdRanges) {
    EXPECT_EQ(DefaultRoleModel::pictureOf(105, 2), "petegg/role_62");
    EXPECT_EQ(DefaultRoleModel::pictureOf(100, 0), "petegg/role_10");
    // An id below the numbered range gets the shared gift picture, and the second argument leaves
    // no trace in its name.
    EXPECT_EQ(DefaultRoleModel::pictureOf(50, 0), "petegg/roleGift");
    EXPECT_EQ(DefaultRiderModel::pictureOf(931), "petegg/rider_2");
    EXPECT_EQ(DefaultRiderModel::pictureOf(929), "petegg/riderGift");
}

TEST(SetProperty, ChangesOnlyWhatDiffers) {
    glm::vec4 colour(1, 0, 0, 1);
    // The result tells whether the target was written, so an equal colour must report false.
    EXPECT_FALSE(SetPropertyUtilityExt::SetColor(colour, {1, 0, 0, 1}));
    EXPECT_TRUE(SetPropertyUtilityExt::SetColor(colour, {1, 0, 0, 0.5f}));
    EXPECT_EQ(colour.w, 0.5f);
    std::shared_ptr<int> none, other = std::make_shared<int>(3);
    // Two empty pointers count as equal, so nothing changes.
    EXPECT_FALSE(SetPropertyUtilityExt::SetClass(none, std::shared_ptr<int>()));
    EXPECT_TRUE(SetPropertyUtilityExt::SetClass(none, other));
    EXPECT_EQ(none, other);
}

TEST_F(UiTest, LogSwitchFollowsItsFlagsOnEachEnable) {
    SceneObject& o = SceneObject::create("Logs", root);
    // Off before the component is added, so showLog is set before enabling reads it.
    o.setActive(false);
    auto& logs = o.addComponent<DebugLogClose>();
    logs.showLog = true;
    o.setActive(true);
    EXPECT_TRUE(SorvikLog::IsOpen());
    o.setActive(false);
    logs.showLog = false;
    o.setActive(true);
    EXPECT_FALSE(SorvikLog::IsOpen());
    // The switch is static and outlives the test, so it is opened again for the tests that follow.
    SorvikLog::Open();
}

TEST_F(UiTest, RoleModelShowsItsPicture) {
    SceneObject& o = SceneObject::create("Role", root);
    UiImage& picture = o.addComponent<UiImage>();
    o.setActive(false);
    auto& role = o.addComponent<DefaultRoleModel>();
    role.spLogo = picture;
    o.setActive(true);
    EXPECT_EQ(role.rlLogo.get(), &o);
    // 101 gives 2 and the second argument adds 1, hence role_21.
    role.BindRole(101, 1);
    EXPECT_EQ(picture.sprite, "petegg/role_21");
    EXPECT_EQ(role.roleId, 101);
}

}  // namespace
