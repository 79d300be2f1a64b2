// The gestures the run's tutorial waits for, and the hints its overlay shows.
#pragma once

template <class E>
class Enum;

enum class Gesture : int {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    Click = 4,
    Dark = 5,
    ShowTip = 6,
    MeshRoom = 7,
    Slingshot_1 = 8,
    SlingShot_2 = 9,
    River = 10,
    End = 11,
    None = 12,
};
void describe(Enum<Gesture>& e);
