// Fish on the river under the fishing display: a fish the table lacks is
// never caught and pays nothing, a fish that survives a hit looks hurt only for
// a moment, and the timed run ends a little after its time is up even while a
// fish stays in view; the editor lays a fish's path drawing once.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "foundation/sorvik/sorvik_spline.h"
#include "foundation/values/game_data_manager.h"
#include "meta/fishing/fish_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/modes/fish/endless_level_manager.h"
#include "run/modes/fish/fish/fish_game_manager.h"
#include "run/modes/fish/fish/fish_spline_control.h"
#include "ui/hud/game_run_fish_ui.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/hud_fixture.h"
#include "ui/rewards/treasure_box_manager.h"

namespace {

class FishingRiverTest : public HudTest {
protected:
    FishingRiverTest() {
        Master::SetState(GameState::Running);
        // No "FishAttr" here: every fish lacks its row, as after an update that dropped it.
        FishManager::instance().LoadConfig();
        FishManager::instance().clearFishData();
        register_ = &SceneObject::create("FishGameManager").addComponent<FishGameManager>();
    }
    ~FishingRiverTest() override {
        Master::SetState(GameState::None);
        TreasureBoxManager::DestorySingleton();
    }

    /// A registered fish of `id` under its root, drawn with `look`.
    FishSplineControl& fish(int id, const std::shared_ptr<Material>& look) {
        SceneObject& root = SceneObject::create("Fish");
        SceneObject& body = SceneObject::create("Body", &root);
        body.addComponent<MeshRenderer>().setSharedMaterial(look);
        FishSplineControl& f = body.addComponent<FishSplineControl>();
        f.fishId = id;
        register_->AddFish(&f);
        return f;
    }
    static std::shared_ptr<Material> drawn(FishSplineControl& f) { return f.renderer->sharedMaterials[0]; }

    FishGameManager* register_ = nullptr;
};

}  // namespace

TEST_F(FishingRiverTest, AFishTheTableLacksIsNotCaughtAndPaysNothing) {
    GameDataManager::setVal(G_DataType::Game_Mode, 4);
    GameRunUI::Show();
    GameRunFishUI* display = GameRunFishUI::current();
    ASSERT_TRUE(display);
    GameDataManager::setVal(G_DataType::Coin_Collection, 50);
    EXPECT_FALSE(display->game_catchFish(99, 5, true));
    EXPECT_EQ(display->game_getCoinNumberShow(FishManager::instance().getFishConfigByFishID(99)), 0);
    FishSplineControl& f = fish(99, std::make_shared<Material>());
    EXPECT_FALSE(f.CatchTouch(glm::vec3(0, 0, 20)));
    seconds(1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection), 50);
    EXPECT_TRUE(FishManager::instance().getFishDataData().empty()) << "no catch is recorded";
    EXPECT_FALSE(register_->CheckFishEmpty()) << "the fish swims on";
}

TEST_F(FishingRiverTest, AFishSurvivingAHitLooksHurtForAMomentAndAPlacedOneLooksFresh) {
    const auto own = std::make_shared<Material>();
    FishSplineControl& f = fish(99, own);
    f.hurtMaterial = std::make_shared<Material>();
    f.hurtMaterial->setColor("_Color", glm::vec4(1, 0, 0, 1));
    // Without a display the shot misses: the fish is only hurt.
    f.CatchTouch(glm::vec3(0, 0, 20));
    EXPECT_TRUE(f.isHurt);
    EXPECT_NE(drawn(f), own);
    seconds(0.1);
    EXPECT_NE(drawn(f), own) << "still hurt a tenth of a second later";
    seconds(0.15);
    EXPECT_FALSE(f.isHurt);
    EXPECT_EQ(drawn(f), own);
    // Hurt again, then put back and placed anew: it looks as it did at once.
    f.CatchTouch(glm::vec3(0, 0, 20));
    ASSERT_NE(drawn(f), own);
    f.PlaceFresh();
    EXPECT_FALSE(f.isHurt);
    EXPECT_EQ(drawn(f), own);
}

