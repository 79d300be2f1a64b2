// The second panel stack: layers of canvases, the path of open names, how a
// panel returns, and what a panel does without its manager.
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"
#include "ui/framework/panels/order_layer_config.h"
#include "ui/framework/panels/panel_base.h"
#include "ui/framework/panels/ui_panel_manager.h"
#include "ui/framework/ui_fixture.h"

namespace {

class PanelStackTest : public UiTest {
protected:
    // The return actions are static and outlive the manager of a test. Clearing them before and
    // after keeps an action bound by one test from running in another.
    PanelStackTest() { UIPanelManager::uiReturnPanelActions().clear(); }
    ~PanelStackTest() override { UIPanelManager::uiReturnPanelActions().clear(); }

    /// A manager with a pop-up layer sorting from 100 in tens.
    UIPanelManager& stack() {
        SceneObject& popups = SceneObject::create("Popups", root);
        SceneObject& holder = SceneObject::create("PanelStack");
        // Kept inactive until the layer is in the list, so the manager is first enabled with its
        // layers known.
        holder.setActive(false);
        auto& made = holder.addComponent<UIPanelManager>();
        UIPanelParent layer;
        layer.type = PanelEnum::Popup;
        layer.panelParent = popups;
        layer.baseLayerId = 100;
        layer.baseLayerIdInterval = 10;
        // The list takes a copy, so the layer has to be complete by now; later changes to `layer`
        // would not reach the manager.
        made.panelParentList.push_back(layer);
        holder.setActive(true);
        return made;
    }
    static int order(SceneObject* panel) { return panel->getComponent<Canvas>()->sortingOrder; }
};

TEST_F(PanelStackTest, EachEnabledPanelTakesItsLayersNextOrder) {
    UIPanelManager& m = stack();
    m.OpenPanel("Pop1");
    m.OpenPanel("Pop2");
    SceneObject* one = m.cached("Pop1");
    SceneObject* two = m.cached("Pop2");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->parent()->name(), "Popups");
    // The order is the base plus the running count times the interval: 100 + 1 × 10 for the first
    // panel and 100 + 2 × 10 for the second.
    EXPECT_EQ(order(one), 110);
    EXPECT_EQ(order(two), 120);
    EXPECT_EQ(two->localPosition().z, -2000);
    EXPECT_EQ(m.GetMaxLayer(), 120);

    // Counted, not tracked: a panel enabled after the first closed shares the second's order.
    m.HidePanel("Pop1");
    m.OpenPanel("Pop1");
    EXPECT_EQ(order(one), 120);
    // Enabling moves a name to the end of the path and opening appends it again.
    EXPECT_EQ(m.UIPanel, (std::vector<std::string>{"Pop2", "Pop2", "Pop1", "Pop1"}));
}

TEST_F(PanelStackTest, ReturningClosesTheLastPanelOfThePath) {
    UIPanelManager& m = stack();
    m.OpenPanel("Pop1");
    m.OpenPanel("Pop2");
    m.UIPanel.push_back("Elsewhere");  // the last name has no return: nothing happens
    m.PanelReturn();
    EXPECT_TRUE(m.cached("Pop2"));
    // Takes the foreign name off again so that Pop2 is last in the path when its own BaseReturn
    // runs.
    m.UIPanel.pop_back();
    m.cached("Pop2")->getComponent<PanelBase>()->BaseReturn();
    steps(1);
    EXPECT_EQ(m.cached("Pop2"), nullptr) << "no return bound: the panel is destroyed";
    // Closing removes both entries of Pop2, which leaves Pop1 as the next panel to return from.
    EXPECT_EQ(m.UIPanel, (std::vector<std::string>{"Pop1", "Pop1"}));
}

TEST_F(PanelStackTest, DestroyingWithNoNamesToKeepDestroysEveryPanel) {
    UIPanelManager& m = stack();
    m.OpenPanel("Pop1");
    m.OpenPanel("Pop2");
    m.OpenPanel("NoTemplate");
    // The argument lists the names to keep, so an empty list spares none. Cache, path and layer
    // count are all checked without a step in between, so they must be cleared within the call.
    m.DestroyPanel(std::vector<std::string>{});
    EXPECT_TRUE(m.PanelCache.empty());
    EXPECT_TRUE(m.UIPanel.empty());
    // Back at 0, the next panel on this layer would start at 110 again.
    EXPECT_EQ(m.GetUIPanelParent(PanelEnum::Popup)->curLayerIdIndex, 0);
}

