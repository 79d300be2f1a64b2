/*
 * Holds the weapon table in two maps that share the same rows, one by item id and one by screen
 * page, and answers which weapon is carried, owned or to be shown. The constructor loads nothing,
 * so loadEquipmentAttrs has to run before a lookup can find a row; it also parses the lists that
 * bulletType, bulletNumber and dealSuccess read. The carried weapon and the deal counters are not
 * cached here but read from PlayerUtils each time. An upgrade passes through dealSuccess, which
 * takes the counter from the manager and has ItemManager set the level.
 */
#include "meta/collection/equipment_manage.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/roles/role_manager.h"

void EquipmentConfig::describe(Type<EquipmentConfig>& type) {
    type.field("equipmentID", &EquipmentConfig::equipmentID);
    type.field("unlockPayConfigId", &EquipmentConfig::unlockPayConfigId);
    type.field("quickUpgradePayConfigId", &EquipmentConfig::quickUpgradePayConfigId);
    type.field("quickEvolutionPayConfigId", &EquipmentConfig::quickEvolutionPayConfigId);
    type.field("gradeSprite", &EquipmentConfig::gradeSprite);
    type.field("strUpgradeCount", &EquipmentConfig::strUpgradeCount);
    type.field("smallLogo", &EquipmentConfig::smallLogo);
    type.field("upgradePayConfigID", &EquipmentConfig::upgradePayConfigID);
    type.field("propertyInfo", &EquipmentConfig::propertyInfo);
    type.field("strBulletType", &EquipmentConfig::strBulletType);
    type.field("strBulletNumber", &EquipmentConfig::strBulletNumber);
    type.field("maxLevel", &EquipmentConfig::maxLevel);
    type.field("minLevel", &EquipmentConfig::minLevel);
    type.field("index", &EquipmentConfig::index);
    type.field("maxEvolution", &EquipmentConfig::maxEvolution);
}
RIPPLE_TYPE(EquipmentConfig);

// On failure `out` keeps the numbers read so far: "1,2,x,4" leaves 1 and 2 and returns false. An
// empty string is a valid empty list.
bool EquipmentConfig::resolve(const std::string& st, std::vector<int>& out) {
    out.clear();
    if (st.empty()) return true;
    for (std::string_view part : text::split(st, ',')) {
        auto value = text::parseInt(text::trim(part));
        if (!value) return false;
        out.push_back(*value);
    }
    return true;
}

// Must run again whenever the strings change, since the parsed vectors are not refreshed
// elsewhere. A failed list is logged and the row stays usable with the part that was read.
void EquipmentConfig::init() {
    if (!resolve(strUpgradeCount, upgradeCounts)) SorvikLog::Error("解析装备第二等级失败 ", equipmentID);
    if (!resolve(strBulletType, _bulletType)) SorvikLog::Error("解析子弹类型失败 ", equipmentID);
    if (!resolve(strBulletNumber, _bulletNumber)) SorvikLog::Error("解析子弹数量失败 ", equipmentID);
}

int EquipmentConfig::bulletType() {
    // A weapon below minLevel is read as if at minLevel, so level 0 with minLevel 1 takes position
    // 0 instead of −1. At level 3, "1,2,3,4,5" gives 3.
    return collectible::at(_bulletType, std::max(minLevel, Iitem().Level()) - 1, 0);
}

int EquipmentConfig::bulletNumber() {
    return collectible::at(_bulletNumber, std::max(minLevel, Iitem().Level()) - 1, 0);
}

int EquipmentConfig::getUpgradePayConfigID(int level) const {
    return collectible::clamped(collectible::parseInts(upgradePayConfigID), level - 1, 0);
}

int EquipmentConfig::getPropertyDataByLevel(int level, int index) {
    // No list means no bonus, and unlike getPropertyInfo this lookup stays silent about it.
    if (propertyInfo.empty()) return -1;
    return collectible::stageBonusAt(collectible::parseStages(propertyInfo), level, index, maxLevel, -1);
}

