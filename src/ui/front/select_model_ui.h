// The title screen: the role and the logo appear one after the other, then the
// start button, which opens the hub. Also the music switch, and the back key
// leaves the game.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Animator;
class Text;
class UiImage;

class SelectModelUI : public Component {
public:
    static void describe(Type<SelectModelUI>& type);
    static constexpr const char* c_name = "SelectModelUI";
    static constexpr int kWheelVersion = 2;  ///< the competition version of the title's wheel
    static constexpr int kWheelDepth = 1500;
    static inline Ref<SelectModelUI> s_instance;

    Ref<Text> labPlayerID;            ///< emptied whenever shown; may be empty
    Ref<SceneObject> m_obejctEffect;  ///< the screen effect; may be empty
    Ref<SceneObject> roleShow;        ///< the role's own stage; empty where the home shows the role
    Ref<Animator> roleShowAni;        ///< may be empty
    float delayLogoShow = 0.4f;       ///< real seconds before the logo
    Ref<SceneObject> logoShowAni;
    float delayStartShow = 0.5f;  ///< real seconds after the logo before the start button
    Ref<SceneObject> m_btnStart;
    Ref<SceneObject> m_btnExit;  ///< hidden when created; may be empty
    Ref<UiImage> musicIcon;      ///< the music button's picture, which follows the switch; may be empty
    std::string musicOnSprite = "icon/sound";
    std::string musicOffSprite = "icon/mute";
    bool beAppear = false;

    /// Opens the title; `beAppear` plays the appearance sequence.
    static void Show(bool beAppear);
    static void ShowEffect(bool isShow);
    /// The music switch changed elsewhere (the options): the title's button shows it too.
    static void RefreshMusic();
    void OnClickStart();
    void StartGame();
    /// The same as `StartGame`: the title has one way into the hub.
    void StarExcting();
    void StartNormal();
    void OnClickMusic();
    void OnClickToOption();
    void OnClickToSevenDay();
    void onClickWheels();
    /// The back key: asks the host to leave the game.
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void InitAni();
    void showMusic();
    Routine appear();
    static void playMenuMusic();
};
