// The role main panel ("UIMain"): one role at a time with its name, its
// description, its grade and its level stars, paged by buttons or a sideways
// swipe; it unlocks the shown role (the role screen's purchase), makes it the
// current one, upgrades it, and starts a run through the level map. The hub,
// the level description's VIP button and the level mode open it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class ButtonPayConfig;
class GameEvent;
struct ItemCountChangeEvent;
class RoleAttr;
class Text;
class UILevelStar;
class UIPositionPoint;
class UiImage;
struct EventSender;
struct ItemUpgradeEvent;

class UIMain : public Component {
public:
    static void describe(Type<UIMain>& type);
    static constexpr const char* c_name = "UIMain";
    static inline Ref<UIMain> instance;

    int m_roleIndex = 1;  ///< display position (`showIndex`, from 1) of the shown role
    Ref<Text> m_labelRoleDescription;
    Ref<UiImage> m_labelGradeSprite;
    Ref<UILevelStar> m_roleBlood;
    Ref<Text> m_labelName;
    Ref<SceneObject> btnSelect;
    Ref<Text> selectText;
    Ref<SceneObject> m_objectUnlock;
    Ref<ButtonPayConfig> m_buttonRoleUnlock;
    Ref<ButtonPayConfig> m_buttonRoleUpgrade;   ///< the upgrade button, with the price it takes
    Ref<ButtonPayConfig> m_buttonQuickUpgrade;  ///< the quick upgrade to the top level, with its price
    std::string m_stringUnlock = "解锁";
    Ref<UIPositionPoint> m_postionPoint;

    /// `selectID` -1 shows the current role.
    static void Show(int selectID);
    void init(int selectID);
    void Refresh(bool isPlayAnimation, bool isModel);
    void RefreshRoleInfo();
    void RefreshButtonUnlockQuickUpgrade();
    void RefreshNodes();
    void close(CallBack_Void callback, bool isStopBroadCast);
    /// The shown role's record; null when the table has no role at that position.
    std::shared_ptr<RoleAttr> m_roleAttr();

    void OnClose();
    void OnClickToBack() { OnClose(); }
    void OnClickPreviousRole();
    void OnClickNextRole();
    void OnClickStartGame();
    void OnClickEvents();
    void OnClickUnlock();
    void OnClickToSelect();
    void OnClickRoleUpgrade();
    void OnClickQuickUpgrade();
    void checkRoleAvailable(CallBack_Void call);
    void callback_buyRole(bool isOK);
    void StartGame();
    void SaveRoleUIData();
    bool CheckRoleModel(int mCurRoleID);
    void OnConfirmDownloadRoleCallBack(bool) {}
    /// The menu bar's gear pages.
    void OnClickPet();
    void OnClickWeapon();
    void OnClickHat();
    void OnClickBackpack();
    void OnClickCompanion();
    void OnClickShip();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onItemUpgrade(const EventSender& sender, ItemUpgradeEvent& event);
    void onItemCount(const EventSender&, const ItemCountChangeEvent&) {}
    /// Whether the player owns the shown role.
    bool owned();
    /// The stage shows the shown role.
    void RefreshModel();

    std::shared_ptr<RoleAttr> _roleAttr;
};
