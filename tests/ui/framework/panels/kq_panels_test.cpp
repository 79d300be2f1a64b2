// Panels of the bundle kind: opening one another with results, the opener's
// operator, declarative enter and exit animations (also ones that last no
// time or cannot play), reversal, and the function buttons on such a panel.
#include <stdexcept>

#include "engine/canvas/widgets/input_field.h"
#include "engine/core/log.h"
#include "engine/data/type.h"
#include "ui/framework/panels/base_kq_panel.h"
#include "ui/framework/panels/kq_func_button.h"
#include "ui/framework/tips/ui_alert_item.h"
#include "ui/framework/ui_fixture.h"

/// A concrete panel that records what it hears.
class ProbeKqPanel : public BaseKqPanel {
public:
    static void describe(Type<ProbeKqPanel>& type) { type.base<BaseKqPanel>(); }
    int PanelId() const override { return 7; }

    // The hooks append in the order they are called. Tests compare the whole vector, so a wrong
    // order or an extra call fails as well as a missing one.
    std::vector<std::string> heard;
    void OnPanelResult(int requestCode, int code) override {
        heard.push_back("result " + std::to_string(requestCode) + " " + std::to_string(code));
    }
    void OnAniStart(bool in) override { heard.push_back(in ? "start in" : "start out"); }
    void OnAniFinish(bool in) override { heard.push_back(in ? "finish in" : "finish out"); }
    void OnBack() override { heard.push_back("back"); }
    void OnFront() override { heard.push_back("front"); }
};
RIPPLE_TYPE(ProbeKqPanel);

