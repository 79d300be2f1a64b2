// The boot object of the first scene: shows the loading view, fixes how the
// interface canvas follows the screen's shape, and carries the developers'
// start-up switches (wipe the save, grant currencies, force the advert
// switches, keep the test buttons).
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class CanvasScaler;

class InitManager : public Component {
public:
    static void describe(Type<InitManager>& type);

    static inline Ref<InitManager> instance;

    /// The canvas's width-or-height match for a screen: 0 (match width) below
    /// an aspect of 0.65, 1 (match height) above 0.8, else as the scene set it.
    static std::optional<float> canvasMatchFor(int width, int height);

    bool ClearData = false;             ///< wipe every setting at start-up
    bool beTestBtn = false;             ///< keep the test buttons
    bool addCoinDiamond = false;        ///< grant 10,000 diamonds and 100,000,000 coins at every start
    bool beTestControlManager = false;  ///< force test values into the advert switches
    /// The interface canvas's scaler; when empty, the first one in the loaded scenes.
    Ref<CanvasScaler> _canvasScaler;

private:
    void onCreated() override;
    void onStart() override;
};
