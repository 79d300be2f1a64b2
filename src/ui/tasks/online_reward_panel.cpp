/*
 * Shows the manager's current step and carries out the normal and the doubled claim. Show() opens
 * the pooled panel, finds it through the static instance, binds the manager and fills the cells.
 * From then on onUpdate() mirrors the manager's count-down label until OnClose() stops it. Step,
 * price and claim state are read through the manager on each use, while the free first doubling
 * has a stored flag of its own.
 */
#include "ui/tasks/online_reward_panel.h"

#include <string>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/levels/model_level_interface.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/pages/reward_strip.h"
#include "ui/tasks/online_reward_mananger.h"

namespace {
constexpr const char* kFirstKey = "online_first_time";
constexpr int kAboveTop = 100;
constexpr int kClosedGameLevel = -3;

void alert(const std::string& text) {
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(text);
}
}  // namespace

void Online_Reward_Panel::describe(Type<Online_Reward_Panel>& type) {
    type.field("normalRewards", &Online_Reward_Panel::normalRewards);
    type.field("doubleRewards", &Online_Reward_Panel::doubleRewards);
    type.field("remainTime", &Online_Reward_Panel::remainTime).required();
    type.field("not_get", &Online_Reward_Panel::not_get);
    type.field("yet_get", &Online_Reward_Panel::yet_get);
    type.field("m_labelTips", &Online_Reward_Panel::m_labelTips).required();
    type.field("m_objectFirstTime", &Online_Reward_Panel::m_objectFirstTime);
    type.field("m_objectNotFirst", &Online_Reward_Panel::m_objectNotFirst);
    type.field("m_labelDiomandNumber", &Online_Reward_Panel::m_labelDiomandNumber);
    type.field("m_spriteCostKind", &Online_Reward_Panel::m_spriteCostKind);
    type.method("OnClickNormalRewards", &Online_Reward_Panel::OnClickNormalRewards);
    type.method("OnClickDoubleRewards", &Online_Reward_Panel::OnClickDoubleRewards);
    type.method("OnClickClose", &Online_Reward_Panel::OnClickClose);
    type.method("OnClose", &Online_Reward_Panel::OnClose);
}
RIPPLE_TYPE(Online_Reward_Panel);

void Online_Reward_Panel::onCreated() { _instance = this; }

void Online_Reward_Panel::onDestroyed() {
    // Cleared only when it still points here, so destroying an old panel does not unregister a
    // newer one.
    if (_instance == this) _instance = nullptr;
}

void Online_Reward_Panel::Show(Online_Reward_Mananger& manager, int depth) {
    // A negative depth means choose one: a top depth of -40 gives 140, since the magnitude is
    // taken before 100 is added.
    if (depth < 0) depth = std::abs(pooled_panels::topDepth()) + kAboveTop;
    pooled_panels::show(Name, depth);
    // Looked up after the pooled show, because the panel registers itself in onCreated().
    Online_Reward_Panel* panel = instance();
    if (!panel) return;
    // Bound before RefreshRewards(), which reads the step through it and would otherwise fill
    // empty cells.
    panel->manager = Ref<Online_Reward_Mananger>(&manager);
    panel->isUpdate = true;
    panel->RefreshRewards();
}

int Online_Reward_Panel::c_costNumber() const {
    // Without a manager or a step the price is 0, so the label can still be drawn.
    const OnlineRewardData* step = manager ? manager->current() : nullptr;
    return step ? step->costNumber : 0;
}

int Online_Reward_Panel::c_costKind() const {
    const OnlineRewardData* step = manager ? manager->current() : nullptr;
    return step ? step->costItemID : 0;
}

// A missing key reads as 0 and counts as first, so a new player has the free doubling;
// setIsFirst() stores the inverse, 1 once it is used.
bool Online_Reward_Panel::m_isFirst() const { return PlayerUtils::GetInt(kFirstKey, 0) == 0; }

void Online_Reward_Panel::setIsFirst(bool first) const { PlayerUtils::Save(kFirstKey, first ? 0 : 1); }

void Online_Reward_Panel::fill(std::vector<LevelDropItemUI>& cells, const std::vector<Item>& items) {
    // The cells set the limit: three cells and two items hide the third cell, while items beyond
    // the last cell are not drawn.
    for (size_t i = 0; i < cells.size(); ++i) {
        LevelDropItemUI& cell = cells[i];
        const bool shown = i < items.size();
        if (SceneObject* content = cell.rlContent.get()) content->setActive(shown);
        if (!shown) continue;
        if (UiImage* logo = cell.spLogo.get()) {
            // Level mode names the picture: riders and weapons show their small logo.
            if (ModelLevelInterface* levels = ModelLevelUIController::ModelLevelImpl()) {
                // Enabled explicitly, because the cell's image may have been switched off before.
                logo->setEnabled(true);
                ImageUtil::SetSprite(*logo, levels->getSpriteName(items[i].itemId));
            } else {
                reward_strip::setIcon(*logo, items[i].itemId);
            }
        }
        if (Text* count = cell.labNums.get()) count->setText("X " + std::to_string(items[i].Count()));
    }
}

