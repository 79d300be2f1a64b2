#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

// OpenAL Soft takes pitches in (0, 10]; the step clock takes any pitch, so the
// ear and the game part only beyond this.
constexpr float kDevicePitchMin = 0.01f;
constexpr float kDevicePitchMax = 10.0f;

// A streamed clip keeps this many buffers of this many frames queued: 1.5 s at
// 44.1 kHz, enough to ride out a slow frame or a scene loading.
constexpr int kStreamBuffers = 4;
constexpr size_t kStreamFrames = 16384;

/// The sources of one world that are sounding (clip or one-shots), moved on
/// once a step after late updates. It goes with its world.
struct Playing {
    World* world;
    std::shared_ptr<std::vector<AudioSource*>> sources;
};

std::vector<Playing>& worlds() {
    static std::vector<Playing> all;
    return all;
}

std::vector<AudioSource*>& playingIn(World& world) {
    auto& all = worlds();
    std::erase_if(all, [](const Playing& p) { return p.sources.use_count() == 1; });  // its world is gone
    for (Playing& p : all)
        if (p.world == &world) return *p.sources;
    auto sources = std::make_shared<std::vector<AudioSource*>>();
    world.addSystem(StepPhase::LateUpdate, "audio", [sources] {
        const double step = Audio::paused() ? 0 : Time::kStep;
        // A source may leave the list while advancing; walk a copy.
        auto now = *sources;
        for (AudioSource* s : now) s->advance(step);
    });
    all.push_back({&world, sources});
    return *sources;
}

void untrack(AudioSource* source) {
    World* world = World::currentOrNull();
    for (Playing& p : worlds())
        if (p.world == world) std::erase(*p.sources, source);
}

}  // namespace

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::clip);
    type.field("volume", &AudioSource::volume);
    type.field("pitch", &AudioSource::pitch);
    type.field("loop", &AudioSource::loop);
    type.field("playOnEnable", &AudioSource::playOnEnable);
    type.field("spatial", &AudioSource::spatial);
    type.field("maxDistance", &AudioSource::maxDistance);
    type.method("Play", &AudioSource::play);
    type.method("Stop", &AudioSource::stop);
    type.method("Pause", &AudioSource::pause);
    type.method("UnPause", &AudioSource::unPause);
}

RIPPLE_TYPE(AudioSource);

const AudioClip* AudioSource::loadClip() {
    if (clip.path != loadedPath_) {
        loadedPath_ = clip.path;
        loaded_ = clip.path.empty() ? nullptr : AudioClip::load(clip.path);
    }
    return loaded_.get();
}

double AudioSource::length() const {
    if (clip.path == loadedPath_) return loaded_ ? loaded_->length() : 0;
    auto c = clip.path.empty() ? nullptr : AudioClip::load(clip.path);
    return c ? c->length() : 0;
}

bool AudioSource::isPlaying() const { return state_ == State::Playing; }

void AudioSource::play() {
    if (!activeAndEnabled()) return;
    const AudioClip* c = loadClip();
    position_ = 0;
    state_ = c && c->frames() > 0 ? State::Playing : State::Stopped;
    if (state_ == State::Stopped) {
        if (voice_) alSourceStop(voice_);
        return;
    }
    track();
    if (Audio::hasDevice()) {
        if (device_ != Audio::deviceNumber()) release();
        device_ = Audio::deviceNumber();
        if (!voice_) alGenSources(1, &voice_);
        alSourceStop(voice_);
        if (c->streamed()) {
            startStream();
        } else {
            streaming_ = false;
            alSourcei(voice_, AL_BUFFER, ALint(c->buffer()));
            alSourcei(voice_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        }
        place(voice_);
        sentVolume_ = sentPitch_ = -1;
        held_ = false;
        alSourcePlay(voice_);
        sync();
    }
}

void AudioSource::stop() {
    state_ = State::Stopped;
    position_ = 0;
    if (voice_ && device_ == Audio::deviceNumber()) alSourceStop(voice_);
    for (auto [s, scale] : oneShots_)
        if (device_ == Audio::deviceNumber()) alSourceStop(s);
    oneShotsLeft_ = 0;
}

void AudioSource::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    held_ = false;
    if (voice_ && device_ == Audio::deviceNumber()) alSourcePause(voice_);
}

