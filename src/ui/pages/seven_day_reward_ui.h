// The sign-in screen ("LoginPanel_new"): today's reward and tomorrow's, a
// button to collect once, one to collect twice over after a video and one
// for owners of the privilege pack. Once today's reward is collected the
// three buttons grant nothing, the collect button hides and the collected
// mark shows, so a screen opened again the same day cannot pay twice.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
struct LoginData;

class SevenDayRewardUI : public Component {
public:
    static void describe(Type<SevenDayRewardUI>& type);
    static constexpr const char* c_name = "LoginPanel_new";
    static constexpr int kPrivilegePack = 7004;
    static inline bool beHasPush = false;  ///< It opened by itself in this run.

    Ref<Text> curDay, nextDay;
    Ref<SceneObject> curRewardShow, nextRewardShow;  ///< Rows of reward cells.
    Ref<SceneObject> vipLogin;                       ///< May be empty.
    Ref<SceneObject> btnLogin, hasLogin;             ///< May be empty.
    Ref<SceneObject> btnWatchVideo;                  ///< May be empty.

    /// `check`: opens only while today's reward is open, once a run.
    static void Show(bool check);
    void Refresh();
    void OnClickToLogin();
    void OnClickToWatchVideo();
    void OnClickToVIP();
    void OnClickToTip();
    void OnClickToClose();
    void OnClose();

private:
    void onEnabled() override;
    /// Collects today's reward and shows it; false when it was collected already.
    bool SetRewardLogingData(bool beDouble);
    int offeredDay = 1;
};
