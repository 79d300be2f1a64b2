/*
 * Runs the weapon bar: it hands the owned weapons to the switch button and shows a timed tip for a
 * weapon the player does not own. Show and init both start with the tip hidden. The tip's tweens
 * are gathered once, restarted when it appears and rewound when it goes.
 */
#include "ui/hud/bars/game_run_equipment_ui.h"

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "ui/hud/bars/game_run_equipment_switching_button.h"

void GameRunEquipmentUI::describe(Type<GameRunEquipmentUI>& type) {
    type.field("m_equipmentSwitchingButton", &GameRunEquipmentUI::m_equipmentSwitchingButton);
    type.field("m_objectEquipmentTips", &GameRunEquipmentUI::m_objectEquipmentTips);
    type.field("m_FTimeTips", &GameRunEquipmentUI::m_FTimeTips);
    type.field("m_stringFormat", &GameRunEquipmentUI::m_stringFormat);
    type.field("m_textEquipmentTips", &GameRunEquipmentUI::m_textEquipmentTips);
    type.method("invoke_hideTips", &GameRunEquipmentUI::invoke_hideTips);
    type.method("Hide", &GameRunEquipmentUI::Hide);
}
RIPPLE_TYPE(GameRunEquipmentUI);

void GameRunEquipmentUI::Show() {
    object().setActive(true);
    invoke_hideTips();
    RefreshSwitching();
}

void GameRunEquipmentUI::init() {
    invoke_hideTips();
    RefreshSwitching();
}

// Passing a list also makes the button visible again if it had been hidden.
void GameRunEquipmentUI::RefreshSwitching() {
    if (GameRunEquipmentSwitchingButton* button = m_equipmentSwitchingButton.get())
        button->Show(GameHelper::getListAvailableIsGet(EquipmentManage::instance()));
}

void GameRunEquipmentUI::ShowTips(int id) {
    const Item item = ItemManager::instance ? ItemManager::instance->GetItem(id) : Item(id);
    // An owned weapon gets no tip; the count is looked up at the time of the call.
    if (item.Count() >= 1) return;
    SceneObject* tip = m_objectEquipmentTips.get();
    if (!tip) return;
    tip->setActive(true);
    if (Text* text = m_textEquipmentTips.get()) text->setText(text::format(m_stringFormat, item.name));
    for (const Ref<TweenPlayer>& tween : m_listAnimation())
        if (tween) tween->restart();
    // Drops the timer of an earlier tip. With a stay of 2 seconds, tips at 0 and 1.5 would
    // otherwise lose the second one at 2 instead of 3.5.
    cancelInvoke("invoke_hideTips");
    invoke("invoke_hideTips", m_FTimeTips);
}

const std::vector<Ref<TweenPlayer>>& GameRunEquipmentUI::m_listAnimation() {
    // A flag marks the search as done, not a filled list, so a tip without tweens is not searched
    // on each call. Inactive objects are included because the tip may be hidden at the first call.
    if (!animationsKnown_) {
        if (SceneObject* tip = m_objectEquipmentTips.get())
            for (TweenPlayer* tween : tip->getComponentsInChildren<TweenPlayer>(Inactive::Include))
                _listAnimation.emplace_back(tween);
        animationsKnown_ = true;
    }
    return _listAnimation;
}

void GameRunEquipmentUI::invoke_hideTips() {
    SceneObject* tip = m_objectEquipmentTips.get();
    if (!tip) return;
    // A tip hidden mid-pop would show at its half-popped scale next time.
    for (const Ref<TweenPlayer>& tween : m_listAnimation())
        if (tween) tween->rewind();
    tip->setActive(false);
}

void GameRunEquipmentUI::Hide() { object().setActive(false); }