void AudioSource::unPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    track();
    if (voice_ && device_ == Audio::deviceNumber()) alSourcePlay(voice_);
}

void AudioSource::playOneShot(const AssetPath& sound, float volumeScale) {
    if (!activeAndEnabled() || sound.path.empty()) return;
    auto c = AudioClip::load(sound.path);
    if (!c || c->frames() == 0) return;
    if (pitch > 0) oneShotsLeft_ = std::max(oneShotsLeft_, c->length() / pitch);
    track();
    if (!Audio::hasDevice()) return;
    if (device_ != Audio::deviceNumber()) release();
    device_ = Audio::deviceNumber();
    std::pair<unsigned, float>* shot = nullptr;
    for (auto& s : oneShots_) {
        ALint state = AL_STOPPED;
        alGetSourcei(s.first, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING && state != AL_PAUSED) {
            shot = &s;
            break;
        }
    }
    if (!shot) {
        unsigned made = 0;
        alGenSources(1, &made);
        shot = &oneShots_.emplace_back(made, 1.0f);
    }
    shot->second = volumeScale;
    const unsigned voice = shot->first;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, ALint(c->buffer()));
    // After the buffer is swapped: the clip it replaces may go, and its buffer with it.
    oneShotClips_.resize(oneShots_.size());
    oneShotClips_[size_t(shot - oneShots_.data())] = c->streamed() ? c : nullptr;
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    place(voice);
    alSourcef(voice, AL_GAIN, std::max(0.0f, volume * volumeScale));
    alSourcef(voice, AL_PITCH, std::clamp(pitch, kDevicePitchMin, kDevicePitchMax));
    alSourcePlay(voice);
}

void AudioSource::advance(double seconds) {
    if (state_ == State::Playing) {
        position_ += seconds * std::max(0.0f, pitch);
        const double end = loaded_ ? loaded_->length() : 0;
        if (position_ >= end) {
            if (loop && end > 0) {
                position_ = std::fmod(position_, end);
            } else {
                position_ = 0;
                state_ = State::Stopped;
            }
        }
    }
    oneShotsLeft_ = std::max(0.0, oneShotsLeft_ - seconds);
    if (Audio::hasDevice() && device_ == Audio::deviceNumber()) {
        sync();
        feedStream();
        if (spatial) {
            if (voice_) place(voice_);
            for (auto [s, scale] : oneShots_) place(s);
        }
    }
    if (state_ != State::Playing && oneShotsLeft_ <= 0 && tracked_) {
        tracked_ = false;
        untrack(this);
    }
}

/// Queues the first buffers of the clip on its voice; the source loops by refilling.
void AudioSource::startStream() {
    alSourcei(voice_, AL_BUFFER, 0);  // lets go of whatever was queued
    alSourcei(voice_, AL_LOOPING, AL_FALSE);
    if (streamBuffers_.empty()) {
        streamBuffers_.resize(kStreamBuffers);
        alGenBuffers(kStreamBuffers, streamBuffers_.data());
    }
    streaming_ = true;
    streamFrame_ = 0;
    for (unsigned b : streamBuffers_)
        if (fillStream(b)) alSourceQueueBuffers(voice_, 1, &b);
}

/// Refills the buffers the device has played and queues them again.
void AudioSource::feedStream() {
    if (!streaming_ || !voice_) return;
    ALint done = 0;
    alGetSourcei(voice_, AL_BUFFERS_PROCESSED, &done);
    for (; done > 0; --done) {
        unsigned b = 0;
        alSourceUnqueueBuffers(voice_, 1, &b);
        if (state_ == State::Playing && fillStream(b)) alSourceQueueBuffers(voice_, 1, &b);
    }
    // A queue that ran dry stopped the voice; it goes on from where the stream is.
    if (state_ != State::Playing || held_) return;
    ALint sounding = AL_STOPPED, queued = 0;
    alGetSourcei(voice_, AL_SOURCE_STATE, &sounding);
    alGetSourcei(voice_, AL_BUFFERS_QUEUED, &queued);
    if (sounding != AL_PLAYING && sounding != AL_PAUSED && queued > 0) alSourcePlay(voice_);
}

