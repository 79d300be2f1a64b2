// The body of a human model animated by named clips: the cut-scene clip and
// its idle, in the game a random cycle of four idles with one-shot jump,
// crouch, money, hit and death clips (the death clip ends by hiding the
// model), and while riding a mount a ride idle with two random variations.
// Other components switch the state: the boat run's opening to Game, a ride
// power-up to RideShark. An empty clip name is skipped everywhere.
#pragma once

#include <string>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/obstacles/obstacle_anim_clip.h"

class Animation;

enum class humansState : int { CG = 0, Game = 1, Over = 2, RideShark = 3 };
void describe(Enum<humansState>& e);

struct allanims {
    static void describe(Type<allanims>& type);
    std::string Idle_01, Idle_02, Idle_03, Idle_04, Jump, Down, GetMoney, Beaten_01, Beaten_02, Die;
    animValue Idle_01Value, Idle_02Value, Idle_03Value, Idle_04Value, JumpValue, DownValue, GetMoneyValue,
        Beaten_01Value, Beaten_02Value, DieValue;
};

struct CGAnims {
    static void describe(Type<CGAnims>& type);
    std::string CG, CGIdle;
    animValue CGValue, CGIdleValue;
};

struct RideAnims {
    static void describe(Type<RideAnims>& type);
    std::string RideIdle, Ride02, Ride03;
    animValue RideIdleValue, Ride02Value, Ride03Value;
};

/// Gives the clip `name` of `anim`, when set and present, its speed and wrap mode.
void applyAnimValue(Animation& anim, const std::string& name, const animValue& value);
/// The normalised time of clip `name`; 0 when it is empty or missing.
float clipProgress(const Animation& anim, const std::string& name);

class HumansAnims : public Component {
public:
    static void describe(Type<HumansAnims>& type);

    // Clip codes in the game state.
    static constexpr int kIdle1 = 1, kIdle2 = 2, kIdle3 = 3, kIdle4 = 4, kJump = 11, kDown = 12, kMoney = 21,
                         kBeaten1 = 31, kBeaten2 = 32, kDie = 41;

    Ref<Animation> Self;
    humansState HumansState = humansState::CG;
    int PlayID = 1;
    allanims Anim;
    CGAnims CGAnim;
    RideAnims RideAnim;
    float Idle_01Time = 2;  ///< loops of the first idle before another is chosen
    bool HasDie = false;
    int CGID = 0;
    int RideAnimID = 0;

    void CGMode();
    void RideSharkMode();
    void GameMode();
    void OverMode() {}
    /// Ends a death at once.
    void CheckState();

private:
    void onStart() override;
    void onUpdate() override;
    void AnimSet();
    void die();
    /// The clip of a code and its cross-fade; empty for another code.
    std::string clipOf(int code, float& fade) const;
};
