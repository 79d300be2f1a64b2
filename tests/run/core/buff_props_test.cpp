// Buff props of the rival race on a runner: who holds one, who used it, and
// when it is used and let go.
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/pendra_ui_game_interface.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run_fixture.h"

namespace {

// Collects the sender of each Throw_Obj event, so a test can tell whether a prop was thrown and by
// whom. The list is static because the listener is a static function with no fixture to reach; the
// destructor therefore empties it, or one test's throws would count in the next.
struct BuffPropTest : RunTest {
    static void heard(const EventSender& sender, GameEvent& e) {
        auto& event = static_cast<AnimatorEvent&>(e);
        if (event.eventType == AnimatorEventType::Throw_Obj) throwers.push_back(sender.object);
    }
    BuffPropTest() { GameEventDispatcher::addListener(gameEventTag<AnimatorEvent>(), OnGameEvent(&heard)); }
    ~BuffPropTest() override {
        // Removal builds a second delegate from the same function, so both places must name heard
        // for the listener to be found again.
        GameEventDispatcher::removeListener(gameEventTag<AnimatorEvent>(), OnGameEvent(&heard));
        throwers.clear();
    }
    static std::shared_ptr<BuffPropInfo> prop(BuffPropType type) {
        auto info = std::make_shared<BuffPropInfo>();
        info->type = type;
        return info;
    }
    static inline std::vector<const Object*> throwers;
};

TEST_F(BuffPropTest, ThePlayerHoldsItsPropUntilItUsesIt) {
    std::shared_ptr<BuffPropInfo> banana = prop(BuffPropType::香蕉皮);
    control->onGotBuffProp(banana);
    ASSERT_TRUE(control->characterData.canUseBufferItem());
    EXPECT_EQ(banana->buffCatser.get(), control) << "the holder is the one who uses it";
    // Six seconds is past the five within which a rival lets its prop go, so a timer acting on the
    // player too would show here.
    play(6);
    EXPECT_TRUE(control->characterData.canUseBufferItem()) << "the player uses its prop by the button only";

    PendraUIGameInterface ui;
    ui.UseBufferProp();
    EXPECT_FALSE(control->characterData.canUseBufferItem());
    EXPECT_EQ(throwers, (std::vector<const Object*>{control}));
    ui.UseBufferProp();  // nothing held: nothing thrown
    EXPECT_EQ(throwers.size(), 1u);
}

TEST_F(BuffPropTest, OnlyThrownPropsAreThrown) {
    struct Case {
        BuffPropType type;
        bool thrown;
    };
    for (Case c : {Case{BuffPropType::跟踪导弹, false}, Case{BuffPropType::护盾, false},
                   Case{BuffPropType::香蕉皮, true}, Case{BuffPropType::加速器, false},
                   Case{BuffPropType::大水泡, true}, Case{BuffPropType::飞碟, true}}) {
        // Emptied per case, so the count below is 0 or 1 for this prop alone.
        throwers.clear();
        control->onGotBuffProp(prop(c.type));
        control->useBuffProp();
        EXPECT_EQ(throwers.size(), c.thrown ? 1u : 0u) << static_cast<int>(c.type);
        // The prop is let go whether or not it was thrown.
        EXPECT_FALSE(control->characterData.canUseBufferItem());
    }
}

TEST_F(BuffPropTest, TheRedPacketsBombStaysHeldByThePlayer) {
    PendraUIGameInterface ui;
    // The call gives the player a 跟踪导弹 and leaves it in hand, so the holder is set and no throw is
    // heard.
    ui.UseRedPaperProp();
    const std::shared_ptr<BuffPropInfo>& held = control->characterData.buffInfo;
    ASSERT_TRUE(held);
    EXPECT_EQ(held->type, BuffPropType::跟踪导弹);
    EXPECT_EQ(held->buffCatser.get(), control);
    EXPECT_TRUE(throwers.empty());
}

TEST_F(BuffPropTest, ARivalUsesItsPropAfterAFewSecondsAndARedPacketAtOnce) {
    CharacterControl& rival = SceneObject::create("Rival").addComponent<CharacterControl>();
    rival.onGotBuffProp(prop(BuffPropType::大水泡));
    // 1.9 s is just short of the two-second minimum, and 3.2 s more makes 5.1, just past the limit
    // of five, so the two checks bracket the delay.
    play(1.9f);
    EXPECT_TRUE(rival.characterData.canUseBufferItem()) << "held at least two seconds";
    play(3.2f);
    EXPECT_FALSE(rival.characterData.canUseBufferItem()) << "used within five";
    EXPECT_EQ(throwers, (std::vector<const Object*>{&rival}));

    rival.onGotBuffProp(prop(BuffPropType::红包));
    // Checked with no step in between: the packet is used inside onGotBuffProp itself.
    EXPECT_FALSE(rival.characterData.canUseBufferItem());
    rival.onGotBuffProp(prop(BuffPropType::None));
    play(6);
    EXPECT_TRUE(rival.characterData.canUseBufferItem()) << "a prop of no kind is never used";
}

}  // namespace
