// The runners' development overlay: off until a runner's switch or the developer's key turns it on,
// one line a runner, and a debuff's time and value against their limits while it runs.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/debuff_gui.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/obstacle_debuff_info.h"

namespace {

using DebuffGUITest = RunTest;

const DebuffGUI* overlay() {
    const SceneObject* root = SceneObject::find(DebuffGUI::kName);
    return root ? root->getComponent<DebuffGUI>() : nullptr;
}

TEST_F(DebuffGUITest, TheOverlayShowsEachSwitchedOnRunnerAndItsDebuff) {
    CharacterControl& rival = SceneObject::create("Rival").addComponent<CharacterControl>();
    play(0.1f);
    EXPECT_EQ(overlay(), nullptr) << "off by default";

    control->isDrawDebuffGUI = true;
    play(0.1f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->text(), "Player --  N");

    ObstacleComponentDebuffVO poison;
    poison.debuffLifeTime = 4;
    poison.debuffMax = 80;
    poison.debuffCurr = 30;
    control->characterData.debuffInfo->HitDebuff(poison);
    play(1);
    const std::string line = overlay()->text();
    EXPECT_TRUE(line.starts_with("Player --  Y ")) << line;
    EXPECT_NE(line.find("/4.0 "), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("/80.0")) << line;

    DebuffGUI::developerSwitch = true;  // the developer's key: every runner
    play(0.1f);
    EXPECT_EQ(overlay()->runners().size(), 2u);
    EXPECT_NE(overlay()->text().find("\nNPC --  N"), std::string::npos);
    DebuffGUI::developerSwitch = false;
    control->isDrawDebuffGUI = false;
    play(0.1f);
    EXPECT_EQ(overlay()->text(), "");
    (void)rival;
}

}  // namespace
