/*
 * Exercises the coin line and the drawing aids that developers see in the editor and during a run.
 * Coin tests place points, create coins and read back their names and positions. Drawing tests
 * call a draw step directly and then inspect what it left in a shared list, gizmo marks in the
 * editor or text items in a run. The playing flag, developer mode, the low quality flag and those
 * lists outlive a single call, so they are put back after use.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "foundation/developer_mode.h"
#include "foundation/developer_text.h"
#include "road/editing/editing.h"
#include "run/core/game/developer_test.h"
#include "run/core/graphics/quality_manager.h"
#include "run/enemies/bosses/boss_control.h"
#include "run/obstacles/pickups/gold_creater.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/sequence/combine_map_random.h"
#include "track_fixture.h"

namespace {

/// A coin line with its points, over a coin template of the test's own.
class CoinLineTest : public TrackTest {
protected:
    // Three points lie on a straight line at z = 0, 10 and 20, so evenly spread coins have
    // positions that are easy to work out.
    CoinLineTest() {
        putTemplate("Pickup/Coin");
        line = &SceneObject::create("金币线");
        creater = &line->addComponent<GoldCreater>();
        creater->goldPrefab = TemplateRef("Pickup/Coin");
        for (int i = 0; i < 3; ++i)
            SceneObject::create("point_" + std::to_string(i), line)
                .setLocalPosition({0, 0, 10.0f * float(i)});
    }
    // The flag is static, so a test that lowers the quality would otherwise change the coin counts
    // of the ones after it.
    ~CoinLineTest() override { QualityManager::isLow = false; }
    int coins() const {
        int n = 0;
        // The points are children of the same line; the name prefix keeps them out of the count.
        for (SceneObject* child : line->children()) n += child->name().starts_with("Gold");
        return n;
    }
    SceneObject* line = nullptr;
    GoldCreater* creater = nullptr;
};

}  // namespace

TEST_F(CoinLineTest, CoinsFollowTheCurveAndHalveAtLowQuality) {
    // Five coins over 20 units stand 5 apart, numbered from 1, with the first and last exactly on
    // the end points.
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
    // The count is worked out anew from localGoldNum, here 15 / 2 = 7 with the remainder dropped,
    // and replaces the 5 from before.
    EXPECT_EQ(creater->goldNum, 7);
}

TEST_F(CoinLineTest, NoCoinsNoTemplateOrOneCoinAtTheStart) {
    creater->goldNum = 0;
    EXPECT_FALSE(creater->CreateGolds());
    creater->goldNum = 1;
    creater->goldPrefab = TemplateRef();
    EXPECT_FALSE(creater->CreateGolds());
    creater->goldPrefab = TemplateRef("Pickup/Coin");
    // One coin has no gaps to spread over, so it goes to the start of the curve.
    ASSERT_TRUE(creater->CreateGolds());
    EXPECT_EQ(line->findChild("Gold1")->localPosition(), glm::vec3(0));
}

TEST_F(CoinLineTest, HiddenPointsComeBackWhereTheyWere) {
    creater->HideSplineController();
    EXPECT_EQ(line->childCount(), 0);
    // Hiding removes the point objects but keeps their positions here; showing makes the points
    // again from that list, with their old names.
    ASSERT_EQ(creater->splinePointsPos.size(), 3u);
    creater->ShowSpineController();
    ASSERT_TRUE(line->findChild("point_2"));
    EXPECT_EQ(line->findChild("point_2")->localPosition(), glm::vec3(0, 0, 20));
}

TEST_F(CoinLineTest, TheJumpPathIsDrawnInHundredthsOfASecond) {
    // Marks are drawn with the playing flag off, and the list is cleared on both sides because it
    // is shared.
    editing::setPlaying(false);
    editing::Gizmos::clear();
    SceneObject::create("jump").addComponent<JumpTipGizmos>().MarkStep();
    editing::setPlaying(true);
    const auto& marks = editing::Gizmos::marks();
    // Each hundredth adds a red mark and then a yellow one 2.5 higher, so even indexes are red.
    // The last pair, 198 and 199, belongs to t = 1.
    ASSERT_EQ(marks.size(), 200u);  // red and a yellow copy, t = 0.01 ... 1
    EXPECT_EQ(marks[0].color, editing::colors::red);
    // At t = 1: 25 ahead and 10 - 20 / 2 = 0 up.
    EXPECT_NEAR(marks[198].b.z, 25, 1e-3f);
    EXPECT_NEAR(marks[198].b.y, 0, 1e-3f);
    EXPECT_NEAR(marks[199].b.y, 2.5f, 1e-3f);
    editing::Gizmos::clear();
}

TEST_F(CoinLineTest, TheEditorViewShowsEachCoinsPlaceAndTheCurveInHundredthsOfItsTime) {
    editing::setPlaying(false);
    editing::Gizmos::clear();
    creater->goldNum = 3;
    creater->MarkStep();
    creater->HideSplineController();
    creater->MarkStep();  // hidden: nothing
    editing::setPlaying(true);
    const auto& marks = editing::Gizmos::marks();
    // The coins come first, at indexes 0 to 2. The curve follows from index 3 in 10 / 0.01 = 1000
    // pieces, running from z = 0 to z = 20. The second MarkStep must add nothing to this total.
    ASSERT_EQ(marks.size(), 3u + 1000u);  // three coins, then the curve's ten time units
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(marks[i].kind, editing::Mark::Kind::Icon);
        EXPECT_EQ(marks[i].text, "coin.png");
        EXPECT_NEAR(marks[i].a.z, 10.0f * float(i), 1e-3f);
    }
    EXPECT_EQ(marks[3].color, editing::colors::yellow);
    EXPECT_NEAR(marks[3].a.z, 0, 1e-3f);
    EXPECT_NEAR(marks.back().b.z, 20, 1e-3f);
    editing::Gizmos::clear();
}

TEST(DeveloperTestTest, TheEaseCurveRunsFromZeroToOneWithoutSteps) {
    EXPECT_NEAR(SorvikGameTestHelp::Ease(0, 0.2f, 0.8f), 0, 1e-6f);
    EXPECT_NEAR(SorvikGameTestHelp::Ease(1, 0.2f, 0.8f), 1, 1e-6f);
    // The curve changes its formula at 0.2 and 0.8. The value just before each joint must match
    // the value on it, or the motion would jump there.
    for (float k : {0.2f, 0.8f})
        EXPECT_NEAR(SorvikGameTestHelp::Ease(k - 1e-4f, 0.2f, 0.8f), SorvikGameTestHelp::Ease(k, 0.2f, 0.8f),
                    1e-3f);
}

// The leading :: is needed because the fixture derives from testing::Test, whose own name would
// otherwise be found first inside the test body.
TEST_F(CoinLineTest, TheRunHarnessesActOnlyForADeveloper) {
    ::Test& test = SceneObject::create("Test").addComponent<::Test>();
    test.skin = std::make_shared<DeveloperTextStyle>();
    test.skin->fontSize = 30;
    test.InterfaceStep();
    EXPECT_TRUE(developer_text::pushed().empty());
    developer_mode::setEnabled(true);
    test.InterfaceStep();
    ASSERT_EQ(developer_text::pushed().size(), 1u);
    // Copied out before EndStep, so the checks do not depend on what the layer's list holds
    // afterwards.
    const developer_text::Item item = developer_text::pushed()[0];
    DeveloperTextLayer::EndStep();
    developer_mode::setEnabled(false);
    // rfind with position 0 can match at the very start alone, so this is a prefix test; the
    // distance after it is left open.
    EXPECT_EQ(item.text.rfind("米数:", 0), 0u);
    EXPECT_EQ(item.rect.y, float(Canvas::screenPixels().y) / 2) << "half the screen down";
    EXPECT_EQ(item.style.fontSize, 30) << "in the skin's style";
}

TEST_F(CoinLineTest, TheOverlaysAndTheBossBarReachTheDeveloperTextLayer) {
    SceneObject& managers = SceneObject::create("Managers");
    GroundManager& grounds = SceneObject::create("GroundManager", &managers).addComponent<GroundManager>();
    Ground& piece = straightPiece("Road_1_3");
    piece.moveSpeed = 7;
    piece.object().addComponent<Obstacles>();
    grounds.curGround = piece;
    DebugMapInfo& pieces = SceneObject::create("Pieces").addComponent<DebugMapInfo>();
    DebugLog& scheme = SceneObject::create("Scheme").addComponent<DebugLog>();
    BossControl& boss = SceneObject::create("Boss").addComponent<BossControl>();
    // The life bar is scaled to its total: 200 * 100 / 400 = 50, which is the width expected of
    // the LifeCurr button below.
    boss.bossData.bossLifeTotal = 400;
    boss.bossLifeCurr = 100;

    developer_mode::setEnabled(true);
    scheme.InterfaceStep();  // its first frame draws nothing
    pieces.InterfaceStep();
    scheme.InterfaceStep();
    boss.InterfaceStep();
    const std::vector<developer_text::Item> items = developer_text::pushed();
    DeveloperTextLayer::EndStep();
    developer_mode::setEnabled(false);
    using developer_text::Look;
    struct Row {
        Look look;
        glm::vec4 rect;
        std::string text;
        float fontSize;
    };
    // The rows follow the order of the draw calls: the map box, the scheme label and then the
    // boss's two bars. The label joins the piece's name and its speed, Road_1_3 and 7.
    const Row rows[] = {
        {Look::Box, {10, 10, 300, 20}, "当前地图名称: Road_1_3, 障碍ID: 0, 建筑ID: 0", 16},
        {Look::Label, {0, 0, 800, 100}, "Road_1_3_7", 35},
        {Look::Button, {20, 20, 200, 20}, "LifeTotal", 16},
        {Look::Button, {20, 50, 50, 20}, "LifeCurr", 16},
    };
    // Stops the test when the counts differ, since the loop indexes both lists together.
    ASSERT_EQ(items.size(), std::size(rows));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].look, rows[i].look) << i;
        EXPECT_EQ(items[i].rect, rows[i].rect) << i;
        EXPECT_EQ(items[i].text, rows[i].text) << i;
        EXPECT_EQ(items[i].style.fontSize, rows[i].fontSize) << i;
    }
}

TEST_F(CoinLineTest, TheDistanceOverlayNeedsARoad) {
    DebugMapInfo& info = SceneObject::create("Debug").addComponent<DebugMapInfo>();
    EXPECT_EQ(info.Text(), "");  // no ground manager
}
