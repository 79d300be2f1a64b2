// One button of the run's skill bar: a companion's skill, tapped to use it,
// then counting down its cool-down. A companion the player does not own shows
// its button too; a tap pauses the run and offers the companion. The pet's
// button (`GameRunSkilPetButton`) is the same for the carried pet's skill.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "ui/hud/bars/run_bar_helpers.h"

class CompanionConfig;
struct EventSender;
class GameEvent;
struct ItemUpgradeEvent;
class SkillV2;
class Text;
class TweenPlayer;
class UiImage;
template <class T>
class Type;

class GameRunSkillButton : public Component {
public:
    static void describe(Type<GameRunSkillButton>& type);
    /// Alerts of a refused tap.
    static constexpr const char* kUnavailable = "技能暂时不可用!";
    static constexpr const char* kRecovering = "技能正在恢复中！";

    std::shared_ptr<CompanionConfig> m_compaionConfig;
    Ref<UiImage> m_imageCD;
    Ref<Text> m_textCD;
    Ref<UiImage> m_imageIcon;
    float m_time = 0;  ///< cool-down left, seconds
    int m_index = 0;   ///< the slot: index into `GameRunSkillUI::s_listSkill()`
    Ref<TweenPlayer> m_tweenAniamtion;

    virtual void init(int itemID);
    virtual bool isGet();
    virtual void RefreshIcon();
    virtual void RefreshProgressCD();
    virtual void OnClickSkill();
    virtual void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
    void RefreshTextCD();
    void initPop();
    /// Asks the run to use `skill`.
    bool useSkill(SkillV2& skill);
    /// The fill of a cool-down: 0 when the whole cool-down is not above 0.
    static float Fill(float left, float whole) { return run_bar::fill(left, whole); }

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
    /// The tap's common checks; false when refused (with the alert shown).
    bool CanTap();
    /// The not-owned path: pause and offer the item; a purchase repeats the tap.
    void OfferUpgrade();
    /// Uses `skill` (none: refused) and starts its cool-down.
    void UseAndCool(const std::shared_ptr<SkillV2>& skill);
};
