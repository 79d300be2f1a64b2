/*
 * Loads the gift table, tracks which free rewards were claimed, and grants packs after payment.
 * `LoadCfg` fills the rows, parses their reward texts and then lays the saved claimed flags over
 * them. A purchase goes from `SetBuyGift` through the payment callback to `GiftBuyCallBack`, which
 * adds the gift's own item and its rewards; that item's count is later the proof of purchase. A
 * free reward goes through `CanFreeRewards` and then `GetFreeRewards`, which also saves the flag.
 */
#include "ui/shop/gifts/gift_manager.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/game_data_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/shop/prices/payment_manager.h"

void GiftData::describe(Type<GiftData>& type) {
    type.field("itemID", &GiftData::itemID);
    type.field("Icon", &GiftData::Icon);
    type.field("ChargeId", &GiftData::ChargeId);
    type.field("Rewards", &GiftData::Rewards);
    type.field("FreeRewards", &GiftData::FreeRewards);
    type.field("BeHasRewardFree", &GiftData::BeHasRewardFree);
}
RIPPLE_TYPE(GiftData);

void GiftManager::describe(Type<GiftManager>&) {}
RIPPLE_TYPE(GiftManager);

namespace {

std::vector<ItemData> parseList(std::string_view texts, int giftId) {
    std::vector<ItemData> list;
    // An empty column means no rewards, so it returns before the split and logs nothing.
    if (texts.empty()) return list;
    for (std::string_view entry : text::split(texts, ',')) {
        if (auto data = GiftData::GetRewardData(entry)) {
            list.push_back(*data);
        } else {
            Log::w(fmt::format("GiftData {}: reward '{}' is not 'id_count'; left out", giftId, entry));
        }
    }
    return list;
}

std::string saveKey(int id) { return std::string(GiftManager::GiftDataSaving) + std::to_string(id); }

}  // namespace

// ---------------------------------------------------------------- one gift

std::optional<ItemData> GiftData::GetRewardData(std::string_view dataStr) { return ItemData::parse(dataStr); }

// Parses both columns anew and replaces earlier results, so it must run again if the texts change.
void GiftData::Init() {
    m_rewardDatas = parseList(Rewards, itemID);
    m_FreeRewardDatas = parseList(FreeRewards, itemID);
}

const std::vector<ItemData>& GiftData::rewardDatas() {
    // Parses on first use if `Init` has not run. The returned reference is valid until the lists
    // are parsed again or the row is removed.
    if (!m_rewardDatas) Init();
    return *m_rewardDatas;
}

const std::vector<ItemData>& GiftData::freeRewardDatas() {
    if (!m_FreeRewardDatas) Init();
    return *m_FreeRewardDatas;
}

Item GiftData::Iitem() const {
    if (ItemManager* items = ItemManager::instance.get()) return items->GetItem(itemID);
    return Item(itemID);
}

int GiftData::Count() const {
    ItemManager* items = ItemManager::instance.get();
    // Asks `find` first, so a gift with no item entry counts as 0.
    return items && items->find(itemID) ? items->GetItem(itemID).Count() : 0;
}

// ---------------------------------------------------------------- the manager

void GiftManager::onCreated() {
    // Set before `LoadCfg`, whose update callback reaches the manager through `Instance`.
    Instance = Ref<GiftManager>(*this);
    // Only a root object is kept by itself; a child depends on what happens to its parent.
    if (!object().parent()) object().keepAcrossLoads();
    LoadCfg();
}

void GiftManager::LoadCfg() {
    // Destroys the rows, so every `GiftData` pointer or reference taken before a reload is invalid
    // afterwards.
    GiftDatasList.clear();
    FileUtil::loadConfig(CnFile, GiftDatasList, [](const std::string& name) {
        if (GiftManager* manager = Instance.get()) manager->OnCfgUpdateResult(name);
    });
    if (GiftDatasList.empty()) Log::w("GiftData: no rows; no gift pack is sold");
    for (GiftData& gift : GiftDatasList) gift.Init();
    // Read after every load: a reload must not make a claimed reward claimable again.
    ReadDatas();
}

void GiftManager::OnCfgUpdateResult(const std::string& cfgName) {
    // Notices about other tables are ignored.
    if (cfgName == CnFile) LoadCfg();
}

void GiftManager::ReadDatas() {
    for (GiftData& gift : GiftDatasList) gift.beRewardFree = ReadData(gift.itemID).beRewardFree;
}

