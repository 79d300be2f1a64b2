// Fragments traded for props: ten magnet, shield or double-coin fragments
// buy one of that prop. A trade that is not repeatable unlocks a role
// instead (50 fragments: the frog, 80: the fox).
//
// Template "ExchangePanel"; its trade buttons are named "Button" and the
// trade's number from 1 ("Button2" is the second trade) and call
// `OnClickTrade` with that number. Nothing opens it but a script.
#pragma once

#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"

/// One trade: `exchangeNum` of `debrisItem` for one `exchangeItem`.
struct ExchangeModel {
    int exchangeItem = 0;
    int debrisItem = 0;
    int exchangeNum = 0;
    bool isExchangeAgain = true;  ///< false: the trade unlocks a role
};

class Item;

class ExchangePanelUI : public Component {
public:
    static void describe(Type<ExchangePanelUI>& type);
    static constexpr const char* PanelName = "ExchangePanel";
    static inline Ref<ExchangePanelUI> instance;

    /// "received|paid|count|repeatable", all whole numbers.
    std::vector<std::string> exchangeConfig{"20|1040|10|1", "6|1041|10|1", "7|1042|10|1"};
    std::vector<ExchangeModel> modelArr;

    /// Builds `modelArr`; a text that does not read is left out.
    void parseConfig();
    /// `button` names the trade; see the header comment.
    void OnClickButton(SceneObject* button);
    /// Trade `number`, from 1; what a template's button calls.
    void OnClickTrade(int number);
    void OnClose();
    void OnGoodsReward();
    void SetData() {}
    static int GetItemNum(const std::string&) { return 10; }
    /// The inventory's item of that id (a text of digits); an empty item for any other text.
    static Item GetItemById(const std::string& itemID);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void trade(const ExchangeModel& model);
};
