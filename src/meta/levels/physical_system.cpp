/*
 * Keeps a capped count of points that refills with time, one point per interval. The points live
 * in the inventory and the timer lives here; changeThePhysicalMessage() joins the two, turning the
 * seconds since the last counted moment into points and a new remainder. The public reads and
 * spending go through it first, while Save() and Read() carry the timer across launches as a
 * remainder plus a tick count. Permanent status bypasses the timer and keeps the count topped up.
 */
#include "meta/levels/physical_system.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/values/player_utils.h"
#include "meta/pay/pay_path.h"
#include "meta/time_manager.h"

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace

PhysicalSystem& PhysicalSystem::instance() {
    if (!_instance) {
        _instance.reset(new PhysicalSystem());
        _instance->Read();
    }
    return *_instance;
}

void PhysicalSystem::forgetInstance() { _instance.reset(); }

int PhysicalSystem::count(int itemId) {
    ItemManager* items = ItemManager::instance.get();
    const Item* item = items ? items->find(itemId) : nullptr;
    return item ? item->Count() : 0;  // an item the catalogue lacks is not held
}

void PhysicalSystem::add(int itemId, int value) {
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(itemId, value);
}

bool PhysicalSystem::isPermanent() const { return count(kVipItem) >= 1 || isPermanentPhysical; }

int PhysicalSystem::getPhysicalPoint() {
    changeThePhysicalMessage();
    return count(kItem);
}

int PhysicalSystem::getPhysicalRecoverRemainTime() {
    changeThePhysicalMessage();
    return remainTime;
}

// The points go in before the time is counted, so a total that reaches the limit restarts the
// timer in the same call.
void PhysicalSystem::addPhysicalNumber(int value) {
    add(kItem, value);
    changeThePhysicalMessage();
}

bool PhysicalSystem::buyPhysicalByPoint(int value) {
    if (isPermanent()) return false;
    addPhysicalNumber(value);
    return true;
}

bool PhysicalSystem::buyPermanent() {
    if (isPermanent()) return false;
    // Set before Save(), which stores isPermanent() as 1 or 0.
    isPermanentPhysical = true;
    physicalFull();
    Save();
    return true;
}

bool PhysicalSystem::costPhysicalPoint(int value) {
    if (isPermanent()) return true;
    // Points earned since the last call must be in the inventory before the payment is tried, or a
    // player who has waited long enough could be refused.
    changeThePhysicalMessage();
    if (!PayPath::pay(kItem, value)) return false;
    Save();
    return true;
}

void PhysicalSystem::returnPhysicalForFailed(int value) {
    if (!isPermanentPhysical) add(kItem, value);
}

void PhysicalSystem::physicalFull() {
    add(kItem, Physical_Limit - count(kItem));
    remainTime = Recover_Interval;
    Last_Change_Time = TimeManager::NowTime();
}

void PhysicalSystem::Save() {
    PlayerUtils::Save(Save_Remain, remainTime);
    PlayerUtils::Save(Save_LastChange, std::to_string(ticksOf(Last_Change_Time)));
    PlayerUtils::Save(Permanent_Physical, isPermanent() ? 1 : 0);
}

void PhysicalSystem::Read() {
    // Save() writes 1 for a VIP holder too, so such a save comes back with the purchase flag set
    // and its timer left unread.
    if (PlayerUtils::HasKey(Permanent_Physical) &&
        (PlayerUtils::GetInt(Permanent_Physical, 0) == 1 || count(kVipItem) >= 1)) {
        isPermanentPhysical = true;
        return;
    }
    isPermanentPhysical = false;
    if (PlayerUtils::HasKey(Save_LastChange)) {
        remainTime = PlayerUtils::GetInt(Save_Remain, 0);
        const std::string stored = PlayerUtils::GetString(Save_LastChange, "");
        if (auto moment = secondsOfTicks(stored)) {
            Last_Change_Time = *moment;
        } else {
            // An unreadable moment credits nothing: count from now with a full timer.
            Log::w(fmt::format("{} '{}' is no tick count; stamina counts from now", Save_LastChange, stored));
            Last_Change_Time = TimeManager::NowTime();
            remainTime = Recover_Interval;
        }
    } else {
        physicalFull();
        Save();
    }
    changeThePhysicalMessage();
}

void PhysicalSystem::changeThePhysicalMessage() {
    if (isPermanent()) {
        if (count(kItem) < Physical_Limit) add(kItem, Physical_Limit - count(kItem));
        return;
    }
    const int64_t now = TimeManager::NowTime();
    const int64_t elapsed = now - Last_Change_Time;
    // At or above the limit the timer starts again from a full interval, dropping what earlier
    // passes had counted down.
    if (count(kItem) >= Physical_Limit) remainTime = Recover_Interval;
    bool credited = false;
    if (elapsed >= 0) {
        if (remainTime > elapsed) {
            remainTime -= static_cast<int>(elapsed);
        } else {
            // With 120 s left and 800 s passed, `over` is 680: 680 / 300 + 1 = 3 points, and 300 -
            // 680 % 300 = 220 s remain. The cap of 100 also keeps a very long absence within int.
            const int64_t over = elapsed - remainTime;
            add(kItem, static_cast<int>(std::min<int64_t>(over / Recover_Interval + 1, Physical_Limit)));
            remainTime = Recover_Interval - static_cast<int>(over % Recover_Interval);
            if (count(kItem) >= Physical_Limit) {
                add(kItem, Physical_Limit - count(kItem));
                remainTime = Recover_Interval;
            }
            credited = true;
        }
    }
    // Moves on even when no point was due: remainTime has already lost these seconds and would
    // lose them twice.
    Last_Change_Time = now;
    // Points are stored at once by the inventory; the timer must follow, or a
    // restart would credit the same time again.
    if (credited) Save();
}

std::string PhysicalSystem::timeText(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

int64_t PhysicalSystem::ticksOf(int64_t seconds) {
    return (seconds - TimeManager::minDateTime()) * kTicksPerSecond;
}

// Whole seconds only: 15,000,000 ticks come back as 1 s after the base moment. Negative counts are
// refused.
std::optional<int64_t> PhysicalSystem::secondsOfTicks(std::string_view ticks) {
    auto value = text::parseInt64(ticks);
    if (!value || *value < 0) return std::nullopt;
    return *value / kTicksPerSecond + TimeManager::minDateTime();
}
