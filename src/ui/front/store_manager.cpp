/*
 * Loads the shop table into shared rows and answers lookups by a walk through them in table order,
 * the first match winning. A reload, asked for directly or by an update of the table, replaces the
 * whole list.
 */
#include "ui/front/store_manager.h"

#include "engine/data/type.h"
#include "foundation/tables/file_util.h"

void StoreItemModel::describe(Type<StoreItemModel>& type) {
    type.field("iconName", &StoreItemModel::iconName);
    type.field("price", &StoreItemModel::price);
    type.field("count", &StoreItemModel::count);
    type.field("itemId", &StoreItemModel::itemId);
    type.field("discounts", &StoreItemModel::discounts);
    type.field("desc", &StoreItemModel::desc);
    type.field("fish", &StoreItemModel::fish);
    type.field("isConfirm", &StoreItemModel::isConfirm);
}
RIPPLE_TYPE(StoreItemModel);

std::optional<std::string> StoreItemModel::iconConfirm() {
    // Only a found picture is cached; while there is none, each call searches the table again.
    if (!_iconConfirm) _iconConfirm = StoreManager::instance().getStoreConfirmByItemID(itemId);
    return _iconConfirm;
}

StoreManager& StoreManager::instance() {
    // Built on the first call and never deleted, so it can still be used while other static
    // objects are being destroyed.
    static StoreManager* manager = [] {
        auto* made = new StoreManager();
        made->LoadConfig();
        return made;
    }();
    return *manager;
}

void StoreManager::LoadConfig() {
    std::vector<StoreItemModel> rows;
    FileUtil::loadConfig(m_stringFileName, rows, [](const std::string& name) {
        StoreManager::instance().OnConfigUpdateResult(name);
    });
    // The new rows are built aside and moved in whole, so rows that callers still hold are not
    // altered under them.
    std::vector<std::shared_ptr<StoreItemModel>> fresh;
    fresh.reserve(rows.size());
    for (StoreItemModel& row : rows) fresh.push_back(std::make_shared<StoreItemModel>(std::move(row)));
    m_listShoreItem = std::move(fresh);
}

void StoreManager::OnConfigUpdateResult(const std::string& cfgName) {
    if (cfgName == m_stringFileName) LoadConfig();
}

std::shared_ptr<StoreItemModel> StoreManager::getStoreItemByFish() const {
    for (const auto& row : m_listShoreItem)
        if (row->fish) return row;
    return nullptr;
}

std::shared_ptr<StoreItemModel> StoreManager::getStoreItemByItemIDCount(int itemID, int count) const {
    // Both must match: a row of item 3 with count 100 does not answer for item 3 with count 50.
    for (const auto& row : m_listShoreItem)
        if (row->itemId == itemID && row->count == count) return row;
    return nullptr;
}

std::optional<std::string> StoreManager::getStoreConfirmByItemID(int itemID) const {
    for (const auto& row : m_listShoreItem)
        if (row->isConfirm && row->itemId == itemID) return row->iconName;
    return std::nullopt;
}
