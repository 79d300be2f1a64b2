// The activity page: the fishing, shooting and running activities, each with
// its introduction, links to the strengthen popup and two package offers, the
// broadcast bar on top, and a highlight that wanders over the page's buttons.
// The fishing activity starts the endless scene in fishing mode with the first
// ship; the other two enter fixed levels of level mode in their own modes.
#pragma once

#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

class GameEvent;
struct ItemUpgradeEvent;
struct EventSender;

/// The three activities, in the order of the introduction's description objects.
enum class TypeActivity : int { Fish = 0, Shoot = 1, Run = 2 };
void describe(Enum<TypeActivity>& e);

class UIActivity : public Component {
public:
    static void describe(Type<UIActivity>& type);
    static constexpr const char* c_name = "UIActivity";
    static constexpr int kShootLevel = 502;
    static constexpr int kRunLevel = 501;
    static inline Ref<UIActivity> instance;

    /// Shown only while highlighted.
    std::vector<Ref<SceneObject>> m_listObjectAniamtionHide;
    /// Always shown; their tweens play only while highlighted.
    std::vector<Ref<SceneObject>> m_listObjectAnimationNotHide;
    float m_FDuration = 2;  ///< s between two highlight changes

    static void Show();
    void init() { RefreshAnimation(); }
    void Refresh() { RefreshAnimation(); }
    void RefreshAnimation();

    void OnClickFish();
    void OnClickShoot();
    void OnClickRun();
    void OnClickStrenthen();
    void OnClickCompanionPackage();
    void OnClickRolePackage();
    void OnClickRolePackageLog() {}
    void OnClose();
    /// Hides the broadcast bar when asked, closes the page, then calls `callback` when given.
    void close(const CallBack_Void& callback, bool isStopBroadCast);

    // The launches the introductions are given.
    static void setFishVal();
    static void setFishGameData();
    static void callback_startGame();
    static void callback_startNormal(int level, int gm);

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    Routine highlight();
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
};
