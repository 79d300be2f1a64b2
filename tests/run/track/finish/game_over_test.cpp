/*
 * Runs the player through the finish show and checks its states, the player's speed and place, the
 * win pose and the win sound. The fixture supplies a level goal, a music switch and a listener
 * that counts poses; each test builds a show ahead of the player and steps the world until a
 * wanted state is reached. The show moves from Start through Middle and End to None as the markers
 * are passed. Whether the goal was met decides the pose, and the sound also needs the music
 * switch.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/music_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/game/master.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/player_control.h"
#include "run/track/finish/game_over.h"

namespace {

/// Half a second of silence, as the win sound.
std::string silentWave() {
    // 44100 / 2 = 22050 samples of 2 bytes give 44100 bytes of data. The RIFF size adds 36 for
    // what follows that field besides the samples: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header.
    const uint32_t rate = 44100, samples = rate / 2, bytes = samples * 2;
    std::string w = "RIFF";
    auto u32 = [&w](uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&w](uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
    u32(36 + bytes);
    w += "WAVEfmt ";
    // Format fields in their fixed order: chunk size, PCM, one channel, sample rate, bytes a
    // second, bytes a frame, bits a sample. The comma operator runs them left to right, so the
    // bytes land in this order.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    w += "data";
    u32(bytes);
    w.append(bytes, '\0');
    return w;
}

/// A finish ahead of the player on the test road, a level goal, the music
/// switch and a win sound; win poses are counted.
class LevelEndShowTest : public RunTest {
protected:
    LevelEndShowTest() {
        put("sounds/win.wav", silentWave());
        goal = &SceneObject::create("LevelRun").addComponent<LevelModelManager>();
        goal->targetNum = 1e9f;  // out of reach, unless a test makes the goal one met at the line
        SceneObject& musicHolder = SceneObject::create("Music");
        musicHolder.setActive(false);  // its start would play the theme
        music = &musicHolder.addComponent<MusicManager>();
        MusicManager::instance = music;
        GameEventDispatcher::addListener(gameEventTag<AnimatorEvent>(),
                                         OnGameEvent(this, &LevelEndShowTest::onAnimator));
    }
    ~LevelEndShowTest() override {
        // The listener points at this fixture, so it has to go before the fixture does; the same
        // object and method are given again to name it.
        GameEventDispatcher::removeListener(gameEventTag<AnimatorEvent>(),
                                            OnGameEvent(this, &LevelEndShowTest::onAnimator));
        MusicManager::instance.reset();
    }

    /// The show with its markers `at` units ahead of the player.
    GameOver& finish(float start, float middle, float end) {
        SceneObject& root = SceneObject::create("level_end");
        // Kept inactive until the markers, speed and sound are all set, so the show cannot start
        // with half of its references empty.
        root.setActive(false);
        const float z = player->position().z;
        auto marker = [&](const char* name, float ahead) -> SceneObject& {
            SceneObject& m = SceneObject::create(name, &root);
            m.setPosition({0, 0, z + ahead});
            return m;
        };
        GameOver& show = root.addComponent<GameOver>();
        show.start = marker("Start", start);
        show.middle = marker("Middle", middle);
        show.end = marker("End", end);
        show.speed = 8;
        show.audio = root.addComponent<AudioSource>();
        show.audio->clip = AssetPath{"sounds/win.wav"};
        root.setActive(true);
        return show;
    }

    void onAnimator(const EventSender&, GameEvent& event) {
        // The cast relies on the listener being registered under AnimatorEvent's tag.
        if (static_cast<AnimatorEvent&>(event).eventType == AnimatorEventType::Role_Win_Idle) ++winPoses;
    }

    void untilState(GameOver& show, int state) {
        // Gives up after 400 steps, 8 s of run time, so a stuck show fails instead of hanging. The
        // assertion leaves just this helper; the calling test carries on.
        for (int i = 0; i < 400 && show.curState != state; ++i) world.step();
        ASSERT_EQ(show.curState, state);
    }

    LevelModelManager* goal = nullptr;
    MusicManager* music = nullptr;
    int winPoses = 0;
};

}  // namespace

TEST_F(LevelEndShowTest, TheShowCompletesTheLevelSlowsThePlayerAndStopsItAtTheLastMarker) {
    goal->type = LevelType::RunDistance;  // met at the line
    GameOver& show = finish(10, 20, 34);
    EXPECT_EQ(show.curState, GameOver::State_Start);
    untilState(show, GameOver::State_Middle);
    EXPECT_EQ(Master::gameState, GameState::LevelComplete);
    EXPECT_EQ(control->currentSpeed(), 8);
    EXPECT_NEAR(player->position().z, show.start->position().z, 1e-3f);  // put back onto the marker
    untilState(show, GameOver::State_None);
    EXPECT_NEAR(player->position().z, show.end->position().z, 1e-3f);
    EXPECT_EQ(control->currentSpeed(), 0);
    EXPECT_EQ(winPoses, 1);
    EXPECT_TRUE(show.audio->isPlaying());
    const float stopped = player->position().z;
    play(1);
    EXPECT_NEAR(player->position().z, stopped, 1e-3f);
}

TEST_F(LevelEndShowTest, MarkersPassedInOneFrameStillAdvanceOneStateAFrame) {
    // Start and Middle share one spot, so a single frame passes both. The state must still stop at
    // Middle for that frame and reach End in the next.
    GameOver& show = finish(6, 6, 30);
    untilState(show, GameOver::State_Middle);
    world.step();
    EXPECT_EQ(show.curState, GameOver::State_End);
}

TEST_F(LevelEndShowTest, AMissedGoalOrTheSoundOffLeavesOutThePoseOrTheSound) {
    struct Case {
        bool met;
        bool musicOn;
        int poses;
        bool sound;
    };
    // No goal gives neither pose nor sound, a goal with the music off gives the pose alone, and
    // both together give both.
    for (const Case& c :
         {Case{false, true, 0, false}, Case{true, false, 1, false}, Case{true, true, 1, true}}) {
        goal->type = c.met ? LevelType::RunDistance : LevelType::None;
        music->isMusic = c.musicOn;
        winPoses = 0;
        // The case before left the player standing at the end of its show, so state, run and speed
        // are set afresh; the new markers are measured from wherever the player now is.
        Master::SetState(GameState::Running);
        control->RestRun();
        control->setCurrentSpeed(25);
        GameOver& show = finish(8, 16, 26);
        untilState(show, GameOver::State_None);
        EXPECT_EQ(control->currentSpeed(), 0) << c.met;
        EXPECT_EQ(winPoses, c.poses) << c.met;
        EXPECT_EQ(show.audio->isPlaying(), c.sound) << c.met;
        // Removes the finished show so that it cannot act on the player during the next case.
        destroy(show.object());
    }
}
