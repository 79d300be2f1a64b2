// The sound device. The program opens it once at launch; without one (no sound
// card, a test, a failed open) everything still runs, silent, and sources
// keep time the same way, because sound lengths follow the step clock and not
// the device.
#pragma once

#include <glm/glm.hpp>

class Audio {
public:
    /// Opens the default output. False (logged) when there is none: the game runs silent.
    static bool open();
    /// Lets go of the device and every buffer on it; sources go silent.
    static void close();
    static bool hasDevice();
    /// Counts openings of the device, so objects made on an older one are remade.
    static int deviceNumber();

    /// Holds every sound where it is (the host's sound pause on losing focus);
    /// sources stop advancing until `resumeAll`.
    static void pauseAll();
    static void resumeAll();
    static bool paused();

    /// Where the ears are, in world units, game axes (left-handed, y up).
    static void setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);
    /// 0..1 over everything; default 1.
    static void setMasterVolume(float volume);
};
