// The pointer through the canvas: clicks by binding and listener, the
// topmost target, drags that take a press from a button, scroll views,
// sliders and toggles.
#include <functional>

#include "canvas_fixture.h"
#include "engine/canvas/graphics/canvas_group.h"
#include "engine/canvas/graphics/mask.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/row_layout.h"
#include "engine/canvas/widgets/button.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/canvas/widgets/scroll_view.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/canvas/widgets/toggle.h"
#include "engine/data/type.h"

namespace {

/// A panel whose method a button binds by name.
class ProbePanel : public Component {
public:
    static void describe(Type<ProbePanel>& type) { type.method("OnClickResume", &ProbePanel::resume); }
    void resume() { ++resumed; }
    int resumed = 0;
};

class DragRecorder : public Component, public DragHandler {
public:
    void onBeginDrag(const PointerEvent&) override { log += "begin "; }
    void onDrag(const PointerEvent& e) override { moved += e.delta; }
    void onEndDrag(const PointerEvent&) override { log += "end"; }
    std::string log;
    glm::vec2 moved{0};
};

}  // namespace

RIPPLE_TYPE(ProbePanel);

TEST_F(CanvasTest, AClickCallsTheBoundMethodThenListenersAndOnlyTheTopmostTakesIt) {
    auto& panel = root->addComponent<ProbePanel>();
    SceneObject& object = box(*root, "Resume", {0, 0}, {200, 100});
    auto& button = object.addComponent<Button>();
    button.click = MethodBinding(panel, "OnClickResume");
    int heard = 0;
    button.onClick.add(+[] {});
    struct Counter {
        int* n;
        void hit() { ++*n; }
    } counter{&heard};
    button.onClick.add(&counter, &Counter::hit);

    tap({90, 40});
    EXPECT_EQ(panel.resumed, 1);
    EXPECT_EQ(heard, 1);
    tap({150, 0});  // outside
    EXPECT_EQ(panel.resumed, 1);

    // Pressed, squashed; released elsewhere: no click.
    pointer(InputEventKind::PointerDown, {0, 0});
    EXPECT_LT(object.getComponent<RectTransform>()->drawScale, 1);
    pointer(InputEventKind::PointerUp, {0, 300});
    EXPECT_EQ(object.getComponent<RectTransform>()->drawScale, 1);
    EXPECT_EQ(panel.resumed, 1);

    // A cover above takes the pointer; a group that is not interactable makes the button deaf.
    SceneObject& cover = box(*root, "Cover", {0, 0}, {50, 50});
    tap({0, 0});
    EXPECT_EQ(panel.resumed, 1);
    destroy(cover);
    world.step();
    object.addComponent<CanvasGroup>().interactable = false;
    tap({0, 0});
    EXPECT_EQ(panel.resumed, 1);
}

TEST_F(CanvasTest, DraggingAListFromItsButtonScrollsWithoutClicking) {
    SceneObject& view = box(*root, "View", {0, 0}, {300, 300});
    view.addComponent<Mask>();
    auto& scroll = view.addComponent<ScrollView>();
    SceneObject& content = SceneObject::create("Content", &view);
    auto& rt = content.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
    rt.size = {300, 1000};
    scroll.content = &rt;
    SceneObject& item = box(content, "Item", {0, -100}, {300, 100});
    item.getComponent<RectTransform>()->anchorMin = item.getComponent<RectTransform>()->anchorMax = {0.5f, 1};
    int clicks = 0;
    struct Counter {
        int* n;
        void hit() { ++*n; }
    } counter{&clicks};
    item.addComponent<Button>().onClick.add(&counter, &Counter::hit);

    // Clipped: the part of the content below the view takes no press.
    world.step();
    EXPECT_EQ(Canvas::raycast({0, -200}), nullptr);
    EXPECT_EQ(Canvas::raycast({0, 50}), &item);

    drag({0, 50}, {0, 250});
    EXPECT_EQ(clicks, 0);
    float top = content.localPosition().y;
    EXPECT_GT(top, 150 + 150);  // moved up by about the drag
    for (int i = 0; i < 100; ++i) world.step();
    EXPECT_EQ(scroll.velocity(), glm::vec2(0));
    EXPECT_GE(content.localPosition().y, top);  // glided on, within the end

    // Pulled past the start, it gives less than the pull and springs back.
    scroll.setNormalizedPosition({0, 0});
    world.step();
    float start = content.localPosition().y;
    pointer(InputEventKind::PointerDown, {0, 0});
    for (int i = 1; i <= 6; ++i) pointer(InputEventKind::PointerMove, {0, -40.0f * i});
    float pulled = start - content.localPosition().y;
    EXPECT_GT(pulled, 20);
    EXPECT_LT(pulled, 200);
    pointer(InputEventKind::PointerUp, {0, -240});
    for (int i = 0; i < 50; ++i) world.step();
    EXPECT_NEAR(content.localPosition().y, start, 0.5f);

    tap({0, 100});  // a plain tap still clicks
    EXPECT_EQ(clicks, 1);
}

