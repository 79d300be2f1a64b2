// The stamina shop: ten points for diamonds, or stamina for good. Both pay
// points' prices come from "payCfg"; once stamina is permanent both buttons
// say so. Pooled panel "ModelLevelBuyPhysicalPanel".
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class ButtonPayConfig;
struct EventSender;
class GameEvent;
struct ItemCountChangeEvent;

class UI_ModelLeveBuyPhysicalPanel : public Component {
public:
    static void describe(Type<UI_ModelLeveBuyPhysicalPanel>& type);

    static constexpr const char* c_name = "ModelLevelBuyPhysicalPanel";
    static constexpr int kAddPayPoint = 42;        ///< ten points
    static constexpr int kPermanentPayPoint = 43;  ///< stamina for good
    static constexpr int kPointsAdded = 10;
    static inline Ref<UI_ModelLeveBuyPhysicalPanel> instance;

    Ref<Text> m_textInfo;
    Ref<ButtonPayConfig> m_buttonEndless;
    std::string m_stringEndless = "永久无限体力";
    std::string m_stringEndlessPermanent = "已拥有无限体力";
    Ref<ButtonPayConfig> m_buttonAdd;
    std::string m_stringAddFormat = "体力+{0}";

    /// Opens the pooled panel and refreshes it.
    static void Show();
    void init() { Refresh(); }
    void Refresh();
    void RefreshButton();

    void OnClickBuyPhysical();
    void buyPhysical() { dealBuyPhysical(false); }
    void OnClickBuyPermanentPhysical();
    void OnClickVIP();
    void OnClose();
    void buyPhysicalResult(bool result);
    void buyPermanentPhysicalResult(bool result);
    void buyPhysicalMoneyResult(bool result, int, int) { buyPhysicalResult(result); }
    void buyPermanentPhysicalMoneyResult(bool result, int, int) { buyPermanentPhysicalResult(result); }

    /// Takes the price of pay point 42 and adds ten points; `force` counts a
    /// money price as paid (the answer of a store).
    void dealBuyPhysical(bool force);
    void dealBuyPermanentPhysical(bool force);

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;
    void OnItemCountChanged(const EventSender& sender, const ItemCountChangeEvent& evt);
    Routine RefreshInfo();
    static void tip(const std::string& text);
};
