// List layout and the swipe listener.
#include "engine/platform/input_event.h"
#include "ui/framework/input/touch_listener.h"
#include "ui/framework/ui_fixture.h"
#include "ui/framework/widgets/auto_sort.h"

namespace {

TEST_F(UiTest, ListSkipsInactiveChildrenAndRelaysWhenOneSwitches) {
    SceneObject& list = SceneObject::create("List", root);
    list.setActive(false);
    std::vector<SceneObject*> items;
    for (int i = 0; i < 5; ++i) {
        SceneObject& item = SceneObject::create("Item", &list);
        // The heights are 500, 463, 426, 389 and 352, so steps of exactly 100 can only come from
        // the layout.
        item.setLocalPosition({0, 500.0f - 37 * i, 0});  // top first, uneven
        item.addComponent<UISortItem>();
        items.push_back(&item);
    }
    // Hidden before the first layout: the other four must close up over its place.
    items[1]->setActive(false);
    auto& sort = list.addComponent<AutoSort>();
    sort.direct = SortDirect::TopToBottm;
    sort.itemSize = 100;
    list.setActive(true);  // created now, with the direction set; enabling lays it out
    EXPECT_EQ(sort.anchorPos, glm::vec3(0, 500, 0));
    const float expected[] = {500, 400, 300, 200};
    // Moves on only for active items, so each shown item is compared with the next free place.
    int k = 0;
    for (SceneObject* item : items) {
        if (!item->activeSelf()) continue;
        EXPECT_FLOAT_EQ(item->localPosition().y, expected[k++]);
    }

    // No layout call is made here; the switch itself must cause one. The item takes the second
    // place, and the last one moves down to 500 - 4 * 100 = 100.
    items[1]->setActive(true);
    EXPECT_FLOAT_EQ(items[1]->localPosition().y, 400);
    EXPECT_FLOAT_EQ(items[4]->localPosition().y, 100);
}

class SwipeTest : public UiTest {
protected:
    SwipeTest() {
        manager->ShowPanel("PanelA", 10);
        panel = manager->GetPanel("PanelA");
        listener = &panel->addComponent<TouchListener>();
        // Records true for a finger moving left and false for one moving right, as the first test
        // shows.
        listener->mOnSliderListener.push_back([this](bool toRight) { events.push_back(toRight); });
        steps(1);  // a frame without a finger arms it
    }
    // Steps after every event, so down, each move and up reach the listener in frames of their
    // own.
    void finger(InputEventKind kind, glm::vec2 pixels) {
        queue.push({.kind = kind, .position = pixels});
        steps(1);
    }
    /// Down at `from`, then moves by `by` in `moves` equal steps, then up.
    void swipe(glm::vec2 from, glm::vec2 by, int moves = 5) {
        finger(InputEventKind::PointerDown, from);
        for (int i = 1; i <= moves; ++i) finger(InputEventKind::PointerMove, from + by * (float(i) / moves));
        finger(InputEventKind::PointerUp, from + by);
    }
    SceneObject* panel = nullptr;
    TouchListener* listener = nullptr;
    std::vector<bool> events;
};

TEST_F(SwipeTest, OneEventPerHorizontalTouchAndNoneForVerticalOnes) {
    // Five moves of 12 pixels each, ending 60 to the left; they must add up to one event, not
    // five.
    swipe({300, 600}, {-60, 8});  // left at a shallow angle: "next"
    EXPECT_EQ(events, (std::vector<bool>{true}));
    swipe({300, 600}, {40, -5});
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    // 30 across against 300 along the other axis: the touch counts as vertical and adds nothing.
    swipe({300, 600}, {30, 300});
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SwipeTest, NothingWhileCoveredNorForATouchThatStartedCovered) {
    manager->ShowPanel("PanelB", 20);
    swipe({300, 600}, {-80, 0});
    EXPECT_TRUE(events.empty());

    // The finger lands while PanelB covers the listener, and the cover goes before the first move.
    // The 100 pixels moved afterwards must still not count, because the touch began covered.
    finger(InputEventKind::PointerDown, {300, 600});
    manager->HidePanel("PanelB", false);
    for (int i = 1; i <= 5; ++i) finger(InputEventKind::PointerMove, {300.0f - 20 * i, 600});
    finger(InputEventKind::PointerUp, {200, 600});
    EXPECT_TRUE(events.empty());

    // The same swipe that was ignored under PanelB now counts, so a refused touch does not block
    // the next one.
    swipe({300, 600}, {-80, 0});  // uncovered again
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
