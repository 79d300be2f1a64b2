/*
 * Turns a score into samples by writing it as a MIDI file, running FluidSynth on it and reading
 * back the raw audio. Both public functions go through one renderer: one hands back the whole
 * recording with its tail, the other cuts out the second of two passes. The cut relies on the
 * score's length in seconds matching the tempo written to the MIDI file.
 */
#include "music.h"

#include "process.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetc {

namespace {

constexpr int kRate = 44100;
constexpr double kTailSeconds = 4;  // reverb and releases after the second pass; cut off

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

namespace {

/// Every frame FluidSynth plays of `passes` passes and the tail, stereo.
Sound renderMidi(const Score& score, int passes, const std::string& soundFont, const std::string& work) {
    std::filesystem::create_directories(work);
    const std::string midi = work + "/song.mid", raw = work + "/song.raw";
    {
        // The inner scope closes the file, so its buffered bytes are written out before FluidSynth
        // opens it.
        std::ofstream out(midi, std::ios::binary);
        const std::string bytes = midiBytes(score, passes, kTailSeconds);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    // Chorus is off (-C 0) and reverb on (-R 1). Raw output has no header, so the loop below can
    // start at byte 0 and take two bytes a sample.
    runProgram(
        {"fluidsynth",          "-n", "-i",  "-q", "-C",  "0",  "-R",     "1",  "-g", "0.5",     "-r",
         std::to_string(kRate), "-O", "s16", "-T", "raw", "-E", "little", "-F", raw,  soundFont, midi});
    const std::string bytes = readFile(raw);
    std::filesystem::remove(midi);
    std::filesystem::remove(raw);
    Sound sound;
    sound.rate = kRate;
    sound.channels = 2;
    sound.samples.resize(bytes.size() / 2);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        int16_t v;
        std::memcpy(&v, bytes.data() + i * 2, 2);
        sound.samples[i] = float(v) / 32768.0f;
    }
    return sound;
}

}  // namespace

Sound renderPasses(const Score& score, int passes, const std::string& soundFont, const std::string& work) {
    return renderMidi(score, passes, soundFont, work);
}

Sound renderMusic(const Score& score, const std::string& soundFont, const std::string& work) {
    Sound all = renderMidi(score, 2, soundFont, work);
    const size_t loop = size_t(std::lround(score.songSeconds() * kRate));
    if (all.frames() < 2 * loop)
        throw std::runtime_error("fluidsynth stopped before the song's second pass ended");
    Sound sound;
    sound.rate = kRate;
    sound.channels = 2;
    // Two samples make a frame, so a 2 s song has loop = 88200 and keeps samples 176400 up to
    // 352800.
    sound.samples.assign(all.samples.begin() + std::ptrdiff_t(loop * 2),
                         all.samples.begin() + std::ptrdiff_t(loop * 4));
    return sound;
}

}  // namespace assetc
