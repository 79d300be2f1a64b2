/*
 * Loads the level rewards once, on the first use of instance(), and pays them out. Each row is
 * parsed into items before it is copied into the map, so lookups return rewards ready to show and
 * to pay. Only the taken mark is persistent; it is read from storage on each query.
 */
#include "ui/tasks/model_level_reward_manage.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "ui/framework/panels/ui_manager.h"

void ModelLevelReward::describe(Type<ModelLevelReward>& type) {
    type.field("LevelID", &ModelLevelReward::LevelID);
    type.field("RewardItem", &ModelLevelReward::RewardItem);
}
RIPPLE_TYPE(ModelLevelReward);

namespace {

std::string takenKey(int level) { return "Model_level_Reward__" + std::to_string(level); }

}  // namespace

void ModelLevelReward::init() {
    // Cleared first, so a second init() does not double the items.
    _listItem.clear();
    if (RewardItem.empty()) return;
    for (std::string_view entry : text::split(RewardItem, '#')) {
        // "2_500#1_20" gives two entries: item 2 with count 500, and item 1 with count 20.
        auto numbers = text::parseInts(entry, '_');
        if (!numbers || numbers->size() != 2) {
            Log::w(fmt::format("ModelLevelRewardAttrs {}: reward '{}' is not ITEM_COUNT; left out", LevelID,
                               entry));
            continue;
        }
        _listItem.push_back(ItemManager::CloneItem((*numbers)[0], (*numbers)[1]));
    }
}

bool ModelLevelReward::isGet() const { return PlayerUtils::GetInt(takenKey(LevelID), 0) == 1; }

void ModelLevelReward::setIsGet(bool taken) { PlayerUtils::Save(takenKey(LevelID), taken ? 1 : 0); }

void ModelLevelReward::getReward() {
    // Marked before the items are added, so anything that redraws in response to the new counts
    // already reads the reward as taken. There is no check for an earlier claim here; the caller
    // tests isGet() first.
    setIsGet(true);
    std::string tip = "恭喜您获得:";
    for (const Item& item : _listItem) {
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(item.itemId, item.Count());
        tip += fmt::format("{}X{}\n", item.name, item.Count());
    }
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(tip);
}

ModelLevelRewardManage& ModelLevelRewardManage::instance() {
    static ModelLevelRewardManage manager;
    static const bool loaded = (manager.init(), true);
    (void)loaded;
    return manager;
}

void ModelLevelRewardManage::init() {
    m_dictRewards = {};
    std::vector<ModelLevelReward> rows;
    FileUtil::loadConfig(c_path, rows, [](const std::string&) { instance().init(); });
    for (ModelLevelReward& row : rows) {
        // The first row of a level wins; later rows with the same level are logged and dropped.
        if (m_dictRewards.contains(row.LevelID)) {
            collectible::logRepeatedKey(c_path, row.LevelID);
            continue;
        }
        row.init();
        m_dictRewards.set(row.LevelID, row);
    }
}

void ModelLevelRewardManage::initLog() {
    (void)instance();
    SorvikLog::Error("ModelLevelRewardManage       ");
}

ModelLevelReward* ModelLevelRewardManage::getRewardByLevel(int level) {
    // Relies on ascending rows: with levels 5, 10 and 15, asking for 6 gives 10, and asking for 16
    // gives null.
    for (auto& [id, reward] : m_dictRewards)
        if (reward.LevelID >= level) return &reward;
    return nullptr;
}
