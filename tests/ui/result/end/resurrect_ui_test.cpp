// The older resurrect view: its upgrade hint and the play counter of its guide.
#include "ui/result/end/resurrect_ui.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "ui/result/run_end_fixture.h"

namespace {

// Wires the view's parts by hand. The view stays inactive until a test turns it on, so its first
// showing finds every part in place.
class ResurrectUITest : public RunEndTest {
protected:
    ResurrectUITest() {
        view.setActive(false);
        ui = &view.addComponent<ResurrectUI>();
        // Parts are made as children of the view and so go on and off with it.
        auto part = [this](const char* name) { return &SceneObject::create(name, &view); };
        ui->detailLabel = &part("Detail")->addComponent<Text>();
        ui->scoreLabel = &part("Score")->addComponent<Text>();
        ui->upgradeNumObj = part("UpgradeNum");
        // The test finds this label by the child name "num", so the name matters.
        SceneObject::create("num", ui->upgradeNumObj.get()).addComponent<Text>();
        ui->upgradeMask = part("Mask");
        ui->upgradeGroup = part("Upgrade");
        ui->resurrentGroup = part("Resurrect");
        ui->closeGroup = part("Close");
        ui->doudou = part("Doudou");
        ui->randomMissionInfo = part("Mission");
        ui->missionType = &part("MissionType")->addComponent<UiImage>();
    }
    // Initialised before the constructor body runs, which is why the body can already use it.
    SceneObject& view = SceneObject::create("ResurrectView", root);
    ResurrectUI* ui = nullptr;
};

TEST_F(ResurrectUITest, ShownItCountsItsPlaysAndHintsTheStartingRolesUpgrade) {
    // Set before the view is shown, as showing fills the label; 321.7 is cut to 321.
    DynamicData::setRunScore(321.7f);
    view.setActive(true);
    EXPECT_EQ(ui->scoreLabel->text, "321");
    EXPECT_EQ(ui->getPlayCount(), 1);
    EXPECT_FALSE(ui->doudou->activeSelf());
    EXPECT_EQ(ui->upgradeNumObj->findChild("num")->getComponent<Text>()->text, "4");
    EXPECT_TRUE(ui->upgradeMask->activeSelf()) << "the starting role at level 1";
    // Tried while the mask is up; OnUpgrade then lifts it.
    ui->OnClose();
    EXPECT_EQ(top(), "") << "the mask holds the view";
    ui->OnUpgrade();
    EXPECT_FALSE(ui->upgradeMask->activeSelf());
    // Turning the view off and on is a second showing, which raises the count to 2.
    view.setActive(false);
    view.setActive(true);
    EXPECT_EQ(ui->getPlayCount(), 2);
    ui->updateBtnEffectAndTip(7);
    EXPECT_EQ(ui->getPlayCount(), 2) << "other kinds count nothing";
}

}  // namespace
