// Fragments turned into progress on one collectible: the cells show how many
// of the price's fragments the player holds, and the button unlocks,
// upgrades or evolves the model, taking the fragments from the inventory
// itself and applying the model's deal at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/items/pay_config_item.h"

template <class T>
class Type;
class ButtonPayConfig;
class RewardItemUI;
class UIModelHelper;
class IPayData;
class GameEvent;
struct EventSender;
struct ItemUpgradeEvent;
enum class TypeButtonPay : int;

class UIFragmentSynthesis : public Component {
public:
    static void describe(Type<UIFragmentSynthesis>& type);

    std::shared_ptr<IPayData> m_data;
    TypeButtonPay m_type{};
    PayConfigItem m_payItem;     ///< the price: `priceInFragment` of `buyInFragmentId`
    Ref<UIModelHelper> m_model;  ///< may be empty
    std::vector<Ref<RewardItemUI>> m_listReward;
    Ref<ButtonPayConfig> m_button;  ///< may be empty
    std::string m_stringPay = "合成", m_stringGet = "已拥有";

    void init(std::shared_ptr<IPayData> payData, TypeButtonPay type);
    void Refresh();
    void OnClickGet();

private:
    void onEnabled() override;
    void onDisabled() override;
    void RefreshReward();
    void RefreshButton();
    bool allowed() const;
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
};
