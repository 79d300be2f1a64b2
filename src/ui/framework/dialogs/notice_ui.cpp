/*
 * Runs one shared notice panel through `instance`, which the panel sets when it is created. `Show`
 * either opens the panel and fills it through `ShowPage`, or, when it is already on screen, parks
 * the request in the delay fields for `RefreshPageDelay` to apply. The two delayed calls carry
 * names, so each can be cancelled without touching the other.
 */
#include "ui/framework/dialogs/notice_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "ui/framework/dialogs/pooled_panels.h"

namespace {
constexpr float kRefreshDelay = 0.1f;  ///< Seconds before a second notice replaces the first.
constexpr const char* kAutoClose = "NoticeAutoClose";
constexpr const char* kRefresh = "NoticeRefresh";
constexpr int kSaveMessageDepth = 900;  ///< Over the hub and whatever it offers.
}  // namespace

void NoticeUI::describe(Type<NoticeUI>& type) {
    type.field("labMessage", &NoticeUI::labMessage).required();
    type.method("OnConfirm", &NoticeUI::OnConfirm);
    type.method("Close", &NoticeUI::Close);
    type.method("OnClose", &NoticeUI::OnClose);
    type.method("Hide", &NoticeUI::Hide);
}
RIPPLE_TYPE(NoticeUI);

void NoticeUI::onCreated() { instance = this; }

void NoticeUI::onDestroyed() {
    // An older panel that is destroyed late must not clear the pointer to a newer one.
    if (instance == this) instance = nullptr;
}

void NoticeUI::Show(const std::string& message, CallBack_Void_B callback, float timeToClose, int depth) {
    NoticeUI* open = instance.get();
    if (open && open->object().activeInHierarchy()) {
        open->delayMsg = message;
        open->delayCallback = std::move(callback);
        open->delayTimeToClose = timeToClose;
        // Restarts the wait, so of several requests in quick succession only the last is shown.
        open->cancelInvoke(kRefresh);
        open->after(
            kRefreshDelay, [open] { open->RefreshPageDelay(); }, kRefresh);
        return;
    }
    pooled_panels::show(Name, depth);
    // Read again, since opening the panel may have just created it. If there is still none, the
    // message and its callback are dropped.
    if (NoticeUI* notice = instance.get()) notice->ShowPage(message, std::move(callback), timeToClose);
}

bool NoticeUI::ShowSaveMessage() {
    std::string message = SaveStore::current().takeMessage();
    if (message.empty()) return false;
    Show(message, nullptr, 0, kSaveMessageDepth);
    return true;
}

void NoticeUI::ShowPage(const std::string& message, CallBack_Void_B call, float seconds) {
    if (Text* label = labMessage.get()) label->setText(message);
    callback = std::move(call);
    timeToClose = seconds;
    // Without this the countdown of the previous content could hide the new one early, even when
    // the new one has no time limit.
    cancelInvoke(kAutoClose);
    if (seconds > 0)
        after(
            seconds, [this] { Hide(); }, kAutoClose);
}

void NoticeUI::RefreshPageDelay() {
    pooled_panels::show(Name, 0);
    ShowPage(delayMsg, delayCallback, delayTimeToClose);
}

void NoticeUI::Hide() { pooled_panels::hide(Name, false); }

void NoticeUI::OnConfirm() {
    // The callback may open another notice in this one; it must not be hidden after that.
    CallBack_Void_B call = callback;
    Hide();
    if (call) call(true);
}

void NoticeUI::Close() {
    CallBack_Void_B call = callback;
    cancelInvoke(kAutoClose);
    Hide();
    if (call) call(false);
}

void NoticeUI::OnClose() {
    CallBack_Void_B call = callback;
    Hide();
    if (call) call(false);
}
