/*
 * Lays out a row of reward cells, works out what each item pays, and hands the items over when the
 * player collects them. The static `Show` opens the pooled page, finds it through `instnce`, and
 * passes the items, rate, number and close event to `ShowPage`, which keeps them until
 * `OnCollect`. The cells and `OnCollect` both take their amounts from `amountOf`, so the figure on
 * a cell is the figure paid as long as the rate and number do not change in between.
 */
#include "ui/levels/level_over_reward_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_interface.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"

void LevelRewardItemUI::describe(Type<LevelRewardItemUI>& type) {
    type.field("spLogo", &LevelRewardItemUI::spLogo).required();
    type.field("labNums", &LevelRewardItemUI::labNums).required();
    type.field("autoFitPicture", &LevelRewardItemUI::autoFitPicture);
}
RIPPLE_TYPE(LevelRewardItemUI);

void LevelRewardItemUI::Show(const std::string& spriteName, int nums, glm::vec3 pos) {
    object().setLocalPosition(pos);
    object().setActive(true);
    GameHelper::SetSpriteCustom(spLogo.get(), spriteName);
    if (Text* count = labNums.get()) count->setText("X" + std::to_string(nums));
}

void LevelOverRewardUI::describe(Type<LevelOverRewardUI>& type) {
    type.field("objRewardModel", &LevelOverRewardUI::objRewardModel).required();
    type.field("tranRwardContainer", &LevelOverRewardUI::tranRwardContainer).required();
    type.field("btnVIP", &LevelOverRewardUI::btnVIP);
    type.field("btnGet", &LevelOverRewardUI::btnGet).required();
    type.field("colliderFull", &LevelOverRewardUI::colliderFull);
    type.field("itemWidth", &LevelOverRewardUI::itemWidth);
    type.method("OnCollect", &LevelOverRewardUI::OnCollect);
    type.method("OnVIP", &LevelOverRewardUI::OnVIP);
    type.method("OnClose", &LevelOverRewardUI::OnClose);
}
RIPPLE_TYPE(LevelOverRewardUI);

void LevelOverRewardUI::onCreated() { instnce = this; }

// Another copy of the page may have taken over `instnce` by now; only the copy it still points to
// may clear it.
void LevelOverRewardUI::onDestroyed() {
    if (instnce == this) instnce = nullptr;
}

void LevelOverRewardUI::Show(const std::vector<Item>& drops, CallBack_Void evt, bool final, float rat,
                             float num, int, bool word) {
    pooled_panels::show(Name, pooled_panels::topDepth() + kAboveTop);
    // Set by `onCreated`. With no page to fill, the call ends here and the close event is not run.
    LevelOverRewardUI* page = instnce.get();
    if (!page) return;
    page->ShowPage(drops, std::move(evt), final, rat, num);
    page->showWord = word;
}

void LevelOverRewardUI::CheckButtons() {
    if (SceneObject* blocker = colliderFull.get()) blocker->setActive(true);
    if (SceneObject* vip = btnVIP.get()) vip->setActive(false);
    if (SceneObject* get = btnGet.get()) get->setLocalPosition(glm::vec3(0));
}

int LevelOverRewardUI::amountOf(const Item& item) const {
    // The rate applies to the count only, and the cast drops the fraction: 3 items at rate 1.5
    // with number 1 give 5.5, which pays 5.
    return int(m_rate * float(item.Count()) + m_number);
}

void LevelOverRewardUI::ShowPage(const std::vector<Item>& drops, CallBack_Void evt, bool final, float rat,
                                 float num) {
    onCloseEvt = std::move(evt);
    isFinal = final;
    m_rate = rat;
    m_number = num;
    CheckButtons();
    rewards = drops;
    ItemManager* items = ItemManager::instance.get();
    const float n = float(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Cells are cloned only when the row is longer than any before it, and are reused
        // afterwards. An entry is stored even if the clone has no `LevelRewardItemUI`, so that
        // index i in `scripts` keeps matching item i.
        if (scripts.size() <= i && objRewardModel) {
            SceneObject& cell = clone(*objRewardModel, tranRwardContainer.get());
            cell.setLocalScale(glm::vec3(1, 1, 0));
            scripts.emplace_back(cell.getComponent<LevelRewardItemUI>());
        }
        LevelRewardItemUI* cell = i < scripts.size() ? scripts[i].get() : nullptr;
        if (!cell) continue;
        const std::string sprite =
            items ? items->GetItem(rewards[i].itemId).spriteName : rewards[i].spriteName;
        // Centres the row on the container's origin: at width 160, three items stand at -160, 0
        // and 160, and two at -80 and 80.
        cell->Show(sprite, amountOf(rewards[i]), glm::vec3((float(i) - (n - 1) * 0.5f) * itemWidth, 0, 0));
    }
    // Cells left over from a longer row are hidden, not destroyed, ready for the next long one.
    for (size_t i = rewards.size(); i < scripts.size(); ++i)
        if (LevelRewardItemUI* cell = scripts[i].get()) cell->object().setActive(false);
}

void LevelOverRewardUI::OnCollect() {
    ItemManager* items = ItemManager::instance.get();
    std::string tip;
    // Taken once: the page forgets its items as it pays them, so a second press adds nothing.
    const std::vector<Item> paid = std::move(rewards);
    rewards.clear();
    for (const Item& item : paid) {
        const int amount = amountOf(item);
        if (items) items->AddItem(item.itemId, amount);
        const std::string name = items ? items->GetItem(item.itemId).name : item.name;
        tip += "获得" + name + " x " + std::to_string(amount) + "\n";
    }
    // The tip is empty when there was nothing left to pay, so a repeated press shows no alert.
    if (!tip.empty() && showWord)
        if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip(tip);
    pooled_panels::hide(Name, false);
    if (CallBack_Void done = std::move(onCloseEvt)) done();
    onCloseEvt = nullptr;
}

void LevelOverRewardUI::OnVIP() {
    if (ModelLevelInterface* mode = ModelLevelUIController::ModelLevelImpl())
        mode->ShowVIP(PayPosCustom::体力界面, -1, -1);
}
