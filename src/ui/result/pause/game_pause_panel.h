// The pause panel of runs ("PausePanel_new"): the coins so far, the pause
// interstitial, resume, or leave for the hub after a confirmation. Only
// `OnClose` resumes; leaving books no result.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class GamePausePanel : public Component {
public:
    static void describe(Type<GamePausePanel>& type);
    static constexpr const char* c_name = "PausePanel_new";
    static constexpr int kDepth = 500;
    static inline Ref<GamePausePanel> instance;

    Ref<Text> coinNum;  ///< May be empty.
    int m_endlessType = 0;

    static void Show();
    void OnClose();
    void OnClickMenu();
    void callback_menu(bool isOK);
    void OnMenuLoaded();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void opened();
};
