// A sound player on an object: one clip (play, pause, stop, loop) plus any
// number of overlapping one-shots. Volume and pitch apply to both, also to
// what is already sounding. Time runs in steps of unscaled time: a clip of
// L seconds at pitch p plays for L / p seconds whether or not a device hears
// it, so `isPlaying` gives the same answer drawn, heard or neither.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

class AudioClip;
template <class T>
class Type;

class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    /// "sounds/menu_theme.wav"; may be empty (nothing plays).
    AssetPath clip;
    float volume = 1;  ///< 0..1
    /// Speed and pitch together: 2 plays an octave up in half the time; 0 holds.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Heard from where the object stands, fading linearly to nothing at `maxDistance` units.
    bool spatial = false;
    float maxDistance = 20;

    /// Starts the clip from its beginning (again, if it was playing).
    void play();
    void stop();
    /// Holds the clip where it is; `unPause` goes on from there.
    void pause();
    void unPause();
    /// Starts `sound` over whatever plays, at `volume × volumeScale`; it ends on its own.
    void playOneShot(const AssetPath& sound, float volumeScale = 1);
    /// The clip sounds (one-shots do not count); true while paused is false.
    bool isPlaying() const;
    /// Seconds until the last one-shot started ends, at its pitch; 0 when none sounds.
    double oneShotTimeLeft() const { return oneShotsLeft_; }
    /// Seconds into the clip, at pitch 1.
    double time() const { return position_; }
    /// Seconds of the clip at pitch 1; 0 when there is none.
    double length() const;

    /// Moves time on by `seconds` of unscaled time; the world's audio step calls it.
    void advance(double seconds);

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    enum class State : uint8_t { Stopped, Playing, Paused };
    const AudioClip* loadClip();
    void track();
    void sync();
    void place(unsigned source) const;
    void release();
    void startStream();
    void feedStream();
    bool fillStream(unsigned buffer);

    std::shared_ptr<const AudioClip> loaded_;
    std::string loadedPath_;
    State state_ = State::Stopped;
    double position_ = 0;      ///< seconds into the clip at pitch 1
    double oneShotsLeft_ = 0;  ///< seconds until the last one-shot ends
    unsigned voice_ = 0;       ///< OpenAL source of the clip
    /// OpenAL sources of one-shots, reused once done, and each one's volume scale.
    std::vector<std::pair<unsigned, float>> oneShots_;
    /// The long clip each one-shot source last played, held while it may still sound: the
    /// clip owns the device buffer the source reads.
    std::vector<std::shared_ptr<const AudioClip>> oneShotClips_;
    /// A compressed clip plays through these device buffers, refilled as they are heard.
    std::vector<unsigned> streamBuffers_;
    size_t streamFrame_ = 0;  ///< the next frame of the clip to hand to the device
    bool streaming_ = false;
    int device_ = 0;
    float sentVolume_ = -1, sentPitch_ = -1;
    bool tracked_ = false;
    bool held_ = false;  ///< the device's clip paused by a pitch of 0
};

/// Carries its object's pose to `Audio::setListener` after every step.
class AudioListener : public Component {
public:
    static void describe(Type<AudioListener>& type);

protected:
    void onLateUpdate() override;
};