TEST_F(FishingRiverTest, TheTimedRunEndsTwoSecondsAfterItsTimeWithAFishStillInView) {
    EndlessLevelManager& timed =
        SceneObject::create("EndlessLevelManager").addComponent<EndlessLevelManager>();
    timed.totalTime = 10;
    fish(99, std::make_shared<Material>());
    DynamicData::setRunTime(10);
    seconds(0.1);
    ASSERT_TRUE(timed.IsGameOver());
    seconds(1.5);
    EXPECT_EQ(Master::gameState, GameState::Running) << "the fish is still in view";
    EXPECT_FALSE(register_->CheckFishEmpty());
    seconds(0.5);
    EXPECT_TRUE(register_->CheckFishEmpty());
    EXPECT_EQ(Master::gameState, GameState::LevelComplete);
}

TEST_F(FishingRiverTest, TheEditorsPathDrawingIsLaidOnceAndTakenOff) {
    FishSplineControl& f = fish(1, std::make_shared<Material>("Lit"));
    auto drawings = [&] { return f.object().getComponents<SorvikSplineDraw>().size(); };
    f.RemoveDraw();  // none to take off
    EXPECT_EQ(drawings(), 0u);
    f.AddDraw();
    f.AddDraw();
    EXPECT_EQ(drawings(), 1u) << "a second press lays no second drawing";
    f.RemoveDraw();
    EXPECT_EQ(drawings(), 0u);
}

TEST_F(FishingRiverTest, ASwimmingFishSetsOffNearThePlayerAndFleesOrLeavesAtItsPathsEnd) {
    SceneObject& player = SceneObject::create("Player");
    player.addComponent<PlayerControl>().setEnabled(false);  // stands where it is put
    auto swimmer = [&](float leaveDistanc) -> FishSplineControl& {
        FishSplineControl& f = fish(1, std::make_shared<Material>("Lit"));
        f.object().parent()->setPosition({0, 0, 60});
        SorvikSplinePointVO from, to;
        from.pos = {0, 0, 60};
        to.pos = {0, 0, 40};
        from.isControl = to.isControl = false;
        f.logic.SetInitData(false, false, 1, SorvikSplineTimeType::距离);
        f.logic.InitPointList(std::vector<SorvikSplinePointVO>{from, to});
        f.logic.AddPointTime();
        f.runDistanc = 50;
        f.leaveDistanc = leaveDistanc;
        f.leaveMin = f.leaveMax = {6, 0, 0};
        f.leaveDir = false;
        f.leaveRotTimeMin = f.leaveRotTimeMax = 0.2f;
        f.leaveDisTimeMin = f.leaveDisTimeMax = 0.4f;
        f.isCheckDistance = true;
        return f;
    };
    auto swimming = std::make_shared<Ref<FishSplineControl>>();  // outlives the test's frame
    world.addSystem(StepPhase::Update, "swim", [swimming] {
        FishSplineControl* f = swimming->get();
        if (!f) return;
        f->UpdateDistance();
        f->CheckLeave();
        f->UpdateSpline();
        f->UpdateSplineEnd();
        f->UpdateFishRot();
        f->UpdateLeave();
    });

    // Farther than `runDistanc`: it waits; nearer: it swims towards the player.
    FishSplineControl& fleeing = swimmer(10);
    SceneObject& body = *fleeing.object().parent();
    *swimming = &fleeing;
    seconds(0.2);
    EXPECT_EQ(body.position().z, 60);
    EXPECT_FALSE(fleeing.isUpdateSpline);
    player.setPosition({0, 0, 15});
    seconds(0.5);
    EXPECT_TRUE(fleeing.isUpdateSpline);
    EXPECT_LT(body.position().z, 55);
    EXPECT_GT(body.position().z, 45);
    // Within `leaveDistanc`: it turns to the flee point, darts there and leaves the river.
    const glm::vec3 at = body.position();
    player.setPosition({0, 0, 45});
    seconds(0.3);
    EXPECT_FALSE(fleeing.isUpdateSpline);
    EXPECT_NEAR(glm::dot(body.rotation() * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)), 1, 1e-3f);
    seconds(0.25);
    EXPECT_GT(body.position().x, at.x + 4);
    EXPECT_LT(body.position().x, at.x + 6);
    seconds(0.2);
    EXPECT_TRUE(register_->CheckFishEmpty()) << "the fled fish left the river";

    // One that the player never comes near swims its path to the end and leaves there.
    player.setPosition({0, 0, 15});
    FishSplineControl& ending = swimmer(0);
    *swimming = &ending;
    seconds(0.6);
    EXPECT_FALSE(register_->CheckFishEmpty());
    seconds(0.6);
    EXPECT_TRUE(register_->CheckFishEmpty()) << "at its path's end";
}
