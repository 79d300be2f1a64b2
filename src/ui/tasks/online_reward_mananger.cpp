/*
 * Runs the day's sequence of timed rewards and keeps its progress in PlayerUtils rather than in
 * members. Two stored values drive it: the number of rewards taken today picks the current row,
 * and the start time of the wait gives the count-down. onUpdate() recomputes the time left each
 * frame and shows it through the label and the effect. A tap on the reward leads to the balloon
 * package or to the reward panel, and the panel calls back to record claims. Every key contains
 * the day text, so a new day begins with fresh keys.
 */
#include "ui/tasks/online_reward_mananger.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/calendar_day.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/levels/model_level_interface.h"
#include "ui/tasks/online_reward_panel.h"

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsFromYear1To1970 = 62'135'596'800;
constexpr int kSecondsPerMinute = 60;
constexpr int kPanelGameLevel = -18;
constexpr int64_t kDaySeconds = 86'400;

/// The day whose rewards count: today, or the latest day seen when the calendar was set back,
/// so an earlier day never offers its rewards afresh.
CalendarTime rewardDay() {
    // Turns the day number into that day's midnight; callers use only the year, month and day.
    return Time::fromSeconds(static_cast<int64_t>(calendar_day::today()) * kDaySeconds);
}

// Accepts only a text that is a non-negative number from start to end: "12x", "-5" and an empty
// text all give nothing, which startTicks() treats as no stored start.
std::optional<int64_t> parseTicks(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

// The inverse of nowTicks(), with the fraction of a second dropped.
CalendarTime dateOfTicks(int64_t ticks) {
    return Time::fromSeconds(ticks / kTicksPerSecond - kSecondsFromYear1To1970);
}

std::optional<int> parseWhole(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Splits keeping empty pieces.
std::vector<std::string_view> split(std::string_view text, char by) {
    // "a##b" gives "a", "" and "b", and a text without the separator comes back as one piece. The
    // pieces are views into `text`, so it must outlive them.
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(by, begin);
        parts.push_back(text.substr(begin, end == text.npos ? text.npos : end - begin));
        if (end == text.npos) return parts;
        begin = end + 1;
    }
}

// Returns a reference into `groups`, or to a static empty list when there is nothing to draw from,
// so the result never refers to a local.
const std::vector<Item>& drawOne(const std::vector<std::vector<Item>>& groups) {
    static const std::vector<Item> none;
    if (groups.empty()) return none;
    return groups[static_cast<size_t>(Random::range(0, static_cast<int>(groups.size())))];
}
}  // namespace

void OnlineRewardData::describe(Type<OnlineRewardData>& type) {
    type.field("index", &OnlineRewardData::index);
    type.field("time", &OnlineRewardData::time);
    type.field("rewards", &OnlineRewardData::rewards);
    type.field("doubleRewards", &OnlineRewardData::doubleRewards);
    type.field("costItemID", &OnlineRewardData::costItemID);
    type.field("costNumber", &OnlineRewardData::costNumber);
}
RIPPLE_TYPE(OnlineRewardData);

// Has to run after the row's texts are loaded: the draws read the parsed groups, not the texts,
// and are empty until then.
void OnlineRewardData::anaylseData() {
    onlineRewards = explainString(rewards);
    onlineDoubleRewards = explainString(doubleRewards);
}

