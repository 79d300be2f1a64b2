// Help, about and customer service on one panel ("GameHelpAndAboutPanel");
// `type` picks the page (0, 1, 2; any other shows none).
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class GameHelpAndAboutPanel : public Component {
public:
    static void describe(Type<GameHelpAndAboutPanel>& type);
    static constexpr const char* c_name = "GameHelpAndAboutPanel";
    static inline Ref<GameHelpAndAboutPanel> Instance;

    Ref<SceneObject> helpTitile, aboutitile, kefuTitle, helpText, aboutText, kefuText;
    int type = 0;

    static void Show(int type);
    void Init();
    void OnClickToClose();
    void OnClose() { OnClickToClose(); }

private:
    void onCreated() override;
    void onDestroyed() override;
};
