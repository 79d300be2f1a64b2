// The red packets of a red-packet race (a level whose ground manager has
// activity 2): it counts road pieces to the next red packet and holds its
// amount, scrambled, as the prize tables give them; it moves money between
// racers (game value 55, keyed by each racer's `rewardId`); and it carries the
// race's rubber band and the rivals' shooting pace.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

/// The rank window and speed bounds within which rivals are held in a red-packet race.
struct RewardNpcRunInfo {
    static void describe(Type<RewardNpcRunInfo>& type);
    int frontPlayerRank = 0, behindPlayerRank = 0;
    float maxDistance = 0, minSpeed = 0, maxSpeed = 0;
};

/// One step of the rivals' shooting pace, chosen by the most money a racer holds.
struct RewardShotItemInfo {
    static void describe(Type<RewardShotItemInfo>& type);
    int maxMoney = 0;
    float minTime = 0, maxTime = 0;  ///< seconds between shots
    bool operator==(const RewardShotItemInfo&) const = default;
};

class RewardItem : public Component {
public:
    static void describe(Type<RewardItem>& type);

    int nextRoadCount = -1;  ///< road pieces to the next red packet; -1 for none
    int curRoadCount = 0;
    std::string money;  ///< the next red packet's amount, scrambled
    RewardNpcRunInfo npcRunInfo;
    std::vector<RewardShotItemInfo> npcShotInfo;

    /// The run's red-packet prize: the ground manager's, when it has one.
    static RewardItem* current();

    void Init() { Reset(true); }
    void Reset(bool isReset);
    /// Counts a road piece; true once the next red packet is due (until `Reset`).
    bool CheckRewardCreated();
    const std::string& GetMoney() const { return money; }
    /// Adds `money` (may be negative) to the racer's key; the player's key tells the display.
    void AddRewardItem(int rewardId, int money, bool isKnock);
    /// The first row whose `maxMoney` is at least `money`, else the last; an empty table gives a zero row.
    RewardShotItemInfo GetCurrentShotInfo(int money) const;
};
