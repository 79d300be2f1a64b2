/*
 * Measures and scales float samples, then writes them as WAV bytes. Both writers first round to
 * 16-bit integers and share one builder for everything ahead of the samples; the compressed one
 * adds the fields and the chunk its format needs. Sample counts run across the channels, while a
 * frame is one sample for each channel.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/adpcm.h"

namespace assetc {

Loudness measure(const Sound& sound) {
    Loudness l;
    double sum = 0;
    for (float s : sound.samples) {
        sum += double(s) * s;
        l.peak = std::max(l.peak, double(std::fabs(s)));
    }
    // With no samples both values stay 0, which level() takes as silence.
    if (!sound.samples.empty()) l.rms = std::sqrt(sum / double(sound.samples.size()));
    return l;
}

void level(Sound& sound, double rmsDb, double peakDb) {
    const Loudness l = measure(sound);
    // Silence has no level to scale from and would divide by zero.
    if (l.peak <= 0) return;
    // The smaller gain wins. With RMS 0.1 and peak 0.8, a target of -18 dB asks for 1.26, but the
    // -1 dB peak allows only 1.11, so the sound ends quieter than asked.
    const double gain = std::min(std::pow(10.0, rmsDb / 20) / l.rms, std::pow(10.0, peakDb / 20) / l.peak);
    for (float& s : sound.samples) s = float(s * gain);
}

namespace {

// Lowest byte first, as WAV wants: 44100 in four bytes is 44 AC 00 00.
void put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
}

std::vector<int16_t> pcm(const Sound& sound) {
    std::vector<int16_t> out(sound.samples.size());
    // Clamped before the conversion, as a value past the range would not fit 16 bits. Scaling by
    // 32767 keeps both signs even: -1 becomes -32767.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(sound.samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

/// Everything ahead of the samples: the RIFF head, the fmt chunk (`extra` after
/// its common fields), the chunks in `before`, and the data chunk's head.
std::string wavHead(uint32_t format, const Sound& sound, uint32_t bytesPerSecond, uint32_t blockAlign,
                    uint32_t bits, const std::string& extra, const std::string& before, uint32_t dataSize) {
    std::string fmt;
    put(fmt, format, 2);
    put(fmt, uint32_t(sound.channels), 2);
    put(fmt, uint32_t(sound.rate), 4);
    put(fmt, bytesPerSecond, 4);
    put(fmt, blockAlign, 2);
    put(fmt, bits, 2);
    fmt += extra;
    std::string out = "RIFF";
    // The size counts what follows it: WAVE, then each chunk with its 8-byte head. A plain file
    // has a 16-byte fmt chunk, so this is 36 plus the data.
    put(out, uint32_t(4 + 8 + fmt.size() + before.size() + 8 + dataSize), 4);
    out += "WAVEfmt ";
    put(out, uint32_t(fmt.size()), 4);
    out += fmt;
    out += before;
    out += "data";
    put(out, dataSize, 4);
    return out;
}

}  // namespace

std::string wavBytes(const Sound& sound) {
    const std::vector<int16_t> samples = pcm(sound);
    const uint32_t dataSize = uint32_t(samples.size() * 2);
    std::string out = wavHead(1, sound, uint32_t(sound.rate * sound.channels * 2),
                              uint32_t(sound.channels * 2), 16, "", "", dataSize);
    out.reserve(out.size() + dataSize);
    for (int16_t v : samples) put(out, uint32_t(v) & 0xFFFF, 2);
    return out;
}

std::string compressedWavBytes(const Sound& sound) {
    const std::vector<int16_t> samples = pcm(sound);
    const std::string blocks = adpcm::encode(samples.data(), sound.frames(), sound.channels);
    const size_t blockBytes = adpcm::kBlockBytesPerChannel * size_t(sound.channels);
    const size_t perBlock = adpcm::framesPerBlock(blockBytes, sound.channels);
    std::string extra;
    put(extra, 2, 2);  // the extension's size, then frames a block
    put(extra, uint32_t(perBlock), 2);
    const auto bytesPerSecond = uint32_t(uint64_t(sound.rate) * blockBytes / perBlock);
    // The frame count goes in a fact chunk: the last block is padded.
    std::string fact = "fact";
    put(fact, 4, 4);
    put(fact, uint32_t(sound.frames()), 4);
    std::string out =
        wavHead(0x11, sound, bytesPerSecond, uint32_t(blockBytes), 4, extra, fact, uint32_t(blocks.size()));
    out += blocks;
    return out;
}

void writeWav(const Sound& sound, const std::string& path, bool compressed) {
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    // Written beside the target and then renamed, so nobody opens a half-written file under the
    // final name while the bytes go out.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary);
        const std::string bytes = compressed ? compressedWavBytes(sound) : wavBytes(sound);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temp);
    }
    std::filesystem::rename(temp, path);
}

}  // namespace assetc
