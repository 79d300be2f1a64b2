/*
 * Loads the level gifts and looks them up by level and by step within the level. LoadCfg groups
 * the rows by level, and both lookups return pointers into those groups, which a later load that
 * brings rows makes invalid.
 */
#include "ui/tasks/level_gift_manager.h"

#include "engine/data/type.h"
#include "foundation/tables/file_util.h"

void LevelGiftItem::describe(Type<LevelGiftItem>& type) {
    type.field("level", &LevelGiftItem::level);
    type.field("spriteName", &LevelGiftItem::spriteName);
    type.field("count", &LevelGiftItem::count);
    type.field("rewardItemId", &LevelGiftItem::rewardItemId);
    type.field("rewardCount", &LevelGiftItem::rewardCount);
    type.field("size", &LevelGiftItem::size);
    type.field("showName", &LevelGiftItem::showName);
}
RIPPLE_TYPE(LevelGiftItem);

void LevelGiftManager::LoadCfg() {
    std::vector<LevelGiftItem> rows;
    FileUtil::loadConfig(CfgName, rows, OnCfgUpgradeResult);
    // A load that brings no rows keeps the gifts already held.
    if (rows.empty()) return;
    rewardItems.clear();
    // The gifts of a level keep the order of their rows, and getRewardItem counts by that order.
    for (LevelGiftItem& row : rows) rewardItems[row.level].push_back(row);
}

void LevelGiftManager::OnCfgUpgradeResult(const std::string& name) {
    if (name == CfgName) LoadCfg();
}

const LevelGiftItem* LevelGiftManager::getRewardItem(int level, int progressLevel) {
    const std::vector<LevelGiftItem>* gifts = getRewardItems(level);
    // progressLevel counts from 1: with three gifts, 1 to 3 give indexes 0 to 2, while 0 or 4
    // gives null.
    if (!gifts || progressLevel < 1 || progressLevel > static_cast<int>(gifts->size())) return nullptr;
    return &(*gifts)[static_cast<size_t>(progressLevel - 1)];
}

const std::vector<LevelGiftItem>* LevelGiftManager::getRewardItems(int level) {
    auto group = rewardItems.find(level);
    return group == rewardItems.end() ? nullptr : &group->second;
}
