// The companion screen ("UICompanionMain"): one companion at a time beside
// the one shown before it, with its card, name, description, skill, two
// bonuses now and next, stars, lock, and the carried companions' fighting
// power with an animated change. It pages by arrows or swipes, unlocks,
// upgrades and quick-upgrades the companion shown, carries it or lets it
// rest, and fills a carry slot with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class Animator;
class TweenPlayer;
class TweenPop;
class TweenPosition;
class ButtonPayConfig;
class UIPositionPoint;
class UINumber;
class UICompanionBottomButton;
class UICompanionCard;
class CompanionUpDown;
class CompanionConfig;
class GameEvent;
struct EventSender;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;

class UICompanionMain : public Component {
public:
    static void describe(Type<UICompanionMain>& type);
    static constexpr const char* c_name = "UICompanionMain";
    static inline bool opening = false;  ///< `Show` is opening the panel and sets it up itself.
    static inline Ref<UICompanionMain> instance;

    std::vector<Ref<SceneObject>> m_listObjectUnlock, m_listObjectUpgrade;
    Ref<ButtonPayConfig> m_buttonUnlock;
    std::string m_stringUnlock = "解锁", m_stringUnlockMax = "已满级";
    Ref<ButtonPayConfig> m_buttonUpgrade;
    std::string m_stringUpgrade = "升级", m_stringUpgradeMax = "已满级";
    Ref<ButtonPayConfig> m_buttonQuickUpgrade;
    std::string m_stringQuickUpgrade = "一键升级", m_stringQuickUpgradeMax = "已满级";
    Ref<ButtonPayConfig> m_buttonCarry;
    std::string m_stringCarry = "出战", m_stringCarrryNot = "休息";
    glm::vec3 m_vec3CarryMax{0}, m_vec3CarryMin{0};
    Ref<UIPositionPoint> m_positionPoint;
    std::vector<Ref<UICompanionBottomButton>> m_listCompanionButton;
    Ref<UINumber> m_number;
    int m_index = 1;
    std::shared_ptr<CompanionConfig> configPrevious;
    std::vector<Ref<Text>> m_listTextProperty, m_listTextPropertyName;
    Ref<UICompanionCard> m_card, m_cardPrevious;
    Ref<Text> m_textName, m_textInfo;
    std::vector<Ref<Animator>> m_listAnimator;
    Ref<CompanionUpDown> m_up, m_down;
    Ref<Animator> m_animatorNumber;
    int m_IlastFighting = 0;
    Ref<UiImage> m_imageSkill;
    Ref<Text> m_textSkill;
    Ref<TweenPop> m_tweenSkill;
    Ref<TweenPosition> m_tweenposition;
    Ref<Animator> m_animatorLock;
    std::vector<Ref<TweenPlayer>> m_listTweenAnimationButton;
    Ref<SceneObject> m_objectMax;

    static void Show();
    void init();
    std::shared_ptr<CompanionConfig> m_config() const;
    std::shared_ptr<CompanionConfig> m_configPrevious();
    void Refresh(bool isAnimator, bool isFighting, bool isLocked, bool isModel);
    void RefreshInfo();
    void RefreshAnimtor(SceneObject* obj);
    void OnClose();
    void OnClickPrevious();
    void OnClickNext();
    void OnClickUnlock();
    void OnClickUpgrade();
    void OnClickQuickUpgrade();
    void OnClickPackage();
    void OnClickCompanionButton(int index);
    void OnClickCompanion0() { OnClickCompanionButton(0); }
    void OnClickCompanion1() { OnClickCompanionButton(1); }
    void OnClickCompanion2() { OnClickCompanionButton(2); }
    void OnClickCarry();
    void RefreshCompanionBattle();

private:
    void onCreated() override;
    /// Opened by name rather than by `Show`: set up as `Show` would.
    void onEnabled() override;
    void onDestroyed() override;
    void OnEnablef();
    void initPage(bool animated);
    void RefreshButtonPay();
    void RefreshCarry();
    void RefreshCard();
    void RefreshSkill();
    void RefreshFighting();
    void RefreshAnimator();
    void RefreshLock();
    void RefreshButtonTween();
    void showUpDownAnimator();
    void page(int step);
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onCountEvent(const EventSender& sender, const ItemCountChangeEvent& evt);
};