/// Decodes the stream's next frames into `buffer`, from the start again when
/// looping; false once a clip that does not loop has nothing left.
bool AudioSource::fillStream(unsigned buffer) {
    const AudioClip* c = loaded_.get();
    if (!c || c->frames() == 0) return false;
    const size_t channels = size_t(c->channels());
    std::vector<int16_t> samples(kStreamFrames * channels);
    size_t filled = 0;
    while (filled < kStreamFrames) {
        if (streamFrame_ >= c->frames()) {
            if (!loop) break;
            streamFrame_ = 0;
        }
        const size_t got = c->read(streamFrame_, kStreamFrames - filled, samples.data() + filled * channels);
        streamFrame_ += got;
        filled += got;
    }
    if (filled == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(filled * channels * sizeof(int16_t)), c->rate());
    return true;
}

void AudioSource::track() {
    if (tracked_) return;
    tracked_ = true;
    playingIn(World::current()).push_back(this);
}

/// Hands changed volume and pitch to the device: the clip, and the pitch of live one-shots.
void AudioSource::sync() {
    const float gain = std::max(0.0f, volume);
    const float devicePitch = std::clamp(pitch, kDevicePitchMin, kDevicePitchMax);
    if (gain != sentVolume_) {
        if (voice_) alSourcef(voice_, AL_GAIN, gain);
        for (auto [s, scale] : oneShots_) alSourcef(s, AL_GAIN, std::max(0.0f, gain * scale));
    }
    if (devicePitch != sentPitch_) {
        if (voice_) alSourcef(voice_, AL_PITCH, devicePitch);
        for (auto [s, scale] : oneShots_) alSourcef(s, AL_PITCH, devicePitch);
    }
    // The device takes no pitch of 0: hold the clip there, as the step clock does.
    const bool hold = voice_ && state_ == State::Playing && pitch <= 0;
    if (hold != held_ && voice_ && state_ == State::Playing)
        hold ? alSourcePause(voice_) : alSourcePlay(voice_);
    held_ = hold;
    sentVolume_ = gain;
    sentPitch_ = devicePitch;
}

void AudioSource::place(unsigned source) const {
    if (spatial) {
        const glm::vec3 at = object().position();
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, at.x, at.y, -at.z);
        alSourcef(source, AL_REFERENCE_DISTANCE, 1);
        alSourcef(source, AL_MAX_DISTANCE, std::max(1.0f, maxDistance));
        alSourcef(source, AL_ROLLOFF_FACTOR, 1);
    } else {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
}

void AudioSource::onEnabled() {
    if (playOnEnable) play();
}

void AudioSource::onDisabled() {
    stop();
    release();
    if (tracked_) {
        tracked_ = false;
        untrack(this);
    }
}

void AudioSource::onDestroyed() { onDisabled(); }

/// Deletes the device's sources; ones made on an older opening of the device are gone already.
void AudioSource::release() {
    if (Audio::hasDevice() && device_ == Audio::deviceNumber()) {
        if (voice_) alDeleteSources(1, &voice_);
        for (auto [s, scale] : oneShots_) alDeleteSources(1, &s);
        if (!streamBuffers_.empty()) alDeleteBuffers(ALsizei(streamBuffers_.size()), streamBuffers_.data());
    }
    streamBuffers_.clear();
    streaming_ = false;
    voice_ = 0;
    oneShots_.clear();
    oneShotClips_.clear();
    sentVolume_ = sentPitch_ = -1;
}

void AudioListener::describe(Type<AudioListener>&) {}

RIPPLE_TYPE(AudioListener);

void AudioListener::onLateUpdate() {
    const SceneObject& o = object();
    Audio::setListener(o.position(), o.forward(), o.up());
}
