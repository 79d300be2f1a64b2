// The start-up loading screen of the first scene: after a moment it loads the
// menu scene while its bar follows the load, rising at most 0.005 a frame, and
// then opens the title screen and destroys itself.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

template <class T>
class Type;
class UiImage;

class LoadingGameUI : public Component {
public:
    static void describe(Type<LoadingGameUI>& type);

    static constexpr float kStepPerFrame = 0.005f;

    Ref<UiImage> progressImg;  ///< The fill bar, 0..1.
    float delay = 1;           ///< Game seconds before the menu scene starts to load.
    float progressNum = 0;     ///< The shown progress, 0..1.

    void SetProgress(float p);
    /// Opens the title screen with its appearance and plays the slogan.
    void OnGameLoaded();

private:
    void onStart() override;
    void onUpdate() override;
    Routine load();

    SceneLoad async;
    bool started_ = false;
};
