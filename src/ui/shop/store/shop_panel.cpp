/*
 * Shows one tab of the shop at a time in a list of cells that grows by cloning its first cell.
 * `Show`, a tab click and enabling all lead to `Refresh`, which asks `ShopManager` for the rows of
 * `shopType`, binds a cell to each and hides the cells left over. Meanwhile `onUpdate` keeps the
 * countdown to the next free mall video. Opening and closing go through the panel pool.
 */
#include "ui/shop/store/shop_panel.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "meta/time_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/store/shop_item_label.h"
#include "ui/shop/store/shop_manager.h"
#include "ui/shop/store/show_type_ui_label.h"

namespace {
// Takes a pointer to member, so callers can name a clip without a manager at hand; the clip is
// read only if one exists.
void play(MusicManager::Clip MusicManager::*clip) {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->*clip);
}
}  // namespace

void ShopPanel::describe(Type<ShopPanel>& type) {
    type.field("shopItemList", &ShopPanel::shopItemList);
    type.field("showTypeUILabel", &ShopPanel::showTypeUILabel);
    type.field("tip", &ShopPanel::tip);
    type.field("watchVideoTime", &ShopPanel::watchVideoTime);
    type.field("_btnFreeGet", &ShopPanel::_btnFreeGet);
    type.method("OnClickToChangeType", &ShopPanel::OnClickToChangeType);
    type.method("OnClickToCancle", &ShopPanel::OnClickToCancle);
    type.method("OnClose", &ShopPanel::OnClose);
}
RIPPLE_TYPE(ShopPanel);

void ShopPanel::onCreated() { Instance = this; }

void ShopPanel::onDestroyed() {
    // Leaves `Instance` alone if another panel has replaced this one.
    if (Instance == this) Instance = nullptr;
}

void ShopPanel::onEnabled() {
    play(&MusicManager::m_uiShopOpen);
    // Opened by name too, not only through `Show`: fill the tab it was left on.
    Refresh();
}

void ShopPanel::onDisabled() { play(&MusicManager::m_uiPanelclose); }

void ShopPanel::Show(int type) {
    const ControlManager* control = ControlManager::Instance();
    // Comes before `Instance` is read, since the panel may be created only here. Enabling fills
    // the tab it was left on, so the requested tab needs the second `Refresh` below.
    pooled_panels::show(PanelName, kDepth);
    if (ShopPanel* panel = Instance.get()) {
        // Without a control manager, or with the free mall switched off, any requested tab becomes
        // tab 0.
        panel->shopType = control && control->BeFreeMall() ? type : 0;
        panel->Refresh();
    }
}

ShopItemLabel* ShopPanel::cell(size_t index) {
    // The first cell is the template for all clones; without it there are no cells, and `Refresh`
    // stops binding.
    if (shopItemList.empty() || !shopItemList.front()) return nullptr;
    // Grows the list to `index` + 1 cells: index 3 with one cell present makes three clones,
    // placed under the same parent as the first.
    while (shopItemList.size() <= index) {
        const SceneObject& first = shopItemList.front()->object();
        SceneObject& copy = clone(first, first.parent());
        shopItemList.emplace_back(copy.getComponent<ShopItemLabel>());
    }
    return shopItemList[index].get();
}

void ShopPanel::Refresh() {
    if (SceneObject* t = tip.get()) t->setActive(shopType == ShopData::kFreeMallTab);
    if (SceneObject* free = _btnFreeGet.get()) free->setActive(true);
    if (ShowTypeUILabel* tabs = showTypeUILabel.get()) tabs->Refresh(shopType);
    const ShopManager* shop = ShopManager::Instance.get();
    const std::vector<const ShopData*> rows =
        shop ? shop->GetShopDatas(shopType) : std::vector<const ShopData*>{};
    for (size_t i = 0; i < rows.size(); ++i) {
        ShopItemLabel* label = cell(i);
        if (!label) break;
        // The cell may have been hidden by a shorter tab shown before.
        label->object().setActive(true);
        label->Refresh(*rows[i]);
    }
    // Surplus cells are hidden and kept for reuse: going from 6 rows to 4 hides cells 4 and 5.
    for (size_t i = rows.size(); i < shopItemList.size(); ++i)
        if (ShopItemLabel* label = shopItemList[i].get()) label->object().setActive(false);
}

void ShopPanel::OnClickToChangeType(int type) {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    shopType = type;
    Refresh();
}

void ShopPanel::OnClickToCancle() { OnClose(); }

void ShopPanel::OnClose() { pooled_panels::hide(PanelName, false); }

void ShopPanel::onUpdate() {
    Text* label = watchVideoTime.get();
    const ShopManager* shop = ShopManager::Instance.get();
    if (!label) return;
    // Without a manager nothing is left to wait for, which hides the label.
    const int left = shop ? shop->WatchVideoTimeCountDown() : 0;
    // It counts down to the free mall's next video, and stands where the other tabs show the
    // wallet: it shows on the free mall's tab only.
    label->object().setActive(left > 0 && shopType == ShopData::kFreeMallTab);
    // Minutes and seconds are formatted apart: 125 seconds left give 2 and 5. At 0 the old text
    // stays, as the label is hidden.
    if (left > 0)
        label->setText(fmt::format("观看倒计时  {}:{}", TimeManager::GetTimeStr(left / 60),
                                   TimeManager::GetTimeStr(left % 60)));
}
