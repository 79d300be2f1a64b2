/*
 * Opens the broadcast bar for one id, gathers the manager's lines for it and runs a loop that
 * waits one random pause after another. Show() leads to init(), which refills the list, hides the
 * tip and restarts the loop.
 */
#include "ui/lucky/ui_broad_cast.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/dialogs/pooled_panels.h"

void UIBroadCast::describe(Type<UIBroadCast>& type) {
    type.field("m_FMinTime", &UIBroadCast::m_FMinTime);
    type.field("m_FMaxTime", &UIBroadCast::m_FMaxTime);
    type.field("m_textTips", &UIBroadCast::m_textTips);
    type.field("m_animatorTips", &UIBroadCast::m_animatorTips).required();
}
RIPPLE_TYPE(UIBroadCast);

void UIBroadCast::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIBroadCast::Show(int id) {
    // The panel is shown first because a bar created by this call sets instance only in
    // onCreated().
    pooled_panels::show(c_name, 0);
    if (UIBroadCast* bar = instance.get()) bar->init(id);
}

void UIBroadCast::Hide() { pooled_panels::hide(c_name, false); }

void UIBroadCast::setToTop() {
    // The last sibling is drawn over the others.
    if (SceneObject* parent = object().parent()) object().setSiblingIndex(parent->childCount() - 1);
}

void UIBroadCast::init(int id) {
    typeID = id;
    // Cleared first, so that showing the bar again does not pile up lines.
    m_listBroadConfig.clear();
    if (UIBigWheelManager* wheel = UIBigWheelManager::instance.get())
        for (const BigWheelBroadCastConfig& line : wheel->bwBroadCastConfigList)
            if (line.competition_version == id) m_listBroadConfig.push_back(line);
    HideBradCast();
    RefreshBroadCast();
}

void UIBroadCast::HideBradCast() { m_animatorTips->setActive(false); }

void UIBroadCast::RefreshBroadCast() {
    // Ends the loop of an earlier Show(), so that only one runs.
    stop("RefreshBroadCast1");
    start(RefreshBroadCast1(), "RefreshBroadCast1");
}

Routine UIBroadCast::RefreshBroadCast1() {
    while (true) {
        // A pause of 0 s still lasts a step, so the loop never spins within one.
        const float pause = Random::range(m_FMinTime, m_FMaxTime);
        co_await seconds(pause);
    }
}

void UIBroadCastPanel::describe(Type<UIBroadCastPanel>& type) {
    type.method("OnPlayEnd", &UIBroadCastPanel::OnPlayEnd);
}
RIPPLE_TYPE(UIBroadCastPanel);

void UIBroadCastPanel::OnPlayEnd() { object().setActive(false); }
