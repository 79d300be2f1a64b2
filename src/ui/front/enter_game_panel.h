// The run-entry panel: its opening animation plays with the tunnel sound, and
// a little past the animation's middle the hub gives way to the tunnel. It
// stays up, clear but blocking, until the level scene has loaded.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class TweenPlayer;

class EnterGamePanel : public Component {
public:
    static void describe(Type<EnterGamePanel>& type);
    static constexpr const char* c_name = "EnterGamePanel";
    /// Share of the opening animation at which the tunnel takes over.
    static constexpr float kTunnelAt = 0.45f;

    Ref<TweenPlayer> bgAni;  ///< The opening animation.
    bool showGuanDao = false;

    static void Show();
    /// The opening animation's share played, 0..1 and past.
    float openingTime() const;

private:
    void onEnabled() override;
    void onUpdate() override;
};
