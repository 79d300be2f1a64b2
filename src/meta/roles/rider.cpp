/*
 * Holds the behaviour of one rider row. `Init` parses the level ids and upgrade counts into
 * vectors, while the bonus, pay and property lists stay as text and are split on each lookup
 * through one shared helper. The deal members end in `refuse`, which throws.
 */
#include "meta/roles/rider.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item.h"

void Rider::describe(Type<Rider>& type) {
    type.field("itemId", &Rider::itemId);
    type.field("unlockPayItemId", &Rider::unlockPayItemId);
    type.field("quickPayItemId", &Rider::quickPayItemId);
    type.field("gradeSpriteName", &Rider::gradeSpriteName);
    type.field("smallLogo", &Rider::smallLogo);
    type.field("riderLevelIdStrs", &Rider::riderLevelIdStrs);
    type.field("skillId", &Rider::skillId);
    type.field("useable", &Rider::useable);
    type.field("maxLevel", &Rider::maxLevel);
    type.field("minLevel", &Rider::minLevel);
    type.field("strUpgradeCount", &Rider::strUpgradeCount);
    type.field("upgradePayConfigId", &Rider::upgradePayConfigId);
    type.field("additionId", &Rider::additionId);
    type.field("desc", &Rider::desc);
    type.field("propertyInfosStr", &Rider::propertyInfosStr);
    type.field("off", &Rider::off);
}
RIPPLE_TYPE(Rider);

void RiderConfig::describe(Type<RiderConfig>& type) { type.field("mServerURL", &RiderConfig::mServerURL); }
RIPPLE_TYPE(RiderConfig);

namespace {

/// Entry `index` of a "," list; 0 for an empty text, a missing entry or no number.
int entry(const std::string& list, int index) {
    if (list.empty() || index < 0) return 0;
    std::vector<std::string_view> parts = text::split(list, ',');
    if (index >= static_cast<int>(parts.size())) return 0;
    // Trimming lets a list be written with spaces after its commas.
    return text::parseInt(text::trim(parts[static_cast<size_t>(index)])).value_or(0);
}

}  // namespace

void Rider::Init() {
    // Level ids are appended rather than replaced, so this runs once on a freshly loaded row.
    for (int level : collectible::parseInts(riderLevelIdStrs)) riderLevelIds.push_back(level);
    if (!strUpgradeCount.empty()) upgradeCounts = collectible::parseInts(strUpgradeCount);
}

int Rider::getAddtionIDByLevel(int level) const { return entry(additionId, level); }

// Level 1 reads the first entry; level 0 becomes index -1 and gives 0.
int Rider::getUpgradePayConfigIDByLevel(int level) const { return entry(upgradePayConfigId, level - 1); }

int Rider::getPropertyInfosIDByLevel(int level, int index) const {
    // With `maxLevel` 5, level 2 of index 1 reads entry 7. The level must stay below `maxLevel`,
    // or the lookup runs into the next block.
    return entry(propertyInfosStr, level + index * maxLevel);
}

Item Rider::Iitem() const { refuse("Iitem"); }

// The int result lets overrides write `return refuse(...)`, though control never comes back.
int Rider::refuse(std::string_view member) { throw NotImplementedError("Rider::" + std::string(member)); }
