/*
 * Keeps a seven-day sign-in cycle in the save store and pays out its rewards. Three saved numbers
 * drive it: the day on offer, the last day collected, and the calendar day of the last change.
 * ReadData moves the offer on only when the date has changed and the offered day was collected;
 * SetLogin marks that day collected and grants its items.
 */
#include "ui/pages/login_data_manager.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/calendar_day.h"
#include "ui/shop/host/iap_request.h"

namespace {
SaveStore& store() { return SaveStore::current(); }
int today() { return calendar_day::today(); }
constexpr int kCoin = 2;
constexpr int kDiamond = 1;
}  // namespace

void LoginData::describe(Type<LoginData>& type) {
    type.field("Day", &LoginData::Day);
    type.field("rewardData", &LoginData::rewardData);
}

void LoginDataManager::describe(Type<LoginDataManager>& type) {
    type.field("loginDataList", &LoginDataManager::loginDataList);
    type.method("ReadData", &LoginDataManager::ReadData);
}
RIPPLE_TYPE(LoginDataManager);

std::vector<LoginData> LoginDataManager::defaultWeek() {
    // Each entry is a day number and its item id and count pairs: day 3 gives 1000 of item 2 and
    // one of item 6. Used only when no list was configured.
    return {
        {1, {{2, 500}}},
        {2, {{1, 10}}},
        {3, {{2, 1000}, {6, 1}}},
        {4, {{1, 20}}},
        {5, {{2, 1500}, {20, 2}}},
        {6, {{1, 30}, {7, 2}}},
        {7, {{1, 60}, {2, 3000}, {800, 1}}},
    };
}

LoginDataManager& LoginDataManager::Get() {
    if (LoginDataManager* found = Instance.get()) return *found;
    return SceneObject::create("LoginDataManager").addComponent<LoginDataManager>();
}

void LoginDataManager::onCreated() {
    // A second manager removes its own object before it reads or writes any saved state.
    if (Instance && Instance.get() != this) {
        destroy(object());
        return;
    }
    Instance = this;
    object().keepAcrossLoads();
    if (loginDataList.empty()) loginDataList = defaultWeek();
    ReadData();
}

void LoginDataManager::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

// The defaults of 1 here and 0 for the collected day make a fresh save offer day 1 as not yet
// collected.
int LoginDataManager::TodayLoginIndex() const { return store().getInt(kTodayKey, 1); }
void LoginDataManager::setTodayLoginIndex(int day) { store().setInt(kTodayKey, day); }
int LoginDataManager::SaveHasLoginRewardIndex() const { return store().getInt(kCollectedKey, 0); }
void LoginDataManager::setSaveHasLoginRewardIndex(int day) { store().setInt(kCollectedKey, day); }
int LoginDataManager::LoginDaySaving() const { return store().getInt(kDayKey, 0); }
void LoginDataManager::setLoginDaySaving(int day) { store().setInt(kDayKey, day); }

void LoginDataManager::ReadData() {
    if (!calendar_day::isNewDay(LoginDaySaving())) return;
    // Missed dates therefore skip no reward: day 4 left uncollected is still day 4 a week later.
    if (!CheckHasLogin()) return;  // the open day stays offered
    setLoginDaySaving(today());
    ClearDaily();
}

void LoginDataManager::ClearDaily() {
    // After day 7 the collected index returns to 0, so the next offer is 0 + 1 = day 1; after day
    // 3 it is simply day 4.
    if (SaveHasLoginRewardIndex() >= kWeek) setSaveHasLoginRewardIndex(0);
    setTodayLoginIndex(SaveHasLoginRewardIndex() + 1);
}

bool LoginDataManager::CheckHasLogin() const { return TodayLoginIndex() == SaveHasLoginRewardIndex(); }

// The pointer refers into loginDataList and holds only while that list is unchanged; a day without
// an entry, such as 8, gives null.
const LoginData* LoginDataManager::GetLoginDay(int day) const {
    for (const LoginData& data : loginDataList)
        if (data.Day == day) return &data;
    return nullptr;
}

std::vector<ItemData> LoginDataManager::SetLogin(const LoginData& data, bool beDouble) {
    // The day is marked before anything is granted, so CheckHasLogin already reports it collected
    // while the items are added.
    setSaveHasLoginRewardIndex(TodayLoginIndex());
    setLoginDaySaving(today());
    const int factor = beDouble ? 2 : 1;
    std::vector<ItemData> granted;
    for (const ItemData& reward : data.rewardData) {
        // Doubling applies to each item: day 5 doubled gives 3000 of item 2 and 4 of item 20, and
        // the returned list carries these final counts.
        const int count = factor * reward.count;
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(reward.itemID, count);
        granted.emplace_back(reward.itemID, count);
        if (reward.itemID == kCoin) IAPRequest::SendCoinConsume(false, count, "签到");
        if (reward.itemID == kDiamond) IAPRequest::SendCoinConsume(true, count, "签到");
    }
    return granted;
}
