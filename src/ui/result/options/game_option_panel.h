// The options ("GameOptionPanel"): the player number, the music switch, a
// gift-code field and the help page. Opening it always clears the gift code
// and hides the about and customer-service buttons.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class InputField;
class Text;

class GameOptionPanel : public Component {
public:
    static void describe(Type<GameOptionPanel>& type);
    static constexpr const char* PanelName = "GameOptionPanel";

    Ref<Text> uid;              ///< May be empty.
    Ref<SceneObject> mussicOn;  ///< Shown while the music is off (may be empty).
    Ref<SceneObject> musicOff;  ///< Shown while the music is on (may be empty).
    Ref<SceneObject> btnKF, btnAbout;
    Ref<SceneObject> cdKeyContent;
    Ref<InputField> cdKeyInputField;

    static void Show();
    void OnClickToCloset();
    void OnClose() { OnClickToCloset(); }
    void OnClickToMusic();
    void OnClickToMore();
    void OnClickToKF();
    void OnCLickToHelp();
    void OnClickToAbout();
    void OnClickToCDKey();

private:
    void onEnabled() override;
    void showMusic();
};
