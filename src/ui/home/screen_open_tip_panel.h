// The tip that announces a home the player has just unlocked: its picture and
// "您解锁了…！". OK goes on to the run entry, cancel just closes it.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;

class ScreenOpenTipPanel : public Component {
public:
    static void describe(Type<ScreenOpenTipPanel>& type);

    static inline Ref<ScreenOpenTipPanel> Instance;
    static constexpr const char* PanelName = "ScreenOpenTipPanel";
    static constexpr int kDepth = 500;

    Ref<Text> tip;
    Ref<UiImage> sceneIcon;  ///< may be empty
    int m_sceneId = 0;

    static void Show(int sceneId);
    void Refresh();
    void OnClickOK();
    void OnClickCancel();

private:
    void onCreated() override;
    void onDestroyed() override;
};
