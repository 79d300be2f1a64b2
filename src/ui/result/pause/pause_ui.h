// The older pause panel ("GamePausePanel"); nothing in the game opens it.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class TweenPop;
class UiImage;

// Only `Ref`s to the texts, the image and the pop tween are held, so forward declarations suffice
// here, and a source that calls through one must include its full header. `instance` is inline
// static: one reference shared by the whole program.
class PauseUI : public Component {
public:
    static void describe(Type<PauseUI>& type);
    static constexpr const char* c_name = "GamePausePanel";
    static inline Ref<PauseUI> instance;

    Ref<Text> currentCoin, currentDebris, currentTimes, m_labelName;
    Ref<UiImage> m_spriteBox;
    int m_endlessType = 0;
    std::string m_spriteScore;
    Ref<TweenPop> m_tweenPop;  ///< May be empty.

    static void Show();
    void OnClose();
    void OnClickMenu();
    void callback_menu(bool isOK);
    void OnMenuLoaded();

private:
    void onCreated() override;
    void onDestroyed() override;
    void fill();
};
