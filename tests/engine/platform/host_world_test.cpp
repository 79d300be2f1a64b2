// The desktop host in the step loop: its messages reach named scene objects.
#include <gtest/gtest.h>

#include "../scene/scene_fixture.h"
#include "engine/data/type.h"
#include "engine/platform/host_desktop.h"

namespace {

// Records what reaches a scene object. The host sends its argument as text, yet `onVideo` takes an
// int, so "1" has to arrive as the number 1.
class AdvertProbe : public Component {
public:
    // Messages find their method by the names registered here, not by the C++ names.
    static void describe(Type<AdvertProbe>& type) {
        type.method("OnVideoCallback", &AdvertProbe::onVideo);
        type.method("DoAdResult", &AdvertProbe::onMessage);
    }
    void onVideo(int result) { results.push_back(result); }
    void onMessage(std::string json) { messages.push_back(std::move(json)); }

    std::vector<int> results;
    std::vector<std::string> messages;
};

}  // namespace

RIPPLE_TYPE(AdvertProbe);

class HostInWorldTest : public SceneTest {
protected:
    HostInWorldTest() {
        // The wiring the game makes once.
        host.setReceiver([](const HostMessage& m) {
            // Looked up anew for each delivery: while the object does not exist the result is
            // false, and the host keeps the message for a later step.
            SceneObject* target = SceneObject::find(m.object);
            if (target) target->sendMessage(m.method, m.argument);
            return target != nullptr;
        });
        world.addSystem(StepPhase::Input, "host", [this] { host.poll(); });
    }

    DesktopHost host;
};

TEST_F(HostInWorldTest, AVideoAnswerReachesTheNamedObjectAfterThreeSeconds) {
    world.run(3);  // the first scene is still loading
    AdvertProbe& adverts = SceneObject::create("KwaiManager").addComponent<AdvertProbe>();
    AdvertProbe& messages = SceneObject::create("IAPResponse").addComponent<AdvertProbe>();
    // The switches found no object in the earlier steps, so they arrive in the first step after it
    // is created.
    world.step();
    ASSERT_EQ(messages.messages.size(), 1u);  // the remote switches
    host.call("ShowVideo", {"205"});
    // At 0.02 s a step, 149 steps are 2.98 s, so the card still shows; two more pass the three
    // seconds.
    world.run(149);
    EXPECT_TRUE(adverts.results.empty());
    EXPECT_TRUE(host.blocksInput());
    world.run(2);
    EXPECT_EQ(adverts.results, std::vector<int>{1});
    EXPECT_FALSE(host.blocksInput());
}
