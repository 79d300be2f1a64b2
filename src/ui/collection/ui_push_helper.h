// A block that pushes one collectible at the player: a role, weapon,
// backpack, companion or pet that can still be bought or upgraded, with its
// model, its bonuses at a level worth reaching and one button that unlocks,
// upgrades, quick-upgrades or evolves it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class ButtonPayConfig;
class UILevelStar;
class UIModelHelper;
class IPayData;
class GameEvent;
struct EventSender;
struct ItemUpgradeEvent;
enum class PayPosCustom : int;

class UIPushHelper : public Component {
public:
    static void describe(Type<UIPushHelper>& type);

    std::vector<Ref<Text>> m_listTextProperty4;  ///< weapons' four bonus lines
    Ref<SceneObject> m_objectProperty4;
    std::vector<Ref<Text>> m_listTextProperty2;  ///< the other kinds' two
    Ref<SceneObject> m_objectProperty2;
    Ref<UILevelStar> m_star4, m_star2;
    Ref<UIModelHelper> m_model;
    std::shared_ptr<IPayData> m_data;
    Ref<ButtonPayConfig> m_buttonUnlockAndQuickUpgrade;
    std::string m_stringUnlock = "解锁", m_stringReborn = "进化", m_stringQuickUpgrade = "一键升级",
                m_stringUpgrade = "升级", m_stringMax = "已满级";
    Ref<SceneObject> m_behaviour;  ///< the host; its visibility gates the refresh on upgrades
    PayPosCustom m_payPos{53};

    void init();
    void Refresh();
    void OnClickUnlockAndQuickUpgrade();
    /// A model that can still be bought or upgraded, else the current role.
    static std::shared_ptr<IPayData> getData();

private:
    void onEnabled() override;
    void onDisabled() override;
    void RefreshModel();
    void RefreshProperty();
    void RefreshButton();
    bool companionOrBackpack() const;
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
};
