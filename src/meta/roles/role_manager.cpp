/*
 * Serves the role table, the choice of the current role and the trial of another one. Loading
 * builds two maps, roles by item id and item ids by screen position, and most lookups go through
 * them. The current role and the two trial markers live in the save store, while ownership and
 * levels are read from the inventory. A trial works by swapping the current role and remembering
 * the earlier one until `ResetTryRole` puts it back.
 */
#include "meta/roles/role_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "meta/collection/addition_manager.h"
#include "meta/game_helper.h"
#include "meta/roles/role_attr.h"
#include "meta/screen_choices.h"

namespace {

SaveStore& store() { return SaveStore::current(); }

bool owned(int itemId) { return CollectibleRow::inventoryItem(itemId).Count() > 0; }

constexpr int kSharkRole = 101;
constexpr float kSharkRideShare = 0.3f;
constexpr int kRedPaperPerLevel = 5;

}  // namespace

RoleManager& RoleManager::instance() {
    static RoleManager manager;
    return manager;
}

void RoleManager::Initialize() {
    LoadRoleAttrCfg();
    // A trial still marked in the store from an earlier session is ended at start-up.
    ResetTryRole();
}

void RoleManager::LoadRoleAttrCfg() {
    std::vector<RoleAttr> rows;
    FileUtil::loadConfig(Role_Att_File_Name, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) {
        Log::e("加载人物配置文件出错");
        // Both maps stay as they were, so an empty update does not take away the roles already
        // loaded.
        return;
    }
    for (RoleAttr& row : rows) row.Init();
    mRoleAttrs = collectible::byKey(
        rows, [](const RoleAttr& row) { return row.itemID; }, Role_Att_File_Name);
    // The screen positions are rebuilt from nothing; leftovers would count as repeats in the check
    // below.
    m_dicShowRole = {};
    for (const auto& [id, row] : mRoleAttrs) {
        if (m_dicShowRole.contains(row->showIndex)) {
            Log::w(fmt::format("roleAttrs: show index {} of role {} repeated; left off the screen",
                               row->showIndex, id));
            // The first role in map order keeps the position. The other is still found by its id,
            // only not by index.
            continue;
        }
        m_dicShowRole.set(row->showIndex, id);
    }
}

void RoleManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == Role_Att_File_Name) LoadRoleAttrCfg();
}

std::shared_ptr<RoleAttr> RoleManager::getRoleAttr(int id) const {
    // Ids up to 99 are short forms: 1 means item 101. Unlike `getRoleAttrsByItemID`, which takes
    // item ids alone, a miss here is logged.
    const int itemId = id <= 99 ? id + kFirstRole : id;
    if (const auto* row = mRoleAttrs.find(itemId)) return *row;
    Log::w("没有找到ID为 ： " + std::to_string(id) + " 的人物属性");
    return nullptr;
}

std::shared_ptr<RoleAttr> RoleManager::getRoleAttrsByItemID(int itemID) const {
    const auto* row = mRoleAttrs.find(itemID);
    return row ? *row : nullptr;
}

std::shared_ptr<RoleAttr> RoleManager::getRoleAttrsByItemIDByIndex(int index) const {
    const int* id = m_dicShowRole.find(index);
    return id ? getRoleAttrsByItemID(*id) : nullptr;
}

Item RoleManager::getRolebyShowIndex(int index) const {
    const int* id = m_dicShowRole.find(index);
    // A position without a role asks the inventory for item 0.
    return CollectibleRow::inventoryItem(id ? *id : 0);
}

std::vector<std::shared_ptr<RoleAttr>> RoleManager::GetRoleAttrs() const {
    std::vector<std::shared_ptr<RoleAttr>> rows;
    for (const auto& [id, row] : mRoleAttrs) rows.push_back(row);
    return rows;
}

int RoleManager::curRoleID() const {
    // The fallback changes only the answer. The stored id is left alone, so the choice returns if
    // the role comes back into the table.
    const int stored = store().getInt(kCurRoleKey, kFirstRole);
    // A role an update took out of the table falls back to the starting role.
    return mRoleAttrs.contains(stored) ? stored : kFirstRole;
}

void RoleManager::setCurRoleID(int itemID) {
    store().setInt(kCurRoleKey, itemID);
    store().save();
}

std::shared_ptr<RoleAttr> RoleManager::curRoleAttr() const { return getRoleAttrsByItemID(curRoleID()); }

int RoleManager::getOldRoleID(int id) const {
    if (id < kFirstRole) return id;
    auto row = getRoleAttrsByItemID(id);
    // Item 103 gives 3; an id without a row is shifted the same way.
    return (row ? row->itemID : id) - kFirstRole;
}

bool RoleManager::isAllRoleGot() const {
    // The row count sets the range, so role ids must run on from the first without gaps.
    // `getUnlockRoleID`, `isAllStarPackage` and `findSkinOwner` rely on this too.
    for (int id = kFirstRole; id < kFirstRole + getRoleCount(); ++id)
        if (!owned(id)) return false;
    return true;
}