// A list scrolled to a row as its panel opens from a click, before the canvas has measured it,
// stays there.
TEST_F(CanvasTest, AListPlacedBeforeItsFirstLayoutKeepsItsPlace) {
    SceneObject* content = nullptr;
    struct Opener {
        std::function<void()> open;
        void click() { open(); }
    } opener{[&] {
        SceneObject& view = box(*root, "View", {0, 200}, {300, 300});
        auto& scroll = view.addComponent<ScrollView>();
        content = &SceneObject::create("Content", &view);
        auto& rt = content->addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
        rt.size = {300, 1000};
        scroll.content = &rt;
        content->setLocalPosition({0, 500, 0});
    }};
    box(*root, "Open", {0, -400}, {200, 100}).addComponent<Button>().onClick.add(&opener, &Opener::click);
    tap({0, -400});
    ASSERT_NE(content, nullptr);
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_EQ(content->localPosition().y, 500 + 150);  // 500 above the view's top edge
}

// A press that swaps its button for another in the same place (a deal that turns an unlock into
// an upgrade): held back for a moment, the new one takes no second tap, then takes taps again; one
// already showing before the hold takes its clicks throughout.
TEST_F(CanvasTest, AButtonShownDuringAHoldTakesNoClickUntilItEnds) {
    SceneObject& upgrade = box(*root, "Upgrade", {0, 0}, {200, 100});
    upgrade.setActive(false);
    SceneObject& unlock = box(*root, "Unlock", {0, 0}, {200, 100});
    int upgrades = 0, others = 0;
    struct Deal {
        SceneObject* unlock;
        SceneObject* upgrade;
        void click() {
            Button::holdNewcomers(0.3f);
            unlock->setActive(false);
            upgrade->setActive(true);
        }
    } deal{&unlock, &upgrade};
    struct Counter {
        int* n;
        void hit() { ++*n; }
    } upgraded{&upgrades}, other{&others};
    unlock.addComponent<Button>().onClick.add(&deal, &Deal::click);
    upgrade.addComponent<Button>().onClick.add(&upgraded, &Counter::hit);
    box(*root, "Other", {0, 300}, {200, 100}).addComponent<Button>().onClick.add(&other, &Counter::hit);

    tap({0, 0});
    ASSERT_TRUE(upgrade.activeSelf());
    tap({0, 0});
    tap({0, 300});
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(others, 1);
    for (int i = 0; i < 15; ++i) world.step();  // 0.3 s
    tap({0, 0});
    EXPECT_EQ(upgrades, 1);
}

TEST_F(CanvasTest, DragEventsReachTheNearestHandlerAbove) {
    SceneObject& card = box(*root, "Card", {0, 0}, {200, 200});
    auto& recorder = card.addComponent<DragRecorder>();
    box(card, "Face", {0, 0}, {100, 100});
    drag({0, 0}, {60, 0});
    EXPECT_EQ(recorder.log, "begin end");
    EXPECT_GT(recorder.moved.x, 40);  // the moves after the threshold
    recorder.log.clear();
    drag({0, 0}, {5, 0});  // under the threshold: a press, no drag
    EXPECT_EQ(recorder.log, "");
}

TEST_F(CanvasTest, SlidersFollowTheFingerAndTogglesFlip) {
    SceneObject& track = box(*root, "Track", {0, 0}, {400, 40});
    auto& slider = track.addComponent<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    SceneObject& fill = box(track, "Fill", {0, 0}, {0, 0});
    fill.getComponent<RectTransform>()->anchorMin = {0, 0};
    slider.fill = fill.getComponent<RectTransform>();
    float heard = -1;
    struct Listener {
        float* out;
        void got(float v) { *out = v; }
    } listener{&heard};
    slider.onValueChanged.add(&listener, &Listener::got);
    drag({-200, 0}, {100, 0});
    EXPECT_EQ(slider.value, 8);  // 300 of 400 units, rounded
    EXPECT_EQ(heard, 8);
    Canvas::layoutAll();
    EXPECT_NEAR(fill.getComponent<RectTransform>()->rectSize().x, 320, 0.01f);
    slider.set(99);
    EXPECT_EQ(slider.value, 10);

    SceneObject& box2 = box(*root, "Check", {0, 300}, {80, 80});
    auto& toggle = box2.addComponent<Toggle>();
    SceneObject& mark = box(box2, "Mark", {0, 0}, {40, 40});
    toggle.checkmark = &mark;
    toggle.set(false);
    EXPECT_FALSE(mark.activeSelf());
    tap({0, 300});
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(mark.activeSelf());
}

TEST_F(CanvasTest, ATextBoxTakesFocusByPressKeepsItsLimitAndLetsGoOnAPressElsewhere) {
    SceneObject& boxObject = box(*root, "Name", {0, 0}, {300, 80});
    auto& field = boxObject.addComponent<InputField>();
    field.characterLimit = 4;
    SceneObject& label = SceneObject::create("Label", &boxObject);
    label.addComponent<RectTransform>().stretch();
    field.textComponent = &label.addComponent<Text>();
    std::string ended;
    struct Listener {
        std::string* out;
        void got(const std::string& text) { *out = text; }
    } listener{&ended};
    field.onEndEdit.add(&listener, &Listener::got);

    field.type("ignored");  // not focused yet
    EXPECT_EQ(field.text, "");
    tap({0, 0});
    ASSERT_TRUE(field.focused());
    field.type("浪花ab快跑");
    EXPECT_EQ(field.text, "浪花ab");  // four characters, not four bytes
    field.erase();
    EXPECT_EQ(field.text, "浪花a");
    EXPECT_EQ(field.textComponent->text, "浪花a|");
    tap({0, 400});
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ended, "浪花a");
    EXPECT_EQ(field.textComponent->text, "浪花a");
}
