// A button bound to a timed-reward group: counts down to the moment its
// entry may be collected, shows the entry's items and collects them. A
// button whose group the table lacks hides itself.
//
// Fields are set in the screen template; `m_version` picks the group.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

class RewardItemUI;
class Slider;
class TweenPlayer;
class UITimer;
struct RewardTimeItem;

class RewardTimeItemButton : public Component {
public:
    static void describe(Type<RewardTimeItemButton>& type);

    int m_version = 0;
    Ref<UITimer> m_timer;  ///< the count-down text; may be empty
    /// Reward cells; the first is copied for more items. May be empty.
    std::vector<Ref<RewardItemUI>> m_listReward;
    Ref<Slider> m_slider;                         ///< may be empty
    Ref<SceneObject> m_rewardButton;              ///< tinted white while ready, grey otherwise; may be empty
    std::vector<Ref<SceneObject>> m_listNotShow;  ///< shown only while the entry is ready
    /// Its tweens play when the entry is ready; gathered into `m_animation` when created. May be empty.
    Ref<SceneObject> m_objectAnimation;
    std::vector<Ref<TweenPlayer>> m_animation;
    Ref<TweenPlayer> m_tweenAnimation;  ///< replayed on every `init`; may be empty
    float m_FoffsetX = 0;               ///< design units between reward cells
    int m_payPos = 0;                   ///< passed to the package popups

    /// Shows `reward` (taking its group) or, with null, the group's current entry.
    void init(const RewardTimeItem* reward);
    void Refresh();
    bool m_isGet() const;
    /// Collects when ready; the tip tells the player what happened.
    void OnClickGetReward();
    void OnClickActivity();
    void OnClickPackageCompanion();
    void OnClickPackagePet();
    void OnClickPackageRole();

    /// The tip of the last click, for the floating tip.
    const std::string& lastTip() const { return lastTip_; }

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
    void RefreshTime();
    void RefreshRewardButton();
    void RefreshReward();
    void showNotShown(bool shown);
    /// The end of the wait: the ready tweens play, unless the first has its own start handler.
    void playReady();
    void rewindReady();

    glm::vec3 m_vec3Start{0};  ///< the first cell's place, taken when created
    int listener_ = 0;
    bool m_isNotShow = false;
    std::string lastTip_;
};