int RoleManager::getUnlockRoleID() const {
    std::vector<int> notOwned, others;
    const int current = curRoleID();
    for (int id = kFirstRole; id < kFirstRole + getRoleCount(); ++id) {
        if (!owned(id)) {
            notOwned.push_back(id);
        } else if (id != current) {
            others.push_back(id);
        }
    }
    // Roles not owned yet come first. When the player owns them all, one other than the current
    // role is picked, and the current one is returned if it is alone. Nothing is unlocked here.
    const std::vector<int>& from = notOwned.empty() ? others : notOwned;
    if (from.empty()) return current;
    // Relies on `range` leaving out its upper bound, since the size itself is no valid index.
    return from[static_cast<size_t>(Random::range(0, static_cast<int>(from.size())))];
}

int RoleManager::getAllStarCount() const {
    int count = 0;
    for (const auto& [id, row] : mRoleAttrs)
        if (row->allStar == 1) ++count;
    return count;
}

bool RoleManager::isAllStarPackage() const {
    // Starts one past the first role, so the starting role is not required for the package.
    for (int id = kFirstRole + 1; id < kFirstRole + getRoleCount(); ++id) {
        auto row = getRoleAttrsByItemID(id);
        if (row && row->allStar == 1 && !owned(id)) return false;
    }
    return true;
}

bool RoleManager::isAllSkinGot(int roleId) const {
    auto row = getRoleAttr(roleId);
    // An unknown role counts as incomplete, while a known role without skins counts as complete.
    if (!row) return false;
    for (int skin : row->skinIds)
        if (!owned(kFirstSkin + skin)) return false;
    return true;
}

int RoleManager::findSkinOwner(int skinId, int& index) const {
    for (int id = kFirstRole; id < kFirstRole + getRoleCount(); ++id) {
        auto row = getRoleAttrsByItemID(id);
        if (!row) continue;
        for (size_t i = 0; i < row->skinIds.size(); ++i) {
            if (kFirstSkin + row->skinIds[i] == skinId) {
                // `index` is the place in the role's own skin list and is written only on a match;
                // with -1 returned it keeps the caller's value.
                index = static_cast<int>(i);
                return id;
            }
        }
    }
    return -1;
}

void RoleManager::UnlockAllRole() {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    for (const auto& [id, row] : mRoleAttrs) {
        const Item item = items->GetItem(id);
        if (item.Count() < 1) items->AddItem(id, 1);
        // The level is fetched anew because `item` was taken before the role may have been added.
        if (items->GetItem(id).Level() < row->minLevel) items->UpgradeItemTo(id, row->minLevel);
    }
}

SceneObject* RoleManager::getRoleGiftModel() const {
    constexpr std::string_view kGift = "Players/Player_gift";
    if (!content::templateExists(kGift)) return nullptr;
    return &content::instantiate(kGift);
}

int RoleManager::getRedPaperAbility() const {
    // A current role at level 3 gives 15.
    return CollectibleRow::inventoryItem(curRoleID()).Level() * kRedPaperPerLevel;
}

// Gives 0.3 while role 101 is current and 0 otherwise. This is not a plain query: it can store a
// new current role first, so calling it outside the run's flow may change the player's choice.
float RoleManager::PlayerRideSharkTimeAdd() {
    if (!ItemManager::instance) return 0;
    // The run's chosen role becomes current first; that role is the screen interface's.
    // A run entered without the run entry has chosen no role (0); the current one stays.
    if (const int chosen = ScreenChoices::selectedRole(); chosen >= kFirstRole) setCurRoleID(chosen);
    return curRoleID() == kSharkRole ? kSharkRideShare : 0;
}

bool RoleManager::PlayerResurrectAdd(int resurrectCount) const {
    if (!GameHelper::isGame()) return false;
    // With a total of 2, the counts 0 and 1 still allow a resurrection and 2 does not.
    return resurrectCount < AdditionManager::instance().CalcResurrection();
}

// ---------------------------------------------------------------- trial

int RoleManager::TryRoleId() const { return store().getInt(kTryNowKey, 0); }
void RoleManager::setTryRoleId(int roleId) { store().setInt(kTryNowKey, roleId); }
int RoleManager::TryLastRoleId() const { return store().getInt(kTryLastKey, 0); }
void RoleManager::setTryLastRoleId(int roleId) { store().setInt(kTryLastKey, roleId); }

void RoleManager::SetTryRoleID(int roleID) {
    // The current role must be noted before the last call overwrites it. Trying 103 while 100 is
    // current stores 100 as last and makes 103 current. End a running trial before starting
    // another, or the trial role itself is noted as the one to return to.
    setTryLastRoleId(curRoleID());
    setTryRoleId(roleID);
    setCurRoleID(roleID);
}

bool RoleManager::CheckHasTryRole() const { return TryRoleId() != 0 && TryLastRoleId() != 0; }

void RoleManager::ResetTryRole() {
    // Without a trial the current role is left alone, so calling this again does no harm.
    if (TryRoleId() != 0) {
        const int last = TryLastRoleId();
        // A trial with no earlier role noted ends on the starting role.
        setCurRoleID(last > 0 ? last : kFirstRole);
    }
    setTryRoleId(0);
    setTryLastRoleId(0);
}

// ---------------------------------------------------------------- IManager

std::vector<PayDataPtr> RoleManager::IData() {
    if (_IData.size() != mRoleAttrs.size()) {
        _IData.clear();
        for (const auto& [id, row] : mRoleAttrs) _IData.push_back(row);
    }
    // The list is returned by value, so a caller can reorder it without touching the cached one.
    return _IData;
}
