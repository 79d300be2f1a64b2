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
    /// Opens a device that plays into memory rather than a speaker: nothing is
    /// heard until `render` asks for the mix, `rate` frames a second of stereo
    /// floats with no limiter, so a measured peak is the mix as it is. False
    /// (logged) when the library cannot.
    static bool openLoopback(int rate = 48000);
    /// Mixes `seconds` of what sounds now on a loopback device and answers the
    /// loudest sample of it (1 is full scale); 0 on any other device.
    static float render(double seconds);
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
    /// 0..1 over everything, on this device and any opened later; default 1.
    static void setMasterVolume(float volume);
};
