// Day counters, time stamps and small helpers of the helper facade.
#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/player_utils.h"
#include "meta/game_helper.h"

// ---------------------------------------------------------------- day counters

std::string GameHelper::dayPrefix() {
    CalendarTime now = Time::calendar();
    // The text becomes part of a storage key, so changing its form (no zero padding, one space at
    // the end) would orphan the counters already saved today.
    return fmt::format("{}-{}-{} ", now.year, now.month, now.day);
}

std::string GameHelper::timeText(const CalendarTime& t) {
    return fmt::format("{}-{}-{} {}:{}:{}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// The date sits in the key, so nothing has to be reset at midnight: the next day reads a key that
// has not been written yet. Entries of earlier days are not removed here.
void GameHelper::saveCountToday(const std::string& key, int count) {
    PlayerUtils::Save(dayPrefix() + key, count);
}

int GameHelper::getCountToday(const std::string& key, int count) {
    return PlayerUtils::GetInt(dayPrefix() + key, count);
}

void GameHelper::saveTimeByKey(const std::string& key, const CalendarTime& time) {
    PlayerUtils::Save(key, timeText(time));
}

namespace {

/// Reads the form of `GameHelper::timeText`; nothing when it does not parse.
std::optional<CalendarTime> parseTimeText(std::string_view stored) {
    // "2026-12-7 9:5:30" splits into a date and a clock part, then into 2026, 12, 7 and 9, 5, 30.
    // Any other number of parts gives nothing.
    std::vector<std::string_view> dateAndTime = text::split(stored, ' ');
    if (dateAndTime.size() != 2) return std::nullopt;
    auto date = text::parseInts(dateAndTime[0], '-');
    auto clock = text::parseInts(dateAndTime[1], ':');
    if (!date || !clock || date->size() != 3 || clock->size() != 3) return std::nullopt;
    CalendarTime t;
    t.year = (*date)[0], t.month = (*date)[1], t.day = (*date)[2];
    t.hour = (*clock)[0], t.minute = (*clock)[1], t.second = (*clock)[2];
    return Time::fromSeconds(Time::toSeconds(t));  // fills the weekday
}

// Compares just the fields that `timeText` writes, so anything finer than a second cannot make a
// stored stamp differ from its source.
bool sameMoment(const CalendarTime& a, const CalendarTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

}  // namespace

CalendarTime GameHelper::getTimeByKey(const std::string& key, const CalendarTime& time) {
    std::string stored = PlayerUtils::GetString(key, timeText(time));
    // A stamp that no longer reads (a damaged save) counts as none.
    CalendarTime when = parseTimeText(stored).value_or(time);
    // Equality means that the fallback was used, or that the stored stamp already equals `time`,
    // when saving again changes nothing. A first call at 9:5:30 stores that; a later call with
    // 10:0:0 reads 9:5:30 and leaves it alone.
    if (sameMoment(when, time)) saveTimeByKey(key, when);
    return when;
}

// ---------------------------------------------------------------- small helpers

int GameHelper::getIntFromString(const std::string& data, int level, int index, char typeC, char levelC) {
    if (data.empty()) return -1;
    std::vector<std::string_view> parts = text::split(data, typeC);
    // An index outside the parts gives -1, while a level outside them is clamped: "1,2|3,4,5" with
    // index 1 and level 7 picks "3,4,5", then its last element, 5.
    if (index < 0 || index >= static_cast<int>(parts.size())) return -1;
    return getIntFromString(std::string(parts[index]), level, 0, levelC);
}

// The unnamed third parameter is ignored; this overload splits once, by `c`.
int GameHelper::getIntFromString(const std::string& data, int level, int, char c) {
    if (data.empty()) return -1;
    std::vector<std::string_view> elements = text::split(data, c);
    int at = std::clamp(level, 0, static_cast<int>(elements.size()) - 1);
    return text::parseInt(elements[at]).value_or(-1);
}

int GameHelper::getItemCountByTag(const std::string& tag) {
    if (!ItemManager::instance) return 0;
    int count = 0;
    // Counts entries, not the quantity held of each.
    for (const auto& [id, item] : ItemManager::instance->getItems())
        if (item.tag == tag) ++count;
    return count;
}

TypeSkill GameHelper::getTypeSkill(int itemID) {
    constexpr int kFirst = 150, kLast = 155;
    // Ids run against the enumerators: 150 gives 156 - 150 = 6 (拾取或咬怪) and 155 gives 1 (防护盾). The
    // range check keeps the cast within declared values.
    if (itemID >= kFirst && itemID <= kLast) return static_cast<TypeSkill>(kLast + 1 - itemID);
    SorvikLog::Error("格式化失败: " + std::to_string(itemID));
    return TypeSkill::None;
}
