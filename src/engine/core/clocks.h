// State behind `Time`: one per world, advanced by the world's step.
#pragma once

#include <cstdint>

#include "engine/core/time.h"

class Clocks {
public:
    /// Starts a step: counts it and moves game time by kStep × scale.
    void beginStep() {
        ++steps;
        delta = static_cast<float>(Time::kStep * scale);
        gameTime += Time::kStep * scale;
    }
    double realTime() const { return double(steps) * Time::kStep; }

    uint64_t steps = 0;
    double gameTime = 0;  ///< seconds
    float scale = 1;
    float delta = 0;       ///< game seconds of the current step
    bool inFixed = false;  ///< a fixed update pass is running
    bool calendarSet = false;
    int64_t calendarBase = 0;  ///< local seconds at `calendarBaseStep`
    uint64_t calendarBaseStep = 0;

    /// The current world's clocks (the world sets them), or null without a world.
    static inline Clocks* current = nullptr;
};
