// The player's level: an experience total towards the next level and the
// level itself, stored through `PlayerUtils` under "player_level____" and
// "player_experence____". Added experience raises the level by the need of
// table "playerLevelExperienceCfg" (one row; the defaults stand without it),
// at most one level per addition, each raising "PlayerLevelUpEvent".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/events/callbacks.h"
#include "foundation/events/game_event.h"

/// The one row of "playerLevelExperienceCfg".
struct PlayerLevelExpsCfg {
    static void describe(Type<PlayerLevelExpsCfg>& type);
    int maxLevel = 100;
    std::string exps = "60_100_200";  ///< "_" separated; entry i is the need for leaving level i
};

struct PlayerAttribute {
    int experience = 0;
    int level = 0;
    int maxLevel = 100;
    std::vector<int> levelExps{60, 100, 200};
};

/// Raised once per level the player gains (the pet's level-up shares the tag).
struct PlayerLevelUpEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "PlayerLevelUpEvent";
    explicit PlayerLevelUpEvent(int level = -1) : GameEvent(std::string(EVT_TAG)), curLevel(level) {}
    int curLevel;  ///< The level just reached.
};

class PlayerLevelManager {
public:
    static constexpr std::string_view PlayerLevelExperience = "playerLevelExperienceCfg";
    static constexpr std::string_view kLevelKey = "player_level____";
    static constexpr std::string_view kExpKey = "player_experence____";

    /// Made on first use: reads both keys, stores them at once and loads the table.
    static PlayerLevelManager& instance();

    int Level() const { return mAttribute.level; }
    void setLevel(int level);
    int Exp() const { return mAttribute.experience; }
    void setExp(int exp);
    bool isMaxLevel() const { return mAttribute.level >= mAttribute.maxLevel; }
    /// Experience over the current level's need.
    float ExpProgress() const;
    /// Entry `level` of the needs; past the end the last entry.
    int getLevelExp(int level) const;
    /// Adds experience and gains at most one level; `onLevelUp` (when given) hears false.
    void ExpUp(int value, CallBack_Void_B onLevelUp);
    void OnCfgUpgradeResult(const std::string& cfgName);
    void Save() const;
    void LoadConfig();
    /// Reads the level and experience from the store again (a new launch) and the table.
    void Load();
    const PlayerAttribute& attribute() const { return mAttribute; }

private:
    PlayerLevelManager();

    PlayerLevelUpEvent mEvent;
    PlayerAttribute mAttribute;
};
