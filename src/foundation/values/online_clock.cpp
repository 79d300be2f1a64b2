#include "foundation/values/online_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"

void OnlineClock::describe(Type<OnlineClock>&) {}
RIPPLE_TYPE(OnlineClock);

namespace {

Ref<OnlineClock> keeper;

/// What the count was read from: the store, the value it held, and the step clock then.
struct Reading {
    const SaveStore* store = nullptr;
    int stored = 0;
    double base = 0;   ///< seconds run when read
    double since = 0;  ///< step clock then
};
Reading reading;

}  // namespace

double OnlineClock::now() {
    SaveStore& store = SaveStore::current();
    const int stored = store.getInt(kKey, 0);
    const double step = Time::realNow();
    // Another store, a count written beside this one, or a step clock that began again: read anew.
    if (reading.store != &store || reading.stored != stored || step < reading.since)
        reading = {&store, stored, static_cast<double>(std::max(stored, 0)), step};
    return reading.base + (step - reading.since);
}

void OnlineClock::save() {
    const double seconds = std::floor(now());
    const int whole =
        static_cast<int>(std::min(seconds, static_cast<double>(std::numeric_limits<int>::max())));
    SaveStore::current().setInt(kKey, whole);
    // What was stored is this reading's own: the next read goes on from it.
    reading.stored = whole;
}

void OnlineClock::ensure() {
    if (keeper) return;
    SceneObject& holder = SceneObject::create("OnlineClock");
    holder.keepAcrossLoads();
    keeper = &holder.addComponent<OnlineClock>();
}

void OnlineClock::onUpdate() {
    if (Time::realNow() - lastSave_ < kSaveEvery) return;
    lastSave_ = Time::realNow();
    save();
}

void OnlineClock::onPause(bool paused) {
    if (paused) save();
}

void OnlineClock::onQuit() { save(); }

void OnlineClock::onDestroyed() {
    if (keeper == this) keeper = nullptr;
}
