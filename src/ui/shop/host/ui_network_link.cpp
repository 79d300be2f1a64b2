/*
 * Pays a reward once and remembers that in the player's settings. `OnClickGet` reads the stored
 * flag, pays or not, shows the matching tip, starts `NetworkHelper` and closes the panel.
 */
#include "ui/shop/host/ui_network_link.h"

#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/shop/host/network_helper.h"

void UINetworkLink::describe(Type<UINetworkLink>& type) {
    type.field("itemID", &UINetworkLink::itemID);
    type.field("itemCount", &UINetworkLink::itemCount);
    type.field("m_stringGetF", &UINetworkLink::m_stringGetF);
    type.field("m_stringGotG", &UINetworkLink::m_stringGotG);
    type.method("OnClickGet", &UINetworkLink::OnClickGet);
    type.method("OnClose", &UINetworkLink::OnClose);
}
RIPPLE_TYPE(UINetworkLink);

void UINetworkLink::onCreated() { instance = this; }

void UINetworkLink::onDestroyed() {
    if (instance == this) instance = nullptr;
}

// The stored value is the reverse of the result: 0, also the default when nothing is stored, means
// still to collect.
bool UINetworkLink::m_isGetNetLink() { return PlayerUtils::GetInt(kCollectedKey, 0) == 0; }

void UINetworkLink::setIsGetNetLink(bool open) { PlayerUtils::Save(kCollectedKey, open ? 0 : 1); }

void UINetworkLink::Show() {
    pooled_panels::show(std::string(c_name), kDepth);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayPackageCompanon();
}

void UINetworkLink::OnClickGet() {
    std::string tip = m_stringGotG;
    if (m_isGetNetLink()) {
        // Marked as collected before the item is added, so a further press finds the reward taken.
        setIsGetNetLink(false);
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(itemID, itemCount);
        // With the default text and 20 of an item named X the tip reads "获得20个X". The clone serves
        // only to get the name.
        tip = text::format(m_stringGetF, itemCount, ItemManager::CloneItem(itemID, 0).name);
    }
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(tip);
    // Runs on every press, paid or not.
    NetworkHelper::instance().openNet();
    close();
}

void UINetworkLink::close() { pooled_panels::hide(std::string(c_name), false); }
