/*
 * Checks how clips are read and kept and how sources play them, at two levels. The AudioScene
 * tests open no device and count world steps of 0.02 s, so their timings are exact. The
 * AudioDevice tests run in real time through OpenAL's wave driver, and those that listen read the
 * recorded file back and measure how long it was loud. They need waveOutput before Audio::open,
 * and the world ended and the device closed before the file is read. The clip cache and the
 * content root are shared by the process, so a test that changes them clears or restores them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/audio/adpcm.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/temp_folder.h"

namespace {

// The device configuration in waveOutput names the same rate, so at pitch 1 a tone keeps its
// number of frames on its way to the recorded file.
constexpr int kRate = 44100;

/// A sine of `seconds` at 440 Hz, at half scale.
std::shared_ptr<AudioClip> tone(double seconds, int rate = kRate) {
    // Rounded, not cut off: a product that lands just under a whole number would otherwise lose a
    // frame.
    std::vector<int16_t> samples(size_t(std::lround(seconds * rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(std::lround(16000 * std::sin(2 * M_PI * 440 * double(i) / rate)));
    return std::make_shared<AudioClip>(std::move(samples), 1, rate);
}

/// `tone`, kept compressed as the content build keeps music.
std::shared_ptr<AudioClip> compressedTone(double seconds) {
    const auto pcm = tone(seconds);
    const size_t frames = pcm->frames();
    // The true frame count goes in beside the blocks because the encoder pads the last one. A tone
    // of 1.8 s has 79380 frames but fills 39 blocks of 2041, or 79599, and the padding must not
    // count as sound.
    return std::make_shared<AudioClip>(adpcm::encode(pcm->samples().data(), frames, 1),
                                       adpcm::kBlockBytesPerChannel, frames, 1, kRate);
}

/// The file the device writes once it plays through OpenAL's wave output. The
/// library reads its configuration when it first starts, once a process, so
/// every test that listens shares this one; each opening rewrites the file.
const std::string& waveOutput() {
    static TempFolder folder;
    // Runs once, on the first call, and uses the folder declared above it, which lasts until the
    // process ends. The configuration stream is a temporary, so the file is written and closed
    // before the environment points to it.
    static const std::string wave = [] {
        const std::string file = folder / "out.wav", conf = folder / "alsoft.conf";
        std::ofstream(conf) << "[general]\ndrivers=wave\nfrequency=44100\nchannels=mono\nsample-type=int16\n"
                               "[wave]\nfile="
                            << file << "\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        return file;
    }();
    return wave;
}

// The clips are put into the cache by name, so no sound files are needed. TearDown expects no
// faults from any test here, then lifts a pause a test may have left on and empties the cache for
// the next one.
struct AudioScene : testing::Test {
    void SetUp() override {
        Faults::reset();
        AudioClip::add("sounds/test/tone.wav", tone(0.5));
        AudioClip::add("sounds/test/short.wav", tone(0.1));
    }
    void TearDown() override {
        EXPECT_EQ(Faults::count(), 0);
        Audio::resumeAll();
        AudioClip::clearCache();
    }
    AudioSource& source(std::string clip, float pitch = 1) {
        auto& s = SceneObject::create("Speaker").addComponent<AudioSource>();
        s.clip.path = std::move(clip);
        s.pitch = pitch;
        return s;
    }
    /// Steps until the source stops; -1 after `limit` steps.
    int stepsPlaying(AudioSource& s, int limit = 1000) {
        // Checks before it steps, so the result is the number of steps the sound lasted, and 0 if
        // it was not playing at all. A sound that ends on the very last allowed step still gives
        // -1.
        for (int n = 0; n < limit; ++n) {
            if (!s.isPlaying()) return n;
            world.step();
        }
        return -1;
    }
    World world;
};

TEST_F(AudioScene, LengthFollowsTheStepClockAndPitch) {
    // 0.5 s is 25 steps at pitch 1; the step that starts the sound is its first.
    struct Case {
        float pitch;
        int steps;
    } cases[] = {{1, 25}, {2, 13}, {0.5f, 50}, {4, 7}};
    // A part of a step counts as a whole one: at pitch 2 the sound lasts 0.25 s, or 12.5 steps,
    // and stops at 13; at pitch 4 it lasts 0.125 s, or 6.25 steps, and stops at 7.
    for (const Case& c : cases) {
        AudioSource& s = source("sounds/test/tone.wav", c.pitch);
        EXPECT_DOUBLE_EQ(s.length(), 0.5);
        s.play();
        EXPECT_EQ(stepsPlaying(s), c.steps) << "pitch " << c.pitch;
    }
}

TEST_F(AudioScene, OneShotsOverlapAndDoNotCountAsPlaying) {
    AudioSource& s = source("sounds/test/short.wav");
    s.playOneShot({"sounds/test/tone.wav"});
    s.playOneShot({"sounds/test/tone.wav"}, 0.5f);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    // The 0.1 s clip alone decides this: 5 steps, though the 0.5 s one-shots started before it
    // would last 25.
    EXPECT_EQ(stepsPlaying(s), 5);
    s.playOneShot({"sounds/missing.wav"});  // logged once, plays nothing
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioScene, LoopPauseAndPauseAll) {
    AudioSource& looped = source("sounds/test/short.wav");
    looped.loop = true;
    looped.play();
    // Forty steps are 0.8 s, eight turns of the 0.1 s clip, so without the loop it would have
    // stopped long before.
    world.run(40);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), std::fmod(40 * Time::kStep, 0.1), 1e-9);

    AudioSource& held = source("sounds/test/tone.wav");
    held.play();
    world.run(10);
    held.pause();
    EXPECT_FALSE(held.isPlaying());
    world.run(100);
    held.unPause();
    // Ten of the 25 steps were used before the pause and the hundred during it cost nothing, so 15
    // remain.
    EXPECT_EQ(stepsPlaying(held), 15);

    held.play();
    // Unlike pause on one source, pausing everything leaves isPlaying true while the time stands
    // still, so code waiting for a sound to end goes on waiting.
    Audio::pauseAll();
    world.run(100);
    EXPECT_TRUE(held.isPlaying());
    EXPECT_DOUBLE_EQ(held.time(), 0);
    Audio::resumeAll();
    EXPECT_EQ(stepsPlaying(held), 25);

    looped.object().setActive(false);  // disabling stops it
    looped.object().setActive(true);
    EXPECT_FALSE(looped.isPlaying());
}

TEST_F(AudioScene, PlayOnEnableAndEmptyClips) {
    auto& o = SceneObject::create("Jingle");
    // Inactive before the component is added, so the clip and the flag are in place by the time
    // the object is enabled.
    o.setActive(false);
    auto& s = o.addComponent<AudioSource>();
    s.clip.path = "sounds/test/short.wav";
    s.playOnEnable = true;
    EXPECT_FALSE(s.isPlaying());
    o.setActive(true);
    EXPECT_TRUE(s.isPlaying());

    AudioSource& none = source("");
    none.play();
    EXPECT_FALSE(none.isPlaying());
    EXPECT_EQ(none.length(), 0);
}

TEST(AudioClip, ReadsWaveFilesAndRefusesOthers) {
    // Writes the low n bytes of a number, lowest first, as wave files store them: le(22050, 4)
    // gives 22 56 00 00 in hex.
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 0xFF);
        return s;
    };
    const std::string fmt =
        "fmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(22050, 4) + le(22050 * 4, 4) + le(4, 2) + le(16, 2);
    const std::string data = "data" + le(8, 4) + le(1, 2) + le(2, 2) + le(3, 2) + le(4, 2);
    // The size says 3 and leaves out the padding byte. A reader that skipped just 3 bytes would
    // look for the data chunk one byte too early.
    const std::string list = "LIST" + le(3, 4) + "abc" + std::string(1, '\0');  // odd chunks are padded
    auto clip = AudioClip::parseWav("RIFF" + le(4 + 8 + 16 + 8 + 4 + 8 + 8, 4) + "WAVE" + fmt + list + data);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_DOUBLE_EQ(clip->length(), 2.0 / 22050);
    EXPECT_EQ(clip->samples()[3], 4);

    // Refused are a bare tag, a header with no chunks, and samples with no fmt chunk to describe
    // them. The first is spelled as a std::string because all items of the list must have one
    // type.
    for (std::string bad :
         {std::string("RIFF"), "RIFF" + le(4, 4) + "WAVE", "RIFF" + le(4, 4) + "WAVE" + data})
        EXPECT_THROW(AudioClip::parseWav(bad), std::runtime_error);
}

/// Writes a 0.2 s tone into `folder`'s sounds/ twice: long.wav kept as ADPCM (as music is), short.wav as PCM.
void writeTones(const TempFolder& folder) {
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 0xFF);
        return s;
    };
    auto wave = [&](uint16_t format, uint16_t blockAlign, uint16_t bits, const std::string& data) {
        const std::string fmt = "fmt " + le(16, 4) + le(format, 2) + le(1, 2) + le(kRate, 4) +
                                le(kRate * 2, 4) + le(blockAlign, 2) + le(bits, 2);
        return "RIFF" + le(uint32_t(4 + fmt.size() + 8 + data.size()), 4) + "WAVE" + fmt + "data" +
               le(uint32_t(data.size()), 4) + data;
    };
    const auto pcm = tone(0.2);
    std::filesystem::create_directories(folder / "sounds");
    // No fact chunk is written, so the clip read back counts whole blocks: 8820 frames fill five
    // blocks of 2041 and come back as 10205.
    std::ofstream(folder / "sounds/long.wav", std::ios::binary) << wave(
        0x11, adpcm::kBlockBytesPerChannel, 4, adpcm::encode(pcm->samples().data(), pcm->frames(), 1));
    std::ofstream(folder / "sounds/short.wav", std::ios::binary) << wave(
        1, 2, 16, std::string(reinterpret_cast<const char*>(pcm->samples().data()), pcm->frames() * 2));
}

TEST(AudioClip, LongClipsFromFilesStayOnlyWhileHeldShortOnesStay) {
    TempFolder folder;
    writeTones(folder);
    const std::string previous = content::root();
    content::setRoot(folder.path());

    // Weak pointers watch the clips without keeping them alive; the strong ones live only in the
    // block below.
    std::weak_ptr<const AudioClip> longOnce, shortOnce;
    size_t longFrames = 0;
    {
        auto music = AudioClip::load("sounds/long.wav");
        auto click = AudioClip::load("sounds/short.wav");
        ASSERT_TRUE(music && click);
        EXPECT_TRUE(music->streamed());
        EXPECT_FALSE(click->streamed());
        EXPECT_EQ(AudioClip::load("sounds/long.wav"), music) << "one copy while it is held";
        longOnce = music;
        longFrames = music->frames();
        shortOnce = click;
    }
    EXPECT_TRUE(longOnce.expired()) << "music nothing holds is not kept";
    // Had the short clip been dropped, lock would give null and the freshly loaded clip would
    // differ from it.
    EXPECT_EQ(AudioClip::load("sounds/short.wav"), shortOnce.lock())
        << "a short clip stays for its next play";
    auto again = AudioClip::load("sounds/long.wav");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->frames(), longFrames) << "read again from its file";
    // The short clip is still cached under its path and would otherwise outlive this folder.
    AudioClip::clearCache();
    content::setRoot(previous);
}

TEST(AudioClip, TheSourceFolderHasASoundWhenItHasItsRecipe) {
    // The content check reads the source folder, where a clip is still a score or a recipe.
    TempFolder folder;
    std::filesystem::create_directories(folder / "sounds");
    std::ofstream(folder / "sounds/coin.sfx") << "tone sine 440\n";
    std::ofstream(folder / "sounds/menu.score") << "song a\n";
    const std::string previous = content::root();
    content::setRoot(folder.path());
    EXPECT_TRUE(content::assetExists("sounds/coin.wav"));
    EXPECT_TRUE(content::assetExists("sounds/menu.wav"));
    // Nothing named jump is there at all, while coin.ogg is refused although coin has a recipe: a
    // recipe stands in only for the .wav name.
    EXPECT_FALSE(content::assetExists("sounds/jump.wav"));
    EXPECT_FALSE(content::assetExists("sounds/coin.ogg"));
    content::setRoot(previous);
}

/// Non-silent stretches of a 16-bit wave file, in seconds, with gaps of 50 ms or more between them.
std::vector<double> soundingStretches(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto clip = AudioClip::parseWav(bytes.str());
    const auto& s = clip->samples();
    const int channels = clip->channels();
    // At 44100 Hz this is 2205 frames. A 440 Hz tone dips under the threshold at each zero
    // crossing, but only for a few frames, so it stays one stretch.
    const size_t gap = size_t(clip->rate() / 20);
    std::vector<double> stretches;
    size_t begin = 0, last = 0;
    bool inside = false;
    for (size_t f = 0; f < clip->frames(); ++f) {
        // Only the first channel is looked at. Quiet frames never move `last`, so a stretch is
        // measured from its first loud frame to its last, without the silence after it.
        if (std::abs(s[f * channels]) < 300) continue;
        if (inside && f - last > gap) {
            stretches.push_back(double(last - begin) / clip->rate());
            inside = false;
        }
        if (!inside) begin = f, inside = true;
        last = f;
    }
    // A stretch is closed by the next loud frame after a gap, so the final one has to be closed
    // here.
    if (inside) stretches.push_back(double(last - begin) / clip->rate());
    return stretches;
}

TEST(AudioDevice, PitchTwoLastsHalfAsLongThroughTheWaveOutputAndOneShotsFollowVolume) {
    // The wave driver mixes in real time into a file.
    const std::string& wave = waveOutput();
    ASSERT_TRUE(Audio::open());
    {
        World world;
        AudioClip::add("sounds/test/tone.wav", tone(0.4));
        auto& s = SceneObject::create("Speaker").addComponent<AudioSource>();
        s.clip.path = "sounds/test/tone.wav";
        // Sleeping 20 ms per step keeps world time near the real time the driver mixes in. The 250
        // ms of silence at the end is well over the 50 ms that separates two stretches.
        auto playOut = [&] {
            s.play();
            while (s.isPlaying()) {
                world.step();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        };
        playOut();
        s.pitch = 2;
        playOut();
        // A one-shot goes quiet with its source's volume.
        s.pitch = 1;
        // One-shots do not show in isPlaying, so this part waits by the clock. The last sleep
        // outlasts the rest of the tone: had the volume not reached it, the stretch would measure
        // 0.4 s.
        s.playOneShot({"sounds/test/tone.wav"});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        s.volume = 0;
        world.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
    }
    Audio::close();
    AudioClip::clearCache();

    auto stretches = soundingStretches(wave);
    ASSERT_EQ(stretches.size(), 3u);
    EXPECT_NEAR(stretches[0], 0.4, 0.01);
    EXPECT_NEAR(stretches[1], 0.2, 0.01);
    EXPECT_GT(stretches[2], 0.08);  // muted after about 0.1 s (a busy machine sleeps longer),
    EXPECT_LT(stretches[2], 0.3);   // well before its 0.4 s end
}

TEST(AudioDevice, AOneShotOfALongClipHoldsItWhileItMaySound) {
    // The device buffer the one-shot plays belongs to the clip: the clip may not go before it.
    waveOutput();
    TempFolder folder;
    writeTones(folder);
    const std::string previous = content::root();
    content::setRoot(folder.path());
    ASSERT_TRUE(Audio::open());
    std::weak_ptr<const AudioClip> music;
    {
        World world;
        auto& s = SceneObject::create("Speaker").addComponent<AudioSource>();
        s.playOneShot({"sounds/long.wav"});
        // The pointer load returns is gone after this line and the cache does not keep long clips,
        // so only the source can still be holding this one.
        music = AudioClip::load("sounds/long.wav");
        ASSERT_TRUE(music.lock() && music.lock()->streamed());
        EXPECT_FALSE(music.expired()) << "held by the source that plays it";
        destroyImmediate(s);
        EXPECT_TRUE(music.expired()) << "let go with its source";
    }
    Audio::close();
    AudioClip::clearCache();
    content::setRoot(previous);
}

TEST(AudioDevice, CompressedClipsStreamWholeAndLoopPastTheirQueue) {
    // The device holds 1.5 s of a streamed clip at a time: both sounds outlast
    // that, so they are heard whole only if the queue is refilled as it plays.
    const std::string& wave = waveOutput();
    ASSERT_TRUE(Audio::open());
    {
        World world;
        AudioClip::add("sounds/test/long.wav", compressedTone(1.8));
        AudioClip::add("sounds/test/bar.wav", compressedTone(0.3));
        auto& s = SceneObject::create("Speaker").addComponent<AudioSource>();
        // Runs for a span of real time instead of a number of steps, since sleeps may take longer
        // than asked.
        auto stepFor = [&](double seconds) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            while (std::chrono::steady_clock::now() < end) {
                world.step();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        };
        s.clip.path = "sounds/test/long.wav";
        s.play();
        stepFor(2.3);  // it ends on its own, later when a busy machine mixes behind the clock
        // Allows up to about 4 s more before the check below fails.
        for (int i = 0; i < 40 && s.isPlaying(); ++i) stepFor(0.1);
        EXPECT_FALSE(s.isPlaying());
        s.clip.path = "sounds/test/bar.wav";
        s.loop = true;
        s.play();
        // More than seven turns of the 0.3 s clip, and longer than the queue.
        stepFor(2.2);
        EXPECT_TRUE(s.isPlaying());
        s.stop();
        stepFor(0.2);
    }
    Audio::close();
    AudioClip::clearCache();

    auto stretches = soundingStretches(wave);
    // Two stretches also mean that no refill and no loop seam left a silence of over 50 ms.
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_NEAR(stretches[0], 1.8, 0.02);
    EXPECT_GT(stretches[1], 2.0);  // stopped after about 2.2 s (later on a busy machine)
}

}  // namespace