int EquipmentConfig::getPropertyInfo(int level, int index) const {
    // Level 0 is the first level: the same entry as level 1 of the other lookup.
    const int id = propertyInfo.empty() || level < 0
                       ? -1
                       : collectible::stageBonusAt(collectible::parseStages(propertyInfo), level + 1, index,
                                                   maxLevel, -1);
    if (id == -1) SorvikLog::Error("装备表出错 ", equipmentID, " level ", level, " index ", index);
    return id;
}

void EquipmentConfig::dealSuccess(DealReason reason, int toLevel) {
    // Only upgrades are counted; other reasons go straight to the common handling and need no item
    // manager here.
    if (reason != DealReason::Upgrade) {
        applyDeal(reason, toLevel);
        return;
    }
    ItemManager* items = ItemManager::instance.get();
    // Without an item manager the deal ends here, with neither the level nor the counter touched.
    if (!items) return;
    EquipmentManage& manager = EquipmentManage::instance();
    // The counter starts at 1, so an entry of n takes n deals. With "1,2,3,4,5", going to level 2
    // reads entry 0, and 1 < 1 fails, so the level rises at once. Going to level 3 reads entry 1:
    // the first deal finds 1 < 2 and saves 2, the second finds 2 and raises the level.
    const int counted = manager.getEquipmentUpgradeCount(equipmentID);
    // The count entry of the level being left; a list too short raises at once.
    if (counted < collectible::at(upgradeCounts, toLevel - 2, 1)) {
        manager.setEquipmentUpgardeCount(equipmentID, counted + 1);
        // The level stays, yet the screens hear of the deal.
        items->UpgradeItemTo(equipmentID, items->GetItem(equipmentID).Level());
        return;
    }
    // The counter needs no reset: its key contains the level, so the new level begins with a key
    // of its own.
    items->UpgradeItemTo(equipmentID, toLevel);
}

// ---------------------------------------------------------------- the manager

EquipmentManage& EquipmentManage::instance() {
    static EquipmentManage manager;
    return manager;
}

void EquipmentManage::loadEquipmentAttrs() {
    equimentMap.clear();
    _IData.clear();  // screens list the rows of the table now held
    equipmentIndexMap.clear();
    std::vector<EquipmentConfig> rows;
    // The reload callback captures nothing and goes through instance(), so it holds no pointer to
    // the manager.
    FileUtil::loadConfig(c_equipment_attrs_name, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("equipmentattrs: no rows; there are no weapons");
    std::vector<EquipmentConfig> sound;
    for (EquipmentConfig& row : rows) {
        if (!collectible::levelsInRange(c_equipment_attrs_name, row.equipmentID, row.minLevel, row.maxLevel,
                                        row.maxEvolution, row.index))
            continue;
        // Parsing has to come before the row is moved into `sound`, because the parsed vectors
        // travel with it.
        row.init();
        // Stages are counted from 0, hence the + 1: maxEvolution 1 asks for two groups of four
        // blocks. A failed check does not remove the row.
        collectible::checkBonusList(c_equipment_attrs_name, row.equipmentID, "propertyInfo", row.propertyInfo,
                                    row.maxEvolution + 1, 4, row.maxLevel);
        sound.push_back(std::move(row));
    }
    equimentMap = collectible::byKey(
        sound, [](const EquipmentConfig& row) { return row.equipmentID; }, c_equipment_attrs_name);
    // Both maps point at the same row objects. A row whose page is already taken stays reachable
    // by item id but not by page, so getNotBuyList, which walks the pages, does not list it.
    for (size_t i = 0; i < equimentMap.size(); ++i) {
        const auto& row = equimentMap.valueAt(i);
        if (equipmentIndexMap.contains(row->index))
            Log::w("equipmentattrs: page " + std::to_string(row->index) + " repeated; the first row is kept");
        else
            equipmentIndexMap.set(row->index, row);
    }
}

void EquipmentManage::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_equipment_attrs_name) loadEquipmentAttrs();
}

