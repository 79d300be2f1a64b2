// The backpack screen ("UIBackpack"): one backpack a page with its name,
// grade, description, two bonuses now and at the next level with level
// stars, its skill card and its pay and carry buttons; page 0 advertises the
// role gift package while the shop still has a package to buy.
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
class UIPositionPoint;
class TweenPosition;
class TweenPlayer;
class BackpackConfig;
class GameEvent;
struct EventSender;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
enum class DealReason : int;

class UIBackpack : public GearScreen<UIBackpack> {
public:
    UIBackpack();
    static void describe(Type<UIBackpack>& type);
    static constexpr const char* c_name = "UIBackpack";
    static constexpr int kPackageItem = 120;
    /// The package page's button: it opens the package's offer, which shows its price, so it
    /// promises nothing free.
    static constexpr const char* kPackagePageButton = "查看礼包";

    int m_index = 1;  ///< 0: the package page
    /// The package the package page shows and its button opens, drawn at random among those still
    /// to buy; 0 until the page first shows one.
    int m_packageOnPage = 0;
    /// The package the package page offers: the one drawn, while it is still to buy, else a new draw;
    /// the role package when none is left.
    int packageOnPage();
    std::vector<Ref<SceneObject>> m_listObjectUnlock, m_listObjectUpgrade;
    Ref<Text> m_labelName, m_labelUnlockInformation;
    std::vector<Ref<Text>> m_listLabelUpgradeInformation;  ///< two now, two next
    Ref<UiImage> m_spriteGrade;
    Ref<ButtonPayConfig> m_buttonUnlock;
    std::string m_stringUnlock = "解锁", m_stringUnlockMax = "已满级";
    Ref<ButtonPayConfig> m_buttonUpgrade;
    std::string m_stringUpgrade = "升级", m_stringUgradeMax = "已满级";
    Ref<ButtonPayConfig> m_buttonQuickUpgrade;
    std::string m_stringQuick = "一键升级", m_stringQuickMax = "已满级";
    Ref<SceneObject> m_objectCarry;
    std::vector<Ref<UILevelStar>> m_listLevelStar;
    std::vector<Ref<TweenPosition>> m_listPosition;
    Ref<UIPositionPoint> m_positionPoint;
    Ref<UiImage> m_spriteSkill;
    Ref<Text> m_labelSKill, m_textSkillName;
    Ref<SceneObject> m_objectMax, m_objectVIP;
    Ref<TweenPlayer> m_tweenVIP;  ///< the VIP marker's beckoning; may be empty
    std::string m_stringBefore = "{0}{1}{2}", m_stringAfter = "{0}{1}{2}";
    std::vector<Ref<SceneObject>> m_objectProperty;  ///< entry i − 1 for page i
    Ref<SceneObject> m_objectInfo;
    Ref<UIModelHelper> m_model;  ///< the page's stage; may be empty

    using GearScreen<UIBackpack>::Show;
    /// Opens the panel with the VIP marker's animation from its start.
    static void Show();
    void init();
    void init(int index);
    /// The VIP marker's animation from its start, whenever the screen is shown.
    void OnEnablef();
    void OnDisablef() {}
    std::shared_ptr<BackpackConfig> m_backpackConfig() const;
    int getCount() const;
    /// True when no gift package is left to buy: then there is no page 0.
    bool isGetPackage() const;
    /// The package the package page stands for: the role package.
    int getPackageItemID() const { return kPackageItem; }

    void Refresh(bool isAnimation, bool isModel);
    /// The page's texts and groups: run at once, or by the slide-in's start.
    void RefreshPage();
    void OnClickPreviousBackpack();
    void OnClickNextBackpack();
    void OnClickUnlockBackpack();
    void OnClickUpgradeBackpack();
    void OnClickQuickUpgrade();
    void OnClickCarry();
    void buyGift();
    void OnClose();
    void selectItem(int itemId);

private:
    friend class GearScreen<UIBackpack>;
    void onEnabled() override;
    void onDisabled() override;
    void RefreshUnlocUpgradekButton();
    void RefreshUnlockUpgrade();
    void RefreshItem();
    void RefreshSkill();
    void RefreshCarry();
    void RefreshBackpackProperty();
    void RefreshVIP();
    void RefreshNode();
    void RefreshUpgarde();
    void deal(DealReason reason);
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onCountEvent(const EventSender& sender, const ItemCountChangeEvent& evt);
};
