/*
 * Tests the start-up scripts by adding them to scene objects and stepping a world until their
 * effects show. Where a script reads its settings on enabling, the test builds the object
 * inactive, fills the fields, then activates it. Item counts, events and saved values are checked
 * through the same managers the scripts write to. Screen pixels, time scale and event listeners
 * are set through static calls, so tests that change them put them back or unregister before
 * ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/canvas_scaler.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/boot/boot_scripts.h"
#include "foundation/boot/init_manager.h"
#include "foundation/boot/render_queue_setter.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/foundation_fixture.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/player_utils.h"

namespace {

TEST(InitManager, CanvasMatchFollowsTheScreensShape) {
    struct Case {
        int width, height;
        // Empty means the shape asks for no change. By width over height, 0.5625 gives 0 and about
        // 0.857 gives 1, while 0.65, 0.75 and 0.8 give no value.
        std::optional<float> match;
    };
    for (const Case& c :
         {Case{720, 1280, 0.0f}, Case{1080, 1920, 0.0f}, Case{1536, 2048, std::nullopt},
          Case{1200, 1400, 1.0f}, Case{650, 1000, std::nullopt}, Case{800, 1000, std::nullopt}})
        EXPECT_EQ(InitManager::canvasMatchFor(c.width, c.height), c.match) << c.width << "x" << c.height;
}

class BootTest : public FoundationTest {
protected:
    BootTest() {
        packTable("items",
                  "<ArrayOfItem><Item><itemId>1</itemId></Item><Item><itemId>2</itemId></Item>"
                  "<Item><itemId>1150</itemId></Item></ArrayOfItem>");
    }

public:
    // The cast is unchecked, so register this handler for "ItemCountChangeEvent" alone.
    void heard(const EventSender&, GameEvent& evt) {
        changes.push_back(static_cast<ItemCountChangeEvent&>(evt).nums);
    }
    std::vector<int> changes;
};

TEST_F(BootTest, DeveloperSwitchesWipeTheSaveAndGrantCurrencies) {
    PlayerUtils::Save("task_progress", 4);
    SceneObject& boot = SceneObject::create("Boot");
    // Kept inactive so that both switches are set before InitManager wakes; the wipe is already
    // expected right after activation, before any step.
    boot.setActive(false);
    auto& items = boot.addComponent<ItemManager>();
    auto& init = boot.addComponent<InitManager>();
    init.ClearData = true;
    init.addCoinDiamond = true;
    boot.setActive(true);
    EXPECT_EQ(InitManager::instance.get(), &init);
    EXPECT_FALSE(PlayerUtils::HasKey("task_progress"));
    world.step();
    EXPECT_EQ(items.GetItem(1).Count(), 10000);
    EXPECT_EQ(items.GetItem(2).Count(), 100000000);
    EXPECT_TRUE(boot.keptAcrossLoads());
}

TEST_F(BootTest, TheBootObjectSetsTheMatchOfTheFirstScalerFromTheScreensShape) {
    struct Case {
        glm::ivec2 screen;
        float match;
    };
    for (Case c : {Case{{720, 1280}, 0}, Case{{1200, 1400}, 1}, Case{{1536, 2048}, 0.3f}}) {
        Canvas::setScreenPixels(c.screen);
        SceneObject& ui = SceneObject::create("UI");
        ui.addComponent<Canvas>();
        auto& scaler = ui.addComponent<CanvasScaler>();
        // A start value that is neither 0 nor 1 shows whether the scaler was written: 1536x2048
        // has no match, so 0.3 must survive.
        scaler.matchWidthOrHeight = 0.3f;
        SceneObject::create("Boot").addComponent<InitManager>();
        world.step();
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
        // Removed at once, so the next round's scaler is the first one found and the final case
        // finds none.
        destroyImmediate(ui);
    }
    Canvas::setScreenPixels({720, 1280});
    SceneObject::create("Boot").addComponent<InitManager>();
    world.step();  // no scaler anywhere: nothing to set
}

// Runs the same checks for either setter type, which must offer renderQueue and PrerenderQueue.
template <class Setter>
void checkQueueSetter(World& world) {
    auto shared = std::make_shared<Material>();
    SceneObject& glow = SceneObject::create("Glow");
    auto& renderer = glow.addComponent<MeshRenderer>();
    renderer.sharedMaterials = {shared};
    auto& setter = glow.addComponent<Setter>();
    // Adding the setter must already have swapped in a copy, before any step. A failed ASSERT
    // leaves only this helper, not the calling test.
    ASSERT_NE(renderer.sharedMaterials[0], shared) << "works on the renderer's own copy";
    EXPECT_EQ(renderer.sharedMaterials[0]->queue(), 3100);
    EXPECT_NE(shared->queue(), 3100);
    setter.renderQueue = 3200;
    world.step();
    EXPECT_EQ(renderer.sharedMaterials[0]->queue(), 3200);
    EXPECT_EQ(setter.PrerenderQueue, 3200);
    // An object without a renderer must get through creation and a step.
    SceneObject::create("Bare").addComponent<Setter>();
    world.step();
}

TEST_F(BootTest, QueueSettersApplyWhenCreatedAndOnEveryChange) {
    checkQueueSetter<RenderQueueSetter>(world);
    checkQueueSetter<RenderQ>(world);
}

TEST_F(BootTest, OpenAllLevelSetsThePassedLevelsOnEveryEnabling) {
    auto& items = SceneObject::create("Items").addComponent<ItemManager>();
    // Added before the listener is registered, so this change is not recorded.
    items.AddItem(ItemID::GameLevel, 12);
    GameEventDispatcher::addListener("ItemCountChangeEvent", OnGameEvent(this, &BootTest::heard));
    SceneObject& opener = SceneObject::create("Open");
    opener.setActive(false);
    opener.addComponent<OpenAllLevel>().m_levelData = 30;
    opener.setActive(true);
    opener.setActive(false);
    opener.setActive(true);
    // The dispatcher is static and the handler holds this fixture's pointer, so it must be removed
    // before the fixture goes.
    GameEventDispatcher::removeListener("ItemCountChangeEvent", OnGameEvent(this, &BootTest::heard));
    // The first enabling raises 12 to 30, a change of 18; the second finds 30 already there and
    // still sends an event, with 0.
    EXPECT_EQ(changes, (std::vector<int>{18, 0}));
    EXPECT_EQ(items.GetItem(ItemID::GameLevel).Count(), 30);
}

TEST_F(BootTest, AutoDestroyHidesAfterItsTimeAndWaitsWhilePaused) {
    SceneObject& game = SceneObject::create("GameTime");
    game.setActive(false);
    game.addComponent<autoDestroy>().t = 2;
    game.setActive(true);
    SceneObject& real = SceneObject::create("RealTime");
    real.setActive(false);
    auto& realTimer = real.addComponent<autoDestroy>();
    realTimer.t = 2;
    realTimer.unTimescale = true;
    real.setActive(true);
    Time::setScale(0);
    // With the scale at 0, only the timer with unTimescale set runs out.
    world.run(150);
    EXPECT_TRUE(game.activeSelf()) << "paused";
    EXPECT_FALSE(real.activeSelf());
    Time::setScale(1);
    world.run(101);
    EXPECT_FALSE(game.activeSelf());
    real.setActive(true);
    world.run(10);
    EXPECT_TRUE(real.activeSelf()) << "the countdown starts again";
}

TEST_F(BootTest, SmallScripts) {
    SceneObject& shown = SceneObject::create("Android");
    // Each object starts in the state opposite to the expected one, so both lists must act.
    shown.setActive(false);
    SceneObject& hidden = SceneObject::create("IOS");
    SceneObject& chooser = SceneObject::create("Chooser");
    chooser.setActive(false);
    auto& show = chooser.addComponent<ShowByAndroidOrIOS>();
    show._androidList = {&shown};
    show._iosList = {&hidden};
    chooser.setActive(true);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());

    SceneObject& button = SceneObject::create("TestButton");
    button.addComponent<TestController>();
    EXPECT_FALSE(button.activeSelf());

    SceneObject& effect = SceneObject::create("Splash");
    effect.addComponent<EffectScript>();
    // The Ref turns false once the object is destroyed, whereas using the plain reference then
    // would be invalid.
    Ref<SceneObject> splash(effect);
    world.run(74);
    EXPECT_TRUE(splash);
    world.run(2);
    EXPECT_FALSE(splash);

    SceneObject& spinner = SceneObject::create("Spinner");
    spinner.setLocalRotation(math::euler(0, 10, 0));
    auto& spin = spinner.addComponent<SimpleRotation>();
    spin.velocity = 2;
    spin.rotationVector = {0, 10, 0};
    spin.mantainOriginalRotation = true;
    world.step();
    // Start angle 10 plus velocity 2 times 10 degrees per second of elapsed time: at 0.02 seconds
    // that is 10.4.
    float expected = 10 + 20 * static_cast<float>(Time::now());
    EXPECT_NEAR(spinner.localEulerAngles().y, expected, 0.01f);
}

}  // namespace
