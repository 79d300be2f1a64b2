// A notice: a message with a confirm and a close action, optionally closing
// itself after a time. A notice asked for while one is open replaces its
// content 0.1 s later (the replaced callback is never called).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class Text;

class NoticeUI : public Component {
public:
    static void describe(Type<NoticeUI>& type);
    static constexpr const char* Name = "NoticeUI";
    static inline Ref<NoticeUI> instance;

    Ref<Text> labMessage;
    CallBack_Void_B callback;  ///< true when confirmed, false when closed; may be empty.
    float timeToClose = -1;    ///< Seconds; 0 or less stays open.
    std::string delayMsg;
    CallBack_Void_B delayCallback;
    float delayTimeToClose = 0;

    /// `timeToClose` > 0 closes it after that many game seconds, without the callback.
    static void Show(const std::string& message, CallBack_Void_B callback, float timeToClose, int depth);
    /// Tells the player what the save has to say (a restored backup, a disk
    /// that refuses writes, a save not read), each thing once a session.
    /// False when there was nothing new.
    static bool ShowSaveMessage();
    void ShowPage(const std::string& message, CallBack_Void_B callback, float timeToClose);
    void RefreshPageDelay();
    void Hide();
    void OnConfirm();
    void Close();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
};
