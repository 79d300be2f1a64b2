/*
 * Runs a whole headless GameApp one step or frame at a time and checks what comes of it: input,
 * frames drawn against frames presented, saved settings, and options that make the constructor
 * throw. The fixture prepares the options, and a test changes them before building its GameApp,
 * which receives them at construction. Events are pushed once the app exists, and the step or
 * frame after them must show their effect.
 */
#include "app/game_app.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"

namespace {

class GameAppTest : public testing::Test {
protected:
    void SetUp() override {
        // Must be set before the app starts SDL video, which reads the driver's name then; the 1
        // replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The process id keeps test processes running side by side out of each other's folder;
        // tests within one process share the path, so it is emptied around each of them.
        folder = std::filesystem::temp_directory_path() / ("ripple-app-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        options.dataDir = folder.string();
        options.headless = true;
        options.draw = false;
        options.size = {540, 960};
    }
    // Runs after the test body, so a GameApp local to it is already destroyed when its folder
    // goes.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    AppOptions options;
};

// Any type other than SDL_MOUSEMOTION is filled in as a button event. SDL copies the event into
// its queue, so the local one may go.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

}  // namespace

TEST_F(GameAppTest, ADragAndAKeyArriveInTheNextStep) {
    GameApp game(options);
    pushMouse(SDL_MOUSEBUTTONDOWN, 270, 600);
    ASSERT_TRUE(game.step());
    EXPECT_TRUE(Input::pointerHeld());
    pushMouse(SDL_MOUSEMOTION, 120, 600);
    ASSERT_TRUE(game.step());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(120, 600));
    pushMouse(SDL_MOUSEBUTTONUP, 120, 600);
    ASSERT_TRUE(game.step());
    EXPECT_FALSE(Input::pointerHeld());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&key);
    ASSERT_TRUE(game.step());
    // Comparing the whole list also proves that the drag from x 270 to 120, released a step
    // earlier, adds no swipe here.
    EXPECT_EQ(Input::swipes(), std::vector<SwipeDirection>{SwipeDirection::Left});
}

// A drawn frame reaches the window: each drawn step (or real-time frame) shows exactly
// one frame, never one that is not drawn yet, and the frame of a step is shown at the
// latest once the next step has run.
TEST_F(GameAppTest, EachDrawnStepShowsOneFrameOnceItIsDrawn) {
    options.draw = true;
    GameApp game(options);
    ASSERT_NE(game.window(), nullptr);
    long seenDrawn = 0, seenShown = 0;
    bool shownBeforeDrawn = false;
    // Samples the counters inside a step, where a frame presented too early shows even if the
    // totals agree again by the time the call returns.
    game.world().addSystem(StepPhase::Update, "frames seen", [&] {
        seenDrawn = game.framesDrawn();
        seenShown = game.window()->presented();
        shownBeforeDrawn = shownBeforeDrawn || seenShown > seenDrawn;
    });
    // Both ways drive the same app and the counts run on, so the first frame() is call 7 and must
    // follow the sixth step() without a gap.
    struct Way {
        const char* what;
        std::function<bool()> advance;
    } ways[] = {
        {"step", [&] { return game.step(); }},
        {"frame", [&] { return game.frame(Time::kStep); }},
    };
    long calls = 0, shownBefore = 0;
    for (const Way& way : ways)
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::string(way.what) + " " + std::to_string(i));
            ASSERT_TRUE(way.advance());
            ++calls;
            const long shown = game.window()->presented();
            EXPECT_EQ(game.framesDrawn(), calls);
            EXPECT_LE(shown, calls);
            // With the bound above, 4 calls allow 3 or 4 frames shown.
            EXPECT_GE(shown, calls - 1) << "the frame of the step before was never shown";
            if (calls > 1) {
                EXPECT_EQ(shown - shownBefore, 1) << "one frame shown per drawn step";
            }
            shownBefore = shown;
        }
    EXPECT_FALSE(shownBeforeDrawn);
    // Without this, the flag would also stay false if the system had never run.
    EXPECT_GT(seenDrawn, 0) << "the steps ran";
}

TEST_F(GameAppTest, StepsThatAreNotDrawnShowNothing) {
    GameApp game(options);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.step());
    EXPECT_EQ(game.framesDrawn(), 0);
    EXPECT_EQ(game.window()->presented(), 0);
}

TEST_F(GameAppTest, SettingsWrittenInAStepSurviveARestart) {
    {
        // The inner scope destroys this app before the next one opens the folder, which two live
        // apps cannot share.
        GameApp game(options);
        game.save().setInt("coins", 7);
        ASSERT_TRUE(game.step());
    }
    GameApp again(options);
    EXPECT_EQ(again.save().getInt("coins"), 7);
}

TEST_F(GameAppTest, ASecondCopyOnTheSameFolderIsRefused) {
    GameApp game(options);
    EXPECT_THROW(GameApp second(options), std::runtime_error);
}

TEST_F(GameAppTest, TheDateOptionSetsTheCalendar) {
    options.date = "2027-01-05T10:00";
    GameApp game(options);
    EXPECT_EQ(Time::calendar().year, 2027);
    EXPECT_EQ(Time::calendar().hour, 10);
}

TEST_F(GameAppTest, ADateItCannotReadStopsTheStart) {
    options.date = "tomorrow";
    EXPECT_THROW(GameApp game(options), std::runtime_error);
}

TEST_F(GameAppTest, EachDrawnStepShowsTheFrameTheStepBeforeDrew) {
    options.draw = true;
    GameApp game(options);
    ASSERT_TRUE(game.step());
    EXPECT_EQ(game.presents(), 0u);  // its frame is drawn, not yet shown
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game.step());
        EXPECT_EQ(game.presents(), uint64_t(i + 1));
        // Measured against the running step count, so no fixed first step number is assumed.
        EXPECT_EQ(game.shownStep(), Time::steps() - 1);
    }
}

// A minimised window draws nothing, so it shows at most the frame still waiting and never one
// again; once restored, each frame is shown once more.
TEST_F(GameAppTest, AMinimisedWindowShowsNoFrameThatWasNotDrawn) {
    options.draw = true;
    GameApp game(options);
    auto windowEvent = [](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.frame(Time::kStep));
    const long drawn = game.framesDrawn(), shown = game.window()->presented();
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.frame(Time::kStep));
    ASSERT_TRUE(game.window()->minimised());
    EXPECT_EQ(game.framesDrawn(), drawn);
    EXPECT_LE(game.window()->presented(), drawn) << "a frame shown that was never drawn";
    // A frame drawn before minimising may still be waiting, so a rise of one is allowed; showing
    // it again would make two.
    EXPECT_LE(game.window()->presented() - shown, 1);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.frame(Time::kStep));
    EXPECT_EQ(game.framesDrawn(), drawn + 3);
    // The last of the three new frames may still be waiting: with 3 drawn before, at least 5 of 6
    // are shown.
    EXPECT_GE(game.window()->presented(), drawn + 2) << "drawing and showing go on once restored";
}
