// The ship screen ("UIShip"): one ship at a time with its model, two bonus
// lines and one button that unlocks the ship or opens its upgrade popup; from
// it the player sets off fishing with the ship shown, taking a fixed purse of
// coins, or opens the fish market. A first visit shows a description, which
// once dismissed gives way to the ship icon.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class ButtonPayConfig;
class UIModelHelper;
class UIPositionPoint;
class ShipConfig;
class GameEvent;
struct EventSender;
struct ItemUpgradeEvent;

class UIShip : public Component {
public:
    static void describe(Type<UIShip>& type);
    static constexpr const char* c_name = "UIShip";
    static constexpr std::string_view c_key = "is_ship_first_time_open";
    static inline bool opening = false;  ///< `Show` is opening the panel and sets it up itself.
    static inline Ref<UIShip> s_instance;
    /// `Show` hid the role stage of the page it opened over; closing shows it again.
    static inline bool s_stageHidden = false;

    int m_index = 1;
    Ref<UIModelHelper> m_model;
    Ref<ButtonPayConfig> m_buttonUnlock;
    std::string m_stringUnlock = "解锁", m_stringUpgrade = "升级", m_stringUpgradeMax = "已满级";
    std::vector<Ref<Text>> m_listProperty;  ///< two
    Ref<UIPositionPoint> m_positionPoint;
    Ref<SceneObject> m_objectDescription, m_objectIconDescirption, m_objectIconShip;
    float m_intervalIcon = 0.5f;  ///< s
    int m_coinCost = 500;         ///< coins taken into the fishing run

    static void Show();
    void init();
    std::shared_ptr<ShipConfig> m_shipConfig() const;
    void Refresh();
    void OnClickUnlockUpgrade();
    void OnClickPreviousShip();
    void OnClickNextShip();
    void OnClickStarGame();
    void OnClickFish();
    void OnClickDescription();
    void OnClickKnow();
    void OnClickOpenUrl() {}
    void OnClose();
    /// Takes the purse (at most the wallet) into the run, recorded against a
    /// crash, makes the shown ship current and enters the fishing mode.
    void callback_startGame();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
};