void Online_Reward_Panel::RefreshRewards() {
    const OnlineRewardData* step = manager ? manager->current() : nullptr;
    fill(normalRewards, step ? step->getRewards() : std::vector<Item>{});
    fill(doubleRewards, step ? step->getDoubleRewards() : std::vector<Item>{});
    RefreshDoubleGet();
}

void Online_Reward_Panel::RefreshDoubleGet() {
    const bool first = m_isFirst();
    if (SceneObject* o = m_objectFirstTime.get()) o->setActive(first);
    if (SceneObject* o = m_objectNotFirst.get()) o->setActive(!first);
    if (Text* price = m_labelDiomandNumber.get()) price->setText("X" + std::to_string(c_costNumber()));
    if (UiImage* kind = m_spriteCostKind.get()) reward_strip::setIcon(*kind, c_costKind());
}

void Online_Reward_Panel::onUpdate() {
    if (!isUpdate || !manager) return;
    // The conditional yields a string by value, so `left` is a copy kept alive by the reference,
    // not a view of the label.
    const std::string& left = manager->remainTime ? manager->remainTime->text : std::string();
    // The manager empties its label when the wait is over, so an empty text switches from the
    // count-down to the tip. Without a label the tip shows as well.
    const bool counting = !left.empty();
    if (counting) remainTime->setText(left);
    remainTime->object().setActive(counting);
    m_labelTips->object().setActive(!counting);
}

void Online_Reward_Panel::GetRewards(const std::vector<Item>& rewards) {
    ItemManager* items = ItemManager::instance.get();
    std::string said;
    // All items are added first and reported in a single tip; an empty list stays silent.
    for (const Item& item : rewards) {
        if (items) items->AddItem(item.itemId, item.Count());
        said += "获得" + item.name + " " + std::to_string(item.Count()) + "个！\n";
    }
    if (!said.empty()) alert(said);
}

void Online_Reward_Panel::OnClickNormalRewards() {
    if (!manager) return;
    // The manager's own count-down decides, so a tap in the step the wait ends cannot take early.
    if (manager->remaining() >= 1) {
        alert("时间未到，不可领取");
        return;
    }
    const OnlineRewardData* step = manager->current();
    if (!step) return;
    // Drawn before the claim is recorded, so an empty result can still leave without using up the
    // step.
    const std::vector<Item> rewards = step->getRewards();
    if (rewards.empty()) return;  // a step without a reward gives and counts nothing
    // From here manager->current() is the next step, so RefreshRewards() below shows what comes
    // next, while the items handed out are the ones drawn above.
    manager->TrueGetNormalReward();
    GetRewards(rewards);
    RefreshRewards();
}

// Expects the price, or the free first use, to be settled by the caller. It marks the current step
// as doubled, but neither raises the taken count nor restarts the wait; only the normal claim does
// that.
void Online_Reward_Panel::grantDouble() {
    const OnlineRewardData* step = manager ? manager->current() : nullptr;
    if (!step) return;
    manager->TryeGetDoubleReward();
    GetRewards(step->getDoubleRewards());
    RefreshDoubleGet();
}

void Online_Reward_Panel::OnClickDoubleRewards() {
    const OnlineRewardData* step = manager ? manager->current() : nullptr;
    // A step without a doubled reward neither grants nor charges.
    if (!step || step->getDoubleRewards().empty()) return;
    if (m_isFirst()) {
        // Cleared before the grant, because grantDouble() ends in RefreshDoubleGet(), which reads
        // this flag to switch from the free offer to the price.
        setIsFirst(false);
        grantDouble();
        return;
    }
    dealGetDoubleReward();
}

void Online_Reward_Panel::dealGetDoubleReward() {
    // A refused payment grants nothing. The price is the current step's, for example 10 of item 1
    // with the row defaults.
    if (!PayPath::pay(c_costKind(), c_costNumber())) return;
    grantDouble();
}

void Online_Reward_Panel::dealPayBuyResult(bool isOk, int, int) {
    // A successful purchase does not grant the reward directly: the price is charged through the
    // normal path, and that payment can still be refused.
    if (isOk) dealGetDoubleReward();
}

void Online_Reward_Panel::OnClose() {
    // The panel is hidden through the pool, so the flag stops onUpdate() from following the
    // manager; the next Show() sets it again.
    isUpdate = false;
    // Replaces the Game_Level value that the manager set just before opening the panel.
    GameDataManager::setVal(G_DataType::Game_Level, kClosedGameLevel);
    pooled_panels::hide(Name, false);
}
