// The companion upgrade popup is never opened in this game: its `Show`
// answers false at once, so the death sequence, the weapon switch and the
// in-run companion buttons carry on through their callbacks.
#pragma once

#include "foundation/callbacks.h"
#include "ui/front/collectible_contracts.h"

class UICompanionUpgrade {
public:
    /// Calls `callback(false)` at once when given; opens nothing.
    static void Show(PayDataPtr, bool, CallBack_Void_B callback, bool) {
        if (callback) callback(false);
    }
};
