// The notice, the question panel and toasts on the game's own templates, and
// the real-time widgets: delayed hide and show, typewriter label, rolling number.
#include <optional>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "ui/framework/dialogs/notice_ui.h"
#include "ui/framework/dialogs/simple_tips_panel.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/effects/delay_hide.h"
#include "ui/framework/effects/delay_show.h"
#include "ui/framework/effects/dialog_label.h"
#include "ui/framework/effects/num_ani_content.h"
#include "ui/framework/tips/game_tip_label.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/framework/ui_fixture.h"

namespace {

// Opens the game's own panels through their static `Show` calls, answers them by button, Back key
// or waiting, and checks which panel is on top and what the callback heard. `top()` gives an empty
// name when no panel is open, while `message()` needs a live `NoticeUI::instance`. Panels are
// driven by world steps, so queued input and timers take effect only as the test steps. `seconds`
// rounds to the nearest step, as a quotient such as 1.4 / 0.02 may fall just under 70 and lose a
// step. The destructor restores the global time scale.
class DialogTest : public UiTest {
protected:
    DialogTest() { useGameContent(); }
    ~DialogTest() override { Time::setScale(1); }
    std::string top() { return UIManager::GetPanelPrefabName(manager->GetTopPanel()); }
    std::string message() { return NoticeUI::instance->labMessage->text; }
    void seconds(double s) { steps(static_cast<int>(s / Time::kStep + 0.5)); }
};

TEST_F(DialogTest, NoticeAnswersOnceAndClosesItself) {
    std::vector<bool> answers;
    auto record = [&answers](bool ok) { answers.push_back(ok); };

    // A time of -1 sets no timer, so this notice waits for an answer; the last argument is its
    // depth.
    NoticeUI::Show("一", record, -1, 50);
    EXPECT_EQ(top(), "NoticeUI");
    EXPECT_EQ(manager->GetTopPanelZ(), 50);
    NoticeUI::instance->OnConfirm();
    EXPECT_EQ(top(), "");
    NoticeUI::Show("二", record, -1, 0);
    // Closing without confirming answers false, and so does the Back key below.
    NoticeUI::instance->Close();
    NoticeUI::Show("三", record, -1, 0);
    // The key is only queued here; the step delivers it.
    queue.push({.kind = InputEventKind::Back});
    steps(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(top(), "");

    // A timed notice closes after its time without answering.
    NoticeUI::Show("四", record, 1.5f, 0);
    seconds(1.4);
    EXPECT_EQ(top(), "NoticeUI");
    seconds(0.2);
    EXPECT_EQ(top(), "");
    // Still three: running out of time calls no callback, so a caller must not wait for one.
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(DialogTest, ASecondNoticeReplacesTheFirstATenthLater) {
    std::optional<bool> first, second;
    NoticeUI::Show(
        "一", [&](bool ok) { first = ok; }, -1, 40);
    NoticeUI::Show(
        "二", [&](bool ok) { second = ok; }, -1, 80);
    // The open panel keeps its first text until the refresh, a tenth of a second later; 0.12 s is
    // six steps, just past it.
    EXPECT_EQ(message(), "一");
    seconds(0.12);
    EXPECT_EQ(message(), "二");
    EXPECT_EQ(manager->GetTopPanelZ(), 0);  // the refresh opens at depth 0
    NoticeUI::instance->OnConfirm();
    // The replaced notice is dropped without an answer: its callback gets neither true nor false.
    EXPECT_FALSE(first.has_value());
    EXPECT_EQ(second, true);
}

TEST_F(DialogTest, ANoticeOpenedFromAnAnswerStaysOpen) {
    NoticeUI::Show(
        "一", [](bool) { NoticeUI::Show("二", nullptr, -1, 0); }, -1, 0);
    // The callback shows a notice while the first is being answered. Closing the first must not
    // take the new one with it, and the wait outlasts the tenth of a second a refresh needs.
    NoticeUI::instance->OnConfirm();
    seconds(0.2);
    EXPECT_EQ(top(), "NoticeUI");
    EXPECT_EQ(message(), "二");
}

// The question panel runs on a template of its own here: the game's panel of
// that name asks before leaving a run.
class QuestionTest : public UiTest {
protected:
    std::string top() { return UIManager::GetPanelPrefabName(manager->GetTopPanel()); }
};

TEST_F(QuestionTest, QuestionOpensAboveTheTopAndAnswersAfterClosing) {
    manager->ShowPanel("PanelA", 30);
    std::vector<std::string> seen;
    // The callback notes the top panel at the moment it runs. Seeing PanelA there proves that the
    // question closed before it answered.
    SimpleTipsPanel::Show(
        "", "好", "不", [&](bool ok) { seen.push_back((ok ? "ok " : "no ") + top()); }, 20);
    SimpleTipsPanel& panel = *SimpleTipsPanel::instance;
    EXPECT_EQ(top(), "TipsPanel_new");
    // The depth passed is added to that of the top panel: 30 + 20 = 50.
    EXPECT_EQ(manager->GetTopPanelZ(), 50);
    EXPECT_FALSE(panel.m_labelInfo->object().activeSelf());  // an empty question hides its label
    EXPECT_EQ(panel.m_labelOK->text, "好");
    EXPECT_EQ(panel.m_labelCancel->text, "不");
    panel.OnClickOK();
    SimpleTipsPanel::Show(
        "真的吗？", "是", "否", [&](bool ok) { seen.push_back((ok ? "ok " : "no ") + top()); }, -1);
    // `panel` was taken at the first showing and is still the one in use, so the label hidden for
    // the empty question has to be switched on again.
    EXPECT_TRUE(panel.m_labelInfo->object().activeSelf());
    queue.push({.kind = InputEventKind::Back});
    steps(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"ok PanelA", "no PanelA"}));
}

TEST_F(QuestionTest, AQuestionAskedFromItsOwnAnswerStaysOpen) {
    SimpleTipsPanel::Show(
        "一？", "是", "否", [](bool) { SimpleTipsPanel::Show("二？", "好", "不", nullptr, -1); }, -1);
    SimpleTipsPanel::instance->OnClickOK();
    EXPECT_EQ(top(), "TipsPanel_new");
    // The inner question uses the same panel, so its text must replace the old one and the first
    // answer must not close it.
    EXPECT_EQ(SimpleTipsPanel::instance->m_labelInfo->text, "二？");
    SimpleTipsPanel::instance->OnClickClose();
    EXPECT_EQ(top(), "");
}

TEST_F(DialogTest, TheConfirmationMayBeReplacedByANotice) {
    // The confirmation is closed by its callback, which may open a notice in its place.
    UIUniversalView::Show(
        "购买", "确定？", "", "确定", "取消",
        [](bool ok) {
            // This panel leaves closing to its callback, unlike the notice and the question.
            // Hiding comes first, so that the notice opens in its place.
            UIUniversalView::Hide();
            if (ok) NoticeUI::Show("购买成功", nullptr, -1, 0);
        },
        false, false, -1);
    UIUniversalView::instance->OnClickOK();
    EXPECT_EQ(top(), "NoticeUI");
    // One entry proves the confirmation is gone and not merely covered by the notice.
    EXPECT_EQ(manager->showUIList.size(), 1u);
}

TEST_F(DialogTest, ToastsReuseFinishedLabels) {
    SceneObject& holder = SceneObject::create("Toasts", root->parent());
    // Kept inactive until the template is set, because the manager makes its first label when it
    // is switched on.
    holder.setActive(false);
    auto& toasts = holder.addComponent<GameTipManager>();
    toasts.tipLabel = TemplateRef("UI/GameTipLabel");
    holder.setActive(true);
    ASSERT_EQ(toasts.tipLabelList.size(), 1u);  // made with the manager, hidden, for the first toast
    EXPECT_FALSE(toasts.tipLabelList[0]->object().activeSelf());
    for (const char* t : {"一", "二", "三"}) toasts.ShowTip(t);
    // Three toasts give three labels, not four: the first one took the label made in advance.
    ASSERT_EQ(toasts.tipLabelList.size(), 3u);
    EXPECT_EQ(toasts.tipLabelList[2]->tipText->text, "三");

    // An inactive label counts as free. The next toast takes it instead of adding a fourth, so the
    // list grows only to the most toasts on show at once.
    toasts.tipLabelList[1]->object().setActive(false);  // the second has finished
    toasts.ShowTip("四");
    EXPECT_EQ(toasts.tipLabelList.size(), 3u);
    EXPECT_EQ(toasts.tipLabelList[1]->tipText->text, "四");

    Time::setScale(0);  // labels hide themselves on real time
    seconds(1.7);
    for (const Ref<GameTipLabel>& l : toasts.tipLabelList) EXPECT_FALSE(l->object().activeSelf());
}

TEST_F(UiTest, DelayedShowAndHideCountRealTime) {
    Time::setScale(0);
    SceneObject& shown = SceneObject::create("Late", root);
    SceneObject& owner = SceneObject::create("Owner", root);
    owner.setActive(false);
    owner.addComponent<DelayShow>().showObj = shown;
    owner.getComponent<DelayShow>()->delayTime = 0.5f;
    owner.addComponent<DelayHide>().delayTime = 1;
    owner.setActive(true);
    // `DelayShow` hides its target as soon as it is enabled, so the target need not start hidden.
    EXPECT_FALSE(shown.activeSelf());
    // 26 steps are 0.52 s, just past the show delay; the 25 after them make 1.02 s, just past the
    // hide delay.
    steps(26);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_TRUE(owner.activeSelf());
    steps(25);
    EXPECT_FALSE(owner.activeSelf());
    // This test uses the plain fixture, not `DialogTest`, so it restores the scale itself.
    Time::setScale(1);
}

TEST_F(UiTest, TypewriterShowsACharacterAFrameThenOneAnInterval) {
    SceneObject& o = SceneObject::create("Dialog", root);
    Text& text = o.addComponent<Text>();
    auto& label = o.addComponent<DialogLabel>();
    label.dialogText = text;
    label.intervalTime = 0.1f;
    label.InitDialog("浪花跑", 0.3f);
    // The first character is there at once and the second after one step; only from then on does
    // the interval apply.
    EXPECT_EQ(text.text, "浪");
    steps(1);
    EXPECT_EQ(text.text, "浪花");
    steps(5);  // 0.1 s
    EXPECT_EQ(text.text, "浪花");
    steps(1);
    EXPECT_EQ(text.text, "浪花跑");
    EXPECT_FALSE(label.CheckAniEnd());
    steps(6);
    EXPECT_TRUE(label.CheckAniEnd());
    EXPECT_FALSE(label.CheckEnd());
    steps(3);
    // The time given to `InitDialog` runs from that call, not from the last character: 13 steps
    // are 0.26 s, 16 are 0.32 s, and the limit is 0.3 s.
    EXPECT_TRUE(label.CheckEnd());

    label.InitDialog("😀好", 5);  // a character outside the basic plane takes two units
    // With only the first of the two units due, nothing is shown rather than half a character.
    EXPECT_EQ(text.text, "");
    steps(1);
    EXPECT_EQ(text.text, "😀");
    // Skips the typing: the whole text appears at once and the animation counts as ended.
    label.SetEndAni();
    EXPECT_EQ(text.text, "😀好");
    EXPECT_TRUE(label.CheckAniEnd());
}

TEST_F(UiTest, RollingNumberStepsOnceAFrameToItsTarget) {
    struct Case {
        int from, to;
        std::vector<std::string> shown;  // one a frame after the interval
    };
    // The last text comes twice where the number had to move: one frame reaches the target, the
    // next finds it reached and ends the roll. With equal ends a single frame does it.
    const Case cases[] = {
        {0, 10, {"2", "4", "6", "8", "10", "10"}},
        {5, 5, {"5"}},
        {0, 3, {"1", "2", "3", "3"}},
    };
    for (const Case& c : cases) {
        SceneObject& o = SceneObject::create("Number", root);
        Text& text = o.addComponent<Text>();
        auto& number = o.addComponent<NumAniContent>();
        number.uiNumText = text;
        number.intervalTime = 0.03f;
        number.InitNum(c.from, c.to);
        EXPECT_EQ(text.text, std::to_string(c.from));
        number.StartAni();
        // One step uses 0.02 s of the 0.03 s interval. The next step passes it, and from there the
        // number moves every frame without waiting again.
        steps(1);  // 0.01 s of the interval left
        EXPECT_EQ(text.text, std::to_string(c.from));
        for (const std::string& s : c.shown) {
            steps(1);
            EXPECT_EQ(text.text, s) << c.from << " to " << c.to;
        }
        EXPECT_FALSE(number.beAniStart) << c.from << " to " << c.to;
    }
}

}  // namespace
