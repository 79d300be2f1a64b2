// The teaching overlay and its manager: steps are done once and for good
// (unless they loop), a lifted button goes back where it was, and a dialogue
// ends its step when read. Also the step guide and the swipe hints.
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/row_layout.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/effects/dialog_label.h"
#include "ui/result/run_end_fixture.h"
#include "ui/teach/guid_manager.h"
#include "ui/teach/teach_context.h"
#include "ui/teach/teach_panel.h"
#include "ui/teach/tutorial_ui.h"

namespace {

// Gives the tests a writable reference into the manager's own entry, so a flag set through it is
// what the overlay reads. The pointer is dereferenced unchecked, so use it only for steps that
// have an entry.
class TeachingTest : public RunEndTest {
protected:
    TeachControl& entry(TeachType t) { return *teach->GetTeachControl(t); }
};

// The button is the middle one of three siblings. Put back at the end of the row it would come
// after Shop, so index 1 shows that its old place was remembered.
TEST_F(TeachingTest, ALiftedButtonEndsItsStepAndGoesBack) {
    SceneObject& screen = SceneObject::create("Screen", root);
    screen.addComponent<RectTransform>();
    SceneObject::create("Roles", &screen).addComponent<RectTransform>();
    SceneObject& button = SceneObject::create("Build", &screen);
    button.addComponent<RectTransform>();
    button.setLocalPosition({120, -300, 0});
    SceneObject::create("Shop", &screen).addComponent<RectTransform>();
    int ended = 0;
    TeachPanel::Show(TeachType::建造开启, &button, [&] { ++ended; });
    TeachPanel& overlay = *TeachPanel::Instance;
    EXPECT_EQ(top(), TeachPanel::PanelName);
    EXPECT_EQ(button.parent(), overlay.teachContextParent.get());
    EXPECT_FLOAT_EQ(button.localPosition().z, TeachPanel::kLiftedZ);

    TeachPanel::SetEndTeach(TeachType::宝箱开启);  // another step: ignored
    // The key is only queued here; the frame run by steps(1) is what handles it.
    queue.push({.kind = InputEventKind::Back});
    steps(1);
    EXPECT_EQ(top(), TeachPanel::PanelName) << "the back key does not end a step";
    TeachPanel::SetEndTeach(TeachType::建造开启);
    // A repeated end must not run the callback again, which is why the count below is exactly 1.
    TeachPanel::SetEndTeach(TeachType::建造开启);  // the overlay is hidden now
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(button.parent(), &screen);
    EXPECT_EQ(button.siblingIndex(), 1) << "a row laid out in order keeps its order";
    EXPECT_EQ(button.localPosition(), glm::vec3(120, -300, 0));
    EXPECT_TRUE(button.activeSelf());
    EXPECT_TRUE(teach->GetTeachOver(TeachType::建造开启));
    // The finished step is written to the save as well, not just held in the manager's memory.
    EXPECT_EQ(save->getInt("TeachControSave_0"), 1);
}

// A click does one of two things: while a line is still being typed it completes that line,
// otherwise it moves on to the next. The last line also ends the step by itself once it has stood
// long enough.
TEST_F(TeachingTest, DialoguesEndTheirStepAndALoopNeverEnds) {
    entry(TeachType::报告开启_首次).hasDialog = true;
    entry(TeachType::报告开启_首次).dialogStrList = {"一二三", "四五"};
    int ended = 0;
    TeachPanel::Show(TeachType::报告开启_首次, nullptr, [&] { ++ended; });
    TeachPanel& overlay = *TeachPanel::Instance;
    EXPECT_TRUE(overlay.teachDialogContext->activeSelf());
    overlay.OnClickToOver();  // completes the typing
    EXPECT_EQ(overlay.teachDialogLabel->dialogText->text, "一二三");
    overlay.OnClickToOver();  // next line
    // The index already points past the line on show: with the second of two lines displayed it is
    // 2, not 1.
    EXPECT_EQ(overlay.dialogIndex, 2);
    // No click follows, so the time alone has to end the step. It covers the typing of the line as
    // well as the wait after it.
    seconds(5.1);  // the last line shown long enough
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(top(), "");

    // A looping step and a step without lines.
    TeachControl& loop = entry(TeachType::报告开启_循环);
    loop.hasDialog = true;
    // With beLoop set, ending the step still runs its callback but leaves it not done, so it can
    // be shown again.
    loop.beLoop = true;
    TeachPanel::Show(TeachType::报告开启_循环, nullptr, [&] { ++ended; });
    TeachPanel::Instance->SetTeachOver(TeachType::报告开启_循环);
    EXPECT_FALSE(teach->GetTeachOver(TeachType::报告开启_循环));
    entry(TeachType::建造成功分数加倍).hasDialog = true;
    TeachPanel::Show(TeachType::建造成功分数加倍, nullptr, [&] { ++ended; });
    // One callback for each of the three steps shown in this test, the looping one included.
    EXPECT_EQ(ended, 3) << "no lines: over as soon as shown";
    EXPECT_EQ(top(), "");
}

TEST_F(TeachingTest, StepsAreStoredAndCancellingTeachesEverything) {
    EXPECT_FALSE(teach->GetTeachOver(TeachType::宝箱开启剧情));
    teach->SetTeachOver(TeachType::宝箱开启剧情);
    // Clearing the flag by hand makes the memory disagree with the save, so only a real read in
    // ReadData can turn it back to done.
    entry(TeachType::宝箱开启剧情).hasTeach = false;
    teach->ReadData();
    EXPECT_TRUE(teach->GetTeachOver(TeachType::宝箱开启剧情));
    EXPECT_FALSE(teach->GetTeachOver(TeachType::普通宝箱获得)) << "a step without an entry is never done";
    // This switch overrides the stored state: a step that was never marked done in this test now
    // reads as done.
    teach->beCancleTeach = true;
    EXPECT_TRUE(teach->GetTeachOver(TeachType::头盔升级));
    EXPECT_FALSE(teach->HasFreeQuickTreasureBox());

    int ran = 0;
    TeachPanel::Show(TeachType::普通宝箱获得, nullptr, [&] { ++ran; });
    EXPECT_EQ(ran, 1) << "without an entry the callback runs at once";
    EXPECT_EQ(top(), "");
}

// Follows one finger object shared by all contexts. It becomes a child of the element it points
// at, and its parent is therefore also the record of which element holds it.
TEST_F(TeachingTest, AContextPointsTheFingerWhileItsStepIsOpen) {
    teach->teachFingerTF = &SceneObject::create("Finger", &teach->object());
    SceneObject& element = SceneObject::create("Element", root);
    // The element is hidden before the component is added, so that the step and the offset are set
    // by the time it is shown.
    element.setActive(false);
    TeachContext& context = element.addComponent<TeachContext>();
    context.checkTeachType = TeachType::宝箱开启;
    context.localPosV3 = {0, -80, 0};
    taught({TeachType::宝箱开启剧情});  // the story before it is told: the step is due
    element.setActive(true);
    EXPECT_EQ(teach->teachFingerTF->parent(), &element);
    EXPECT_EQ(teach->teachFingerTF->localPosition(), glm::vec3(0, -80, 0));
    element.setActive(false);
    // The finger is handed back to the manager's object and hidden, so it does not stay under an
    // element that has gone.
    EXPECT_EQ(teach->teachFingerTF->parent(), &teach->object());
    EXPECT_FALSE(teach->teachFingerTF->activeSelf());
    taught({TeachType::宝箱开启});
    element.setActive(true);
    EXPECT_FALSE(teach->teachFingerTF->activeSelf()) << "a done step points at nothing";

    // A screen that hides another taught element after this one showed
    // leaves the finger where it stands.
    context.checkTeachType = TeachType::报告按钮教学;
    SceneObject& other = SceneObject::create("Other", root);
    other.setActive(false);
    other.addComponent<TeachContext>().checkTeachType = TeachType::建造开启;
    element.setActive(false);
    element.setActive(true);
    // The element shown last takes the finger, although the first is still on screen with a step
    // of its own due.
    other.setActive(true);
    EXPECT_EQ(teach->teachFingerTF->parent(), &other);
    element.setActive(false);
    EXPECT_EQ(teach->teachFingerTF->parent(), &other);
    EXPECT_TRUE(teach->teachFingerTF->activeSelf());
    // Hiding the element the finger stands on hands it back to one still shown.
    element.setActive(true);
    EXPECT_EQ(teach->teachFingerTF->parent(), &element);
    // Two elements were on show, so the finger moves to the remaining one; only when that goes too
    // is it hidden.
    element.setActive(false);
    EXPECT_EQ(teach->teachFingerTF->parent(), &other);
    EXPECT_TRUE(teach->teachFingerTF->activeSelf());
    other.setActive(false);
    EXPECT_FALSE(teach->teachFingerTF->activeSelf());
}

TEST_F(TeachingTest, AContextPointsNothingBeforeTheStepItWaitsForIsDone) {
    // A new player's hub shows the roles button locked and the treasure box's story untold: their
    // steps come later, and a finger on them points at what cannot be used yet.
    teach->teachFingerTF = &SceneObject::create("Finger", &teach->object());
    struct Case {
        TeachType step, before;
    } cases[] = {{TeachType::角色属性_角色, TeachType::角色属性剧情},
                 {TeachType::宝箱开启, TeachType::宝箱开启剧情}};
    // Each element is shown twice, before and after the earlier step is taught. Nothing else
    // changes between the two, so that step alone decides whether the finger comes.
    for (const Case& c : cases) {
        SceneObject& element = SceneObject::create("Element", root);
        element.setActive(false);
        element.addComponent<TeachContext>().checkTeachType = c.step;
        element.setActive(true);
        EXPECT_NE(teach->teachFingerTF->parent(), &element) << int(c.step);
        element.setActive(false);
        taught({c.before});
        element.setActive(true);
        EXPECT_EQ(teach->teachFingerTF->parent(), &element) << int(c.step);
        // Hiding the element releases the finger, so the next case does not start with it held by
        // this one.
        element.setActive(false);
    }
}

// Showing a step moves the shelter and then the highlighted objects under the step's highlight
// parent. Later siblings are drawn over earlier ones, so that order keeps the highlighted button
// above the shelter.
TEST_F(TeachingTest, TheGuideLiftsStepByStepAndCanPauseAndResume) {
    SceneObject& screen = SceneObject::create("Screen", root);
    SceneObject& shelter = SceneObject::create("Shelter", &screen);
    SceneObject& top1 = SceneObject::create("Top", &screen);
    SceneObject& upgrade = SceneObject::create("Upgrade", root);
    GuidManager& guide = screen.addComponent<GuidManager>();
    guide.m_objectShelter = &shelter;
    guide.steps.resize(3);
    for (GuidStep& s : guide.steps) s.transformParnetHighLight = &top1;
    guide.steps[0].listHighLight = {&upgrade};

    EXPECT_TRUE(guide.ShowNextStep());
    EXPECT_TRUE(guide.isGuiding());
    EXPECT_EQ(upgrade.parent(), &top1);
    EXPECT_EQ(upgrade.siblingIndex(), 1) << "after the shelter, so above it";
    // With steps[0] on show the current step is 1, not 0.
    EXPECT_TRUE(guide.isCurStep(1));
    // SetEnd only pauses: the guide is then neither guiding nor finished, which is what lets
    // ShowNextStep go on afterwards.
    guide.SetEnd();
    EXPECT_FALSE(guide.isGuiding());
    EXPECT_FALSE(guide.isGuidFinished());
    EXPECT_TRUE(guide.ShowNextStep()) << "resumes";
    // There are three steps, so 5 is out of range. Asking for it closes the guide and marks it
    // finished, and ShowNextStep refuses from then on.
    EXPECT_FALSE(guide.ShowStep(5));
    EXPECT_FALSE(guide.isGuiding());
    EXPECT_TRUE(guide.isGuidFinished());
    EXPECT_FALSE(guide.ShowNextStep());
}

TEST_F(TeachingTest, EachHintHidesTheOthersAndATipStaysUntilHidden) {
    manager->ShowPanel(TutorialUI::PanelName, 0);
    TutorialUI& hints = *manager->GetPanel(TutorialUI::PanelName)->getComponent<TutorialUI>();
    hints.ShowTip("小心！", 2);
    EXPECT_TRUE(hints.otherPanel->activeSelf());
    // Three seconds are more than the 2 passed to ShowTip, yet the tip is still there: time does
    // not take it away.
    seconds(3);
    EXPECT_TRUE(hints.otherPanel->activeSelf());
    hints.ShowWithDuration(Gesture::Left, nullptr, 2);
    EXPECT_FALSE(hints.otherPanel->activeSelf());
    EXPECT_TRUE(hints.leftPanel->activeSelf());
    // The up panel holds both a swipe and a sling picture, and so does the down panel. Every hint
    // has to set both, or the picture of the hint before would remain. activeInHierarchy also
    // requires the parents to be active, so it tells whether the picture can really be seen.
    hints.ShowWithDuration(Gesture::SlingShot_2, nullptr, 2);
    EXPECT_FALSE(hints.leftPanel->activeSelf());
    EXPECT_TRUE(hints.upPanel->activeSelf());
    EXPECT_TRUE(hints.upSling->activeInHierarchy()) << "a sling shot's hint has pictures of its own";
    EXPECT_FALSE(hints.upSwipe->activeInHierarchy());
    hints.ShowWithDuration(Gesture::Slingshot_1, nullptr, 2);
    EXPECT_TRUE(hints.downSling->activeInHierarchy());
    EXPECT_FALSE(hints.downSwipe->activeInHierarchy());
    EXPECT_FALSE(hints.upPanel->activeSelf());
    hints.ShowWithDuration(Gesture::Up, nullptr, 2);
    EXPECT_TRUE(hints.upSwipe->activeInHierarchy()) << "a swipe after a sling shot shows the swipe again";
    EXPECT_FALSE(hints.upSling->activeInHierarchy());
    hints.ShowWithDuration(Gesture::Click, nullptr, 2);
    // A click hint has no panel among those below. It is only a flag, and all seven panels must be
    // off.
    EXPECT_TRUE(hints.showClick);
    for (const Ref<SceneObject>* g : {&hints.leftPanel, &hints.rightPanel, &hints.upPanel, &hints.downPanel,
                                      &hints.darkPanel, &hints.riderPanel, &hints.otherPanel})
        EXPECT_FALSE((*g)->activeSelf());
}

}  // namespace

