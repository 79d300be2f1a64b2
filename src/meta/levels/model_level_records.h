// The small records level mode hands to its screens: the result of a level
// run, a failed run, the level description, the in-run goal and a level
// symbol of the map. Each keeps its level row alive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/items/item.h"

class ModelLevelMessage;

/// The result of a finished level run.
struct GameOverMessage {
    int starNumber = 0;                   ///< stars of this result
    int vipLevel = 1;                     ///< the player's VIP level, 0 raised to 1
    int bestStarNum = 0;                  ///< the best stars stored before this result
    std::vector<std::string> starTarget;  ///< the threshold text of every star
    std::vector<Item> rewardItems;        ///< completion rewards drawn; empty at 0 stars
    std::vector<std::vector<Item>> Star_Reward;
    std::vector<Item> VIP_Reward;  ///< of `vipLevel`; empty below 1 star
    std::string showLevelName;     ///< the VIP level's name; may be empty
    std::shared_ptr<ModelLevelMessage> Full_Message;
    int rank = 0;  ///< a race's place at the finish; 0 for other levels
};

/// A level run that ended without its goal.
struct ChallengeFailedResultMessage {
    int targetPoint = 0;
    std::string spriteName;
    std::string Unit;
    int gameType = 0;
    int time = 0;
};

/// What the level description shows.
struct ModelLevelShowMessage {
    int id = 0;
    std::vector<std::string> starTargets;
    int starNumber = 0;  ///< best stars
    std::string target;  ///< the goal of the next star
    std::vector<std::string> probablyRewardSpriteName;
    std::vector<std::vector<Item>> Star_Reward;
    int levelTargetId = 0;
    std::vector<Item> vipReward;  ///< of the next VIP level
    int physicalPoint = 0;
    std::shared_ptr<ModelLevelMessage> Full_Message;
};

/// The goal of the current level as a run would show it.
struct ModelLevelGameMessage {
    std::string iconSpriteName;
    std::vector<int> starConditions;
    int targetID = 0;
    std::string unit;
    std::string gameRewardTweenIconSpriteName;
    float minNumber = 0;
    int levelType = 0;
};

/// A level symbol of the map.
struct ModelLevelSimpleMessage {
    ModelLevelSimpleMessage() = default;
    ModelLevelSimpleMessage(std::shared_ptr<ModelLevelMessage> row, int stars);

    int id = 0;
    std::string iconSpriteName;
    int starNumber = 0;
    std::string target;
    int physicalConsumption = 0;
    std::vector<Item> Gift_Package_Reward;
    bool isOpen = false;
    std::shared_ptr<ModelLevelMessage> Full_Message;
};
