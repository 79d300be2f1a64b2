/*
 * Reads WAV data into clips, shares them by path and gives the device a buffer when a sound needs
 * one. `load` looks in the cache first, then reads the text and passes it to `parseWav`, which
 * builds a clip of plain samples or of ADPCM blocks. Either kind is reached through `read`, which
 * decodes blocks as they are needed. A clip's OpenAL buffer is tied to the opening number of the
 * device it was made on, and is made anew after another opening.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/audio/adpcm.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"

namespace {

/// A clip read from its file. Short ones stay for the next play (a failure too, so it is
/// logged once); a long one is held only by its players and read again after its last
/// one lets go, so music left behind on another screen costs no memory.
struct Cached {
    // Null with `streamed` false records a failed read.
    std::shared_ptr<const AudioClip> kept;
    std::weak_ptr<const AudioClip> playing;
    bool streamed = false;
};

// `std::less<>` lets `find` take a `string_view` without building a string first.
std::map<std::string, Cached, std::less<>>& cache() {
    static std::map<std::string, Cached, std::less<>> clips;
    return clips;
}

uint32_t read32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);  // RIFF is little-endian, like every machine we build for
    return v;
}

uint16_t read16(const char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int rate)
    : samples_(std::move(samples)), channels_(channels), rate_(rate) {
    if (channels_ < 1 || channels_ > 2) throw std::invalid_argument("a clip has one or two channels");
    if (rate_ <= 0) throw std::invalid_argument("a clip needs a sample rate");
    // Drops an unfinished last frame: 5 stereo samples become 4, which is 2 frames. The channel
    // check above keeps the division from meeting zero.
    samples_.resize(samples_.size() - samples_.size() % size_t(channels_));
    frames_ = samples_.size() / size_t(channels_);
}

AudioClip::AudioClip(std::string blocks, size_t blockBytes, size_t frames, int channels, int rate)
    : blocks_(std::move(blocks)), blockBytes_(blockBytes), channels_(channels), rate_(rate) {
    if (channels_ < 1 || channels_ > 2) throw std::invalid_argument("a clip has one or two channels");
    if (rate_ <= 0) throw std::invalid_argument("a clip needs a sample rate");
    blockFrames_ = adpcm::framesPerBlock(blockBytes_, channels_);
    // Also turns away a block size of 0, which the remainder on the next line could not take.
    if (blockFrames_ == 0) throw std::invalid_argument("no ADPCM block has that size");
    blocks_.resize(blocks_.size() - blocks_.size() % blockBytes_);  // a cut block is dropped
    // The given count trims the silence that pads the last block: two blocks of 2041 hold 4082
    // frames, but a count of 3000 leaves 3000. A count too large falls back to what the blocks
    // hold.
    frames_ = std::min(frames, blocks_.size() / blockBytes_ * blockFrames_);
}

AudioClip::~AudioClip() {
    // A buffer from an earlier opening went with its device, and its number may now name another
    // clip's buffer, so it is left alone.
    if (buffer_ && device_ == Audio::deviceNumber()) alDeleteBuffers(1, &buffer_);
}

// Walks the chunks in file order, skips those it does not know and returns at the first "data". So
// "fmt " must come before it, and a "fact" after it is not seen. Whatever cannot be read throws,
// which `load` turns into a warning.
std::shared_ptr<AudioClip> AudioClip::parseWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        throw std::runtime_error("not a RIFF WAVE file");
    constexpr uint16_t kPcm = 1, kImaAdpcm = 0x11, kExtensible = 0xFFFE;
    int channels = 0, rate = 0, bits = 0;
    uint16_t format = 0;
    // The largest count means no "fact" was found; the clip then takes all the frames in its
    // blocks.
    size_t blockAlign = 0, frames = SIZE_MAX;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        size_t size = read32(bytes.data() + at + 4);
        size_t body = at + 8;
        // Compares with what is left rather than adding to `body`, so a huge size cannot overflow.
        // A chunk that claims 1000 bytes with 600 left is read as 600.
        if (size > bytes.size() - body) size = bytes.size() - body;  // a cut file keeps what it has
        if (id == "fmt ") {
            if (size < 16) throw std::runtime_error("short fmt chunk");
            format = read16(bytes.data() + body);
            channels = read16(bytes.data() + body + 2);
            rate = int(read32(bytes.data() + body + 4));
            blockAlign = read16(bytes.data() + body + 12);
            bits = read16(bytes.data() + body + 14);
            if (format != kPcm && format != kExtensible && format != kImaAdpcm)
                throw std::runtime_error("neither PCM nor IMA ADPCM");
        } else if (id == "fact" && size >= 4) {
            frames = read32(bytes.data() + body);  // compressed files say how many frames they hold
        } else if (id == "data") {
            if (format == kImaAdpcm) {
                if (bits != 4) throw std::runtime_error("ADPCM samples are not 4-bit");
                if (channels < 1 || channels > 2 || adpcm::framesPerBlock(blockAlign, channels) == 0)
                    throw std::runtime_error("ADPCM blocks of a size we do not read");
                return std::make_shared<AudioClip>(std::string(bytes.substr(body, size)), blockAlign, frames,
                                                   channels, rate);
            }
            // `bits` is still 0 if no "fmt " came first, so this check catches that order as well.
            if (bits != 16) throw std::runtime_error("samples are not 16-bit (or fmt comes after data)");
            // Half the byte count, so an odd last byte is dropped.
            std::vector<int16_t> samples(size / 2);
            std::memcpy(samples.data(), bytes.data() + body, samples.size() * 2);
            return std::make_shared<AudioClip>(std::move(samples), channels, rate);
        }
        // Chunks start at even offsets: after a body of 5 bytes one pad byte is skipped.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}

// Counts in frames, not samples, and answers how many were written: fewer than asked near the end,
// 0 past it. `out` needs room for `count` times the channels.
size_t AudioClip::read(size_t first, size_t count, int16_t* out) const {
    if (first >= frames_) return 0;
    count = std::min(count, frames_ - first);
    const size_t c = size_t(channels_);
    if (!streamed()) {
        std::copy_n(samples_.data() + first * c, count * c, out);
        return count;
    }
    std::vector<int16_t> block(blockFrames_ * c);
    for (size_t done = 0; done < count;) {
        // With 2041 frames a block, frame 5000 lies in block 2 at 5000 - 4082 = 918, so at most
        // 1123 frames come from it before the next block is decoded.
        const size_t frame = first + done, index = frame / blockFrames_, within = frame % blockFrames_;
        adpcm::decodeBlock(reinterpret_cast<const uint8_t*>(blocks_.data()) + index * blockBytes_,
                           blockBytes_, channels_, block.data());
        const size_t take = std::min(count - done, blockFrames_ - within);
        std::copy_n(block.data() + within * c, take * c, out + done * c);
        done += take;
    }
    return count;
}

std::vector<int16_t> AudioClip::samples() const {
    if (!streamed()) return samples_;
    std::vector<int16_t> all(frames_ * size_t(channels_));
    read(0, frames_, all.data());
    return all;
}

// Gives null when the sound cannot be had; callers must check.
std::shared_ptr<const AudioClip> AudioClip::load(std::string_view path) {
    auto& clips = cache();
    if (auto it = clips.find(path); it != clips.end()) {
        // May hand back the null of an earlier failure, so a bad file is not read again until the
        // cache is cleared.
        if (!it->second.streamed) return it->second.kept;
        // When the last player has let go the lock fails, and the file is read again below.
        if (auto playing = it->second.playing.lock()) return playing;
    }
    std::shared_ptr<const AudioClip> clip;
    std::string text;
    try {
        if (!content::safePath(path)) throw std::runtime_error("the path leaves the content folder");
        if (!content::readText(std::string(path), text)) throw std::runtime_error("cannot read it");
        clip = parseWav(text);
    } catch (const std::exception& e) {
        if (Console::once("sound " + std::string(path))) Console::warning("no sound {}: {}", path, e.what());
    }
    // The cache keeps only a weak pointer here, so the caller's pointer is what holds a long clip.
    // A failed read goes to the other branch and is kept as null.
    if (clip && clip->streamed())
        clips.insert_or_assign(std::string(path), Cached{nullptr, clip, true});
    else
        clips.insert_or_assign(std::string(path), Cached{clip});
    return clip;
}

// Replaces whatever the path held and is kept until the cache is cleared, even if the clip is a
// compressed one.
void AudioClip::add(std::string path, std::shared_ptr<const AudioClip> clip) {
    cache()[std::move(path)] = Cached{std::move(clip)};
}

// Clips still held elsewhere live on; the next `load` of their path reads the file anew.
void AudioClip::clearCache() { cache().clear(); }

// Made at the first call and reused while the same device stays open; 0 means there is nothing to
// play, for want of a device or because it refused the data.
unsigned AudioClip::buffer() const {
    if (!Audio::hasDevice()) return 0;
    if (buffer_ && device_ == Audio::deviceNumber()) return buffer_;
    // Clears any older error, so that the check after the upload sees only errors from here on.
    alGetError();
    alGenBuffers(1, &buffer_);
    // A compressed clip is decoded for the device; only a one-shot of a long sound comes here.
    const std::vector<int16_t> decoded = streamed() ? samples() : std::vector<int16_t>();
    // A reference, so plain samples go to the device without a copy.
    const std::vector<int16_t>& all = streamed() ? decoded : samples_;
    alBufferData(buffer_, channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, all.data(),
                 ALsizei(all.size() * sizeof(int16_t)), rate_);
    if (alGetError() != AL_NO_ERROR) {
        Console::warning("sound: the device refused a clip of {} frames", frames());
        buffer_ = 0;
    }
    // Remembered to tell openings apart: a buffer made on device 1 is not used once device 2 is
    // open.
    device_ = Audio::deviceNumber();
    return buffer_;
}
