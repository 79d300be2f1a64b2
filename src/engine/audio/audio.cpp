#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace {

struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    int number = 0;
    bool paused = false;
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;
};

Device& state() {
    static Device instance;
    return instance;
}

}  // namespace

bool Audio::open() {
    Device& d = state();
    if (d.device) return true;
    d.device = alcOpenDevice(nullptr);
    if (!d.device) {
        Console::warning("sound: no output device, playing silent");
        return false;
    }
    d.context = alcCreateContext(d.device, nullptr);
    if (!d.context || !alcMakeContextCurrent(d.context)) {
        Console::warning("sound: the device gives no context, playing silent");
        if (d.context) alcDestroyContext(d.context);
        alcCloseDevice(d.device);
        d = Device{.number = d.number, .paused = d.paused};
        return false;
    }
    ++d.number;
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    if (alcIsExtensionPresent(d.device, "ALC_SOFT_pause_device")) {
        d.pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(d.device, "alcDevicePauseSOFT"));
        d.resume =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(d.device, "alcDeviceResumeSOFT"));
    }
    if (d.paused && d.pause) d.pause(d.device);
    return true;
}

void Audio::close() {
    Device& d = state();
    if (!d.device) return;
    AudioClip::clearCache();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(d.context);
    alcCloseDevice(d.device);
    d = Device{.number = d.number, .paused = d.paused};
}

bool Audio::hasDevice() { return state().device != nullptr; }

int Audio::deviceNumber() { return state().device ? state().number : 0; }

void Audio::pauseAll() {
    Device& d = state();
    if (d.paused) return;
    d.paused = true;
    if (d.device && d.pause) d.pause(d.device);
}

void Audio::resumeAll() {
    Device& d = state();
    if (!d.paused) return;
    d.paused = false;
    if (d.device && d.resume) d.resume(d.device);
}

bool Audio::paused() { return state().paused; }

void Audio::setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    if (!hasDevice()) return;
    // OpenAL is right-handed: our +z (forward) is its -z.
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    const float orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void Audio::setMasterVolume(float volume) {
    if (hasDevice()) alListenerf(AL_GAIN, glm::clamp(volume, 0.0f, 1.0f));
}
