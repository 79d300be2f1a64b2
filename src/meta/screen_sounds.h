// What the sound service asks of the screens above it: their sources, the
// roles' voices and a rider's top level. The service declares these and the
// screens define them (ui/front/screen_sounds.cpp), so it knows no screen.
#pragma once

#include <optional>

class AudioSource;

class ScreenSounds {
public:
    /// A change of the sound switch or of the pause, passed on to the roles' voices.
    enum class Voices { Play, Stop, Pause, Resume };

    /// The interface's source (on the panel manager's object); null before that is made.
    static AudioSource* interfaceSource();
    /// The big wheel's source; null while the wheel is not made.
    static AudioSource* bigWheelSource();
    /// Tells the roles' voices, if they are made.
    static void voices(Voices change);
    /// The top level of the rider with item id `id`; none for an unknown rider.
    static std::optional<int> riderMaxLevel(int id);
};
