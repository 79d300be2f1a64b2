/*
 * Draws a set of rewards for the money collected, fills the cells with them and handles a click on
 * each. The drawn set stays in m_listRedPer, so a click acts on the reward its cell shows until
 * the next refresh replaces the set. A refresh runs whenever the block is enabled and on the
 * refresh button.
 */
#include "ui/levels/model_level_result_helper.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/levels/ui_game_result.h"
#include "ui/lucky/ui_big_wheel_manager.h"

namespace {

/// What the player collected; the other sub-values schedule packets and count rivals' money.
constexpr int kCollected = 0;

}  // namespace

void RedPaperItemData::describe(Type<RedPaperItemData>& type) {
    type.field("m_labelDescription", &RedPaperItemData::m_labelDescription);
    type.field("m_spriteIcon", &RedPaperItemData::m_spriteIcon);
    type.field("m_objectItem", &RedPaperItemData::m_objectItem).required();
    type.field("m_labelName", &RedPaperItemData::m_labelName);
    type.field("m_labelGoal", &RedPaperItemData::m_labelGoal);
}
RIPPLE_TYPE(RedPaperItemData);

void ModelLevelResultHelper::describe(Type<ModelLevelResultHelper>& type) {
    type.field("m_listItem", &ModelLevelResultHelper::m_listItem);
    type.field("btnRefresh", &ModelLevelResultHelper::btnRefresh);
    type.field("m_labelMoney", &ModelLevelResultHelper::m_labelMoney);
    type.field("m_labelNote", &ModelLevelResultHelper::m_labelNote);
    type.method("refresh", &ModelLevelResultHelper::refresh);
    type.method("onClickRefresh", &ModelLevelResultHelper::onClickRefresh);
    type.method("onClickWheels0", &ModelLevelResultHelper::onClickWheels0);
    type.method("onClickWheels1", &ModelLevelResultHelper::onClickWheels1);
    type.method("onClickWheels2", &ModelLevelResultHelper::onClickWheels2);
}
RIPPLE_TYPE(ModelLevelResultHelper);

int ModelLevelResultHelper::money() { return GameDataManager::getVali(G_DataType::红包, kCollected); }

std::string ModelLevelResultHelper::note(int money) {
    if (money <= 0) return "红包兑换：这一关没有抢到红包，点奖励可转转盘赢取";
    return "红包兑换：红包够数点奖励就换，不够可转转盘赢取";
}

void ModelLevelResultHelper::refresh() {
    int total = 0;
    if (Text* label = m_labelMoney.get()) label->setText(std::to_string(money()));
    if (Text* label = m_labelNote.get()) label->setText(note(money()));
    m_listRedPer = CallsManager::instance().getRandomRedPaperReward(money(), total);
    ItemManager* items = ItemManager::instance.get();
    for (size_t i = 0; i < m_listItem.size(); ++i) {
        RedPaperItemData& view = m_listItem[i];
        // A cell needs both a drawn reward and a place within the total: with two rewards drawn
        // and a total of 5, the third cell is hidden.
        const bool shown = i < m_listRedPer.size() && int(i) < total;
        if (SceneObject* cell = view.m_objectItem.get()) cell->setActive(shown);
        if (!shown) continue;
        // Without an item manager, an Item built from the reward's id alone fills the cell.
        const Item item = items ? items->GetItem(m_listRedPer[i].rewardID) : Item(m_listRedPer[i].rewardID);
        GameHelper::SetSpriteCustom(view.m_spriteIcon.get(), item.spriteName);
        if (Text* text = view.m_labelDescription.get()) text->setText(item.description);
        if (Text* text = view.m_labelName.get()) text->setText(item.name);
        if (Text* text = view.m_labelGoal.get()) text->setText("满" + std::to_string(m_listRedPer[i].goal));
    }
    // Three rows have click handlers, so only a total of 4 or more leaves something else to draw.
    if (SceneObject* button = btnRefresh.get()) button->setActive(total > 3);
}

void ModelLevelResultHelper::onClickWheels(size_t row) {
    // The draw may hold fewer rewards than there are buttons, or none before the first refresh.
    if (row >= m_listRedPer.size()) return;
    const RedPaperItem& reward = m_listRedPer[row];
    // Read afresh on each click, since an earlier purchase may have lowered it after the rows were
    // drawn.
    const int collected = money();
    if (collected < reward.goal) {
        // Short of the goal: a spin of the lucky wheel with this reward as its prize.
        if (UIBigWheelManager* wheel = UIBigWheelManager::SharedUIBigWheelManager()) {
            // The wheel is given its mode and prize before its panel is shown.
            wheel->init(getEndlessType(), reward.rewardID, reward.rewardNumber);
            pooled_panels::show(kWheelPanel, kWheelDepth);
        }
        return;
    }
    // Enough money: the goal buys the reward.
    GameDataManager::setVal(G_DataType::红包, kCollected, collected - reward.goal);
    // Only the two labels are renewed, not the rows, so the same reward can be bought again while
    // the money lasts: 25 collected against a goal of 10 buys it twice and leaves 5, and a third
    // click goes to the wheel.
    if (Text* label = m_labelMoney.get()) label->setText(std::to_string(money()));
    if (Text* label = m_labelNote.get()) label->setText(note(money()));
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    items->AddItem(reward.rewardID, reward.rewardNumber);
    if (UIManager* ui = UIManager::instance.get())
        ui->showAlertTip("获得" + items->GetItem(reward.rewardID).name + " x " +
                         std::to_string(reward.rewardNumber));
}

// Both a missing result panel and a type of -1 give 0, so the wheel is not handed -1.
int ModelLevelResultHelper::getEndlessType() const {
    const UIGameResult* result = UIGameResult::instance.get();
    const int type = result ? result->getType() : 0;
    return type == -1 ? 0 : type;
}
