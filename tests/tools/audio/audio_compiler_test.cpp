#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "effect.h"
#include "engine/audio/audio_clip.h"
#include "music.h"
#include "score.h"
#include "sound.h"

using namespace assetc;

namespace {

std::string work() {
    return (std::filesystem::temp_directory_path() / ("assetc-audio-test-" + std::to_string(getpid())))
        .string();
}

const char* kScore = R"(tempo 150
grid 8
instrument lead program=80
instrument pad program=48 reverb=90
instrument kit drums
pattern a
  lead c5 - e5 g5 c6 - g5 e5 | d5 - - f5 a5 - - .
  pad  c4+e4+g4 - - - - - - - | d4+f4+a4 - - - - - - -
  kit  k h s h k h s h | k h s h k k s c
song a
)";

/// The largest difference between `a` from frame `from` and `b` from frame `to`, over `frames`.
float largestDifference(const Sound& a, size_t from, const Sound& b, size_t to, size_t frames) {
    float most = 0;
    for (size_t i = 0; i < frames * 2; ++i)
        most = std::max(most, std::fabs(a.samples[from * 2 + i] - b.samples[to * 2 + i]));
    return most;
}

TEST(MusicCompiler, TheLoopJoinsLikePlayingOn) {
    // Looped, the clip's start follows its end; it must sound as the song does
    // when it simply plays on into another pass. The pad and the crash ring on
    // across the end, so a cut of the first pass alone (the control) starts
    // without that tail.
    const Score score = parseScore(kScore, "test.score");
    EXPECT_DOUBLE_EQ(score.songSeconds(), 3.2);
    const size_t pass = size_t(3.2 * 44100);
    const Sound loop = renderMusic(score, kDefaultSoundFont, work());
    ASSERT_EQ(loop.frames(), pass);
    const Sound onwards = renderPasses(score, 3, kDefaultSoundFont, work());
    ASSERT_GE(onwards.frames(), 3 * pass);
    const size_t window = 4410;  // the first 0.1 s after the join
    const float joined = largestDifference(loop, 0, onwards, 2 * pass, window);
    const float plainCut = largestDifference(onwards, 0, onwards, 2 * pass, window);
    // Not to the sample: the player starts notes on the synthesiser's blocks of 64 frames.
    EXPECT_LT(joined, 0.04f);
    EXPECT_GT(plainCut, 3 * joined);
    // And across the join itself the step is no bigger than those just before it.
    float before = 0;
    for (size_t i = pass - 64; i + 1 < pass; ++i)
        before = std::max(before, std::fabs(loop.samples[(i + 1) * 2] - loop.samples[i * 2]));
    EXPECT_LE(std::fabs(loop.samples[0] - loop.samples[(pass - 1) * 2]), 2 * before + 1e-4f);

    Sound levelled = loop;
    level(levelled, -18);
    EXPECT_LE(measure(levelled).peak, std::pow(10, -1 / 20.0) + 1e-6);
    std::filesystem::remove_all(work());
}

TEST(MusicCompiler, CompressedMusicReadsBackInTheEngineAtAQuarterOfTheSize) {
    // A second of stereo music-like sound: two tones that differ by channel.
    Sound sound;
    sound.channels = 2;
    for (int f = 0; f < 44100; ++f) {
        sound.samples.push_back(0.4f * std::sin(2 * float(M_PI) * 330 * f / 44100.0f));
        sound.samples.push_back(0.6f * std::sin(2 * float(M_PI) * 523 * f / 44100.0f));
    }
    const std::string plain = wavBytes(sound), packed = compressedWavBytes(sound);
    EXPECT_LT(packed.size(), plain.size() / 3.9);
    auto pcm = AudioClip::parseWav(plain), adpcm = AudioClip::parseWav(packed);
    ASSERT_TRUE(adpcm->streamed());
    EXPECT_EQ(adpcm->channels(), 2);
    EXPECT_EQ(adpcm->rate(), 44100);
    EXPECT_EQ(adpcm->frames(), 44100u);  // the padding of the last block is not played
    const std::vector<int16_t> want = pcm->samples(), got = adpcm->samples();
    ASSERT_EQ(got.size(), want.size());
    double signal = 0, noise = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        signal += double(want[i]) * want[i];
        noise += std::pow(double(want[i]) - got[i], 2);
    }
    EXPECT_GT(10 * std::log10(signal / noise), 30);  // dB
}

TEST(MusicCompiler, MidiHoldsEveryNoteOnce) {
    const std::string midi = midiBytes(parseScore(kScore, "test.score"), 2, 1);
    ASSERT_EQ(midi.substr(0, 4), "MThd");
    int ons = 0;
    for (size_t i = 0; i + 2 < midi.size(); ++i)
        if ((uint8_t(midi[i]) & 0xF0) == 0x90 && uint8_t(midi[i + 2]) > 0 && uint8_t(midi[i + 1]) < 128)
            ++ons;
    EXPECT_GE(ons, 2 * (9 + 6 + 16));  // two passes of lead, pad and drum notes
}

TEST(SoundSources, BadLinesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } scores[] = {
        {"tempo 12x\n", "test.score:1: tempo must be a whole number"},
        {"instrument a\npattern p\n  a c5 - - \nsong p\n",
         "test.score:3: 3 steps are no whole number of bars of 8"},
        {"grid 2\ninstrument a\npattern p\n  b c5 d5\n", "test.score:4: no instrument named \"b\""},
        {"grid 2\ninstrument a\npattern p\n  a - c5\nsong p\n", "test.score:4: \"-\" holds a note"},
        {"grid 2\ninstrument a\npattern p\n  a h5 c5\nsong p\n", "test.score:4: \"h5\" is no note"},
        {"grid 2\ninstrument k drums\npattern p\n  k k x\nsong p\n", "test.score:4: \"x\" is no drum"},
        {"grid 2\ninstrument a\npattern p\n  a c5 d5\nsong q\n", "test.score:5: no pattern named \"q\""},
        {"grid 2\ninstrument a\npattern p\n  a c5 d5\n", "no \"song\" line"},
    };
    for (const Case& c : scores) {
        try {
            parseScore(c.text, "test.score");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SoundError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    Case effects[] = {
        {"tone sine 440\ntone hum 440\n", "test.sfx:2: no wave \"hum\""},
        {"\nnoise for=-1\n", "test.sfx:2: times cannot be below 0"},
        {"tone sine 440 loud=3\n", "test.sfx:1: unknown setting \"loud\""},
        {"level 0\n", "test.sfx:1: a level above -1 dBFS would clip"},
        {"# nothing\n", "a recipe with no tone"},
    };
    for (const Case& c : effects) {
        try {
            parseEffect(c.text, "test.sfx");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SoundError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(EffectCompiler, LayersLastTheirTimeAndAreLevelled) {
    const Effect e = parseEffect(
        "level -12\ntone sine 440..880 for=0.1 release=0.1 volume=3\nnoise at=0.15 for=0.1 release=0 "
        "lowpass=2000\n",
        "test.sfx");
    const Sound s = renderEffect(e, kDefaultSoundFont, work());
    EXPECT_NEAR(s.seconds(), 0.25, 0.005);
    const Loudness l = measure(s);
    EXPECT_LE(l.peak, std::pow(10, -1 / 20.0) + 1e-6);  // a loud layer is scaled down, not clipped
    EXPECT_LE(20 * std::log10(l.rms), -12 + 1e-6);
    EXPECT_EQ(s.samples.front(), 0.0f);  // faded at both ends
    EXPECT_EQ(s.samples.back(), 0.0f);
}

}  // namespace
