// A runner's life: the life count, the invincible time with flashing
// renderers, death when the life reaches 0, and resurrection. The player's
// sits on its boat assembly; only the player's tells the screens and ends the run.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/core/runner/run_types.h"

class CharacterControl;
class Drawable;
template <class T>
class Type;

class Healthy : public Component {
public:
    static void describe(Type<Healthy>& type);
    /// The last one created.
    static inline Ref<Healthy> instance;

    /// Life without the front end, and the fallback of `Init`.
    static constexpr int kDefaultLife = 5;
    /// Life after a resurrection without the front end.
    static constexpr int kResurrectLife = 3;
    /// Seconds of invincibility after a resurrection.
    static constexpr float kResurrectGodTime = 3;
    /// Seconds of one flash period's visible half (of 0.4 s).
    static constexpr float kFlashHalf = 0.2f;

    float time = 0;                       ///< seconds of invincibility left
    Ref<CharacterControl> characterCtrl;  ///< the `PlayerControl` on the parent when unset
    bool ifDie = false;
    float ss = 0;  ///< last flash phase
    bool isFlash = false;

    int HealthyValue() const { return _HealthyValue; }
    void setHealthyValue(int value) { _HealthyValue = value < 0 ? 0 : value; }

    /// Below 1: the role's level, or 5 without the front end.
    void Init(int value);
    void RefreshRenderers();
    /// False while invincible; otherwise starts `t` seconds of invincibility.
    bool HasHit(float t);
    void LostBlood();
    bool IsGod() const { return time > 0; }
    void SetInvincible(float t, bool flash);
    void SetDead(DeathType deathType);
    void Resurrection();
    void PetResurrection();
    void ResetFlash();
    void UpdateRenders(bool show);
    bool showMod();
    /// After `kHitFlashDelay`, `t` less that delay of invincibility is left.
    Routine doHitFlash(float t);
    static constexpr float kHitFlashDelay = 0.5f;
    /// Whether this life is the player's.
    bool isPlayers() const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    int _HealthyValue = 3;
    std::vector<Ref<Drawable>> renders;
};
