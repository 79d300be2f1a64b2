// Clip references of obstacles and of the legacy model animations.
#pragma once

#include <string>

template <class T>
class Type;

/// One clip reference. Wrap modes: 0 default, 1 once, 2 loop, 4 ping-pong, 8 clamp forever.
struct ObstacleAnimClip {
    static void describe(Type<ObstacleAnimClip>& type);
    std::string name;  ///< empty: no clip
    float speed = 1;
    int wrapMode = 0;
};

/// Playback values kept beside a clip by the legacy model scripts.
struct animValue {
    static void describe(Type<animValue>& type);
    float speed = 1;
    int wrapMode = 8;  ///< clamp forever
};
