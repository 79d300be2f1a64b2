// A buff prop of the rival race: a pooled box on the road that the first
// runner without a held buff takes (the player through its object "Player",
// a rival by its tag "Npc"). The race manager then decides what the runner
// gets. A taken prop comes back, as an ordinary one, after `autoCreateTime`.
// A prop may carry the red packet of a red-packet race: it then shows
// `rewardItem` in place of its own model, until it is first taken.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/track/spawn/spawn_base.h"

class CharacterControl;
class Collider;
template <class T>
class Type;

class BaseBuffProp : public SpawnBase {
public:
    static void describe(Type<BaseBuffProp>& type);

    BuffPropType buffType = BuffPropType::None;  ///< the kind the placement names
    float buffKeepDuration = 3;
    float showRateBuff = 100;
    bool isShow = true;
    Ref<SceneObject> needhideModel;  ///< the prop's own model
    Ref<SceneObject> rewardItem;     ///< the red-packet model, on templates that have one
    float autoCreateTime = 2;        ///< seconds until a taken prop is back
    bool isTriggerd = false;
    bool isReward = false;      ///< carries the red packet (set by the obstacle group)
    int rewardRate = 70;        ///< percent
    bool isRandomRate = false;  ///< drawn when enabled: attracts rivals to a red packet
    std::string money;          ///< the red packet's amount, scrambled
    float curReCreateTime = 0;

    /// A record of the placement as it stands.
    std::shared_ptr<BuffPropInfo> Serialize() const;
    /// Applies a placement; the prop is untaken.
    void DeSerialize(const BuffPropInfo& info);
    void activeThis(bool isActive, bool isRewardItem);

    /// Whether `other` is a runner that takes buff props: the player's own collider or a rival.
    static CharacterControl* racerOf(Collider& other);

protected:
    void onCreated() override;
    void onEnabled() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
};
