#include "app/game_app.h"

#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"

namespace {

class GameAppTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        folder = std::filesystem::temp_directory_path() / ("ripple-app-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        options.dataDir = folder.string();
        options.headless = true;
        options.draw = false;
        options.size = {540, 960};
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    AppOptions options;
};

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
    EXPECT_EQ(Input::swipes(), std::vector<SwipeDirection>{SwipeDirection::Left});
}

TEST_F(GameAppTest, SettingsWrittenInAStepSurviveARestart) {
    {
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
        EXPECT_EQ(game.shownStep(), Time::steps() - 1);
    }
}
