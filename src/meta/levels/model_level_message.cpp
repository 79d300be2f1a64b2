/*
 * Turns a level's text columns into typed lists, answers star and reward questions from them, and
 * reads and writes the player's progress on the level. `describe` ties column names to fields, and
 * `analyzeData` must run once those fields are filled, because the threshold and reward queries
 * read only the parsed lists. Drops and skills are instead parsed behind a flag on first use.
 * Stored progress is not cached in the object: its getters and setters go straight to
 * `PlayerUtils` under a key ending in `levelID`, so rows with the same id share it.
 */
#include "meta/levels/model_level_message.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/player_utils.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_util.h"

namespace {
// The level id is appended to each prefix, so level 7 keeps its stars under "game_level_start_7".
// Changing a prefix, even its spelling, leaves progress saved under the old key unread.
constexpr const char* kStarKey = "game_level_start_";
constexpr const char* kStatueKey = "game_level_statue_";
constexpr const char* kStarsPaidKey = "game_level_stars_paid_";
constexpr const char* kSuccessKey = "level_success_";
constexpr const char* kFailedKey = "level_failed_";
}  // namespace

// Registers the raw columns only; the parsed form of a new column has to be built in `analyzeData`
// or on first use.
void ModelLevelMessage::describe(Type<ModelLevelMessage>& type) {
    type.field("levelID", &ModelLevelMessage::levelID);
    type.field("levelType", &ModelLevelMessage::levelType);
    type.field("levelTargetID", &ModelLevelMessage::levelTargetID);
    type.field("iconSpriteName", &ModelLevelMessage::iconSpriteName);
    type.field("targetDescription", &ModelLevelMessage::targetDescription);
    type.field("physicalConsumption", &ModelLevelMessage::physicalConsumption);
    type.field("open_need_starNum", &ModelLevelMessage::open_need_starNum);
    type.field("Unit", &ModelLevelMessage::Unit);
    type.field("finishDescription", &ModelLevelMessage::finishDescription);
    type.field("mapIconSprite", &ModelLevelMessage::mapIconSprite);
    type.field("Star_Condition_Str", &ModelLevelMessage::Star_Condition_Str);
    type.field("Star_Reward_Str", &ModelLevelMessage::Star_Reward_Str);
    type.field("Gift_Package_Reward_Str", &ModelLevelMessage::Gift_Package_Reward_Str);
    type.field("level_reward_items_Str", &ModelLevelMessage::level_reward_items_Str);
    type.field("level_reward_probability_Str", &ModelLevelMessage::level_reward_probability_Str);
    type.field("VIP_Reward_Str", &ModelLevelMessage::VIP_Reward_Str);
    type.field("completeType", &ModelLevelMessage::completeType);
    type.field("limitTime", &ModelLevelMessage::limitTime);
    type.field("minNumber", &ModelLevelMessage::minNumber);
    type.field("completeCircle", &ModelLevelMessage::completeCircle);
    type.field("targetValue", &ModelLevelMessage::targetValue);
    type.field("gameTweenIconSprite", &ModelLevelMessage::gameTweenIconSprite);
    type.field("expSuccess", &ModelLevelMessage::expSuccess);
    type.field("expFailed", &ModelLevelMessage::expFailed);
    type.field("expRepeat", &ModelLevelMessage::expRepeat);
    type.field("companionIDs", &ModelLevelMessage::companionIDs);
    type.field("dropItem", &ModelLevelMessage::dropItem);
    type.field("cameraID", &ModelLevelMessage::cameraID);
}
RIPPLE_TYPE(ModelLevelMessage);

void ModelLevelMessage::analyzeData() {
    _Star_Reward = ModelLevelUtil::ChangeStringToItemListArray(Star_Reward_Str);
    _VIP_Reward = ModelLevelUtil::ChangeStringToItemListArray(VIP_Reward_Str);
    getSkillIDs();
    // Clearing first keeps a second call from appending the thresholds twice. An unparsable part
    // is dropped and later ones move down a star: "100#x#300" makes 300 the threshold of star 2.
    _Star_Condition.clear();
    if (!Star_Condition_Str.empty())
        for (std::string_view part : text::split(Star_Condition_Str, '#'))
            if (std::optional<int> v = text::parseInt(part)) _Star_Condition.push_back(*v);
    _Level_Reward.clear();
}

int ModelLevelMessage::getResultStarNum(int score) {
    number = score;
    if (score <= 0) return 0;
    const std::vector<int>& t = _Star_Condition;
    const int n = int(t.size());
    // The first two thresholds alone decide the direction; a single threshold or an equal pair
    // counts as higher is better.
    const bool lowerIsBetter = n >= 2 && t[1] < t[0];
    // Starts at the last star, so the first match is the highest one earned. With 100, 200, 300 a
    // score of 250 fails 300 and passes 200, giving 2; with times 90, 60, 45 a score of 50 fails
    // 45 and passes 60, also giving 2.
    for (int i = n; i >= 1; --i)
        if (lowerIsBetter ? t[i - 1] >= score : score >= t[i - 1]) return i;
    return 0;
}

