// The card-flip page's table ("cardCfg"): the items a card may hide, each
// with its draw weight in percent of a draw over [0, 100]. Loaded on first
// use and again when an update replaces the table.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/items/item.h"

template <class T>
class Type;

/// A row of "cardCfg".
struct CardItem {
    static void describe(Type<CardItem>& type);

    int id = 0;
    int itemId = 0;
    int count = 0;
    float rate = 0;  ///< draw weight, percent
    Item item;       ///< `itemId` with `count`, made by `Parse`

    void Parse();
};

class CardManager {
public:
    static constexpr std::string_view CFG_NAME = "cardCfg";
    static inline std::vector<CardItem> items;

    /// Loads the table when nothing is loaded yet.
    static void Initilize();
    /// A load with no rows keeps the rows there are.
    static void LoadCfg();
    static void OnCfgUpgradeResult(const std::string& cfgName);
    /// A row drawn by weight. A draw past the weights' total takes the last row; none without rows.
    static std::optional<CardItem> GetRandomCard();
    /// `nums` different rows whose ids are not in `exceptIds`, in the order drawn; fewer when the
    /// table holds fewer such rows.
    static std::vector<CardItem> GetRandomCard(int nums, const std::vector<int>& exceptIds);
    /// Writes a table of three empty rows to the downloaded tables: an authoring aid.
    static void CreateDefaultCfg();
};
