// The price on a priced button: a money price, or an item's icon and count
// (shortened to "万" when asked), or any text or icon in those slots. Every
// part is optional.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;
class Text;
class UiImage;
struct PaymentData;
struct ItemData;

/// Why a price is shown; the names are shown to the player.
enum class SPayReason : int { 购买 = 0, 升级 = 1, 立即解锁 = 2, 复活 = 3 };
void describe(Enum<SPayReason>& e);

class ShowCostLabel : public Component {
public:
    static void describe(Type<ShowCostLabel>& type);

    Ref<SceneObject> costRMBObj;
    Ref<Text> rmbPrice;
    Ref<SceneObject> costItemObj;
    Ref<UiImage> costOnterIcon;
    Ref<Text> costOnterCount;
    bool ontherReason = false;  ///< Appends the reason's name to the count.
    Ref<Text> costOnterReason;

    /// Shows a buy entry's price for buying and unlocking; nothing for the other reasons.
    void RefreshCost(const PaymentData& data, SPayReason reason, bool beUnit);
    void RefreshCost(const ItemData& data, SPayReason reason, bool beUnit);
    void RefreshCost(int itemId, int count, SPayReason reason, bool beUnit) {
        RefreshCostByItem(itemId, count, reason, beUnit);
    }
    /// `beUnit` shows counts above 9999 in ten thousands ("2万").
    void RefreshCostByItem(int itemId, int count, SPayReason reason, bool beUnit);
    void RefreshCostByRMB(float price, SPayReason reason);
    void RefreshText(const std::string& text);
    void RefreshOther(const std::string& icon, const std::string& tip);

    /// The count as the price shows it.
    static std::string countText(int count, bool beUnit);
    static std::string reasonName(SPayReason reason);
};
