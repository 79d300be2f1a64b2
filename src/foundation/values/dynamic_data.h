// Counters of the current run, each held with its own offset drawn once per
// launch (subtracted when stored, added back when read).
#pragma once

class DynamicData {
public:
    static float RunTime();  ///< seconds
    static void setRunTime(float value);
    static float RunScore();
    static void setRunScore(float value);
    static float RunDistance();  ///< distance units
    static void setRunDistance(float value);
    static float UsePropTime();  ///< seconds
    static void setUsePropTime(float value);
    static int FishCake();
    static void setFishCake(int value);
    static bool IsPlayerDie();
    static void setIsPlayerDie(bool value);

    /// Zero for the five counters; the dead flag stays (the run clears it itself).
    static void Clear();
};
