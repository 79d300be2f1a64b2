#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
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
    samples_.resize(samples_.size() - samples_.size() % size_t(channels_));
}

AudioClip::~AudioClip() {
    if (buffer_ && device_ == Audio::deviceNumber()) alDeleteBuffers(1, &buffer_);
}

std::shared_ptr<AudioClip> AudioClip::parseWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        throw std::runtime_error("not a RIFF WAVE file");
    int channels = 0, rate = 0, bits = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        size_t size = read32(bytes.data() + at + 4);
        size_t body = at + 8;
        if (size > bytes.size() - body) size = bytes.size() - body;  // a cut file keeps what it has
        if (id == "fmt ") {
            if (size < 16) throw std::runtime_error("short fmt chunk");
            uint16_t format = read16(bytes.data() + body);
            channels = read16(bytes.data() + body + 2);
            rate = int(read32(bytes.data() + body + 4));
            bits = read16(bytes.data() + body + 14);
            if (format != 1 && format != 0xFFFE) throw std::runtime_error("not PCM");
        } else if (id == "data") {
            if (bits != 16) throw std::runtime_error("samples are not 16-bit (or fmt comes after data)");
            std::vector<int16_t> samples(size / 2);
            std::memcpy(samples.data(), bytes.data() + body, samples.size() * 2);
            return std::make_shared<AudioClip>(std::move(samples), channels, rate);
        }
        at = body + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view path) {
    auto& clips = cache();
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    std::string text;
    try {
        if (!content::safePath(path)) throw std::runtime_error("the path leaves the content folder");
        if (!content::readText(std::string(path), text)) throw std::runtime_error("cannot read it");
        clip = parseWav(text);
    } catch (const std::exception& e) {
        if (Console::once("sound " + std::string(path))) Console::warning("no sound {}: {}", path, e.what());
    }
    clips.emplace(std::string(path), clip);  // a failure is remembered too, so it is read once
    return clip;
}

void AudioClip::add(std::string path, std::shared_ptr<const AudioClip> clip) {
    cache()[std::move(path)] = std::move(clip);
}

void AudioClip::clearCache() { cache().clear(); }

unsigned AudioClip::buffer() const {
    if (!Audio::hasDevice()) return 0;
    if (buffer_ && device_ == Audio::deviceNumber()) return buffer_;
    alGetError();
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
                 ALsizei(samples_.size() * sizeof(int16_t)), rate_);
    if (alGetError() != AL_NO_ERROR) {
        Console::warning("sound: the device refused a clip of {} frames", frames());
        buffer_ = 0;
    }
    device_ = Audio::deviceNumber();
    return buffer_;
}
