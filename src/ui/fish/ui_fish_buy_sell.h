// The fish market's trade dialog for one kind: three amount buttons that buy
// or sell that many 斤 at the current price, and a button that sells all held.
// Buying pays in the currency item `m_payItemID`; a purchase that costs more
// than is held is refused silently and remembered for `OnPayResult`.
#pragma once

#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Button;
class Text;
struct FishConfig;

enum class TypeFishBuySell : int { Buy = 0, Sell = 1 };
void describe(Enum<TypeFishBuySell>& e);

class UIFishBuySell : public Component {
public:
    static void describe(Type<UIFishBuySell>& type);
    static constexpr const char* c_name = "UIFishBuySell";
    static inline Ref<UIFishBuySell> s_instance;

    TypeFishBuySell m_typeFish = TypeFishBuySell::Buy;
    int m_fishItemID = 0;                   ///< the kind traded, looked up at each use
    std::vector<Ref<Button>> m_listButton;  ///< the amount buttons
    std::vector<int> m_listCount{1, 5, 10};
    Ref<Button> m_buttonAll;
    std::string m_stringLabelBuy = "买{0}斤", m_stringLabelSell = "卖{0}斤";
    std::string m_stringSpriteBuy = "kit/button_green", m_stringSpriteSell = "kit/button_amber";
    std::string m_stringLabelBuyAll = "全部卖出";
    int m_payItemID = 2;
    std::string m_stringTipSell = "没有这么多鱼可以卖";
    Ref<Text> m_labelName;
    std::string m_stringLabelName = "{0} 持有{1:N1}斤";
    float m_count = 0;  ///< the amount of the last refused purchase

    static void Show(int itemID, TypeFishBuySell type);
    void init(int itemID, TypeFishBuySell type);
    void Refresh();
    void OnClickBuySell1() { clickAmount(0); }
    void OnClickBuySell5() { clickAmount(1); }
    void OnClickBuySell10() { clickAmount(2); }
    void OnClickSellAll();
    /// Repeats the last refused purchase when `result` is true.
    void OnPayResult(bool result, int, int);
    void OnClose();
    /// Trades `amount` 斤 at the current price in direction `type`.
    void buySell(float amount, TypeFishBuySell type);
    /// The kind traded; null when the table lacks it.
    const FishConfig* m_fish() const;

private:
    void onCreated() override { s_instance = this; }
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void RefreshButton();
    void RefreshTitle();
    void clickAmount(size_t index);
    int listener_ = 0;
};
