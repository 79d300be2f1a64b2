// The hat screen ("UIHat"): one hat a page with its name, grade, description,
// two bonuses now and at the next level, the pay buttons and the carry
// button, a strip of gear tabs (one per hat, and the package's while it is
// not owned) and page dots. Page 0 advertises the pet gift package.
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
class UIBottomButton;
class UICollocationButton;
class UIModelHelper;
class HatConfig;
class Item;
class GameEvent;
struct EventSender;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
enum class DealReason : int;

class UIHat : public GearScreen<UIHat> {
public:
    UIHat();
    static void describe(Type<UIHat>& type);
    static constexpr const char* c_name = "UIHat";

    std::vector<Ref<SceneObject>> m_listObjectUnlock, m_listObjectUpgrade;
    Ref<Text> m_labelName, m_labelUnlockInformation;
    std::vector<Ref<Text>> m_listLabelUpgradeName;         ///< two
    std::vector<Ref<Text>> m_listLabelUpgradeInformation;  ///< 0, 1 now; 2, 3 next
    Ref<UiImage> m_spriteGrade;
    int m_hatIndex = 1;  ///< 0: the package page
    Ref<ButtonPayConfig> m_buttonUnlockHat, m_buttonUpgrade, m_buttonQuickUpgrade;
    Ref<SceneObject> m_objectCarry;
    std::vector<Ref<UIBottomButton>> m_listBottomButton;  ///< the first is the pattern
    float m_bottomButtonInterval = 150;                   ///< design units
    Ref<UICollocationButton> m_collocationButton;
    std::vector<Ref<UiImage>> m_listNode;  ///< the first is the pattern
    float m_nodeInterval = 36;             ///< design units
    std::string m_stringNodeChoose = "gear/dot_on", m_stringNodeChooseNot = "gear/dot_off";
    Ref<UIModelHelper> m_modelHat;  ///< the page's stage; may be empty

    void init() { init(1); }
    void init(int index);
    std::shared_ptr<HatConfig> m_hatConfig() const;
    /// The inventory item of the page's hat; an empty item on the package page.
    Item m_hatItem() const;
    int getCount() const;
    bool isGetPackage() const;
    int getPackageItemID() const;

    void Refresh();
    /// Brings the chosen gear tab to the middle of its strip; the strip is laid out centred
    /// already, so there is nothing to move.
    void buttonToCenter() {}
    void RefreshUnlockUpgradeButton();
    void RefreshNodesButton();
    void RefreshNode();
    void RefreshCollection();
    void OnClickPreviousHat();
    void OnClickNextHat();
    void OnClickUnlockHat();
    void OnClickUpgradeHat();
    void OnClickQuickUpgrade();
    void OnClickCarry();
    void OnClose();
    void selectItem(int itemId);

private:
    friend class GearScreen<UIHat>;
    void RefreshUpgarde();
    void RefreshUnlock();
    void RefreshUnlockUpgrade();
    void RefreshPackage();
    void RefreshItem();
    void RefreshCarry();
    void deal(DealReason reason);
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onCountEvent(const EventSender& sender, const ItemCountChangeEvent& evt);
};
