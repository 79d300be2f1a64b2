// Level arithmetic and model lists of the helper facade; no screen here.
#include <algorithm>
#include <string>

#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"

namespace {

// Null entries are dropped before `keep` sees them, since it takes a reference. The kept pointers
// are moved out of the list `IData()` returns, which is sound only while that list is a fresh copy
// and not the manager's own storage.
template <class Keep>
std::vector<PayDataPtr> listWhere(IManager& manager, Keep keep) {
    std::vector<PayDataPtr> found;
    for (PayDataPtr& data : manager.IData())
        if (data && keep(*data)) found.push_back(std::move(data));
    return found;
}

}  // namespace

int GameHelper::getLevel(IPayData& data) { return std::max(data.getMinLevel(), data.Iitem().Level()); }

// `getMaxLevel()` is the length of one stage, not the overall limit. Subtracting 1 keeps a full
// stage in its own stage: with 10 levels per stage, level 10 gives 9 / 10 = 0 and level 11 gives
// 10 / 10 = 1. The zero check prevents a division by zero.
int GameHelper::getRebornCount(IPayData& data) {
    int perStage = data.getMaxLevel();
    if (perStage == 0) return 0;
    return (getLevel(data) - 1) / perStage;  // C++ division truncates toward zero
}

int GameHelper::getRebornLevel(IPayData& data) { return data.getMaxLevel() * (getRebornCount(data) + 1); }

// With stages of 10 this holds at level 10 (10 >= 10) but not at 11, whose stage is full at 20. So
// it is true on the last level of a stage and turns false once the next stage begins.
bool GameHelper::isReborn(IPayData& data) { return getLevel(data) >= getRebornLevel(data); }

// Exhausted rebirths do not mean the maximum level: with stages of 10 and 2 rebirths this is true
// from level 21, while `isMaxLevel` waits for 10 * 3 = 30.
bool GameHelper::isRebornMax(IPayData& data) { return getRebornCount(data) >= data.getRebornMaxCount(); }

bool GameHelper::isMaxLevel(IPayData& data) {
    return getLevel(data) >= data.getMaxLevel() * (data.getRebornMaxCount() + 1);
}

std::vector<PayDataPtr> GameHelper::getListAvailableUnlock(IManager& manager) {
    return listWhere(manager, [](IPayData& d) { return !d.isGet(); });
}

std::vector<PayDataPtr> GameHelper::getListAvailableIsGet(IManager& manager) {
    return listWhere(manager, [](IPayData& d) { return d.isGet(); });
}

std::vector<PayDataPtr> GameHelper::getListAvailableUpgrade(IManager& manager) {
    return listWhere(manager, [](IPayData& d) { return d.isGet() && !isMaxLevel(d); });
}

std::vector<PayDataPtr> GameHelper::getListAvailableReborn(IManager& manager) {
    // The maximum check is needed beside `isReborn`, because the last level of the last stage also
    // fills its stage: level 30 of 30 would otherwise be listed.
    return listWhere(manager, [](IPayData& d) { return d.isGet() && !isMaxLevel(d) && isReborn(d); });
}

bool GameHelper::isUnlockDontPay(IPayData& data) { return !data.isGet(); }

std::vector<PayDataPtr> GameHelper::getListAvailabeleUnlockDontPay(IManager& manager) {
    return listWhere(manager, [](IPayData& d) { return isUnlockDontPay(d); });
}

