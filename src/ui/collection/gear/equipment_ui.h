// The weapon screen ("EquipmentUI"): one weapon a page, paged by arrows or a
// slide, with its name, grade, description, four bonuses now and at the next
// level (texts and bars), level stars, the counted upgrades of its level and
// the buttons to unlock, upgrade, quick-upgrade, evolve and carry it. Page 0
// (reached only by the gear tabs) advertises the pet gift package.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/collection/gear/gear_screen.h"

class Item;

template <class T>
class Type;
class Text;
class UiImage;
class Slider;
class ButtonPayConfig;
class UILevelStar;
class UIModelHelper;
class UICollocationButton;
class UIPositionPoint;
class TweenPosition;
class EquipmentConfig;
class GameEvent;
struct EventSender;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
enum class DealReason : int;

class EquipmentUI : public GearScreen<EquipmentUI> {
public:
    EquipmentUI();
    static void describe(Type<EquipmentUI>& type);
    static constexpr const char* Name = "EquipmentUI";
    static constexpr const char* c_name = Name;  ///< as the other gear screens name their panel

    std::vector<Ref<SceneObject>> m_listObjectUnlock, m_listObjectUpgrade;
    std::vector<Ref<Text>> m_labelName;
    Ref<Text> m_labelUnlockInformation;
    Ref<UiImage> m_spriteGrade;
    std::vector<Ref<Text>> m_listLabelUpgradeInformation;  ///< 0 … 7 now, 8 … 15 next: name, value
    Ref<SceneObject> m_objectUpgradeNext;
    std::vector<Ref<Slider>> m_listSliderUpgrade;  ///< 0 … 3 now; 4 … 11 pairs (now, next)
    Ref<Text> m_textBottomName, m_textBottomInfomation;
    Ref<UiImage> m_imageBottom;
    int m_index = 1;  ///< 0: the package page
    Ref<ButtonPayConfig> m_buttonUnlock;
    std::string m_stringUnlock = "解锁", m_stringUnlockMax = "已满级";
    Ref<ButtonPayConfig> m_buttonUpgrade;
    std::string m_stringUpgrade = "升级", m_stringUpgradeReborn = "进化", m_stringUpgradeMax = "已满级";
    Ref<ButtonPayConfig> m_buttonQuickUpgrade;
    std::string m_stringQuickUpgrade = "一键升级", m_stringQuickUpgradeMax = "已满级";
    Ref<ButtonPayConfig> m_buttonEvolution;
    std::string m_stringEvolutionUpgrade = "进化", m_stringEvolutionMax = "已进化";
    Ref<SceneObject> m_objectVIP, m_objectCarry;
    Ref<UIModelHelper> m_modelDefault;
    Ref<UICollocationButton> m_collocationButton;
    Ref<UIPositionPoint> m_positionPoint;
    std::vector<Ref<UILevelStar>> m_listLevelStar;
    Ref<SceneObject> m_objectMax, m_objectInfoUnlock, m_objectInfoUpgrade;
    Ref<Text> m_textUpgradeProgress;
    Ref<Slider> m_sliderUpgradeProgress;
    std::vector<Ref<TweenPosition>> m_listPostion;
    float m_FDurationSlider = 0.4f;                            ///< s
    std::vector<Ref<SceneObject>> m_listObejctPropertyUnlock;  ///< entry i − 1 for page i
    Ref<Text> m_textEvolutionInfo;
    std::vector<std::string> m_listStringEvolutionInfo;  ///< entry i − 1 for page i

    void init();
    void init(int index);
    /// The page's weapon; null on page 0.
    std::shared_ptr<EquipmentConfig> m_equipmentConfig() const;
    /// The inventory entry of the page's weapon; an empty item on the package page.
    Item m_equipmentItem() const;
    int getCount() const;
    static std::string getStringKey(int index) { return "equipment_slider_tween_" + std::to_string(index); }

    void Refresh(bool isAnimation, bool isModel);
    void RefreshAnimation();
    /// The page's texts and groups: run at once, or by the slide-in's start.
    void RefreshPage();
    void RefreshUnlockUpgrade();
    void RefreshItem();
    void RefreshCarry();
    void RefreshCollection();
    void RefreshNode();
    void RefreshProgress();
    void RefreshUpgarde();
    void RefreshBottomInfo();
    void RefreshUnlockUpgradeButton();

    void OnClickPreviousEquipment();
    void OnClickNextEquipment();
    void OnClickUnlockEquipment();
    void OnClickUpgradeEquipment();
    void OnClickQuickUpgrade();
    void OnClickEvolution();
    void OnClickCarry();
    void OnClose();
    void selectItem(int itemId);

private:
    friend class GearScreen<EquipmentUI>;
    void tweenSlider(int index, int endPos);
    void deal(DealReason reason);
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onCountEvent(const EventSender& sender, const ItemCountChangeEvent& evt);
};
