// The upgrade offer button of the level description ("ModelButton"): it picks
// one weapon, pet or backpack that can still be unlocked or upgraded (any of
// them when none can), shows its picture, name and description, and opens the
// strengthen popup for it. It picks anew whenever it is shown and whenever an
// upgrade arrives while it is.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "meta/game_helper_enums.h"

template <class T>
class Type;
class GameEvent;
class IPayData;
class Text;
class UiImage;
struct EventSender;
struct ItemUpgradeEvent;
using PayDataPtr = std::shared_ptr<IPayData>;

class ModelButton : public Component {
public:
    static void describe(Type<ModelButton>& type);

    Ref<UiImage> m_imageIcon;
    Ref<Text> m_textDescription, m_textName;
    Ref<Text> m_textButton;  ///< may be empty
    std::string m_stringUnlock = "解锁", m_stringUpgrade = "升级", m_stringUpgradeMax = "已满级";
    PayDataPtr m_data;
    PayPosCustom m_payPos = PayPosCustom::关卡详情界面;

    /// Picks an offer and shows it.
    void init();
    /// Shows the offer again without picking.
    void Refresh();
    void OnClickUnlockRebornUpgrade();

private:
    void onEnabled() override;
    void onDisabled() override;
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
};