namespace {

using P = PanelAniProperty;

class KqPanelTest : public UiTest {
protected:
    ProbeKqPanel* show(const std::string& name, std::shared_ptr<Bundle> bundle = nullptr) {
        // A null from the manager stays null through the cast. The cast itself is unchecked, so a
        // name passed here must belong to a panel that carries a ProbeKqPanel.
        return static_cast<ProbeKqPanel*>(manager->_ShowPanel(name, std::move(bundle)));
    }
    /// An exit that moves the panel down over `seconds`.
    static std::shared_ptr<PanelAniParam> exitDown(float seconds) {
        auto exit = std::make_shared<PanelAniParam>(false);
        exit->Append(P::Position, glm::vec3(0), glm::vec3(0, -300, 0), seconds);
        return exit;
    }
    // The bundle is handed to the panel being opened, but its operator is applied to the panel
    // that opens it.
    static std::shared_ptr<Bundle> leaving(PanelOperator op) {
        auto bundle = std::make_shared<Bundle>();
        bundle->panelOperator = op;
        return bundle;
    }
};

TEST_F(KqPanelTest, ARequestCodeReportsTheResultWhenTheOpenedPanelHides) {
    ProbeKqPanel* a = show("KqA");
    ASSERT_NE(a, nullptr);
    // The request code is stored in the opened panel, and `a` hears "back" as it loses the front.
    a->StartPanelForResult(3, "KqB", std::make_shared<Bundle>());
    auto* b = static_cast<ProbeKqPanel*>(manager->GetPanel("KqB")->getComponent<BaseKqPanel>());
    EXPECT_EQ(b->mReqCode, 3);
    EXPECT_EQ(b->PanelName(), "KqB");
    b->SetResultCode(5);
    // Hiding is what delivers the result. The opener hears the code pair first and "front" after
    // it, so a panel can use the result when it comes forward. SetResultCode therefore has to come
    // before the hide.
    manager->_HidePanel("KqB", false);
    EXPECT_EQ(a->heard, (std::vector<std::string>{"back", "result 3 5", "front"}));

    // Opened without asking for a result, it reports nothing.
    a->heard.clear();
    a->StartPanel("KqB", std::make_shared<Bundle>());
    manager->_HidePanel("KqB", false);
    EXPECT_EQ(a->heard, (std::vector<std::string>{"back", "front"}));
}

// The point is that the last hide runs through with its opener gone. `a` dangles after the step
// and must not be touched from there on.
TEST_F(KqPanelTest, AnOpenerDestroyedBeforeTheResultIsSkipped) {
    ProbeKqPanel* a = show("KqA");
    a->StartPanelForResult(2, "KqB", leaving(PanelOperator::Destroy));
    steps(1);  // no exit animation: destroyed at once, gone after the step
    EXPECT_EQ(manager->GetPanel("KqA"), nullptr);
    manager->_HidePanel("KqB", false);  // OnPause finds no opener
}

TEST_F(KqPanelTest, TheOperatorDecidesWhatBecomesOfTheOpener) {
    // Destroy: the opener plays its exit and is destroyed when it completes.
    ProbeKqPanel* a = show("KqA");
    // The exit animation comes from the opener's own bundle, while the operator comes from the
    // bundle passed to StartPanel. It has to be in place before that call, which starts the exit.
    a->GetBundle()->mOutAniParam = exitDown(0.2f);
    a->StartPanel("KqB", leaving(PanelOperator::Destroy));
    EXPECT_TRUE(a->IsPlayExitAni());
    steps(5);
    EXPECT_NE(manager->GetPanel("KqA"), nullptr) << "still leaving";
    // Five steps fall inside the 0.2 s exit and the 17 steps in total outlast it, so the opener is
    // seen both during and after its animation.
    steps(12);
    EXPECT_EQ(manager->GetPanel("KqA"), nullptr);
    EXPECT_NE(manager->GetPanel("KqB"), nullptr);

    // Nothing: the opener stays as it was.
    manager->_HidePanel("KqB", true);
    ProbeKqPanel* again = show("KqA");
    again->StartPanel("KqB", leaving(PanelOperator::Nothing));
    // Gives a hide or an exit two steps in which to show; the opener must still be active and at
    // its place.
    steps(2);
    EXPECT_TRUE(manager->GetPanel("KqA")->activeSelf());
    EXPECT_EQ(manager->GetPanel("KqA")->localPosition(), glm::vec3(0));
}

TEST_F(KqPanelTest, WithoutAnExitThatCanPlayAHidingOpenerIsHiddenAtOnce) {
    // The common default is an empty description: it counts as none.
    ProbeKqPanel* a = show("KqA");
    a->StartPanel("KqB", leaving(PanelOperator::Hide));
    EXPECT_FALSE(manager->GetPanel("KqA")->activeSelf());
    EXPECT_EQ(manager->GetTopPanel(), manager->GetPanel("KqB"));

    // finish with useOutAni and nothing to play closes at once.
    auto* b = static_cast<ProbeKqPanel*>(manager->GetPanel("KqB")->getComponent<BaseKqPanel>());
    // The flag alone does not start an animation: the bundle's exit description is still empty, so
    // finish must not wait for an end that would never come.
    b->GetBundle()->useOutAni = true;
    // With false the panel is hidden but kept, which is why the manager can still return it on the
    // next line.
    b->finish(false);
    EXPECT_FALSE(manager->GetPanel("KqB")->activeSelf());
}

TEST_F(KqPanelTest, AnExitOfNoLengthStillEndsAndClosesThePanel) {
    auto bundle = std::make_shared<Bundle>();
    bundle->useOutAni = true;
    bundle->mOutAniParam->SetAniType(PanelAniType::Slide_Out_Left, 0);  // the default time, 0
    ProbeKqPanel* a = show("KqA", bundle);
    // Start and finish are both reported within this call, before any step. The log and the
    // position are read before the step because the panel is gone after it.
    a->finish(true);
    EXPECT_EQ(a->heard, (std::vector<std::string>{"start out", "finish out"}));
    // Slide_Out_Left ends one reference width of 720 to the left, and that place is set even
    // though no time passes.
    EXPECT_EQ(a->object().localPosition(), glm::vec3(-720, 0, 0)) << "the end state is applied";
    steps(1);
    EXPECT_EQ(manager->GetPanel("KqA"), nullptr);
}

TEST_F(KqPanelTest, ADescriptionThatCannotExecutePlaysAndReportsNothing) {
    ProbeKqPanel* a = show("KqA");
    auto empty = std::make_shared<PanelAniParam>(true);
    EXPECT_FALSE(empty->CanExecute());
    bool called = false;
    // The callback is not called at all, not even with false. Code that waits for it to go on has
    // to ask CanExecute first.
    empty->ExecuteAni("t", a, false, [&](bool) { called = true; });
    steps(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(a->heard.empty());
}

TEST_F(KqPanelTest, ASecondShowWithoutABundleReadsTheDefaults) {
    ProbeKqPanel* a = show("KqA");
    manager->_HidePanel("KqA", false);
    // Hidden with false, the panel stays in the pool, so the second show returns the same
    // component and its count of shows goes on to 2.
    EXPECT_EQ(show("KqA"), a);
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_EQ(a->panelShownTimes, 2);
}

TEST_F(KqPanelTest, ANewPanelShownDisabledIsStillStacked) {
    auto bundle = std::make_shared<Bundle>();
    // The value is stored as a bool and the order below as an int. Parameters are read back by
    // exact type, so a key must be written with the type its reader asks for.
    bundle->AddParam(BaseKqPanel::isEnablePanelParamKey, false);
    bundle->AddParam(BaseKqPanel::panelZOrderParamKey, 40);
    ProbeKqPanel* a = show("KqA", bundle);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->object().activeSelf());
    // Being inactive does not keep the panel off the stack, so the top panel need not be a visible
    // one.
    EXPECT_EQ(manager->GetTopPanel(), &a->object());
    // A higher order lies nearer the viewer at a lower z: 40 becomes -40.
    EXPECT_EQ(a->object().localPosition(), glm::vec3(0, 0, -40));
    EXPECT_EQ(show("NoSuchPanel"), nullptr);
}

TEST_F(KqPanelTest, BundleParametersHaveTypes) {
    Bundle bundle;
    bundle.AddParam<int>("n", 3);
    EXPECT_EQ(bundle.GetParam<int>("n", 0), 3);
    // The fallback covers only a missing key. A key held under another type throws, as the last
    // check shows, and does not quietly return the default.
    EXPECT_EQ(bundle.GetParam<int>("missing", 9), 9);
    EXPECT_THROW(bundle.GetParam<std::string>("n", ""), std::bad_any_cast);
}

TEST_F(KqPanelTest, AnEnterSlidePlaysAcrossTheReferenceWidth) {
    auto bundle = std::make_shared<Bundle>();
    bundle->useInAni = true;
    bundle->mInAniParam->SetAniType(PanelAniType::Slide_In_Left, 0.3f);
    ProbeKqPanel* a = show("KqA", bundle);
    EXPECT_TRUE(a->IsPlayEnterAni());
    // The start place is set during the show itself, before any step, so the panel is never seen
    // at its rest place ahead of the slide.
    EXPECT_EQ(a->object().localPosition(), glm::vec3(-720, 0, 0));
    // Twenty steps outlast the 0.3 s slide; the panel then rests at exactly zero.
    steps(20);
    EXPECT_FALSE(a->IsPlayEnterAni());
    EXPECT_EQ(a->object().localPosition(), glm::vec3(0));
    EXPECT_EQ(a->heard, (std::vector<std::string>{"start in", "finish in"}));
}

TEST_F(KqPanelTest, AForcedEndReportsFalse) {
    ProbeKqPanel* a = show("KqA");
    std::vector<bool> results;
    a->PlayExitAni(exitDown(1), false, [&](bool done) { results.push_back(done); });
    steps(3);
    a->mOutAni->ForceAniEnd(true);
    // These steps leave room for a second report. The vector must hold one false, so the forced
    // end also keeps the normal completion from being reported later.
    steps(60);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST(PanelAniParamTest, ValidationTakesTheStatesFromTheSteps) {
    PanelAniParam ani(true);
    ani.Append(P::Position, {0, -100, 0}, {0, 0, 0}, 0.3f);
    // Reads the steps and fills the from and to state of the properties they use. Scale has no
    // step here, so its optional stays without a value.
    ani.ValidateProperty();
    EXPECT_EQ(ani.fromPos, glm::vec3(0, -100, 0));
    EXPECT_EQ(ani.toPos, glm::vec3(0));
    EXPECT_FALSE(ani.fromScale.has_value());
}

// A group is an Append with the Joins that follow it. Reverting turns round the order of groups,
// the order within each group and the two ends of each step. Here A1 J2 | A3 becomes A3 from 6 to
// 5, then J2 from 4 to 3, joined by A1 from 2 to 1. The first step of each group must become the
// Append, so J2 and A1 exchange operators.
TEST(PanelAniParamTest, RevertingReversesGroupsAndTheirMembers) {
    auto ani = std::make_shared<PanelAniParam>(true);
    ani->Append(P::Position, {1, 0, 0}, {2, 0, 0}, 0.1f)   // A1
        .Join(P::Scale, {3, 3, 3}, {4, 4, 4}, 0.2f)        // J2
        .Append(P::Rotation, {5, 0, 0}, {6, 0, 0}, 0.3f);  // A3
    std::shared_ptr<PanelAniParam> back = ani->Revert(true);
    ASSERT_EQ(back->operatorStack.size(), 3u);
    const auto& s = back->operatorStack;
    EXPECT_EQ(s[0].property, P::Rotation);
    EXPECT_EQ(s[0].opera, PanelAniOperator::Append);
    EXPECT_EQ(s[0].fromValue, glm::vec3(6, 0, 0));
    EXPECT_EQ(s[1].property, P::Scale);
    EXPECT_EQ(s[1].opera, PanelAniOperator::Append);
    EXPECT_EQ(s[1].toValue, glm::vec3(3));
    EXPECT_EQ(s[2].property, P::Position);
    EXPECT_EQ(s[2].opera, PanelAniOperator::Join);
    EXPECT_EQ(ani->operatorStack[0].opera, PanelAniOperator::Append) << "the original is untouched";
}

TEST(PanelAniParamTest, EachKindRevertsToItsOwnCounterpart) {
    // Slides keep their side and change direction, so a panel leaves the way it came. Shakes and
    // custom animations have no counterpart and map to themselves.
    const std::pair<PanelAniType, PanelAniType> table[] = {
        {PanelAniType::Slide_In_Left, PanelAniType::Slide_Out_Left},
        {PanelAniType::Slide_In_Right, PanelAniType::Slide_Out_Right},
        {PanelAniType::Slide_Out_Top, PanelAniType::Slide_In_Top},
        {PanelAniType::Slide_In_Bottom, PanelAniType::Slide_Out_Bottom},
        {PanelAniType::Scale_In_Target, PanelAniType::Scale_Out_Target},
        {PanelAniType::Scale_Out_Target, PanelAniType::Scale_In_Target},
        {PanelAniType::Shake_Pos, PanelAniType::Shake_Pos},
        {PanelAniType::Shake_Rot, PanelAniType::Shake_Rot},
        {PanelAniType::Custom, PanelAniType::Custom},
    };
    for (auto [kind, reverted] : table) {
        auto ani = std::make_shared<PanelAniParam>(true);
        ani->SetAniType(kind, 0.2f);
        // All rows share this one line, so the number in the message tells which kind failed.
        EXPECT_EQ(ani->Revert(true)->_type, reverted) << static_cast<int>(kind);
    }
}

// ---------------------------------------------------------------- function buttons

class FuncButtonTest : public KqPanelTest {
protected:
    // The tip template and its parent are set before a button can be pressed, since the tests read
    // the refusals from the tips shown.
    FuncButtonTest() {
        manager->AlertTip = TemplateRef("UI/Tip");
        manager->AlertTipPanel = &SceneObject::create("Tips", root->parent());
        panel = show("KqGift");
    }
    KqFuncButton& button(const char* name) {
        // Nothing is checked on the way, so the name must be a child of the KqGift panel with a
        // KqFuncButton on it.
        return *panel->object().findChild(name)->getComponent<KqFuncButton>();
    }
    void type(const std::string& text) {
        panel->object().findChild("Input")->getComponent<InputField>()->text = text;
    }
    std::vector<std::string> tips() const {
        std::vector<std::string> shown;
        for (const Ref<UIAlertItem>& tip : manager->showing) shown.push_back(tip->tipStr);
        return shown;
    }
    ProbeKqPanel* panel = nullptr;
};

TEST_F(FuncButtonTest, AnEmptyInputIsRefusedWithATip) {
    button("Redeem").press();
    button("Rename").press();
    // Each button refuses with its own text, and the order of the tips follows the presses.
    EXPECT_EQ(tips(), (std::vector<std::string>{"兑换码内容不能为空", "昵称不能为空"}));
}

TEST_F(FuncButtonTest, AGiftCodeNeverReachesTheLog) {
    // All levels are switched on so that a code written at a low level would be caught too.
    AllLogLevels levels;
    LogCapture log;
    type("SECRET-CODE-42");
    button("Redeem").press();
    EXPECT_TRUE(tips().empty());
    EXPECT_FALSE(log.contains("SECRET-CODE-42"));
    // Proves that the press did write to the log; without it, a button that logs nothing would
    // pass the check above.
    EXPECT_TRUE(log.contains("gift code"));
}

TEST_F(FuncButtonTest, ASuccessfulRenameClosesTheParentPanel) {
    EXPECT_EQ(button("Rename").mParentPanel.get(), panel);
    // Passes in the outcome directly, with no press and no input. The result code is read before
    // the step, because the panel and the `panel` pointer do not outlive it.
    button("Rename").UpdateResult(true);
    EXPECT_EQ(panel->resultCode, 1);
    EXPECT_EQ(tips(), std::vector<std::string>{"昵称修改成功"});
    steps(1);
    EXPECT_EQ(manager->GetPanel("KqGift"), nullptr);
}

}  // namespace
