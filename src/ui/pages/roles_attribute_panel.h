// The role screen ("UIMain_skill_new"): one role at a time, paged by arrows
// or swipes, with its name, its skill lines, its special skill time, the
// free-resurrection badge and the buttons to buy, choose or try it. The 3D
// stage of the shown role and its neighbours is pictured by their portraits.
// `enterType` 0: opened from the menu or a task (the run mode is cleared);
// 1: from the resurrection offer (the run's mode is kept).
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class RoleAttr;
class RoleAttrUI;
class UIPositionPoint;
struct EventSender;
struct ItemCountChangeEvent;
struct GameEvent;
struct ItemUpgradeEvent;

class RolesAttributePanel : public Component {
public:
    static void describe(Type<RolesAttributePanel>& type);
    static constexpr const char* c_name = "UIMain_skill_new";
    static constexpr int kDepth = 500;
    static inline Ref<RolesAttributePanel> instance;

    Ref<Text> m_labelRoleName;
    Ref<UiImage> m_roleNameImage;  ///< May be empty.
    Ref<Text> m_labelTip;
    Ref<SceneObject> lockShadowm, btnSelect, hasSelect, m_objectUnlock;
    Ref<SceneObject> unLockCost;                  ///< A price block ("Icon", "Price").
    std::vector<Ref<RoleAttrUI>> roleAttrUIList;  ///< The first is the pattern for more.
    Ref<Text> skillTimeText;
    Ref<SceneObject> freeReliveSkill;
    Ref<SceneObject> bottomContentTF, contentHidePosTF, contentShowPosTF, changeFlag;
    glm::vec3 changeHideAngle{0, 0, 180}, changeShowAngle{0};
    float bottomAppearTime = 0.3f, bottomAppearDelayTime = 0.05f;  ///< s
    bool beDetailContentHide = false;
    float delaySpecialIdle = 6;  ///< s of real time
    Ref<SceneObject> btnVideoTryRole;
    Ref<SceneObject> watchVideoToGetRole;
    Ref<UiImage> watchVideoProgress;
    Ref<Text> watchVideoTimes;
    std::vector<Ref<UiImage>> rolePictures;  ///< Previous, shown and next role; may be empty.
    Ref<UIPositionPoint> m_postionPoint;

    int IdleType = 0;
    int lastRoleId = 0;
    int m_roleIndex = 1;  ///< display position of the shown role
    int enterType = 0;

    /// `selectID` −1 shows the current role.
    static void Show(int selectID, int enterType);
    void init(int selectID);
    void RefreshAll();
    void RefreshSkills();
    void SetBottomContent(bool beInit, bool beHide);
    void PreRole();
    void NextRole();
    void OnClickToChangeFlage();
    void OnClickUnlock();
    void OnClickToSelect();
    void OnClickToWatchVideoTryRole();
    void OnClickToWatchVideoGetRole();
    void OnClickToBack();
    void OnClickToPre() { PreRole(); }
    void OnClickToNext() { NextRole(); }
    /// The shown role's row; looked up again when its position changed.
    std::shared_ptr<RoleAttr> shownRole();

private:
    void onCreated() override;
    void onDestroyed() override;
    /// Opened by name rather than by `Show`: the current role, from the menu.
    void onEnabled() override;
    void onItemUpgrade(const EventSender& sender, ItemUpgradeEvent& event);
    void onItemCount(const EventSender& sender, const ItemCountChangeEvent& event);
    void afterPaging();
    void completeBuy();
    /// Takes the role's price in items and grants it; nothing when it is owned or cannot be paid.
    Routine specialIdle();
    std::shared_ptr<RoleAttr> _roleAttr;
    static inline bool opening = false;  ///< `Show` is opening the panel and initialises it itself.
};
