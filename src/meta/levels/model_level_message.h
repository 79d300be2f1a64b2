// One level of level mode: a row of the "ModelLevelData" table, its text
// columns parsed once after loading, and the player's stored progress on it
// (stars, state, counts) under per-level keys in the scrambled settings.
//
// Text forms: an item list is "id_count,id_count"; a list of item lists
// separates the lists by "#" (one per star, or per VIP level from 1); star
// thresholds are "#"-separated integers, ascending when higher is better
// (distance, count, score), descending when lower is (time); drops are
// "id_count_percent#..."; skills are "id_id".
#pragma once

#include <string>
#include <vector>

#include "foundation/items/item.h"

template <class T>
class Type;

/// The level states stored per level.
enum class LevelStatue : int { Close = 0, Open = 1, Lock = 2 };

/// How a level is judged: by distance, or with `minNumber` as its time limit.
enum class LevelCompleteType : int { Distance = 0, Time = 1 };

/// A drop of a successful result: `item` with its count and the chance in percent.
struct DropItem {
    Item item;
    float probality = 0;
};

class ModelLevelMessage {
public:
    static void describe(Type<ModelLevelMessage>& type);

    /// The level id of the endless runs offered as levels; nothing reads them.
    static constexpr int kRunEndlessId = 501, kShootEndlessId = 502;
    /// Level type of a boss war, whose goal count is `completeCircle`.
    static constexpr int kBossWarType = 10;
    static constexpr int kFishType = 14;
    /// Level type of a race, whose result number is the player's place.
    static constexpr int kRaceType = 9;

    // Columns, in table order.
    int levelID = 0;
    int levelType = 0;  ///< the run's goal kind (LevelType)
    int levelTargetID = 0;
    std::string iconSpriteName;
    std::string targetDescription;  ///< every "X" becomes a threshold
    int physicalConsumption = 0;
    int open_need_starNum = 0;
    std::string Unit;  ///< written after a threshold
    std::string finishDescription;
    std::string mapIconSprite;
    std::string Star_Condition_Str;
    std::string Star_Reward_Str;
    std::string Gift_Package_Reward_Str;
    std::string level_reward_items_Str;
    std::string level_reward_probability_Str;
    std::string VIP_Reward_Str;
    int completeType = 0;  ///< LevelCompleteType
    int limitTime = 0;     ///< seconds
    int minNumber = 0;     ///< level length of a distance level, or the time limit with completeType 1
    int completeCircle = 0;
    float targetValue = 0;
    std::string gameTweenIconSprite;
    int expSuccess = 100, expFailed = 20, expRepeat = 70;
    std::string companionIDs;
    std::string dropItem;
    int cameraID = 0;

    /// Parses the text columns; run once right after loading.
    void analyzeData();

    /// Stars a result value earns (0 for 0 or less); also kept in `number`.
    int getResultStarNum(int score);
    /// The goal count the run aims at: `completeCircle` in a boss war, else
    /// the easiest threshold (the third when they descend, else the first).
    int getFinishGameNumber() const;
    /// The threshold of star `star`, from 1.
    int getStartCondition(int star) const;
    int getLimitTime() const { return limitTime; }
    /// The goal text for the star after `starNum`, clamped to the thresholds.
    std::string getTargetDescription(int starNum) const;
    std::vector<std::string> getTargetsDescription() const;
    /// `target` in decimal, then `Unit`.
    std::string getTargetSimpleMode(int target) const;

    const std::vector<int>& getStarCondition() const { return _Star_Condition; }
    const std::vector<std::vector<Item>>& getStarReward() const { return _Star_Reward; }
    const std::vector<std::vector<Item>>& getVIPReward() const { return _VIP_Reward; }
    const std::vector<Item>& getGiftPackageReward() const { return _Gift_Package_Reward; }
    /// Item and chance in percent of the level-completion rewards; empty, as no column fills it.
    const std::vector<std::pair<Item, int>>& getLevelReward() const { return _Level_Reward; }
    /// The list of VIP level `level`, the last list above the top; empty at 0 or less.
    std::vector<Item> getVIPRewardByVIPLevel(int level) const;
    /// Draws the level-completion rewards.
    std::vector<Item> getLevelCompleteReward() const;
    std::vector<std::string> getLevelRewardSpriteNames() const;
    /// Parsed on first call; a bad entry is skipped.
    const std::vector<DropItem>& getDropItemIDs();
    /// Parsed on first call; a bad id is logged and skipped.
    const std::vector<int>& getSkillIDs();

    bool isFish() const { return levelType == kFishType; }
    bool isRace() const { return levelType == kRaceType; }
    bool isRunEndless() const { return levelID == kRunEndlessId; }
    bool isShootEndless() const { return levelID == kShootEndlessId; }
    /// Asks the level-mode interface whether the run shoots.
    bool isShoot() const;

    // Stored progress, read and written at once.
    int star() const;
    void setStar(int value) const;
    /// How many of the level's stars have paid their reward, won or lost.
    int starsPaid() const;
    void setStarsPaid(int value) const;
    LevelStatue mStatue() const;
    void setMStatue(LevelStatue value) const;
    int successTimes() const;
    void setSuccessTimes(int value) const;
    int failedTimes() const;
    void setFailedTimes(int value) const;

    /// Orders rows by `levelID`.
    int CompareTo(const ModelLevelMessage& other) const;

    int number = 0;  ///< the last score given to `getResultStarNum`
    int numberOfCoundGameOver = 0;

private:
    std::string key(const char* prefix) const { return prefix + std::to_string(levelID); }

    std::vector<std::vector<Item>> _Star_Reward;
    std::vector<std::vector<Item>> _VIP_Reward;
    std::vector<Item> _Gift_Package_Reward;
    std::vector<int> _Star_Condition;
    std::vector<std::pair<Item, int>> _Level_Reward;
    std::vector<int> _companionIDs;
    std::vector<DropItem> _dropItem;
    bool companionsParsed_ = false, dropsParsed_ = false;
};
