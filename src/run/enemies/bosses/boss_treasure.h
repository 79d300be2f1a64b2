// The chest a beaten carrot or cat boss leaves on the road's middle line.
// The player who runs into it opens it: the run display's boss-box show pays
// what it holds (in the repeated boss level, the boss reward table's row).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Collider;
class EnemyTrackInfo;
struct BossReward;
struct BossRewardData;
template <class T>
class Type;

class BossTreasure : public Component {
public:
    static void describe(Type<BossTreasure>& type);

    std::map<int, int> dict;  ///< item id -> count

    /// Holds exactly these rewards, repeated ids summed.
    void SetBossReward(const std::vector<std::shared_ptr<BossRewardData>>& data);
    /// The same from a placement's rewards.
    void SetBossReward(const std::vector<BossReward>& data);
    /// Lays the pooled chest where a beaten boss stands on the road, facing back
    /// along it, holding `reward`; nothing when the boss leaves no reward.
    static void LayOnRoad(const EnemyTrackInfo& at, const std::vector<BossReward>& reward);

protected:
    void onTriggerEnter(Collider& other) override;
};
