// Seconds the game has run on this device, counted by the step clock across
// launches: setting the calendar gives or takes none. The online rewards and
// the timed gifts wait on it, and a calendar set back is taken as corrected
// only after a while of it.
//
// The count lives in memory and is stored (plain int "OnlineClock_Seconds")
// by `save()`: the component calls it every minute, at focus loss and at quit,
// and the hub at its calm moments, so a killed session loses at most a minute.
// A stored count that changes under it (another launch, a restored save) is
// taken up at the next read. Works on `SaveStore::current()`, which must be open.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class OnlineClock : public Component {
public:
    static void describe(Type<OnlineClock>& type);

    static constexpr std::string_view kKey = "OnlineClock_Seconds";
    static constexpr double kSaveEvery = 60;  ///< s of step clock between saves

    /// Seconds run so far on this device, this launch included.
    static double now();
    /// Stores `now()` in whole seconds.
    static void save();
    /// Makes the component that saves the count, kept across scene loads, unless there is one.
    static void ensure();

private:
    void onUpdate() override;
    void onPause(bool paused) override;
    void onQuit() override;
    void onDestroyed() override;

    double lastSave_ = 0;
};
