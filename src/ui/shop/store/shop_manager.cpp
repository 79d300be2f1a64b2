/*
 * Holds the shop table, carries out purchases and keeps the video counters. `BuyShopDatas` takes
 * payment in items or money, and `BuyShopDatasBack` then adds the goods to the inventory. The
 * counters live in the save store and not in the rows, so a table reload leaves them as they are.
 * `CountVideo` raises them and stamps the moment from which `WatchVideoTimeCountDown` measures,
 * and `SpendVideos` lowers them.
 */
#include "ui/shop/store/shop_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/time_manager.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/shop/adverts/ad_types.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"

namespace {
constexpr int kDiamond = 1;
constexpr int kCoin = 2;

// Row 12 gives "ShopData12_WatchVideoTime". Changing a row's `ShopIndex` or this format cuts the
// entry off from its saved counter.
std::string counterKey(int shopIndex) { return fmt::format("ShopData{}_WatchVideoTime", shopIndex); }

void showReward(const ShopData& data) {
    UIGetRewardShow::Show(
        {ItemData(data.itemId, data.count)}, false, 0, [] {}, true, AdType::video);
}
}  // namespace

void ShopData::describe(Type<ShopData>& type) {
    type.field("ShopType", &ShopData::ShopType);
    type.field("ShopIndex", &ShopData::ShopIndex);
    type.field("iconName", &ShopData::iconName);
    type.field("itemId", &ShopData::itemId);
    type.field("count", &ShopData::count);
    type.field("CostID", &ShopData::CostID);
    type.field("CostCount", &ShopData::CostCount);
    type.field("ChargeID", &ShopData::ChargeID);
    type.field("desc", &ShopData::desc);
    type.field("MaxVideo", &ShopData::MaxVideo);
}
RIPPLE_TYPE(ShopData);

int ShopData::SaveWatchVideo() const { return SaveStore::current().getInt(counterKey(ShopIndex), 0); }

void ShopData::setSaveWatchVideo(int value) const {
    SaveStore::current().setInt(counterKey(ShopIndex), std::max(0, value));
}

void ShopManager::describe(Type<ShopManager>& type) {
    type.field("MaxWatchVideoDelayTime", &ShopManager::MaxWatchVideoDelayTime);
}
RIPPLE_TYPE(ShopManager);

void ShopManager::onCreated() {
    // Set before the load, because the reload callback finds the manager through `Instance`.
    Instance = Ref<ShopManager>(*this);
    LoadTable();
}

void ShopManager::onDestroyed() {
    // A manager created later may already have taken `Instance` over; it must not be cleared then.
    if (Instance == this) Instance = nullptr;
}

void ShopManager::LoadTable() {
    // The reload callback runs this method again, so the old rows go first, or they would appear
    // twice. Pointers to the old rows become invalid here.
    ShopDatas.clear();
    FileUtil::loadConfig(FileName, ShopDatas, [](const std::string&) {
        if (ShopManager* manager = Instance.get()) manager->LoadTable();
    });
}

std::vector<const ShopData*> ShopManager::GetShopDatas(int type) const {
    // The pointers lead into `ShopDatas` and hold only until the next `LoadTable`; copy a row to
    // keep it.
    std::vector<const ShopData*> rows;
    for (const ShopData& row : ShopDatas)
        if (row.ShopType == type) rows.push_back(&row);
    return rows;
}

bool ShopManager::BuyShopDatas(const ShopData& shopData) {
    if (shopData.CostID == 0) {
        PaymentManager* payments = PaymentManager::Instance.get();
        // The payment row is found by item and count, and the `ChargeID` of that row is the one
        // charged.
        const PaymentData* entry =
            payments ? payments->GetPaymentConfigBuy(shopData.itemId, shopData.count) : nullptr;
        if (!entry) {
            Log::w(fmt::format("ShopData_Android: item {} has no payment row; it cannot be bought",
                               shopData.itemId));
            return false;
        }
        bool granted = false;
        const ShopData row = shopData;  // the table may reload before the answer
        payments->BuyCharge(entry->ChargeID, [row, &granted](bool paid) {
            if (ShopManager* manager = Instance.get()) manager->BuyShopDatasBack(row, paid);
            if (paid) showReward(row);
            granted = paid;
        });
        return granted;
    }
    PaymentManager* payments = PaymentManager::Instance.get();
    // The payment must succeed before anything is granted; a refusal adds no goods and logs
    // nothing.
    if (!payments || !payments->UseItemsCount(ItemData(shopData.CostID, shopData.CostCount))) return false;
    BuyShopDatasBack(shopData, true);
    showReward(shopData);
    if (shopData.itemId == kCoin)
        IAPRequest::SendCoinConsume(false, shopData.count, CoinChangeReason::CoinAdd_ShopBuy);
    // Spending is logged as a negative amount: a price of 50 diamonds sends -50.
    if (shopData.CostID == kDiamond)
        IAPRequest::SendCoinConsume(true, -shopData.CostCount, CoinChangeReason::DiamondCost_ShopBuy);
    return true;
}

void ShopManager::BuyShopDatasBack(const ShopData& shopData, bool result) {
    if (!result) return;
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(shopData.itemId, shopData.count);
}

int64_t ShopManager::WatchVideoTime() {
    const std::string text = PlayerUtils::GetString(kWatchVideoTimeKey, "");
    // The earliest moment makes the time passed huge, so the countdown gives 0 and a video is
    // allowed at once.
    return TimeManager::parseDateTime(text).value_or(TimeManager::minDateTime());
}

void ShopManager::setWatchVideoTime(int64_t moment) {
    PlayerUtils::Save(kWatchVideoTimeKey, TimeManager::dateTimeText(moment));
}

int ShopManager::WatchVideoTimeCountDown() const {
    const int64_t passed = Time::calendarSeconds() - WatchVideoTime();
    // A clock set back counts as no time passed.
    const int64_t waited = std::clamp<int64_t>(passed, 0, MaxWatchVideoDelayTime);
    return MaxWatchVideoDelayTime - static_cast<int>(waited);
}

void ShopManager::CountVideo() {
    for (const ShopData& row : ShopDatas) row.setSaveWatchVideo(row.SaveWatchVideo() + 1);
    setWatchVideoTime(Time::calendarSeconds());
}

void ShopManager::SpendVideos(const ShopData& shopData) {
    // If a claim costs 5 videos, another entry at 7 drops to 2 and one at 3 stops at 0, as the
    // setter never stores less.
    for (const ShopData& row : ShopDatas) row.setSaveWatchVideo(row.SaveWatchVideo() - shopData.MaxVideo);
    // The claimed entry also loses its surplus: from 7 the loop leaves 2, and this sets 0.
    shopData.setSaveWatchVideo(0);
}
