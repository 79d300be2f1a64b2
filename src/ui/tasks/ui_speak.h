// The dialogue panel and the button that skips a run's opening sequence.
//
// Dialogues are switched off at the panel's door: `UISpeak::Show` runs the
// caller's callback at once and shows nothing. The panel's playback is kept
// for when they are switched on.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class Animator;
class UiImage;
class SceneObject;
class Text;
struct SpeakModelLevel;

/// The dialogue panel (template "UISpeak").
class UISpeak : public Component {
public:
    static void describe(Type<UISpeak>& type);

    static constexpr std::string_view c_name = "UISpeak";
    static inline Ref<UISpeak> instance;

    Ref<Animator> m_animator;
    Ref<Text> m_labelMessage;
    Ref<UiImage> m_imageIcon;
    Ref<Text> m_textHeadName;
    Ref<SceneObject> m_objectMove;
    Ref<SceneObject> m_objectHead;
    Ref<SceneObject> m_objectBackground;
    Ref<SceneObject> m_objectPoint;

    /// Dialogues are off: runs `callback` at once and answers false.
    static bool Show(int speakId, CallBack_Void callback, const std::string& key = {});
    /// Closes and destroys the panel.
    static void Hide();

    // The playback, which nothing starts while dialogues are off.
    void init(int id, CallBack_Void callback, const std::string& key);
    void refresh();
    void OnClickNextStep();
    void saveData(bool bl, const std::string& key);
    void ShowPoint();

private:
    void onCreated() override;
    void onDestroyed() override;

    CallBack_Void m_callback;
    const SpeakModelLevel* m_speakLevel = nullptr;
    int m_progress = 0;
    std::string key;
};

/// The button that ends a run's opening sequence.
class SkipCGUI : public Component {
public:
    static void describe(Type<SkipCGUI>& type);
    void SkipCG();
};
