// The music manager on the engine's sources: music and clicks, the switch,
// the coin pitch and the music fade.
#include "meta/music_manager.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "front_fixture.h"

namespace {

// Builds a mono 440 Hz sine in memory, so the tests need no sound files. The sample count is
// rounded, not cut, so a product just under a whole number loses no sample: 0.2 s gives 1600.
std::shared_ptr<AudioClip> tone(double seconds) {
    constexpr int kRate = 8000;
    std::vector<int16_t> samples(size_t(std::lround(seconds * kRate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(std::lround(8000 * std::sin(2 * M_PI * 440 * double(i) / kRate)));
    return std::make_shared<AudioClip>(std::move(samples), 1, kRate);
}

// Lays out three sources: clicks on the panels' object, music beside the manager, and coins on a
// child of its own so that their pitch does not touch the music.
class MusicTest : public FrontTest {
protected:
    MusicTest() {
        AudioClip::add("sounds/t/menu.wav", tone(1));
        AudioClip::add("sounds/t/run.wav", tone(1));
        AudioClip::add("sounds/t/click.wav", tone(0.2));
        AudioClip::add("sounds/t/coin.wav", tone(0.1));
        // Has to exist before the first step, when the manager looks for it.
        ui = &panels().object().addComponent<AudioSource>();
        SceneObject& holder = SceneObject::create("Music");
        music = &holder.addComponent<AudioSource>();
        coins = &SceneObject::create("Coins", &holder).addComponent<AudioSource>();
        sound = &holder.addComponent<MusicManager>();
        sound->MenuBGM = {"sounds/t/menu.wav"};
        sound->BGM = {"sounds/t/run.wav"};
        sound->buttonClick = {"sounds/t/click.wav"};
        sound->coin = {"sounds/t/coin.wav"};
        sound->coinAudioScource = coins;
        steps(1);  // start: finds the interface source, switch on
    }
    // The clip cache is shared by the whole process, so the made-up tones are dropped before
    // another test runs.
    ~MusicTest() override { AudioClip::clearCache(); }

    AudioSource *ui = nullptr, *music = nullptr, *coins = nullptr;
    MusicManager* sound = nullptr;
};

}  // namespace

TEST_F(MusicTest, MusicAndClicksPlayOnTheirSources) {
    EXPECT_EQ(MusicManager::instance.get(), sound);
    EXPECT_TRUE(sound->IsMusicOn());
    EXPECT_EQ(sound->uiAduio.get(), ui);
    sound->PlayMenuBGM();
    steps(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(sound->isMenuBGM());
    sound->PlayButtonClick();
    steps(1);
    EXPECT_TRUE(ui->isPlaying());
    EXPECT_EQ(ui->clip.path, "sounds/t/click.wav");
    sound->PlayBGM1();
    // The run music replaces the menu clip on the same source, so the two never play together.
    EXPECT_EQ(music->clip.path, "sounds/t/run.wav");
    EXPECT_EQ(sound->curBGM.path, "sounds/t/run.wav");
}

TEST_F(MusicTest, TheSwitchSilencesWithoutStoppingAndPlaysNothingNew) {
    sound->PlayMenuBGM();
    sound->Toogle();
    EXPECT_FALSE(sound->IsMusicOn());
    EXPECT_EQ(music->volume, 0);
    EXPECT_EQ(ui->volume, 0);
    EXPECT_EQ(coins->volume, 0);
    steps(5);
    EXPECT_TRUE(music->isPlaying()) << "the music runs on at volume 0";
    // Stops the earlier state from counting: if the source plays after this, a new sound was
    // started while the switch was off.
    ui->stop();
    sound->PlayButtonClick();
    sound->PlayWin();
    steps(5);
    EXPECT_FALSE(ui->isPlaying());
    EXPECT_EQ(music->volume, 0);

    // Stopped while silent, so the switch has to restart the remembered music and not merely raise
    // the volume.
    music->stop();
    sound->Toogle();
    EXPECT_EQ(music->volume, 1);
    EXPECT_TRUE(music->isPlaying()) << "the menu music starts again when it had stopped";
}

TEST_F(MusicTest, CoinsClimbInPitchAndFallBackAfterAPause) {
    sound->coinAudioControlTime = 0.5f;
    sound->addPitchByCoinAudio = 0.1f;
    sound->MaxPitchByCoinAudio = 1.25f;
    sound->addCoinChangePitchList = {{2}, {1}};
    std::vector<float> pitches;
    for (int i = 0; i < 5; ++i) {
        sound->PlayCoin();
        pitches.push_back(coins->pitch);
        // A step is 0.02 s, so five make 0.1 s, well inside the 0.5 s that would end the climb.
        steps(5);  // 0.1 s apart
    }
    // Each coin adds 0.1 until the cap: the fourth would be 1.3 and is held at 1.25.
    std::vector<float> expected{1, 1.1f, 1.2f, 1.25f, 1.25f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pitches[i], expected[i], 1e-5) << i;
    // 30 steps are 0.6 s, enough to pass the 0.5 s limit.
    steps(30);  // more than 0.5 s since the last step
    sound->PlayCoin();
    EXPECT_EQ(coins->pitch, 1);
    EXPECT_EQ(sound->changePitchByCoinIndex, 0);
}

TEST_F(MusicTest, AFadeDipsTheMusicAndEndsAtFullVolume) {
    // Down to 0.3 within 0.6 s, then back up over 2 s. The checks fall at 0.62 s (the bottom),
    // 1.62 s (halfway up) and 2.72 s (past the end at 2.6 s).
    sound->FadeOffAndIn(0.6f, 2, 0.3f);
    steps(31);
    EXPECT_NEAR(music->volume, 0.3f, 0.02f);
    steps(50);
    EXPECT_GT(music->volume, 0.3f);
    EXPECT_LT(music->volume, 1);
    steps(55);
    EXPECT_EQ(music->volume, 1);

    sound->FadeOffAndIn(0.6f, 2, 0.3f);
    steps(10);
    sound->Toogle();  // off: the fade stops with everything silent
    // Two seconds on, the fade would still be raising the volume if it ran, so silence here shows
    // that it was stopped.
    steps(100);
    EXPECT_EQ(music->volume, 0);
    sound->Toogle();
    // Full volume returns, not the level the broken-off fade had reached.
    EXPECT_EQ(music->volume, 1);
}