int ModelLevelMessage::getFinishGameNumber() const {
    // Comes before the empty check, so a boss war without thresholds still has a goal.
    if (levelType == kBossWarType) return completeCircle;
    const std::vector<int>& t = _Star_Condition;
    if (t.empty()) return 0;
    if (t.size() >= 3 && t[1] < t[0]) return t[2];
    return t[0];
}

int ModelLevelMessage::getStartCondition(int star) const {
    if (star < 1 || star > int(_Star_Condition.size())) return 0;
    return _Star_Condition[star - 1];
}

std::string ModelLevelMessage::getTargetSimpleMode(int target) const { return std::to_string(target) + Unit; }

std::vector<std::string> ModelLevelMessage::getTargetsDescription() const {
    std::vector<std::string> texts;
    for (int t : _Star_Condition) texts.push_back(getTargetSimpleMode(t));
    return texts;
}

std::string ModelLevelMessage::getTargetDescription(int starNum) const {
    const int n = int(_Star_Condition.size());
    if (n == 0) return targetDescription;
    // Stars count from 1 and the list from 0, so the number of stars held is already the index of
    // the next one: with 100, 200, 300, one star picks 200, and three stars are clamped to 300.
    const int index = starNum < 1 ? 0 : starNum >= n ? n - 1 : starNum;
    return text::replaceAll(targetDescription, "X", std::to_string(_Star_Condition[index]));
}

std::vector<Item> ModelLevelMessage::getVIPRewardByVIPLevel(int level) const {
    if (level <= 0 || _VIP_Reward.empty()) return {};
    // Levels start at 1 and are capped at the number of lists, so with three lists level 5 reads
    // index 2. The empty check above keeps the subtraction from wrapping below zero.
    return _VIP_Reward[std::min<size_t>(level, _VIP_Reward.size()) - 1];
}

std::vector<Item> ModelLevelMessage::getLevelCompleteReward() const {
    std::vector<Item> rewards;
    // Each entry is rolled separately, so one call may return several items or none, and another
    // call draws afresh.
    for (const auto& [item, chance] : _Level_Reward)
        if (ModelLevelUtil::Probability(chance)) rewards.push_back(item);
    return rewards;
}

std::vector<std::string> ModelLevelMessage::getLevelRewardSpriteNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _Level_Reward) names.push_back(entry.first.spriteName);
    return names;
}

const std::vector<DropItem>& ModelLevelMessage::getDropItemIDs() {
    if (dropsParsed_) return _dropItem;
    // Set before the empty check, so an empty column is not examined again; later changes to
    // `dropItem` have no effect.
    dropsParsed_ = true;
    if (dropItem.empty()) return _dropItem;
    for (std::string_view entry : text::split(dropItem, '#')) {
        std::vector<std::string_view> parts = text::split(entry, '_');
        if (parts.size() != 3) continue;
        std::optional<int> id = text::parseInt(parts[0]), count = text::parseInt(parts[1]);
        std::optional<int> chance = text::parseInt(parts[2]);
        if (!id || !count || !chance) continue;
        _dropItem.push_back({ItemManager::CloneItem(*id, *count), float(*chance)});
    }
    return _dropItem;
}

const std::vector<int>& ModelLevelMessage::getSkillIDs() {
    if (companionsParsed_) return _companionIDs;
    companionsParsed_ = true;
    if (companionIDs.empty()) return _companionIDs;
    for (std::string_view part : text::split(companionIDs, '_')) {
        // A bad id does not end the loop: "3_x_8" yields 3 and 8 and one log entry.
        if (std::optional<int> id = text::parseInt(part))
            _companionIDs.push_back(*id);
        else
            SorvikLog::Error("companionIDs :初始化失败");
    }
    return _companionIDs;
}

bool ModelLevelMessage::isShoot() const {
    ModelLevelInterface* impl = ModelLevelUIController::ModelLevelImpl();
    return impl && impl->isShoot(levelType);
}

int ModelLevelMessage::star() const { return PlayerUtils::GetInt(key(kStarKey), 0); }
void ModelLevelMessage::setStar(int value) const { PlayerUtils::Save(key(kStarKey), value); }
int ModelLevelMessage::starsPaid() const { return PlayerUtils::GetInt(key(kStarsPaidKey), 0); }
void ModelLevelMessage::setStarsPaid(int value) const { PlayerUtils::Save(key(kStarsPaidKey), value); }
LevelStatue ModelLevelMessage::mStatue() const {
    // A level with nothing saved reads as `Close`. The stored number is cast directly, so the
    // enumerators must keep their values.
    return LevelStatue(PlayerUtils::GetInt(key(kStatueKey), 0));
}
void ModelLevelMessage::setMStatue(LevelStatue value) const {
    PlayerUtils::Save(key(kStatueKey), int(value));
}
int ModelLevelMessage::successTimes() const { return PlayerUtils::GetInt(key(kSuccessKey), 0); }
void ModelLevelMessage::setSuccessTimes(int value) const { PlayerUtils::Save(key(kSuccessKey), value); }
int ModelLevelMessage::failedTimes() const { return PlayerUtils::GetInt(key(kFailedKey), 0); }
void ModelLevelMessage::setFailedTimes(int value) const { PlayerUtils::Save(key(kFailedKey), value); }

int ModelLevelMessage::CompareTo(const ModelLevelMessage& other) const {
    return levelID < other.levelID ? -1 : levelID > other.levelID ? 1 : 0;
}
