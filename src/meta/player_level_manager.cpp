/*
 * Keeps the player's level and leftover experience in one in-memory record and writes both through
 * `PlayerUtils` on each change. The needs per level start from built-in defaults and are replaced
 * as a whole when the table row parses, at load and again when an update of that table is
 * reported. `ExpUp` carries the main path: add, compare with the current level's need, step up,
 * then announce.
 */
#include "meta/player_level_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/collectible_table.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"

void PlayerLevelExpsCfg::describe(Type<PlayerLevelExpsCfg>& type) {
    type.field("maxLevel", &PlayerLevelExpsCfg::maxLevel);
    type.field("exps", &PlayerLevelExpsCfg::exps);
}
RIPPLE_TYPE(PlayerLevelExpsCfg);

PlayerLevelManager& PlayerLevelManager::instance() {
    static PlayerLevelManager manager;
    return manager;
}

PlayerLevelManager::PlayerLevelManager() { Load(); }

// The reset brings back the default needs first, so a row that fails to parse here leaves 60, 100,
// 200. After a later table update the needs already in use stay instead.
void PlayerLevelManager::Load() {
    mAttribute = PlayerAttribute{};
    mAttribute.level = PlayerUtils::GetInt(kLevelKey, 0);
    mAttribute.experience = PlayerUtils::GetInt(kExpKey, 0);
    Save();
    LoadConfig();
}

void PlayerLevelManager::LoadConfig() {
    PlayerLevelExpsCfg row;
    FileUtil::loadConfig(PlayerLevelExperience, row,
                         [](const std::string& name) { instance().OnCfgUpgradeResult(name); });
    if (row.exps.empty()) return;
    // A downloaded row may carry a part that is no number: the needs read so
    // far stay, so the level never runs on an empty or cut list.
    bool bad = false;
    std::vector<int> exps = collectible::parseInts(
        row.exps,
        [&bad](std::string_view part) {
            bad = true;
            Log::w(fmt::format("{}: exps part \"{}\" is no number; the previous needs are kept",
                               PlayerLevelExperience, part));
        },
        '_');
    // Leaving before both assignments keeps `levelExps` and `maxLevel` from the same row.
    if (bad || exps.empty()) return;
    mAttribute.levelExps = std::move(exps);
    mAttribute.maxLevel = row.maxLevel;
}

void PlayerLevelManager::OnCfgUpgradeResult(const std::string& cfgName) {
    if (cfgName == PlayerLevelExperience) LoadConfig();
}

void PlayerLevelManager::Save() const {
    PlayerUtils::Save(kLevelKey, mAttribute.level);
    PlayerUtils::Save(kExpKey, mAttribute.experience);
}

void PlayerLevelManager::setLevel(int level) {
    mAttribute.level = level;
    Save();
}

void PlayerLevelManager::setExp(int exp) {
    mAttribute.experience = exp;
    Save();
}

int PlayerLevelManager::getLevelExp(int level) const {
    const std::vector<int>& exps = mAttribute.levelExps;
    if (exps.empty()) return 0;
    // With needs 60, 100, 200, level 5 reads 200 and level -1 reads 60.
    return exps[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(exps.size()) - 1))];
}

float PlayerLevelManager::ExpProgress() const {
    const int need = getLevelExp(mAttribute.level);
    return need > 0 ? static_cast<float>(mAttribute.experience) / static_cast<float>(need) : 0.0f;
}

void PlayerLevelManager::ExpUp(int value, CallBack_Void_B onLevelUp) {
    setExp(mAttribute.experience + value);
    // The need is read before the level moves, because the subtraction below must use the level
    // being left. At level 0 with 50 experience, adding 30 gives 80 against 60: level 1 with 20
    // left.
    const int need = getLevelExp(mAttribute.level);
    if (mAttribute.experience >= need) {
        setLevel(mAttribute.level + 1);
        setExp(mAttribute.experience - need);
        mEvent.curLevel = mAttribute.level;
        // Level and remainder are both stored by now, so a listener that asks the manager sees the
        // new state.
        GameEventDispatcher::dispatcherEvent(nullptr, mEvent);
        Save();
    }
    if (onLevelUp) onLevelUp(false);
}
