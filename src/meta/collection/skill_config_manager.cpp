/*
 * Loads the skill rows, parses their text columns and swaps them in as one new map, at start and
 * again when an update names this table. Readers share the row objects, so one kept across a
 * reload stays valid but holds the old values.
 */
#include "meta/collection/skill_config_manager.h"

#include <vector>

#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "meta/collection/skill_v2.h"

void SkillConfigManager::Initialize() {
    std::vector<SkillV2> rows;
    FileUtil::loadConfig(CFG_NAME, rows, OnCfgUpdateResult);
    if (rows.empty()) {
        Log::w("skillConfig: no rows; the skills held are kept");
        return;
    }
    // Runs before the map is replaced, so `getSkill` does not hand out a row whose lists are still
    // unparsed.
    for (SkillV2& row : rows) row.Init();
    skills_ = collectible::byKey(
        rows, [](const SkillV2& row) { return row.skillID; }, CFG_NAME);
}

std::shared_ptr<SkillV2> SkillConfigManager::getSkill(int skillId) {
    const std::shared_ptr<SkillV2>* row = skills_.find(skillId);
    return row ? *row : nullptr;
}

void SkillConfigManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == CFG_NAME) Initialize();
}
