// Sound being built: float samples, interleaved when stereo, and the steps
// every compiled sound goes through (levelling, writing WAV, plain or compressed).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace assetc {

/// Thrown for a bad source; what() is "file:line: message".
class SoundError : public std::runtime_error {
public:
    SoundError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

struct Sound {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;  ///< -1..1

    size_t frames() const { return samples.size() / size_t(channels); }
    double seconds() const { return double(frames()) / rate; }
};

/// Root mean square and peak of all samples, as linear amplitudes.
struct Loudness {
    double rms = 0, peak = 0;
};
Loudness measure(const Sound& sound);

/// Scales the sound so its RMS is `rmsDb` dBFS, or less when the peak would
/// pass `peakDb`: levelled sounds sit together and none clips.
void level(Sound& sound, double rmsDb, double peakDb = -1);

/// 16-bit PCM WAV, rounded and clamped.
std::string wavBytes(const Sound& sound);
/// 4-bit IMA ADPCM WAV (a quarter of the size), for long sounds: the engine
/// keeps it compressed and decodes it as it plays.
std::string compressedWavBytes(const Sound& sound);
void writeWav(const Sound& sound, const std::string& path, bool compressed = false);

}  // namespace assetc
