/*
 * Keeps the channel login as a saved flag and switches the login buttons to match it.
 * ActivitysInterface clears the flag when created and sets it on a successful login, then calls
 * ChannelButton::RefreshButton. That walks a static list which the buttons join on creation.
 */
#include "ui/shop/host/channel_button.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"

void ActivitysInterface::describe(Type<ActivitysInterface>& type) {
    type.method("LoginQHSuccess", &ActivitysInterface::LoginQHSuccess);
}
RIPPLE_TYPE(ActivitysInterface);

// A missing setting reads 0, so the player counts as not logged in.
bool ActivitysInterface::s_isLogin() { return PlayerUtils::GetInt(kLoginKey, 0) == 1; }

void ActivitysInterface::setIsLogin(bool login) { PlayerUtils::Save(kLoginKey, login ? 1 : 0); }

void ActivitysInterface::onCreated() {
    // The saved value outlives the process, so without this reset an old login would still hide
    // the buttons.
    setIsLogin(false);
    if (!object().parent()) object().keepAcrossLoads();
}

void ActivitysInterface::LoginQHSuccess() {
    // Saved first, because RefreshButton reads this flag to decide what to show.
    setIsLogin(true);
    ChannelButton::RefreshButton();
}

void ChannelButton::describe(Type<ChannelButton>& type) {
    type.field("m_type", &ChannelButton::m_type);
    type.method("OnClickChannel", &ChannelButton::OnClickChannel);
}
RIPPLE_TYPE(ChannelButton);

void ChannelButton::onCreated() {
    // Listed before setActive, so a refresh set off by that call already finds this button.
    s_listChannelButton.emplace_back(this);
    const bool show = m_type == 0 && GameDataManager::getCurrentChannel() == GameChannel::QIHOO;
    object().setActive(show);
}

void ChannelButton::onEnabled() { RefreshButton(); }

void ChannelButton::RefreshButton() {
    auto& list = s_listChannelButton;
    // A Ref to a destroyed button tests false, which is how dead entries are found.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<ChannelButton>& b) { return !b; }),
               list.end());
    const bool show = !ActivitysInterface::s_isLogin();
    // A copy: showing a button runs its enable hook, which walks the list again.
    const std::vector<Ref<ChannelButton>> buttons = list;
    for (const Ref<ChannelButton>& button : buttons)
        if (ChannelButton* b = button.get()) b->object().setActive(show);
}
