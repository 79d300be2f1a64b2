// The end panel ("GameOverPanel") of runs with a negative `Game_Level` and of
// runs outside the level mode, and the pause view of the activity runs. One
// sub-panel per activity kind (arena run, fishing, shooting) shows the run.
// The end view books `Game_Level` -1 and the bonus-adjusted score; leaving
// for the menu credits the run's coins without bonus.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "meta/game_helper_enums.h"

template <class T>
class Type;
class GameOverRunUI;
class GameOverFishUI;
class GameOverShootUI;

class GameOverUI : public Component {
public:
    static void describe(Type<GameOverUI>& type);
    static constexpr const char* c_name = "GameOverPanel";
    static constexpr int kActivityPage = 2;
    static constexpr int kCoin = 2;
    static inline Ref<GameOverUI> instance;

    Ref<GameOverFishUI> m_fishUI;
    int m_endlessType = 0;
    bool m_isPause = false;
    Ref<GameOverRunUI> m_runUI;
    Ref<GameOverShootUI> m_shootUI;
    std::vector<Ref<SceneObject>> m_listObjectPause;  ///< shown only in the pause view
    std::vector<Ref<SceneObject>> m_listObejctOver;   ///< shown only in the end view

    static void Show(bool isPause);
    static void Hide();
    void init(bool isPause);

    void OnClose();
    void OnClickMenu();
    void OnClickLog() {}

private:
    void onCreated() override;
    void onDestroyed() override;
    void SendPlayLog();
    void gotoMenu();
};
