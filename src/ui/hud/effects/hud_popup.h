// Ends a popup of the run display once its animation has played: after
// `life` seconds it goes back to the tips layer's pool it came from, or, as a
// burst, destroys itself.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;

/// Which pool a popup returns to.
enum class HudPopupKind : int { CoinAdd, EnemyNumber, CritNumber, BossNotDamage, Burst };
void describe(Enum<HudPopupKind>& e);

class HudPopup : public Component {
public:
    static void describe(Type<HudPopup>& type);
    HudPopupKind kind = HudPopupKind::Burst;
    float life = 0.8f;  ///< Game seconds from showing to going back.

private:
    void onEnabled() override;
    void onDisabled() override;
    void end();
};
