// The red edge the run display flashes when the player is hurt: it shows at
// full strength and fades out in `duration` real seconds, then hides. A hit
// during the fade starts it again.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class HurtFlash : public Component {
public:
    static void describe(Type<HurtFlash>& type);
    static inline Ref<HurtFlash> instance;

    float duration = 0.45f;  ///< real seconds of the fade
    float strength = 1;      ///< the alpha it starts from

    /// Flashes the display's edge; nothing without a run display.
    static void Play();

private:
    void onCreated() override;
    void onDestroyed() override;
    void flash();
};
