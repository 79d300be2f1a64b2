/*
 * Turns a skill row's text columns into per-level lists, picks one level's working values and
 * applies bonuses to them. The order matters: `Init` fills the lists, `initByLevel` reads them,
 * and `add_count` then changes the values picked.
 */
#include "meta/collection/skill_v2.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/collection/collectible_row.h"
#include "meta/game_helper.h"

void SkillV2::describe(Type<SkillV2>& type) {
    type.field("skillID", &SkillV2::skillID);
    type.field("itemID", &SkillV2::itemID);
    type.field("skillType", &SkillV2::skillType);
    type.field("skillName", &SkillV2::skillName);
    type.field("cdTimeStr", &SkillV2::cdTimeStr);
    type.field("durationStr", &SkillV2::durationStr);
    type.field("countStr", &SkillV2::countStr);
    type.field("distanceStr", &SkillV2::distanceStr);
    type.field("baseDurationStr", &SkillV2::baseDurationStr);
    type.field("baseDuration", &SkillV2::baseDuration);
    type.field("upCost", &SkillV2::upCost);
    type.field("desc", &SkillV2::desc);
}
RIPPLE_TYPE(SkillV2);

namespace {

void badPart(std::string_view) { SorvikLog::Error("解析技能信息出错"); }

float levelEntry(const std::vector<float>& list, int level) {
    // An empty list must leave here, as its last index would be −1 and the clamp would have no
    // valid range. With three entries, level 7 reads entry 2 and level −1 reads entry 0.
    if (list.empty()) return 0;
    return list[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

void SkillV2::Init() {
    cdTimeList = collectible::parseFloats(cdTimeStr, badPart);
    durationList = collectible::parseFloats(durationStr, badPart);
    distanceList = collectible::parseFloats(distanceStr, badPart);
    countList = collectible::parseInts(countStr, badPart);
    // Replaces whatever type the table gave with the one derived from the item id.
    skillType = static_cast<int>(GameHelper::getTypeSkill(itemID));

    // Cleared before the early return, so a second `Init` neither appends to old costs nor keeps
    // them when `upCost` is empty.
    m_upLVCost.clear();
    if (upCost.empty()) return;
    for (std::string_view entry : text::split(upCost, ',')) {
        std::vector<std::string_view> parts = text::split(entry, '_');
        // The first part of an entry is not stored: "1_1200_50" gives 1200 and 50. A part that is
        // absent or does not parse becomes 0.
        auto part = [&](size_t i) { return i < parts.size() ? text::parseInt(parts[i]).value_or(0) : 0; };
        m_upLVCost.emplace_back(part(1), part(2));
    }
}

void SkillV2::initByLevel(int level) {
    // Levels count from 0. Unlike the `ByLevel` getters, a level past the end gives 0 here, not
    // the last entry.
    _duration = collectible::at(durationList, level, 0.0f);
    _cdTime = collectible::at(cdTimeList, level, 0.0f);
    _distance = collectible::at(distanceList, level, 0.0f);
    _count = collectible::at(countList, level, 0);
}

void SkillV2::add_count(const SkillAdditionTotals& ac) {
    // The rate applies before the fixed cut: 10 with rate 0.2 and cut 1 gives 10 × 0.8 − 1 = 7.
    // Each call works on the current values, so a second one compounds until `initByLevel` resets
    // them.
    _cdTime = std::max(0.0f, _cdTime * (1 - ac.skillCDTimeRateValue) - ac.skillCDTimeNumicValue);
    _duration = _duration * (1 + ac.skillDurationTimeRateValue) + ac.skillDurationTimeNumicValue;
    const std::string ownItem = std::to_string(itemID);
    for (const std::string& special : ac.listSkillSpecial) {
        std::vector<std::string_view> parts = text::split(special, ',');
        // An entry reads "item id,extra duration". The id is compared as text, so it must match
        // exactly, without spaces or leading zeros.
        if (parts.size() < 2 || parts[0] != ownItem) continue;
        // Added after the rate, so this extra is not scaled by it.
        _duration += text::parseFloat(parts[1]).value_or(0.0f);
    }
}

std::shared_ptr<SkillV2> SkillV2::Clone() const {
    auto copy = std::make_shared<SkillV2>();
    copy->skillID = skillID;
    copy->itemID = itemID;
    // The working values come along, so a copy taken after `initByLevel` can go straight to
    // `add_count` and leave the shared row unchanged.
    copy->_cdTime = _cdTime;
    copy->_duration = _duration;
    copy->skillType = skillType;
    copy->skillName = skillName;
    copy->_count = _count;
    copy->cdTimeStr = cdTimeStr;
    copy->durationStr = durationStr;
    copy->cdTimeList = cdTimeList;
    copy->durationList = durationList;
    return copy;
}

float SkillV2::getDurationByLevel(int level) const { return levelEntry(durationList, level); }

float SkillV2::getCDTimeByLevel(int level) const { return levelEntry(cdTimeList, level); }

Item SkillV2::Iitem() const { return CollectibleRow::inventoryItem(itemID); }
