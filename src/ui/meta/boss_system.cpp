/*
 * Parses the boss-reward rows and answers reward queries by slot. The first call of instance()
 * runs init(), which reads the rows, has each one parse its own reward text and files it in
 * m_dictBoss under its index. getRewardItem() then wraps the asked slot round the number of rows.
 * A table update runs the same init(), which clears the map, so lists handed out from it earlier
 * must not be kept.
 */
#include "ui/meta/boss_system.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"

void BossConfig::describe(Type<BossConfig>& type) {
    type.field("index", &BossConfig::index);
    type.field("rewards", &BossConfig::rewards);
}
RIPPLE_TYPE(BossConfig);

void BossConfig::init() {
    _rewards.clear();
    if (rewards.empty()) return;
    for (std::string_view part : text::split(rewards, '#')) {
        auto numbers = text::parseInts(part, '_');
        if (!numbers || numbers->size() != 2) {
            Log::w(fmt::format("BossAttr {}: reward '{}' is not 'id_count'; left out", index, part));
            continue;
        }
        _rewards.push_back(ItemManager::CloneItem((*numbers)[0], (*numbers)[1]));
    }
}

BossSystem& BossSystem::instance() {
    static BossSystem system;
    static const bool loaded = (system.init(), true);
    (void)loaded;
    return system;
}

void BossSystem::initLog() { SorvikLog::Log("BossSystem initLog"); }

void BossSystem::init() {
    m_dictBoss.clear();
    std::vector<BossConfig> rows;
    FileUtil::loadConfig(c_name, rows, [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("BossAttr: no rows; a boss pays nothing");
    for (BossConfig& row : rows) {
        row.init();
        // emplace keeps the row already there, and index is a plain int, so it can still be logged
        // after the move.
        if (!m_dictBoss.emplace(row.index, std::move(row)).second)
            Log::w(fmt::format("BossAttr: slot {} twice; the first row counts", row.index));
    }
}

void BossSystem::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_name) init();
}

const std::vector<Item>& BossSystem::getRewardItem(int index) const {
    static const std::vector<Item> none;
    if (m_dictBoss.empty()) return none;
    // With 3 rows, index 7 asks for slot 1; the empty check above keeps the divisor from being 0.
    const int key = index % static_cast<int>(m_dictBoss.size());
    auto row = m_dictBoss.find(key);
    return row == m_dictBoss.end() ? none : row->second.rewardsList();
}
