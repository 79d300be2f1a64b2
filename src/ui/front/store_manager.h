// The shop's item table "shopCfg" and its manager. Rows are shared: a row
// taken before a reload stays a valid object.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"

/// One row of "shopCfg".
struct StoreItemModel {
    static void describe(Type<StoreItemModel>& type);

    std::string iconName;  ///< sprite of the item's picture
    std::string price;     ///< as shown
    int count = 100;       ///< items the purchase gives
    int itemId = 1;
    bool discounts = false;
    std::string desc;
    bool fish = false;       ///< the item the fish screens offer
    bool isConfirm = false;  ///< gives the purchase confirmation picture of its item id

    /// The confirmation picture of this row's item id, cached once found.
    std::optional<std::string> iconConfirm();

private:
    std::optional<std::string> _iconConfirm;
};

class StoreManager {
public:
    static constexpr std::string_view m_stringFileName = "shopCfg";

    /// The one manager; the first use loads the table.
    static StoreManager& instance();

    /// Replaces the rows with a fresh read of the table.
    void LoadConfig();
    void init() { LoadConfig(); }
    void OnConfigUpdateResult(const std::string& cfgName);

    int getCount() const { return static_cast<int>(m_listShoreItem.size()); }
    /// The row at `index`, which must exist.
    std::shared_ptr<StoreItemModel> getStoreItemByIndex(int index) const { return m_listShoreItem.at(index); }
    std::shared_ptr<StoreItemModel> getStoreItemByFish() const;
    std::shared_ptr<StoreItemModel> getStoreItemByItemIDCount(int itemID, int count) const;
    std::optional<std::string> getStoreConfirmByItemID(int itemID) const;

private:
    StoreManager() = default;
    std::vector<std::shared_ptr<StoreItemModel>> m_listShoreItem;
};
