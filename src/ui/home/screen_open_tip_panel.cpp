/*
 * Shows a popup naming a newly unlocked home with its picture, and leads on to the game entry if
 * the player accepts. `Show` opens the panel, stores the id and refreshes; both buttons close it.
 */
#include "ui/home/screen_open_tip_panel.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/enter_game_panel.h"
#include "ui/home/scene_data_manager.h"

void ScreenOpenTipPanel::describe(Type<ScreenOpenTipPanel>& type) {
    type.field("tip", &ScreenOpenTipPanel::tip).required();
    type.field("sceneIcon", &ScreenOpenTipPanel::sceneIcon);
    type.method("OnClickOK", &ScreenOpenTipPanel::OnClickOK);
    type.method("OnClickCancel", &ScreenOpenTipPanel::OnClickCancel);
}
RIPPLE_TYPE(ScreenOpenTipPanel);

void ScreenOpenTipPanel::onCreated() { Instance = this; }

void ScreenOpenTipPanel::onDestroyed() {
    // Leaves `Instance` alone when a newer panel has already replaced this one.
    if (Instance == this) Instance = nullptr;
}

void ScreenOpenTipPanel::Show(int sceneId) {
    if (UIManager* panels = UIManager::instance.get()) panels->ShowPanel(PanelName, kDepth);
    // Read after `ShowPanel`, since `onCreated` is what sets it. The id is stored before
    // `Refresh`, which looks up both name and picture by it.
    if (ScreenOpenTipPanel* panel = Instance.get()) {
        panel->m_sceneId = sceneId;
        panel->Refresh();
    }
}

void ScreenOpenTipPanel::Refresh() {
    const ItemManager* items = ItemManager::instance.get();
    // The home's id doubles as its item id, so the name comes from the item and the picture from
    // the home list. An unknown item leaves the name blank in the text, and an unlisted home
    // leaves the picture unchanged.
    const Item* item = items ? items->find(m_sceneId) : nullptr;
    if (Text* label = tip.get())
        label->setText(fmt::format("您解锁了{}！", item ? item->name : std::string()));
    SceneDataManager* homes = SceneDataManager::Instance.get();
    if (const SceneAttr* attr = homes ? homes->GetScreenAttr(m_sceneId) : nullptr)
        GameHelper::SetSpriteCustom(sceneIcon.get(), attr->screenIcon);
}

void ScreenOpenTipPanel::OnClickOK() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    // The popup is hidden before the next panel opens, unlike on cancel, where hiding is all that
    // happens.
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, PanelName, false);
    EnterGamePanel::Show();
}

void ScreenOpenTipPanel::OnClickCancel() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, PanelName, false);
}
