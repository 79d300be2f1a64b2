// The end of the timed fishing run. It counts the run time down on the
// display; at `totalTime` the ship stops and shooting, prop phases and fish
// placing end, and once the river is empty the run completes and the
// game-over panel opens. Fish still registered `kClearDelay` seconds after
// time-up go back to the pool, so that no fish left in view keeps the run
// open. Award phases and fish-push zones hold the run time, so only the
// time outside them counts. A run started without the screens never ends by
// time.
#pragma once

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class EndlessLevelManager : public Component {
public:
    static void describe(Type<EndlessLevelManager>& type);
    static inline Ref<EndlessLevelManager> instance;
    /// Running seconds after time-up before the remaining fish are taken back.
    static constexpr float kClearDelay = 2;

    float totalTime = 90;  ///< length of the run, seconds
    bool isGameOver = false;
    float lastTime = 0;  ///< seconds left, as last shown

    bool IsGameOver() const { return isGameOver; }

protected:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
    void onUpdate() override;

private:
    float overTime_ = 0;  ///< running seconds since time-up
};