bool GameHelper::isUpgradeDontPay(IPayData& data) {
    if (isMaxLevel(data)) return false;
    int level = getLevel(data);
    int payId = data.getPayConfigIDUpgradeByLevel(level);
    SorvikLog::Error("isUpgradeDontPay-- payconfigID: " + std::to_string(payId) + " itemID : " +
                     std::to_string(data.Iitem().itemId) + " level:  " + std::to_string(level));
    const PayConfigItem* price = PayConfigTable::find(payId);
    // A pay point without a price counts as not payable, not as free.
    if (!price) return false;
    // Ids below 1 name no fragment (a row without one reads 0).
    if (isFragmentEnough(*price)) return true;
    if (price->priceInMoney > 0) return false;
    if (price->priceInCoin >= 1 && isEnoughCoin(*price)) return true;
    if (price->priceInDiamond >= 1 && isEnoughDiamond(*price)) return true;
    // Reaching this line with a coin or diamond price means the balance did not cover it.
    if (price->priceInCoin != 0 || price->priceInDiamond != 0) return false;
    // No currency is named here, so the upgrade is free unless the price names a fragment, and
    // that fragment already failed the check above: id 0 gives true, id 7 gives false.
    return price->buyInFragmentId < 1;
}

std::vector<PayDataPtr> GameHelper::getListAvailabeleUpgradeDontPay(IManager& manager) {
    return listWhere(manager, [](IPayData& d) { return isUpgradeDontPay(d); });
}

PayDataPtr GameHelper::getDataByItemID(IManager& manager, int id) {
    // The slot is shared by all managers and holds a weak pointer, so it does not keep a model
    // alive; once the model is gone, `lock()` gives null and the search below runs.
    if (PayDataPtr remembered = s_dataIManagerItem.lock(); remembered && remembered->Iitem().itemId == id)
        return remembered;
    for (PayDataPtr& data : manager.IData()) {
        if (data && data->Iitem().itemId == id) {
            s_dataIManagerItem = data;
            return data;
        }
    }
    // A miss leaves the remembered model as it was.
    return nullptr;
}

bool GameHelper::isEmptyCurrent(IManager& manager) { return manager.ICurrentID() == -1; }

PayDataPtr GameHelper::getDataCurrent(IManager& manager) {
    if (isEmptyCurrent(manager)) return nullptr;
    return getDataByItemID(manager, manager.ICurrentID());
}

std::vector<PayDataPtr> GameHelper::getDataCurrents(IManager& manager) {
    std::vector<PayDataPtr> found;
    // Entries keep the positions of the ids, nulls included, so callers must check each one. The
    // lookups share the single remembered slot, which ends up holding the last model found.
    for (int id : manager.ICurrentIDs()) found.push_back(getDataByItemID(manager, id));
    return found;
}

bool GameHelper::isEmptyCurrents(IManager& manager) {
    std::vector<int> ids = manager.ICurrentIDs();
    // `all_of` is true for an empty range, so a manager without any current ids counts as empty
    // too.
    return std::all_of(ids.begin(), ids.end(), [](int id) { return id == -1; });
}

DealReason GameHelper::getDataCurrentPayState(IManager& manager) {
    if (isEmptyCurrent(manager)) return DealReason::Unlock;
    PayDataPtr current = getDataCurrent(manager);
    // A current id whose model is not found gives `Upgrade`, because only a model that exists can
    // be at maximum level.
    return current && isMaxLevel(*current) ? DealReason::Other : DealReason::Upgrade;
}

DealReason GameHelper::getDataCurrentsPayState(IManager& manager) {
    if (isEmptyCurrents(manager)) return DealReason::Unlock;
    // One model below its maximum is enough for `Upgrade`. Ids without a model are skipped, so if
    // none is found the answer is `Other`, unlike in the single version above.
    for (const PayDataPtr& data : getDataCurrents(manager))
        if (data && !isMaxLevel(*data)) return DealReason::Upgrade;
    return DealReason::Other;
}

std::vector<PayDataPtr> GameHelper::getListDataUnlockPayByFragment(IManager&, int) { return {}; }
std::vector<PayDataPtr> GameHelper::getListDataRebornPayByFragment(IManager&, int) { return {}; }

void GameHelper::initManager(IManager& manager) {
    SorvikLog::Log("initManager: " + manager.toString() +
                   " Count: " + std::to_string(manager.IData().size()));
}
