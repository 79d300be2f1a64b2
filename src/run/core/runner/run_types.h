// Small enums shared by the runners, their states and the run's events.
#pragma once

template <class E>
class Enum;

/// A classified swipe. Middle: moved too little; None: no direction won.
enum class SwipeDir : int { Up = 0, Down = 1, Left = 2, Right = 3, Middle = 4, None = 5 };
void describe(Enum<SwipeDir>& e);

/// The last turn direction, read by junction triggers.
enum class TurnDir : int { None = 0, Left = 1, Right = 2 };
void describe(Enum<TurnDir>& e);

/// How a runner died. The names are what the death logs print. A failed
/// double stunt passes the plain code 66 to the death show only.
enum class DeathType : int { Normal = 0, Fall = 11, PushedToScreen = 21, KnockedAway = 31 };
void describe(Enum<DeathType>& e);
/// The death show's code for a failed double-stunt landing.
constexpr int kDeathDoubleStunt = 66;

/// The movement state a runner switches to.
enum class CharacterStateType : int { Running = 0, SplineRun = 1, PathRun = 2 };
void describe(Enum<CharacterStateType>& e);

/// What a combo was scored for.
enum class ComboType : int { MeshRoom = 0, Hit = 1, Track = 2, Star = 3 };
void describe(Enum<ComboType>& e);
