/*
 * Plays a dialogue line by line, and separately lets a button end the opening sequence. init loads
 * a dialogue and resets the position; refresh then shows the current line, and OnClickNextStep,
 * called by a click or by a timer, moves on and refreshes again. Past the last line the panel
 * hides itself, runs the caller's callback and records the visit. Show bypasses all of this and
 * just runs the callback.
 */
#include "ui/tasks/ui_speak.h"

#include "engine/animation/animator.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "meta/game_helper.h"
#include "meta/levels/speak_system.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"

// ---------------------------------------------------------------- the panel

void UISpeak::describe(Type<UISpeak>& type) {
    type.field("m_animator", &UISpeak::m_animator);
    type.field("m_labelMessage", &UISpeak::m_labelMessage);
    type.field("m_imageIcon", &UISpeak::m_imageIcon);
    type.field("m_textHeadName", &UISpeak::m_textHeadName);
    type.field("m_objectMove", &UISpeak::m_objectMove);
    type.field("m_objectHead", &UISpeak::m_objectHead);
    type.field("m_objectBackground", &UISpeak::m_objectBackground);
    type.field("m_objectPoint", &UISpeak::m_objectPoint);
    type.method("OnClickNextStep", &UISpeak::OnClickNextStep);
    type.method("ShowPoint", &UISpeak::ShowPoint);
}
RIPPLE_TYPE(UISpeak);

void UISpeak::onCreated() { instance = this; }

void UISpeak::onDestroyed() {
    if (instance.get() == this) instance = nullptr;
}

bool UISpeak::Show(int, CallBack_Void callback, const std::string&) {
    // The callback runs before Show returns, so callers must be ready for their follow-up to
    // happen inside the call.
    if (callback) callback();
    return false;
}

void UISpeak::Hide() {
    if (UIManager* panels = UIManager::instance.get())
        GameHelper::HidePanelPoor(*panels, std::string(c_name), true);
}

void UISpeak::init(int id, CallBack_Void callback, const std::string& seenKey) {
    m_speakLevel = SpeakSystem::instance().getSpeakModelLevel(id);
    m_progress = 0;
    m_callback = std::move(callback);
    key = seenKey;
    if (m_objectPoint) m_objectPoint->setActive(false);
    refresh();
}

void UISpeak::refresh() {
    // An unknown dialogue counts as having no lines, so refresh goes straight to the ending and
    // the callback still runs.
    const int lines = m_speakLevel ? static_cast<int>(m_speakLevel->speaksList.size()) : 0;
    const SpeakItem* line =
        m_progress < lines
            ? SpeakSystem::instance().getSpeakItem(m_speakLevel->speaksList[static_cast<size_t>(m_progress)])
            : nullptr;
    // Separates a missing line from the end of the dialogue, since both leave line null. With
    // three lines and the second missing, progress goes from 1 to 2 and the third is shown.
    if (m_progress < lines && !line) {
        // A dialogue naming a line the table lacks goes on without it.
        Log::w("speaksItemsAttrs: dialogue " + std::to_string(m_speakLevel->ID) + " names a missing line");
        OnClickNextStep();
        return;
    }
    // Drops the timer of the previous line; otherwise, after an early click, it would fire during
    // the new line and cut it short.
    cancelInvoke("OnClickNextStep");
    if (!line) {
        // Callback, id and key are moved or copied to locals before Hide, because Hide destroys
        // the panel and the callback may start something that changes these members. Emptying
        // m_callback also keeps it from running twice.
        CallBack_Void done = std::move(m_callback);
        m_callback = nullptr;
        const int id = m_speakLevel ? m_speakLevel->ID : 0;
        const std::string seen = key;
        Hide();
        if (done) done();
        SpeakSystem::instance().visit(id, seen);
        return;
    }
    if (m_objectPoint) m_objectPoint->setActive(false);
    if (m_imageIcon) ImageUtil::SetSprite(*m_imageIcon, line->headIcon);
    if (m_textHeadName) m_textHeadName->setText(line->name);
    if (m_labelMessage) m_labelMessage->setText(line->messeage);
    // The background is only ever switched on here; a dialogue without one leaves the object as it
    // was.
    if (m_objectBackground && m_speakLevel->Background) m_objectBackground->setActive(true);
    if (MusicManager* music = MusicManager::instance.get()) music->PlaySpeak(line->soundID);
    // The line's appearWay picks the animation by name: 2 plays "UISpeakMove2".
    if (m_animator) m_animator->play("UISpeakMove" + std::to_string(line->appearWay), 0);
    // A line with a time of zero or less sets no timer and stays until the player clicks.
    if (line->time > 0) invoke("OnClickNextStep", line->time);
}

void UISpeak::OnClickNextStep() {
    ++m_progress;
    refresh();
}

void UISpeak::saveData(bool bl, const std::string& seenKey) {
    // Records the visit without playing to the end; does nothing when bl is false or no dialogue
    // was found.
    if (bl && m_speakLevel) SpeakSystem::instance().visit(m_speakLevel->ID, seenKey);
}

void UISpeak::ShowPoint() {
    if (m_objectPoint) m_objectPoint->setActive(true);
}

void SkipCGUI::describe(Type<SkipCGUI>& type) { type.method("SkipCG", &SkipCGUI::SkipCG); }
RIPPLE_TYPE(SkipCGUI);

void SkipCGUI::SkipCG() {
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->inf().overCg();
}
