/*
 * Reads the hat table into rows by screen page on first use of the single manager, and again when
 * an update names that table. A hat's price and bonus texts are parsed on each call, so nothing
 * derived from them needs refreshing.
 */
#include "meta/collection/hat_manager.h"

#include "engine/data/type.h"

void HatConfig::describe(Type<HatConfig>& type) { describeFields(type); }
RIPPLE_TYPE(HatConfig);

int HatConfig::getUpgradePayConfigIDByLevel(int level, int) const {
    return collectible::clamped(collectible::parseInts(upgradePayConfigID), level - 1, 0);
}

int HatConfig::getPropertyInfoByLevel(int level, int index) const {
    // With `maxLevel` 5, level 2 of bonus 1 reads entry 2 + 1 × 5 = 7. Without the level check,
    // level 5 of bonus 0 would read bonus 1's first entry.
    if (level < 0 || level >= maxLevel) return 0;
    return collectible::at(collectible::parseInts(propertyInfo), level + index * maxLevel, 0);
}

HatManager& HatManager::instance() {
    static HatManager manager;
    return manager;
}

HatManager::HatManager() : ManagedCollection(c_fileNameHat, kCurrentKey, "hats") { LoadConfig(); }

void HatManager::LoadConfig() {
    loadRows([](const std::string& name) { instance().OnCfgUpdateResult(name); },
             [](const HatConfig& row) { return row.maxLevel; });
}

void HatManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_fileNameHat) LoadConfig();
}
