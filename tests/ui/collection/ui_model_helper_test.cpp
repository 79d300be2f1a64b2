// A panel's model stage: a kind without a model leaves the stage empty, a
// release empties it, and the treasure box's opening reports once, after its
// longest part is over.
#include "ui/collection/role_stage/ui_model_helper.h"

#include <gtest/gtest.h>

#include "engine/canvas/ui_image.h"
#include "engine/render/particle_system.h"
#include "ui/collection/role_manager.h"
#include "ui/meta/meta_fixture.h"

namespace {

class ModelStageHelperTest : public MetaTest {
protected:
    ModelStageHelperTest() { stage = &SceneObject::create("Stage").addComponent<UIModelHelper>(); }
    void pass(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) world.step();
    }
    UIModelHelper* stage = nullptr;
};

TEST_F(ModelStageHelperTest, AKindWithoutAModelSourceLeavesTheStageEmptyAndAReleaseEmptiesIt) {
    stage->init(100, false);  // no model source in this world
    EXPECT_EQ(stage->getModel(), nullptr);
    EXPECT_EQ(stage->m_item.itemId, 100);
    EXPECT_EQ(stage->m_lastRoleItemID, 100);
    stage->init(Item(), false);
    EXPECT_EQ(stage->m_itemOld.itemId, 100);
    EXPECT_EQ(stage->getModel(), nullptr);
}

TEST_F(ModelStageHelperTest, TheBoxReportsAfterItsLongestPartAndClosesAgainWhenAsked) {
    SceneObject& box = SceneObject::create("Box", &stage->object());
    SceneObject& sparks = SceneObject::create("Sparks", &box);
    ParticleSystem& system = sparks.addComponent<ParticleSystem>();
    system.duration = 1;
    system.startDelay = 0.5f;
    system.looping = false;
    stage->m_model = &box;
    int reported = 0;
    stage->PlayTreasureAnimation([&] { ++reported; }, true, true);
    pass(1.4f);
    EXPECT_EQ(reported, 0) << "the sparks last 1.5 s";
    pass(0.2f);
    EXPECT_EQ(reported, 1);
    pass(1);
    EXPECT_EQ(reported, 1) << "once";
    EXPECT_EQ(stage->getModel(), &box) << "the box stays until the stage is released";
}

TEST_F(ModelStageHelperTest, TheGradeBadgeFollowsTheKindShown) {
    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><gradeSpriteName>grade_S</gradeSpriteName></RoleAttr>
</ArrayOfRoleAttr>)");
    RoleManager::instance().Initialize();
    UiImage& badge = SceneObject::create("Grade", &stage->object()).addComponent<UiImage>();
    stage->m_spriteGrade = &badge;
    stage->init(100, false);
    EXPECT_TRUE(badge.enabled());
    EXPECT_EQ(badge.sprite, "grade_S");
    Item ship(1300);
    ship.tag = "ship";
    stage->init(ship, false);
    EXPECT_FALSE(badge.enabled()) << "ships have no grade";
}

TEST(ModelStageTexts, TheSelectTextJoinsItsFourNumbers) {
    EXPECT_EQ(UIModelHelper::selectText(2, -1, 3, 1), "2_-1_3_1");
}

}  // namespace
