// The pet screen ("UIPet"): one page per pet in screen order, and a gift
// package page 0 while the pet package is not owned. A pet page unlocks,
// upgrades, quick-upgrades, evolves and carries its pet and shows its name,
// grade, skill, bonuses now and at the next level with level stars, the VIP
// badge and the pet's outfit set. Deals go through `GameHelper::dealPay` at
// the pet screen's pay position; the inventory's events refresh the page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/collection/gear/gear_screen.h"

template <class T>
class Type;
class Text;
class UiImage;
class ButtonPayConfig;
class UILevelStar;
class UIModelHelper;
class UICollocationButton;
class TweenPosition;
class PetAttribute;
class GameEvent;
struct ItemCountChangeEvent;
struct EventSender;
struct ItemUpgradeEvent;
enum class DealReason : int;

class UIPet : public GearScreen<UIPet> {
public:
    UIPet();
    static void describe(Type<UIPet>& type);
    static constexpr const char* c_name = "UIPet";

    std::vector<Ref<SceneObject>> m_listObjectUnlock, m_listObjectUpgrade;
    Ref<Text> m_labelName;
    std::vector<Ref<Text>> m_listLabelUpgradeInformation;  ///< the third one's parent is the after block
    Ref<UiImage> m_spriteGrade;
    int m_index = 1;  ///< 0: the package page
    std::vector<Ref<ButtonPayConfig>> m_buttonUnlock;
    std::string m_stringUnlock = "解锁", m_stringUnlockMax = "已满级";
    Ref<ButtonPayConfig> m_buttonUpgrade;
    std::string m_stringUpgrade = "升级", m_stringUpgradeReborn = "进化", m_stringUpgradeMax = "已满级";
    Ref<ButtonPayConfig> m_buttonQuickUpgrade;
    std::string m_stringQuickUpgrade = "一键升级", m_stringQuickUpgradeMax = "已满级";
    Ref<ButtonPayConfig> m_buttonEvolution;
    std::string m_stringEvolution = "一键进化", m_stringEvolutionMax = "已进化";
    Ref<SceneObject> m_objectUnlockMax, m_objectUnlockVIP, m_objectUpgrade, m_objectVIP, m_objectCarry;
    Ref<UiImage> m_spriteSkill;
    Ref<Text> m_textSkill, m_labelSkillInfo;
    std::vector<Ref<UILevelStar>> m_listLevelStar;  ///< now and at the next level
    Ref<UIModelHelper> m_modelPetButton;
    Ref<UICollocationButton> m_collocationButton;
    std::vector<Ref<TweenPosition>> m_listPosition;
    Ref<SceneObject> m_objectMax, m_objectInfoUnlock, m_objectInfoUpgrade;
    std::string m_stringBefore = "{0}{1}{2}", m_stringAfter = "{0}{1}{2}";
    std::vector<Ref<SceneObject>> m_listObjectReborn;

    void init() { init(1, false); }
    void init(int index) { init(index, true); }
    int getCount() const;
    /// The shown pet's state; null on page 0 or a page without a pet.
    std::shared_ptr<PetAttribute> m_petAtt();

    void Refresh(bool isAnimation, bool isModel);
    /// The page's texts and groups: run at once, or by the slide-in's start.
    void RefreshPage();
    void OnClickUnlockPet();
    void OnClickUpgradePet();
    void OnClickQuickUpgrade();
    void OnClickReborn();
    void OnClickCarry();
    void OnClickPackage();
    void OnClickPreviousPet();
    void OnClickNextpet();
    void OnClose();

private:
    friend class GearScreen<UIPet>;
    void init(int index, bool animated);
    void RefreshUnlockUpgrade();
    void RefreshItem();
    void RefreshCarry();
    void RefreshButtons();
    void RefreshCollection();
    void RefreshReborn();
    void RefreshModel();
    void OnDisablef();
    bool vipBadge();
    bool packageOwned() const;
    void deal(DealReason reason);
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onCountEvent(const EventSender& sender, const ItemCountChangeEvent& evt);

    std::shared_ptr<PetAttribute> _petAtt;
};
