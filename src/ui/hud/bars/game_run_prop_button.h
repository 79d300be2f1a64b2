// One button of the run's prop bar: a prop held in the inventory, tapped to
// use one in the run, then counting down the bar's shared cool-down. With none
// left a tap pauses the run and offers the prop for sale.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/items/item.h"

class Text;
class UiImage;
template <class T>
class Type;

class GameRunPropButton : public Component {
public:
    static void describe(Type<GameRunPropButton>& type);
    /// Alerts of a refused tap.
    static constexpr const char* kTutorial = "道具暂时不可用";
    static constexpr const char* kRecovering = "道具正在恢复中！";
    static constexpr const char* kRefused = "道具暂时不可用！";

    int m_itemID = 0;  ///< the prop's item, also the prop kind the run is told
    Ref<UiImage> m_imageCD;
    Ref<Text> m_textCD;
    float m_time = 0;  ///< cool-down left, seconds
    int payID = 0, payNumber = 0, costNumber = 0;

    /// The inventory entry of `m_itemID`, looked up on first use.
    const Item& m_item();

    void init();
    void Refresh();
    void RefreshProgressCD();
    void RefreshTextCD();
    void OnClickProp();
    void UseProp(int itemID);

protected:
    void onUpdate() override;

private:
    /// Back from the purchase panel: the run goes on, and a purchase repeats the tap.
    void onBuyDone(bool isOK);
    std::optional<Item> _item;
};
