/*
 * Counts the seconds the game is open toward the current step and pays its diamonds. Load picks up
 * the day's stored step and seconds or starts a new day. onUpdate then marks the amount
 * collectable once the time is full, and GetOnlineReward pays it and restarts the clock for the
 * next step. The count is the carried seconds plus the time since _startClock, so those two must
 * change together.
 */
#include "ui/pages/online_reward_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/calendar_day.h"
#include "foundation/values/player_utils.h"
#include "meta/time_manager.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/shop/adverts/ad_types.h"
#include "ui/shop/host/iap_request.h"

namespace {
SaveStore& store() { return SaveStore::current(); }
constexpr int kDiamond = 1;
}  // namespace

void OnlineRewardManager::OnlineRewardConfig::describe(Type<OnlineRewardConfig>& type) {
    type.field("MaxOnlineTime", &OnlineRewardConfig::MaxOnlineTime);
    type.field("rewardCount", &OnlineRewardConfig::rewardCount);
}

void OnlineRewardManager::describe(Type<OnlineRewardManager>& type) {
    type.field("_onlineRewards", &OnlineRewardManager::_onlineRewards);
    type.method("Load", &OnlineRewardManager::Load);
}
RIPPLE_TYPE(OnlineRewardManager);

std::vector<OnlineRewardManager::OnlineRewardConfig> OnlineRewardManager::defaultSteps() {
    // Each step counts from zero, so collecting all five takes at least 60 + 300 + 600 + 1200 +
    // 1800 = 3960 s in a day.
    return {{60, 5}, {300, 10}, {600, 15}, {1200, 20}, {1800, 30}};
}

OnlineRewardManager& OnlineRewardManager::Get() {
    if (OnlineRewardManager* found = Instance.get()) return *found;
    return SceneObject::create("OnlineRewardManager").addComponent<OnlineRewardManager>();
}

void OnlineRewardManager::onCreated() {
    if (Instance && Instance.get() != this) {
        destroy(object());
        return;
    }
    Instance = this;
    object().keepAcrossLoads();
    if (_onlineRewards.empty()) _onlineRewards = defaultSteps();
    Load();
}

void OnlineRewardManager::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

// The index stands one past the end after the last collection. Clamping keeps the last step
// readable then, so BeHasOnlineReward is what tells that the day is done.
const OnlineRewardManager::OnlineRewardConfig& OnlineRewardManager::current() const {
    static const OnlineRewardConfig none;
    if (_onlineRewards.empty()) return none;
    const int last = static_cast<int>(_onlineRewards.size()) - 1;
    return _onlineRewards[std::clamp(_onlineRewardIndex, 0, std::max(last, 0))];
}

// With 40 s carried and 35 s on the clock, a 60 s step reads 60, not 75; the excess does not pass
// to the next step.
int OnlineRewardManager::OnlineTime() const {
    const auto elapsed = static_cast<int64_t>(Time::realNow() - _startClock);
    return static_cast<int>(std::min<int64_t>(_saveOnlineRewardDiamonds + elapsed, CurMaxOnlineTime()));
}

int OnlineRewardManager::CurMaxOnlineTime() const { return current().MaxOnlineTime; }
int OnlineRewardManager::CurMaxOnlineTimeReward() const { return current().rewardCount; }
bool OnlineRewardManager::BeHasOnlineReward() const {
    return _onlineRewardIndex < static_cast<int>(_onlineRewards.size());
}

void OnlineRewardManager::setOnlineRewardIndex(int index) {
    _onlineRewardIndex = index;
    PlayerUtils::Save(kIndexKey, index);
}

void OnlineRewardManager::Load() {
    _startDate = TimeManager::NowTime();
    _startClock = Time::realNow();
    const auto stored = TimeManager::parseDateTime(store().getString(kStartKey));
    // On the same day the clock starts at now and the stored seconds are carried over, so time
    // with the game closed does not count.
    if (stored && !calendar_day::isNewDay(calendar_day::dayOf(*stored))) {
        _saveOnlineRewardDiamonds = store().getInt(kSavedKey, 0);
        _onlineRewardIndex = PlayerUtils::GetInt(kIndexKey, 0);
        return;
    }
    Save();
    setOnlineRewardIndex(0);
    _saveOnlineRewardDiamonds = 0;
    store().setInt(kSavedKey, 0);
}

void OnlineRewardManager::Save() { store().setString(kStartKey, TimeManager::dateTimeText(_startDate)); }

void OnlineRewardManager::onUpdate() {
    // A killed session loses at most a minute of the day's online time.
    if (Time::realNow() - lastSave_ >= kSaveEvery) saveOnlineTime();
    if (_onlineRewards.empty()) return;
    _onlineRewardDiamonds = OnlineTime() < CurMaxOnlineTime() ? 0 : CurMaxOnlineTimeReward();
}

void OnlineRewardManager::onPause(bool paused) {
    if (paused) saveOnlineTime();
}

void OnlineRewardManager::onQuit() { saveOnlineTime(); }

// Stores the sum but leaves _saveOnlineRewardDiamonds as it is: raising that without moving
// _startClock would count the elapsed seconds twice.
void OnlineRewardManager::saveOnlineTime() {
    lastSave_ = Time::realNow();
    store().setInt(kSavedKey, OnlineTime());
}

void OnlineRewardManager::GetOnlineReward(bool beDouble) {
    // After the last step the manager still points at it, and a second press in the
    // frame of a collection finds nothing collectable: neither may pay or move on.
    if (!BeHasOnlineReward() || _onlineRewardDiamonds <= 0) return;
    const int amount = (beDouble ? kDoubleFactor : 1) * _onlineRewardDiamonds;
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(kDiamond, amount);
    UIGetRewardShow::Show({ItemData(kDiamond, amount)}, false, 0, nullptr, true, AdType::video);
    IAPRequest::SendCoinConsume(true, amount, "在线奖励");
    // The index moves before BeHasOnlineReward is asked, because the question is whether a next
    // step exists.
    setOnlineRewardIndex(_onlineRewardIndex + 1);
    if (BeHasOnlineReward()) {
        _startDate = TimeManager::NowTime();
        _startClock = Time::realNow();
        Save();
        _saveOnlineRewardDiamonds = 0;
        // With the old seconds still stored, a restart before the next store would credit them to
        // the new step.
        store().setInt(kSavedKey, 0);
    }
    // The amount is spent: a second press in the same frame pays nothing.
    _onlineRewardDiamonds = 0;
}
