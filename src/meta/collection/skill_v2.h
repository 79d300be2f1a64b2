// One row of "skillConfig": a timed ability of a role, pet, rider or
// companion (shield, magnet, speed-up, ...) with its values per skill level.
//
// The per-level lists are indexed by the skill level itself: entry 0 is level
// 0. `upCost` entry n prices the step from level n to n + 1, so its length is
// the highest level the price list reaches.
//
// The current values (`cdTime`, `duration`, `distance`, `count`) are the
// defaults 10, 2, 50 and 0 until `initByLevel` sets them. That changes the
// row shared by every reader of the table; a reader that adds bonuses works
// on a `Clone`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/collection/item_data.h"

/// The skill part of the bonus calculator's totals for the current loadout.
struct SkillAdditionTotals {
    float skillCDTimeRateValue = 0;         ///< share taken off the cool-down
    float skillCDTimeNumicValue = 0;        ///< s taken off the cool-down
    float skillDurationTimeRateValue = 0;   ///< share added to the duration
    float skillDurationTimeNumicValue = 0;  ///< s added to the duration
    /// "ITEM,SECONDS": seconds added to the duration of the skill of that item.
    std::vector<std::string> listSkillSpecial;
};

class SkillV2 : public IItemData {
public:
    static void describe(Type<SkillV2>& type);

    // Table fields.
    int skillID = 1;
    int itemID = 150;   ///< 150 … 155, the skill's kind (see `skillType`)
    int skillType = 0;  ///< derived from `itemID` by `Init`
    std::string skillName;
    std::string cdTimeStr;    ///< s per level, from level 0
    std::string durationStr;  ///< s per level, from level 0
    std::string countStr;
    std::string distanceStr;
    std::string baseDurationStr;  ///< carried, not used
    float baseDuration = 0;       ///< carried, not used
    std::string upCost;           ///< "x_ITEM_COUNT" per level step
    std::string desc;

    // Parsed by `Init`.
    std::vector<float> cdTimeList;
    std::vector<float> durationList;
    std::vector<float> distanceList;
    std::vector<int> countList;

    float cdTime() const { return _cdTime; }
    float duration() const { return _duration; }
    float distance() const { return _distance; }
    int count() const { return _count; }

    /// Parses the lists, the kind and the costs; bad parts are logged and left out.
    void Init();
    /// The current values become those of `level`; 0 where a list is shorter.
    void initByLevel(int level);
    /// Applies the bonus totals: cool-down cut (never below 0), duration raised.
    void add_count(const SkillAdditionTotals& ac);
    /// A copy sharing the cool-down and duration lists; distance, its list,
    /// the count list and the costs are those of a new row.
    std::shared_ptr<SkillV2> Clone() const;

    /// Duration and cool-down of `level`, clamped into the list; 0 for an empty list.
    float getDurationByLevel(int level) const;
    float getCDTimeByLevel(int level) const;

    const std::vector<ItemData>& upLVCost() const { return m_upLVCost; }
    int MaxLevel() const { return static_cast<int>(m_upLVCost.size()); }

    Item Iitem() const override;

private:
    float _cdTime = 10;
    float _duration = 2;
    float _distance = 50;
    int _count = 0;
    std::vector<ItemData> m_upLVCost;
};