std::vector<std::vector<Item>> OnlineRewardData::explainString(const std::string& text) {
    std::vector<std::vector<Item>> groups;
    if (text.empty()) return groups;
    // "2_500,1_20#3_1" gives two groups: items 2 and 1 together, or item 3 alone.
    for (std::string_view groupText : split(text, '#')) {
        std::vector<Item> group;
        for (std::string_view itemText : split(groupText, ',')) {
            const std::vector<std::string_view> pair = split(itemText, '_');
            const auto id = pair.size() == 2 ? parseWhole(pair[0]) : std::nullopt;
            const auto count = pair.size() == 2 ? parseWhole(pair[1]) : std::nullopt;
            // An empty piece, as after a trailing comma, fails here too, because it does not split
            // into two parts.
            if (!id || !count || *count <= 0) {
                SorvikLog::Error("Online_Reward_Config: no reward \"", itemText, "\" in \"", text, "\"");
                continue;
            }
            group.push_back(ItemManager::CloneItem(*id, *count));
        }
        // A group whose items were all rejected is dropped, so a draw cannot land on an empty one.
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<Item> OnlineRewardData::getRewards() const { return drawOne(onlineRewards); }

std::vector<Item> OnlineRewardData::getDoubleRewards() const { return drawOne(onlineDoubleRewards); }

// ---------------------------------------------------------------- the manager

void Online_Reward_Mananger::describe(Type<Online_Reward_Mananger>& type) {
    type.field("remainTime", &Online_Reward_Mananger::remainTime).required();
    type.field("effect", &Online_Reward_Mananger::effect);
    type.method("OnGetReward", &Online_Reward_Mananger::OnGetReward);
}
RIPPLE_TYPE(Online_Reward_Mananger);

void Online_Reward_Mananger::onCreated() { LoadConfig(); }

void Online_Reward_Mananger::onUpdate() { RefreshTime(); }

void Online_Reward_Mananger::LoadConfig() {
    std::vector<OnlineRewardData> rows;
    FileUtil::loadConfig(File_Name, rows);
    rewardDatas.clear();
    for (OnlineRewardData& row : rows) {
        row.anaylseData();
        rewardDatas.push_back(std::move(row));
    }
}

std::string Online_Reward_Mananger::getToday() {
    const CalendarTime today = rewardDay();
    // Month and day are not padded: 11 January and 1 November 2024 both give "2024111".
    // startTicks() therefore compares the full date of the stored start as well. Padding the text
    // would change the keys and lose the progress saved under the old ones.
    return fmt::format("{}{}{}", today.year, today.month, today.day);
}

std::string Online_Reward_Mananger::GetTime() { return Online_Prefix + getToday() + Online_Get_Time; }
std::string Online_Reward_Mananger::LastGetTime() {
    return Online_Prefix + getToday() + Online_Last_Get_Time;
}
std::string Online_Reward_Mananger::GetDouble(int number) {
    return Online_Prefix + getToday() + Online_Double_Reward + std::to_string(number);
}

int64_t Online_Reward_Mananger::nowTicks() {
    // Seconds are shifted to year 1 before scaling: calendar second 0 becomes
    // 621,355,968,000,000,000 ticks, which still fits in 64 bits.
    return (Time::calendarSeconds() + kSecondsFromYear1To1970) * kTicksPerSecond;
}

int Online_Reward_Mananger::taken() const { return PlayerUtils::GetInt(GetTime(), 0); }

const OnlineRewardData* Online_Reward_Mananger::current() const {
    if (rewardDatas.empty()) return nullptr;
    // With five rows, a count of 7 is held at row 4, the last one; the lower bound covers a
    // negative stored count.
    const int row = std::clamp(taken(), 0, static_cast<int>(rewardDatas.size()) - 1);
    return &rewardDatas[static_cast<size_t>(row)];
}

// Besides reading the start, this may store a new one and reset the day's count, so callers must
// run it before they read taken() or current().
int64_t Online_Reward_Mananger::startTicks() {
    const auto stored = parseTicks(PlayerUtils::GetString(LastGetTime(), ""));
    const CalendarTime today = rewardDay();
    const int64_t now = nowTicks();
    if (stored) {
        const CalendarTime day = dateOfTicks(*stored);
        if (day.year == today.year && day.month == today.month && day.day == today.day) {
            // A start ahead of now (the calendar set back) waits the step's time from now, no
            // longer. On a calendar behind the latest day seen nothing gets ready: the start holds.
            if (*stored <= now) return *stored;
            const CalendarTime calendar = dateOfTicks(now);
            // Returning now without saving keeps the elapsed time at zero on each call, so the
            // full wait stays on display and the stored start is left for when the calendar
            // catches up.
            if (calendar.year != today.year || calendar.month != today.month || calendar.day != today.day)
                return now;
            // With a 10 minute step started at 12:00 and the clock moved to 11:00, the wait
            // restarts at 600 seconds instead of growing to 4,200.
            PlayerUtils::Save(LastGetTime(), std::to_string(now));
            return now;
        }
    }
    // None yet today, unreadable, or left by another day with the same text (11 January
    // and 1 November): today starts now, with nothing taken.
    if (PlayerUtils::HasKey(LastGetTime())) PlayerUtils::Save(GetTime(), 0);
    // Stored so that the next frame finds the same start; otherwise the wait would begin again on
    // each call.
    PlayerUtils::Save(LastGetTime(), std::to_string(now));
    return now;
}

int64_t Online_Reward_Mananger::remaining() {
    if (rewardDatas.empty()) return 0;
    // The start first: a day started afresh has taken nothing.
    const int64_t start = startTicks();
    // Not null here, as the empty table has already returned.
    const OnlineRewardData* step = current();
    const int64_t wait = static_cast<int64_t>(step->time) * kSecondsPerMinute;
    const int64_t elapsed = (nowTicks() - start) / kTicksPerSecond;
    // A step of 5 minutes waits 300 seconds: after 90 seconds 210 are left, and after 400 the
    // negative result is held at 0, meaning ready.
    return std::clamp<int64_t>(wait - elapsed, 0, wait);
}

void Online_Reward_Mananger::RefreshTime() {
    Text* label = remainTime.get();
    if (rewardDatas.empty()) {
        // Without steps there is no count-down and nothing to take.
        if (label) label->setText("");
        if (SceneObject* e = effect.get()) e->setActive(false);
        return;
    }
    const int64_t left = remaining();
    // Minutes are not carried into hours: 3,725 seconds show as "62:05". The empty text at zero is
    // also a signal, since the reward panel reads this label to tell counting from ready.
    if (label) label->setText(left >= 1 ? fmt::format("{:02}:{:02}", left / 60, left % 60) : std::string());
    if (SceneObject* e = effect.get()) e->setActive(left < 1);
}

void Online_Reward_Mananger::OnGetReward() {
    ItemManager* items = ItemManager::instance.get();
    // The package is offered only from a count of 3 on, as the comparison is strict. When it is
    // not shown, control falls through to the plain panel.
    if (items && items->GetItem(kPassedLevels).Count() > kBalloonAfterLevels)
        if (ModelLevelInterface* levels = ModelLevelUIController::ModelLevelImpl()) {
            // The answer may come after this component is gone, so the callback holds a Ref and
            // tests it instead of capturing `this`.
            Ref<Online_Reward_Mananger> self(this);
            if (levels->ShowBallonPackage([self](bool bl) {
                    if (self) self->onGetReward2(bl);
                }))
                return;
        }
    OnGetReward1();
}

void Online_Reward_Mananger::OnGetReward1() {
    GameDataManager::setVal(G_DataType::Game_Level, kPanelGameLevel);
    // The negative depth lets Show() work out a depth above the panels already open.
    Online_Reward_Panel::Show(*this, -1);
}

void Online_Reward_Mananger::onGetReward2(bool bl) {
    // A true answer ends the flow here; false falls back to the reward panel.
    if (!bl) OnGetReward1();
}

void Online_Reward_Mananger::TrueGetNormalReward() {
    // Raising the count moves current() on to the next row, and the new start time below begins
    // that row's wait. Both must change together: the count alone would leave the next reward
    // measured from the old start.
    PlayerUtils::Save(GetTime(), math::addSaturated(taken(), 1));
    PlayerUtils::Save(LastGetTime(), std::to_string(nowTicks()));
}

// The doubling is filed under the number of the step in progress: with two rewards taken, the key
// ends in 3. isGetDouble() builds the same key, so once TrueGetNormalReward() raises the count it
// looks at the next step's mark.
void Online_Reward_Mananger::TryeGetDoubleReward() { PlayerUtils::Save(GetDouble(taken() + 1), 1); }

bool Online_Reward_Mananger::isGetDouble() const {
    return PlayerUtils::GetInt(GetDouble(taken() + 1), 0) == 1;
}
