/*
 * Owns the one OpenAL device and context of the program, either a real output or a loopback that
 * mixes into memory. Both ways of opening end in `start`, which makes the context and applies the
 * volume and pause chosen earlier. All calls share the state behind `state()`; closing resets it
 * except for the opening count, the pause flag and the master volume. Without a device the calls
 * still keep those settings and otherwise do nothing.
 */
#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace {

struct Device {
    ALCdevice* device = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  ///< set on a loopback device
    int rate = 0;
    double owed = 0;  ///< frames asked for but not yet whole
    ALCcontext* context = nullptr;
    // Grows with each successful opening and outlives `close`, so a buffer made on an earlier
    // device can be told from a current one.
    int number = 0;
    bool paused = false;
    float master = 1;  ///< the listener's gain, kept for a device opened later
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;
};

Device& state() {
    static Device instance;
    return instance;
}

/// Makes the context on the device just opened; false (closed again) when it gives none.
/// Sounds play dry, so every context asks for no effect sends: each of the library's
/// voices would carry their filters, some 0.8 MiB in all.
bool start(Device& d, const ALCint* attributes) {
    d.context = alcCreateContext(d.device, attributes);
    if (!d.context || !alcMakeContextCurrent(d.context)) {
        Console::warning("sound: the device gives no context, playing silent");
        if (d.context) alcDestroyContext(d.context);
        alcCloseDevice(d.device);
        // Clears the dead handles but keeps what must outlast a device.
        d = Device{.number = d.number, .paused = d.paused, .master = d.master};
        return false;
    }
    ++d.number;
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alListenerf(AL_GAIN, d.master);
    // Without this extension both pointers stay null, and pausing only sets the flag.
    if (alcIsExtensionPresent(d.device, "ALC_SOFT_pause_device")) {
        d.pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(d.device, "alcDevicePauseSOFT"));
        d.resume =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(d.device, "alcDeviceResumeSOFT"));
    }
    // A pause asked for while no device was open takes effect here.
    if (d.paused && d.pause) d.pause(d.device);
    return true;
}

}  // namespace

bool Audio::open() {
    Device& d = state();
    // An open loopback device counts as open too and is not replaced.
    if (d.device) return true;
    d.device = alcOpenDevice(nullptr);
    if (!d.device) {
        Console::warning("sound: no output device, playing silent");
        return false;
    }
    // Pairs of name and value; the last 0 ends the list.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return start(d, attributes);
}

bool Audio::openLoopback(int rate) {
    Device& d = state();
    // True only if the device already open is itself a loopback one; an ordinary output cannot be
    // rendered from.
    if (d.device) return d.renderSamples != nullptr;
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Console::warning("sound: the library mixes into no memory, playing silent");
        return false;
    }
    // Looked up with no device, because these functions are needed before one exists.
    auto openDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    d.device = openDevice ? openDevice(nullptr) : nullptr;
    if (!d.device || !renderSamples) {
        Console::warning("sound: no mix into memory, playing silent");
        if (d.device) alcCloseDevice(d.device);
        d.device = nullptr;
        return false;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    if (!start(d, attributes)) return false;
    // Set only once the context stands; from here on `render` takes this for a loopback device.
    d.renderSamples = renderSamples;
    d.rate = rate;
    d.owed = 0;
    return true;
}

float Audio::render(double seconds) {
    Device& d = state();
    if (!d.device || !d.renderSamples || seconds <= 0) return 0;
    // The fraction is carried over, so short steps do not lose time. At 48000 Hz, 0.0101 s is
    // 484.8 frames: 484 are mixed now, and the next equal call has 485.6 and mixes 485.
    d.owed += seconds * d.rate;
    const auto frames = static_cast<ALCsizei>(d.owed);
    d.owed -= frames;
    if (frames <= 0) return 0;
    // Two floats a frame, to match the stereo float format the context was made with.
    std::vector<float> samples(size_t(frames) * 2);
    d.renderSamples(d.device, samples.data(), frames);
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

void Audio::close() {
    Device& d = state();
    if (!d.device) return;
    // Must come while the context is still current: clips freed here delete their OpenAL buffers.
    AudioClip::clearCache();
    // The context is released first, since a current one must not be destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(d.context);
    alcCloseDevice(d.device);
    d = Device{.number = d.number, .paused = d.paused, .master = d.master};
}

bool Audio::hasDevice() { return state().device != nullptr; }

// Openings count from 1, so 0 always means no device.
int Audio::deviceNumber() { return state().device ? state().number : 0; }

void Audio::pauseAll() {
    Device& d = state();
    // Pauses do not nest: one `resumeAll` ends any number of them.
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
    // Both vectors flip z as the position does: forward (0, 0, 1) becomes (0, 0, -1), the way
    // OpenAL looks by default.
    const float orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void Audio::setMasterVolume(float volume) {
    Device& d = state();
    // Stored even without a device, for `start` to apply later.
    d.master = glm::clamp(volume, 0.0f, 1.0f);
    if (d.device) alListenerf(AL_GAIN, d.master);
}