namespace {

// The callback of the first step opens the second while the first is still ending. Hiding the
// overlay after that callback would take the new step down with it.
TEST_F(TeachingTest, AStepShownFromTheEndOfAnotherStays) {
    entry(TeachType::角色属性剧情).hasDialog = true;
    entry(TeachType::角色属性剧情).dialogStrList = {"一"};
    TeachPanel::Show(TeachType::角色属性剧情, nullptr,
                     [] { TeachPanel::Show(TeachType::角色属性_角色, nullptr, nullptr); });
    TeachPanel& overlay = *TeachPanel::Instance;
    overlay.OnClickToOver();  // completes the line
    overlay.OnClickToOver();  // ends the story, which shows the next step
    // Frames are run before looking, so that a hide put off to a later frame would show up here.
    steps(2);
    EXPECT_EQ(top(), TeachPanel::PanelName);
    EXPECT_EQ(overlay.teachType, TeachType::角色属性_角色);
    overlay.OnClickToOver();  // without the hub nothing presses the roles button
    EXPECT_EQ(top(), TeachPanel::PanelName);
}

// Four buttons of 128 with gaps of 4 take 524 units and three take 392. In a centred column, a gap
// that closed up would move the other buttons by half the difference, 66 units, so any such shift
// is far beyond the tolerance used here.
TEST_F(TeachingTest, AButtonLiftedFromARowStaysOnItsPlaceAndTheRowStandsStill) {
    // As the hub's column of page buttons, whose taught button is hidden until
    // its step shows it.
    SceneObject& column = SceneObject::create("Pages", root);
    auto& columnRect = column.addComponent<RectTransform>();
    columnRect.anchorMin = columnRect.anchorMax = {1, 0.5f};
    columnRect.size = {130, 788};
    column.setLocalPosition({-80, 124, 0});
    auto& rows = column.addComponent<RowLayout>();
    rows.vertical = true;
    rows.spacing = 4;
    rows.childAlignment = TextAnchor::MiddleCenter;
    std::vector<SceneObject*> buttons;
    for (const char* name : {"Roles", "TreasureBox", "Build", "Task"}) {
        SceneObject& button = SceneObject::create(name, &column);
        button.addComponent<RectTransform>().size = {120, 128};
        buttons.push_back(&button);
    }
    SceneObject& box = *buttons[1];
    // The centre is taken in canvas space because a lifted button has another parent, which makes
    // local positions impossible to compare.
    auto centre = [](SceneObject& o) { return o.getComponent<RectTransform>()->canvasCentre(); };
    // Where each stands with all four shown.
    Canvas::layoutAll();
    std::vector<glm::vec2> places;
    for (SceneObject* button : buttons) places.push_back(centre(*button));
    // The places were measured with the button shown. From here it is hidden, so Show has to make
    // it visible as well as lift it to where it would have stood.
    box.setActive(false);
    Canvas::layoutAll();

    // Runs the layout first and then checks all four buttons, so the lifted one and those left in
    // the column are held to the same places.
    auto expectInPlace = [&](const char* when) {
        Canvas::layoutAll();
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_NEAR(centre(*buttons[i]).x, places[i].x, 1e-3f) << buttons[i]->name() << " " << when;
            EXPECT_NEAR(centre(*buttons[i]).y, places[i].y, 1e-3f) << buttons[i]->name() << " " << when;
        }
    };
    TeachPanel::Show(TeachType::宝箱开启, &box, nullptr);
    TeachPanel& overlay = *TeachPanel::Instance;
    // The position checks below would prove nothing about lifting if the button had stayed in its
    // column, so the test stops here in that case.
    ASSERT_EQ(box.parent(), overlay.teachContextParent.get());
    expectInPlace("lifted");
    // The second call lays everything out again; the places must not drift from one pass to the
    // next.
    expectInPlace("a frame later");

    // A step shown over it sends the box home before lifting the next button.
    TeachPanel::Show(TeachType::建造开启, buttons[2], nullptr);
    EXPECT_EQ(box.parent(), &column);
    EXPECT_EQ(box.siblingIndex(), 1);
    expectInPlace("the next lifted");
    TeachPanel::SetEndTeach(TeachType::建造开启);
    steps(1);  // the stand-in is freed
    EXPECT_EQ(column.childCount(), 4);
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->siblingIndex(), int(i));
    expectInPlace("back");
}

}  // namespace
