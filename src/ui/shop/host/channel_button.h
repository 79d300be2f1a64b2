// The distribution channel's login: buttons that offer it while the login is
// not done. The login state does not survive a restart.
// Settings (scrambled): "HasLogin" 1 while the channel login is done.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

/// Holds the channel login state; made with the game's managers.
class ActivitysInterface : public Component {
public:
    static void describe(Type<ActivitysInterface>& type);
    static constexpr std::string_view kLoginKey = "HasLogin";

    static bool s_isLogin();
    static void setIsLogin(bool login);
    void LoginQHSuccess();

private:
    void onCreated() override;
};

class ChannelButton : public Component {
public:
    static void describe(Type<ChannelButton>& type);
    /// Every button made so far; destroyed ones are dropped when the list is walked.
    static inline std::vector<Ref<ChannelButton>> s_listChannelButton;

    int m_type = 0;  ///< 0: the login button; others start hidden

    static void RefreshButton();
    void OnClickChannel() {}

private:
    void onCreated() override;
    void onEnabled() override;
};
