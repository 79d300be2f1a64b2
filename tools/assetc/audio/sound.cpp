#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace assetc {

Loudness measure(const Sound& sound) {
    Loudness l;
    double sum = 0;
    for (float s : sound.samples) {
        sum += double(s) * s;
        l.peak = std::max(l.peak, double(std::fabs(s)));
    }
    if (!sound.samples.empty()) l.rms = std::sqrt(sum / double(sound.samples.size()));
    return l;
}

void level(Sound& sound, double rmsDb, double peakDb) {
    const Loudness l = measure(sound);
    if (l.peak <= 0) return;
    const double gain = std::min(std::pow(10.0, rmsDb / 20) / l.rms, std::pow(10.0, peakDb / 20) / l.peak);
    for (float& s : sound.samples) s = float(s * gain);
}

namespace {

void put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string wavBytes(const Sound& sound) {
    const uint32_t dataSize = uint32_t(sound.samples.size() * 2);
    std::string out = "RIFF";
    put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, uint32_t(sound.channels), 2);
    put(out, uint32_t(sound.rate), 4);
    put(out, uint32_t(sound.rate * sound.channels * 2), 4);
    put(out, uint32_t(sound.channels * 2), 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataSize, 4);
    out.reserve(out.size() + dataSize);
    for (float s : sound.samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(out, uint32_t(int16_t(v)) & 0xFFFF, 2);
    }
    return out;
}

void writeWav(const Sound& sound, const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary);
        const std::string bytes = wavBytes(sound);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temp);
    }
    std::filesystem::rename(temp, path);
}

}  // namespace assetc
