// A sound in memory, interleaved when stereo. Short sounds are 16-bit samples;
// long ones (music) stay 4-bit ADPCM blocks, a quarter of the size, and are
// decoded a little at a time as they play. Clips load from WAV files under the
// content folder and are shared: one copy per path, which a long clip keeps only
// while something holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip {
public:
    AudioClip(std::vector<int16_t> samples, int channels, int rate);
    /// A clip of `frames` frames kept as ADPCM blocks of `blockBytes` bytes each.
    AudioClip(std::string blocks, size_t blockBytes, size_t frames, int channels, int rate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The clip at content path `path` ("sounds/click.wav"), loaded on first use.
    /// Null (logged once per path) when the file is missing or no WAV we read.
    static std::shared_ptr<const AudioClip> load(std::string_view path);
    /// Puts `clip` under `path`, so `load(path)` answers it (generated sounds, tests); kept
    /// until `clearCache`, whatever its length.
    static void add(std::string path, std::shared_ptr<const AudioClip> clip);
    /// Forgets every loaded clip; sources keep the ones they hold.
    static void clearCache();
    /// Reads a RIFF WAVE file of 16-bit PCM or 4-bit IMA ADPCM, mono or stereo.
    /// Throws with the reason.
    static std::shared_ptr<AudioClip> parseWav(std::string_view bytes);

    int channels() const { return channels_; }
    int rate() const { return rate_; }  ///< samples a second per channel
    size_t frames() const { return frames_; }
    /// Seconds at pitch 1.
    double length() const { return double(frames()) / rate_; }
    /// Kept compressed: players stream it through a few small device buffers.
    bool streamed() const { return blockBytes_ != 0; }
    /// Copies (or decodes) frames `first` onwards into `out`, interleaved, up to
    /// `count` frames or the clip's end; answers how many it wrote.
    size_t read(size_t first, size_t count, int16_t* out) const;
    /// Every sample, decoded when the clip is kept compressed.
    std::vector<int16_t> samples() const;

    /// The device's copy of the whole clip (an OpenAL buffer), made on first use; 0 without a device.
    unsigned buffer() const;

private:
    std::vector<int16_t> samples_;  ///< 16-bit clips
    std::string blocks_;            ///< compressed clips
    size_t blockBytes_ = 0, blockFrames_ = 0;
    size_t frames_ = 0;
    int channels_;
    int rate_;
    mutable unsigned buffer_ = 0;
    mutable int device_ = 0;  ///< which opening of the device made `buffer_`
};
