// A sound in memory: 16-bit samples, interleaved when stereo. Clips load from
// WAV files under the content folder and are shared: one copy per path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip {
public:
    AudioClip(std::vector<int16_t> samples, int channels, int rate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The clip at content path `path` ("sounds/click.wav"), loaded on first use.
    /// Null (logged once per path) when the file is missing or no 16-bit PCM WAV.
    static std::shared_ptr<const AudioClip> load(std::string_view path);
    /// Puts `clip` under `path`, so `load(path)` answers it (generated sounds, tests).
    static void add(std::string path, std::shared_ptr<const AudioClip> clip);
    /// Forgets every loaded clip; sources keep the ones they hold.
    static void clearCache();
    /// Reads a RIFF WAVE file of 16-bit PCM, mono or stereo. Throws with the reason.
    static std::shared_ptr<AudioClip> parseWav(std::string_view bytes);

    int channels() const { return channels_; }
    int rate() const { return rate_; }  ///< samples a second per channel
    size_t frames() const { return samples_.size() / size_t(channels_); }
    /// Seconds at pitch 1.
    double length() const { return double(frames()) / rate_; }
    const std::vector<int16_t>& samples() const { return samples_; }

    /// The device's copy (an OpenAL buffer), made on first use; 0 without a device.
    unsigned buffer() const;

private:
    std::vector<int16_t> samples_;
    int channels_;
    int rate_;
    mutable unsigned buffer_ = 0;
    mutable int device_ = 0;  ///< which opening of the device made `buffer_`
};
