// The ship upgrade popup ("UIShipUpgrade"): a ship's four bonuses at its
// level and the next, with the upgrade and quick-upgrade buttons. Its close
// calls the opener's callback once (the fishing display resumes its run so).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class Text;
class ButtonPayConfig;
class ShipConfig;
class GameEvent;
struct EventSender;
struct ItemUpgradeEvent;

class UIShipUpgrade : public Component {
public:
    static void describe(Type<UIShipUpgrade>& type);
    static constexpr const char* c_name = "UIShipUpgrade";
    static inline Ref<UIShipUpgrade> instance;

    std::shared_ptr<ShipConfig> m_shipConfig;
    std::vector<Ref<Text>> m_listTextProperty;  ///< 0 … 3 now, 4 on next
    Ref<ButtonPayConfig> m_buttonUnlock;
    std::string m_stringUnlockMax = "已满级";
    Ref<ButtonPayConfig> m_buttonUpgrade;
    std::string m_stringUpgrade = "升级", m_stringUpgradeMax = "已满级";
    Ref<ButtonPayConfig> m_buttonQuickUpgrade;
    std::string m_stringQuickUpgrade = "一键升级", m_stringQuickUpgradeMax = "已满级";
    CallBack_Void m_callback;
    Ref<SceneObject> m_objectMax;

    /// `depth` −1 opens at 0, else `depth` above the top panel.
    static void Show(std::shared_ptr<ShipConfig> config, int depth, CallBack_Void callback);
    void init(std::shared_ptr<ShipConfig> config, CallBack_Void callback);
    void Refresh();
    void OnClickUpgrade() {}
    void OnClickQuickUpgrade();
    void OnClose();
    /// A bonus description up to its second ":".
    static std::string rowText(const std::string& desc);

private:
    void onCreated() override { instance = this; }
    void onEnabled() override;
    void onDisabled() override;
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
};
