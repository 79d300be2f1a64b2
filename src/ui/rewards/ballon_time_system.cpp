/*
 * Runs a repeating two-phase timer whose whole state is a start tick and a ready flag in the save
 * store. Nothing ticks in the background: a request for a text calls advance, which compares the
 * stored start with the clock and switches the phase when it is over. m_isReady and m_lastTime
 * only read the store, so they may lag behind until a text is asked for.
 */
#include "ui/rewards/ballon_time_system.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/core/text.h"
#include "engine/storage/save_store.h"
#include "foundation/logs/log.h"
#include "meta/time_manager.h"

namespace {

constexpr std::string_view kStartKey = "ballonTime";
constexpr std::string_view kReadyKey = "ballonTime0";
constexpr int64_t kTicksPerSecond = 10'000'000;

// Seconds since the minimum date, times ten million: 3 s after it is 30,000,000 ticks.
int64_t ticksOf(int64_t moment) { return (moment - TimeManager::minDateTime()) * kTicksPerSecond; }

// 125 s gives "02:05"; minutes are not carried into hours.
std::string mmss(int64_t secondsLeft) {
    return fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

}  // namespace

BallonTimeSystem& BallonTimeSystem::instance() {
    static BallonTimeSystem system;
    return system;
}

bool BallonTimeSystem::m_isReady() const { return SaveStore::current().getInt(kReadyKey) == 1; }

std::string BallonTimeSystem::m_lastTime() const { return SaveStore::current().getString(kStartKey); }

// Start and flag are written together, because the start is measured against the length of the
// phase that the flag names.
void BallonTimeSystem::startPhase(bool ready) {
    SaveStore& store = SaveStore::current();
    store.setString(kStartKey, std::to_string(ticksOf(TimeManager::NowTime())));
    store.setInt(kReadyKey, ready ? 1 : 0);
}

int64_t BallonTimeSystem::advance() {
    std::string start = m_lastTime();
    if (start.empty()) startPhase(false);
    auto ticks = text::parseInt64(m_lastTime());
    if (!ticks) {
        // A start that cannot be read begins a new waiting phase.
        Log::w("ballonTime '" + start + "' is not a tick count; the wait starts again");
        startPhase(false);
        ticks = text::parseInt64(m_lastTime());
    }
    int64_t elapsed = ticksOf(TimeManager::NowTime()) / kTicksPerSecond - *ticks / kTicksPerSecond;
    const bool ready = m_isReady();
    if (elapsed >= (ready ? kReadySeconds : kWaitSeconds)) {
        // The surplus is dropped: 400 s into a 150 s wait, the ready phase starts now with its
        // full 300 s, not with 50 s.
        startPhase(!ready);
        elapsed = 0;
    }
    return elapsed;
}

std::string BallonTimeSystem::allTimeText() {
    // Must run before m_isReady is read, since it may switch the phase. 30 s into the wait this
    // leaves 150 - 30 = 120, shown as "02:00".
    const int64_t elapsed = advance();
    return mmss((m_isReady() ? kReadySeconds : kWaitSeconds) - elapsed);
}

std::string BallonTimeSystem::readyTimeText() {
    const int64_t elapsed = advance();
    if (m_isReady()) return "可领取";
    return mmss(kWaitSeconds - elapsed);
}

void BallonTimeSystem::showAllTime(Text& label) { label.setText(allTimeText()); }

void BallonTimeSystem::showReadyTime(Text& label) { label.setText(readyTimeText()); }
