// The quality level, chosen once at launch from the device's memory (or,
// when it reports none, its screen width). Many parts of the run read
// `isLow` to skip particles, splashes and pooled copies.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class QualityManager : public Component {
public:
    static void describe(Type<QualityManager>& type);

    static inline bool isLow = false;
    /// The level in force, 0 (lowest) to 3.
    static inline int currentLevel = 2;

    struct Choice {
        int level = 2;
        bool isLow = false;
    };
    /// The level for a device with `memoryMB` of memory (negative: unknown)
    /// and a screen `screenWidth` pixels wide.
    static Choice choose(int memoryMB, int screenWidth);

private:
    void onStart() override;
};
