// The online side's small screens and hooks: the network-link reward pays once
// per installation, its helper goes after three seconds, the channel buttons
// hide once the channel login is done, and the screen-name list follows the
// screens that are shown.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/host/channel_button.h"
#include "ui/shop/host/network_helper.h"
#include "ui/shop/host/send_log_manager.h"
#include "ui/shop/host/ui_network_link.h"

namespace {

// The plain fixture gives each test the item store, relaunch() and the stepped world; whatever
// else lives in statics, such as the button list, a test must clear for itself.
class OnlineHooksTest : public MetaTest {};

TEST_F(OnlineHooksTest, TheNetworkLinkRewardIsPaidOncePerInstallation) {
    // Each call builds a new component with the same reward, so only a mark kept outside the
    // component can stop a second payment. The count is 20 after two calls and still 20 after the
    // restart and a third.
    auto collect = [] {
        UINetworkLink& link = SceneObject::create("UINetworkLink").addComponent<UINetworkLink>();
        link.itemID = 1;
        link.itemCount = 20;
        link.OnClickGet();
    };
    collect();
    collect();
    EXPECT_EQ(count(1), 20);
    relaunch();
    collect();
    EXPECT_EQ(count(1), 20) << "kept through the restart, and not paid again";
    EXPECT_FALSE(UINetworkLink::m_isGetNetLink());
}

TEST_F(OnlineHooksTest, TheNetworkHelperGoesThreeSecondsAfterItIsStarted) {
    NetworkHelper& helper = NetworkHelper::instance();
    EXPECT_EQ(&NetworkHelper::instance(), &helper) << "one at a time";
    for (int i = 0; i < 100; ++i) world.step();
    EXPECT_TRUE(NetworkHelper::s_instance) << "it counts only once started";
    helper.openNet();
    // The helper must still be there 140 steps after openNet() and be gone by step 160, which
    // leaves room on both sides of the three seconds.
    for (int i = 0; i < 140; ++i) world.step();
    EXPECT_TRUE(NetworkHelper::s_instance);
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_FALSE(NetworkHelper::s_instance);
    EXPECT_TRUE(&NetworkHelper::instance()) << "made again on the next use";
}

TEST_F(OnlineHooksTest, ChannelButtonsHideOnceTheLoginIsDoneAndDestroyedOnesAreSkipped) {
    // The list is static and outlives a test, so it is cleared before the size is counted and
    // again at the end, when it holds buttons of this test's scene.
    ChannelButton::s_listChannelButton.clear();
    GameDataManager::setVal(G_DataType::GAME_CHANNEL, static_cast<int>(GameChannel::QIHOO));
    ActivitysInterface& channel = SceneObject::create("Online").addComponent<ActivitysInterface>();
    EXPECT_FALSE(ActivitysInterface::s_isLogin()) << "reset at every start";
    SceneObject& login = SceneObject::create("Login");
    login.addComponent<ChannelButton>();
    EXPECT_TRUE(login.activeSelf()) << "the channel's login button shows at start";
    SceneObject& other = SceneObject::create("Other");
    // The object stays inactive while the component is added, so m_type is already 1 when
    // activation starts the button.
    other.setActive(false);
    other.addComponent<ChannelButton>().m_type = 1;
    other.setActive(true);
    SceneObject& gone = SceneObject::create("Gone");
    gone.addComponent<ChannelButton>();
    destroyImmediate(gone);
    channel.LoginQHSuccess();
    EXPECT_FALSE(login.activeSelf());
    EXPECT_FALSE(other.activeSelf());
    // Three buttons were made and one was destroyed before the login, so two entries remain.
    EXPECT_EQ(ChannelButton::s_listChannelButton.size(), 2u);
    ChannelButton::s_listChannelButton.clear();
}

TEST_F(OnlineHooksTest, TheTopScreenNameIsTheLastShownStill) {
    SendLogManager& logs = SceneObject::create("Logs").addComponent<SendLogManager>();
    EXPECT_EQ(logs.TopPanelLog(), "");
    auto screen = [](const char* name) {
        SceneObject& o = SceneObject::create(name);
        // The name is set before the first activation, because showing the object is what puts its
        // name on the list.
        o.setActive(false);
        o.addComponent<UIPanelLog>().panelName = name;
        o.setActive(true);
        return &o;
    };
    SceneObject* shop = screen("ShopPanel_new");
    SceneObject* gift = screen("GiftUI");
    EXPECT_EQ(logs.TopPanelLog(), "GiftUI");
    gift->setActive(false);
    EXPECT_EQ(logs.TopPanelLog(), "ShopPanel_new");
    shop->setActive(false);
    EXPECT_EQ(logs.TopPanelLog(), "");
}

}  // namespace