// Splits the stored text at "_": "3_1" gives count 3 and claimed, "3_0" count 3 and not claimed. A
// missing key gives the defaults, 0 and not claimed.
GiftSaveData GiftManager::ReadData(int ID) const {
    GiftSaveData data;
    data.ID = ID;
    SaveStore& store = SaveStore::current();
    const std::string key = saveKey(ID);
    if (!store.hasKey(key)) return data;
    const std::string value = store.getString(key);
    auto parts = text::split(value, '_');
    if (parts.size() < 2) return data;  // a bare count: not claimed
    data.Count = text::parseInt(parts[0]).value_or(0);
    auto flag = text::parseInt(parts[1]);
    if (!flag) Log::w(fmt::format("{} '{}' has no claimed flag; read as not claimed", key, value));
    data.beRewardFree = flag.value_or(0) != 0;
    return data;
}

void GiftManager::SaveData(const GiftData& giftData) {
    // Writes the current item count next to the flag; for 2 held and a claimed reward the text is
    // "2_1".
    SaveStore::current().setString(saveKey(giftData.itemID),
                                   fmt::format("{}_{}", giftData.Count(), giftData.beRewardFree ? 1 : 0));
}

void GiftManager::SaveDatas() {
    for (const GiftData& gift : GiftDatasList) SaveData(gift);
    // All gifts are set first and the store is saved once at the end.
    SaveStore::current().save();
}

bool GiftManager::CheckGiftBuy(int ID) const {
    ItemManager* items = ItemManager::instance.get();
    // The repeatable gift is ruled out before its count matters, so owning its item never marks it
    // as bought.
    if (ID == kRepeatableGift || !items || !items->find(ID)) return false;
    return items->GetItem(ID).Count() > 0;
}

// Null for an unknown id. The pointer leads into `GiftDatasList`, so it must not be kept across a
// reload.
GiftData* GiftManager::GetGiftData(int ID) {
    for (GiftData& gift : GiftDatasList)
        if (gift.itemID == ID) return &gift;
    return nullptr;
}

bool GiftManager::HasFreeRewards(int giftId) {
    const GiftData* gift = GetGiftData(giftId);
    return gift && gift->BeHasRewardFree == 1;
}

bool GiftManager::CanFreeRewards(int giftId) {
    const GiftData* gift = GetGiftData(giftId);
    // `HasFreeRewards` is false for an unknown id, which keeps the null `gift` from being read.
    return HasFreeRewards(giftId) && !gift->beRewardFree;
}

std::vector<ItemData> GiftManager::GetFreeRewards(int giftId) {
    GiftData* gift = GetGiftData(giftId);
    if (!gift) return {};
    // A copy, so the caller gets a list that does not depend on the row.
    std::vector<ItemData> rewards = gift->freeRewardDatas();
    if (ItemManager* items = ItemManager::instance.get())
        for (const ItemData& reward : rewards) items->AddItem(reward.itemID, reward.count);
    // Set before saving, because `SaveDatas` writes this flag; without that the reward could be
    // claimed again after a restart.
    gift->beRewardFree = true;
    SaveDatas();
    return rewards;
}

void GiftManager::SetBuyGift(int giftID, std::function<void(bool)> successCall) {
    PaymentManager* payments = PaymentManager::Instance.get();
    GiftData* gift = GetGiftData(giftID);
    if (!payments || !gift) {
        Log::w(fmt::format("gift {}: no price or no payment; nothing bought", giftID));
        if (successCall) successCall(false);
        return;
    }
    // The callback keeps the id rather than the `gift` pointer: the table may be reloaded before
    // the payment answers, so the row is looked up again.
    payments->BuyCharge(gift->ChargeId, [self = Ref<GiftManager>(*this), giftID, successCall](bool ok) {
        GiftManager* manager = self.get();
        if (ok && manager) {
            manager->GiftBuyCallBack(giftID);
            const GiftData* bought = manager->GetGiftData(giftID);
            if (GameTipManager* tips = GameTipManager::Instance.get(); tips && bought)
                tips->ShowTip(fmt::format("您购买{}成功", bought->Iitem().name));
        }
        if (successCall) successCall(ok);
    });
}

void GiftManager::GiftBuyCallBack(int giftId) {
    if (GiftData* gift = GetGiftData(giftId)) GiftBuyCallBack(*gift);
}

void GiftManager::GiftBuyCallBack(GiftData& giftData) {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    // This count is what `CheckGiftBuy` reads, so the gift's own item is added besides its
    // rewards.
    items->AddItem(giftData.itemID, 1);
    for (const ItemData& reward : giftData.rewardDatas()) items->AddItem(reward.itemID, reward.count);
    // The privilege pack also raises the coin rate value by 10 on top of its items.
    if (giftData.itemID == kPrivilegeGift)
        GameDataManager::addVal(G_DataType::Coin_Add_Rate, kPrivilegeCoinRate);
}
