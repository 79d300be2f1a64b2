// What a run knows about one runner beyond its movement: the combo chain,
// the held buff prop, buff protection and shield uses. Every runner (the
// player, rivals, road runners) owns one in its controller.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "run/core/runner/run_types.h"

class CharacterControl;
struct BuffPropInfo;
struct DriverConfigInfo;
class ObstacleDebuffInfo;

class PlayerDate {
public:
    /// The reward of one combo never exceeds this.
    static constexpr int kMaxComboReward = 1000;
    /// Shields a run may use.
    static constexpr int kMaxShields = 30;

    bool isHavePet = false;
    bool isTakePet = false;
    bool isTakeDriver = false;
    bool isDriving = false;
    /// The mount that may carry the player on after a death; nothing in the run sets it, so empty.
    std::shared_ptr<DriverConfigInfo> driverInfo;
    /// The buff prop held; empty when none.
    std::shared_ptr<BuffPropInfo> buffInfo;
    bool isBuffProtect = false;  ///< a rival's buff shield protects this runner
    int buffShields = 0;         ///< buff shields running on this runner
    Ref<CharacterControl> character;
    int comboCount = 0;
    float comboCD = 3;  ///< seconds a chain stays open after a combo
    int useShieldCount = 0;
    float lastComboTime = 0;  ///< seconds left in the chain
    int ls1 = 0, ls2 = 0;     ///< the last two combo rewards
    /// The runner's poison debuff; made by `init`.
    std::shared_ptr<ObstacleDebuffInfo> debuffInfo;

    void init(CharacterControl& runner);
    void onStartGame();
    /// Per frame: the chain timer and the debuffs.
    void updateInfo(float deltaTime);
    /// Scores a combo: 100, 200, 300, 500, 800, then 1000 each; returns the reward.
    int onGotComboObj(ComboType type);
    void onGotBuffProp(std::shared_ptr<BuffPropInfo> prop);
    bool canHitBuyOtherCharacter() const { return !isBuffProtect; }
    bool canUseBufferItem() const { return buffInfo != nullptr; }
    /// Counts one shield use; false once 30 were used.
    bool isCanUseShield();
    /// Whether the mount carries the player on after this death (once per grant).
    bool isCanGoOnWhenDied();
};