std::shared_ptr<EquipmentConfig> EquipmentManage::getEquipmentByItemID(int itemID) const {
    const auto* row = equimentMap.find(itemID);
    return row ? *row : nullptr;
}

std::shared_ptr<EquipmentConfig> EquipmentManage::getEquipmentByIndex(int index) const {
    const auto* row = equipmentIndexMap.find(index);
    return row ? *row : nullptr;
}

// The id is returned as stored; it is not checked against the table, so getEquipmentByItemID may
// still give null for it.
int EquipmentManage::getCurEquipmentItemID() const { return CollectibleRow::storedInt(kCurrentKey, -1); }

void EquipmentManage::setCurEquipmentItemID(int itemID) { PlayerUtils::Save(kCurrentKey, itemID); }

std::string EquipmentManage::upgradeCountKey(int equipID) {
    // Id, level and count run together: a new level or count starts a new counter.
    const Item item = CollectibleRow::inventoryItem(equipID);
    // Weapon 850 at level 2 with count 1 gives "equipment_level_counts_85021". Changing this
    // format would restart the counters players already have.
    return std::string(kCountKey) + std::to_string(equipID) + std::to_string(item.Level()) +
           std::to_string(item.Count());
}

int EquipmentManage::getEquipmentUpgradeCount(int equipID) const {
    return CollectibleRow::storedInt(upgradeCountKey(equipID), 1);
}

// Writes under the key of the weapon's present level and count, so it has to be called before
// either of them changes.
void EquipmentManage::setEquipmentUpgardeCount(int equipID, int count) {
    PlayerUtils::Save(upgradeCountKey(equipID), count);
}

int EquipmentManage::FindEquipmentOwner(int) const {
    return RoleManager::instance().getRoleCount() > 0 ? RoleManager::kFirstRole : -1;
}

// True for an empty table, as no row is there to fail the test.
bool EquipmentManage::isAllEquip() const {
    for (size_t i = 0; i < equimentMap.size(); ++i)
        if (!equimentMap.valueAt(i)->isGet()) return false;
    return true;
}

bool EquipmentManage::isAllMaxLevel() const {
    // Level 5 is the mark for each weapon, independent of the row's own maxLevel; an empty table
    // gives true.
    for (size_t i = 0; i < equimentMap.size(); ++i)
        if (equimentMap.valueAt(i)->Iitem().Level() <= 4) return false;
    return true;
}

// The ids come in page-map order and are item ids, not page numbers.
std::vector<int> EquipmentManage::getNotBuyList() const {
    std::vector<int> ids;
    for (size_t i = 0; i < equipmentIndexMap.size(); ++i)
        if (!equipmentIndexMap.valueAt(i)->isGet()) ids.push_back(equipmentIndexMap.valueAt(i)->equipmentID);
    return ids;
}

// Weapons not yet owned come first; only when there are none do those below level 5 become
// candidates. If that leaves nothing either, the first weapon's id is returned, even when the
// table is empty.
int EquipmentManage::getCurEquipmentForShow() const {
    std::vector<int> ids = getNotBuyList();
    if (ids.empty())
        for (size_t i = 0; i < equimentMap.size(); ++i)
            if (equimentMap.valueAt(i)->Iitem().Level() < 5) ids.push_back(equimentMap.keyAt(i));
    if (ids.empty()) return kFirstEquipment;
    // The index stays inside the list only as long as Random::range leaves out its upper end.
    return ids[static_cast<size_t>(Random::range(0, static_cast<int>(ids.size())))];
}

std::vector<PayDataPtr> EquipmentManage::IData() {
    // Filled on first request and dropped by loadEquipmentAttrs, so a reload shows up in the next
    // call. An empty table is simply walked again each time.
    if (_IData.empty())
        for (size_t i = 0; i < equimentMap.size(); ++i) _IData.push_back(equimentMap.valueAt(i));
    return _IData;
}
