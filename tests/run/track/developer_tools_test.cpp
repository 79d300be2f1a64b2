#include <gtest/gtest.h>

#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "foundation/developer_mode.h"
#include "road/editing/editing.h"
#include "run/core/game/developer_test.h"
#include "run/core/graphics/quality_manager.h"
#include "run/obstacles/pickups/gold_creater.h"
#include "run/track/sequence/combine_map_random.h"
#include "track_fixture.h"

namespace {

/// A coin line with its points, over a coin template of the test's own.
class CoinLineTest : public TrackTest {
protected:
    CoinLineTest() {
        putTemplate("Pickup/Coin");
        line = &SceneObject::create("金币线");
        creater = &line->addComponent<GoldCreater>();
        creater->goldPrefab = TemplateRef("Pickup/Coin");
        for (int i = 0; i < 3; ++i)
            SceneObject::create("point_" + std::to_string(i), line)
                .setLocalPosition({0, 0, 10.0f * float(i)});
    }
    ~CoinLineTest() override { QualityManager::isLow = false; }
    int coins() const {
        int n = 0;
        for (SceneObject* child : line->children()) n += child->name().starts_with("Gold");
        return n;
    }
    SceneObject* line = nullptr;
    GoldCreater* creater = nullptr;
};

}  // namespace

TEST_F(CoinLineTest, CoinsFollowTheCurveAndHalveAtLowQuality) {
    creater->goldNum = creater->localGoldNum = 5;
    ASSERT_TRUE(creater->CreateGolds());
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(line->findChild("Gold1")->localPosition(), glm::vec3(0));
    EXPECT_EQ(line->findChild("Gold5")->localPosition(), glm::vec3(0, 0, 20));
    EXPECT_TRUE(creater->isCreatedGold);

    creater->ClearGolds();
    QualityManager::isLow = true;
    creater->localGoldNum = 15;
    SceneObject::create("point_0", line);  // ClearGolds took the points too
    ASSERT_TRUE(creater->CreateGolds());
    EXPECT_EQ(creater->goldNum, 7);
}

TEST_F(CoinLineTest, NoCoinsNoTemplateOrOneCoinAtTheStart) {
    creater->goldNum = 0;
    EXPECT_FALSE(creater->CreateGolds());
    creater->goldNum = 1;
    creater->goldPrefab = TemplateRef();
    EXPECT_FALSE(creater->CreateGolds());
    creater->goldPrefab = TemplateRef("Pickup/Coin");
    ASSERT_TRUE(creater->CreateGolds());
    EXPECT_EQ(line->findChild("Gold1")->localPosition(), glm::vec3(0));
}

TEST_F(CoinLineTest, HiddenPointsComeBackWhereTheyWere) {
    creater->HideSplineController();
    EXPECT_EQ(line->childCount(), 0);
    ASSERT_EQ(creater->splinePointsPos.size(), 3u);
    creater->ShowSpineController();
    ASSERT_TRUE(line->findChild("point_2"));
    EXPECT_EQ(line->findChild("point_2")->localPosition(), glm::vec3(0, 0, 20));
}

TEST_F(CoinLineTest, TheJumpPathIsDrawnInHundredthsOfASecond) {
    editing::setPlaying(false);
    editing::Gizmos::clear();
    SceneObject::create("jump").addComponent<JumpTipGizmos>().MarkStep();
    editing::setPlaying(true);
    const auto& marks = editing::Gizmos::marks();
    ASSERT_EQ(marks.size(), 200u);  // red and a yellow copy, t = 0.01 ... 1
    EXPECT_EQ(marks[0].color, editing::colors::red);
    // At t = 1: 25 ahead and 10 - 20 / 2 = 0 up.
    EXPECT_NEAR(marks[198].b.z, 25, 1e-3f);
    EXPECT_NEAR(marks[198].b.y, 0, 1e-3f);
    EXPECT_NEAR(marks[199].b.y, 2.5f, 1e-3f);
    editing::Gizmos::clear();
}

TEST(DeveloperTestTest, TheEaseCurveRunsFromZeroToOneWithoutSteps) {
    EXPECT_NEAR(SorvikGameTestHelp::Ease(0, 0.2f, 0.8f), 0, 1e-6f);
    EXPECT_NEAR(SorvikGameTestHelp::Ease(1, 0.2f, 0.8f), 1, 1e-6f);
    for (float k : {0.2f, 0.8f})
        EXPECT_NEAR(SorvikGameTestHelp::Ease(k - 1e-4f, 0.2f, 0.8f), SorvikGameTestHelp::Ease(k, 0.2f, 0.8f),
                    1e-3f);
}

TEST_F(CoinLineTest, TheRunHarnessesActOnlyForADeveloper) {
    ::Test& test = SceneObject::create("Test").addComponent<::Test>();
    test.skin = "label";
    editing::Gizmos::clear();
    test.InterfaceStep();
    EXPECT_TRUE(editing::Gizmos::marks().empty());
    developer_mode::setEnabled(true);
    test.InterfaceStep();
    developer_mode::setEnabled(false);
    ASSERT_EQ(editing::Gizmos::marks().size(), 1u);
    EXPECT_EQ(editing::Gizmos::marks()[0].text.rfind("米数:", 0), 0u);
    editing::Gizmos::clear();
}

TEST_F(CoinLineTest, TheDistanceOverlayNeedsARoad) {
    DebugMapInfo& info = SceneObject::create("Debug").addComponent<DebugMapInfo>();
    EXPECT_EQ(info.Text(), "");  // no ground manager
}