TEST_F(PanelStackTest, APanelWithoutItsManagerStaysWhereItIsAndSaysSo) {
    AllLogLevels levels;
    LogCapture log;
    // Instantiated directly and without calling stack(), so this test makes no manager. The
    // capture has to exist already, as the message is written during this call.
    SceneObject& panel = content::instantiate("UIPrefabs/Pop1", root);
    EXPECT_EQ(panel.parent(), root);
    EXPECT_TRUE(log.contains("needs a UIPanelManager"));
    panel.setActive(false);  // and leaving breaks nothing
}

TEST_F(PanelStackTest, ThePanelsNestedCanvasesSortJustAboveIt) {
    UIPanelManager& m = stack();
    m.OpenPanel("Pop1");
    SceneObject* panel = m.cached("Pop1");
    ASSERT_TRUE(panel);
    SceneObject& hidden = SceneObject::create("Hidden", panel);
    // Switched off so that the canvas below it is inactive in the hierarchy; a search of active
    // objects alone would miss it.
    hidden.setActive(false);
    Canvas& inner = SceneObject::create("Inner", &hidden).addComponent<Canvas>();
    panel->getComponent<PanelBase>()->SetChilderLayer();
    // One above the panel's own order: 110 + 1.
    EXPECT_EQ(inner.sortingOrder, 111) << "inactive ones too";
    EXPECT_EQ(order(panel), 110) << "its own stays";
}

TEST_F(PanelStackTest, AnOrderConfigSortsItsSubtreeAboveItsTarget) {
    SceneObject& base = SceneObject::create("Base", root);
    Canvas& target = base.addComponent<Canvas>();
    target.sortingOrder = 30;
    SceneObject& holder = SceneObject::create("Holder", root);
    // The config applies its order when it is enabled, so the target, the distance and its own
    // canvas must be set while the holder is still off.
    holder.setActive(false);
    Canvas& own = holder.addComponent<Canvas>();
    Canvas& inner = SceneObject::create("Inner", &holder).addComponent<Canvas>();
    auto& config = holder.addComponent<OrderLayerConfig>();
    config.targetCanvas = &target;
    config.disLayer = 5;
    config.selfCanvas = &own;
    holder.setActive(true);
    // The target's 30 plus the distance 5 gives 35, and the canvases of the subtree go one above
    // that.
    EXPECT_EQ(inner.sortingOrder, 36);
    EXPECT_EQ(own.sortingOrder, 36);  // the canvases under it include its own
}

TEST(PanelStackContentTest, AStackPanelNeedsALayerOfItsKindInSomeScene) {
    TempFolder folder;
    ASSERT_TRUE(files::writeAtomic(
        folder.path() + "/templates/UIPrefabs/Tip.xml",
        R"(<Object name="Tip"><PanelBase NotNeedReturn="true" panelEnum="提示"/></Object>)"));
    // Writes the same Menu.xml each time, so the second call replaces the first layer kind and
    // does not add to it. A failed ASSERT leaves only this lambda, not the test.
    auto sceneWith = [&](const std::string& kind) {
        std::string scene =
            R"(<Scene><Object name="Stack"><UIPanelManager><panelParentList><UIPanelParent type=")";
        scene += kind;
        scene += R"(" panelParentName="Tips"/></panelParentList></UIPanelManager></Object></Scene>)";
        ASSERT_TRUE(files::writeAtomic(folder.path() + "/scenes/Menu.xml", scene));
    };
    sceneWith("提示");
    std::string text = content::checkAll(folder.path()).text();
    // Looks only for this one message, since the small content folder may give rise to other
    // reports that do not matter here.
    EXPECT_EQ(text.find("needs a scene whose UIPanelManager"), std::string::npos) << text;
    sceneWith("弹窗");
    text = content::checkAll(folder.path()).text();
    // The only layer left is now of another kind than the template's panel, so the report must
    // name both the file and the kind that has no layer.
    EXPECT_NE(text.find("UIPrefabs/Tip.xml: a PanelBase panel of kind 提示"), std::string::npos) << text;
}

}  // namespace
