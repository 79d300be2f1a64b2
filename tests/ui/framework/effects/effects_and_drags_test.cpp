// Delayed effects, hub drags and the springy list.
#include "engine/canvas/pointer_handlers.h"
#include "engine/physics/collider.h"
#include "ui/framework/effects/effect_show_manager.h"
#include "ui/framework/input/ui_drag_event.h"
#include "ui/framework/ui_fixture.h"
#include "ui/framework/widgets/achievement_list.h"

namespace {

// Initialising hides both effects, then each shows once its own delay is over: 5 steps are 0.1 s,
// 25 are 0.5 s. The manager goes on switching on an effect whose delay has run out, so hiding one
// from outside lasts no longer than a step.
TEST_F(UiTest, EffectsShowEachAfterItsOwnDelayAndComeBackWhenHidden) {
    SceneObject& panel = SceneObject::create("Gift", root);
    auto& effects = panel.addComponent<EffectShowManager>();
    SceneObject& soon = SceneObject::create("Soon", &panel);
    SceneObject& late = SceneObject::create("Late", &panel);
    effects.m_effectShowList = {{soon, 0.1f, 0}, {late, 0.5f, 0}};
    effects.SetInit(true);
    EXPECT_FALSE(soon.activeSelf());
    steps(5);
    EXPECT_TRUE(soon.activeSelf());
    EXPECT_FALSE(late.activeSelf());
    steps(20);
    EXPECT_TRUE(late.activeSelf());
    soon.setActive(false);  // hidden by other code after its delay ran out
    steps(1);
    EXPECT_TRUE(soon.activeSelf());
}

class DragTest : public UiTest {
protected:
    DragTest() {
        manager->ShowPanel("PanelA", 10);
        // The hub is static and its callbacks hold `this`, so the destructor must clear it or a
        // later drag would call into a destroyed test.
        UIDragEvent::hub = {manager->GetPanel("PanelA"), [this](bool left) { lefts.push_back(left); },
                            [this](glm::vec2 d) { moved += d; }};
        drag = &SceneObject::create("Drag", root).addComponent<UIDragEvent>();
    }
    ~DragTest() override { UIDragEvent::hub = {}; }
    // `fromX` must be the x of the previous call, so that position and delta agree.
    void to(float x, float fromX) { drag->onDrag({.position = {x, 0}, .delta = {x - fromX, 0}}); }
    UIDragEvent* drag = nullptr;
    std::vector<bool> lefts;
    glm::vec2 moved{0};
};

TEST_F(DragTest, ReportsTheDirectionFromEachReversalAndMovesByEachStep) {
    drag->onBeginDrag({.position = {100, 0}});
    to(150, 100);
    to(200, 150);
    to(175, 200);
    to(150, 175);
    // At 175 the finger is still right of its start at 100, but left of the turn at 200, so it
    // reports left.
    EXPECT_EQ(lefts, (std::vector<bool>{false, false, true, true}));
    // The steps add up: 50 + 50 - 25 - 25 = 50.
    EXPECT_EQ(moved, glm::vec2(50, 0));
    drag->onPointerClick({});  // a click during a drag raises nothing
    drag->onEndDrag({});
    EXPECT_FALSE(drag->beDrag);

    manager->ShowPanel("PanelB", 20);  // the hub is covered: nothing moves
    drag->onBeginDrag({.position = {100, 0}});
    to(300, 100);
    // Both results keep their values from the first drag, as the hub's panel is no longer on top.
    EXPECT_EQ(lefts.size(), 4u);
    EXPECT_EQ(moved, glm::vec2(50, 0));
}

TEST_F(UiTest, ListSpringsBackInsideItsBounds) {
    SceneObject& o = SceneObject::create("List", root);
    auto& list = o.addComponent<AchievementList>();
    struct Case {
        float y, maxHeight, target;
    };
    for (const Case& c : {Case{300, 800, -60}, Case{-40, 800, 0}, Case{300, 500, 0}, Case{-100, 2000, 0},
                          Case{500, 2000, 0}}) {
        // A value that no spring-back yields, so finding it again shows that the list was left
        // alone.
        list.targetPos = glm::vec3(0, 999, 0);
        list.maxHeight = c.maxHeight;
        o.setLocalPosition({0, c.y, 0});
        list.OnPress(false);
        // The list may rest from 0 up to its height less 860. At height 2000 that is 1140, so 500
        // stays put and its `target` goes unused. At 800 the upper bound is -60, so no position
        // lies inside; a y of 300 springs to -60 and -40 to 0.
        float expected = c.y >= 0 && c.y <= c.maxHeight - 680 - 180 ? 999 : c.target;
        EXPECT_FLOAT_EQ(list.targetPos.y, expected) << c.y << " in " << c.maxHeight;
    }
}

TEST_F(UiTest, ListRegistersItsHeightAndTakesOneColliderForItsPresses) {
    SceneObject& o = SceneObject::create("List", root);
    auto& list = o.addComponent<AchievementList>();
    list.start(list.generalCollider(1500));
    // A second run with another height stands for a rebuilt list: the later height wins and the
    // collider is not doubled.
    list.start(list.generalCollider(1600));
    steps(2);
    EXPECT_FLOAT_EQ(list.maxHeight, 1600);
    EXPECT_EQ(o.getComponents<Collider>().size(), 1u);
}

}  // namespace
