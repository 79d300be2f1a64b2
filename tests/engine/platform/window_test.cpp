/*
 * Opens real windows, headless or on a private X server, and checks how they refuse to open, what
 * context they have and how input gets through. SDL chooses its driver and display from
 * environment variables, so the tests set these before making a `Window` and put the old values
 * back afterwards. `pump` moves SDL's pending events into an `InputQueue` and returns changes to
 * the window itself, such as a request to close. A window that cannot open throws
 * `GraphicsUnavailable`.
 */
#include "engine/platform/window.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/input_queue.h"
#include "engine/render/backend/renderer.h"

namespace {

using K = InputEventKind;

// A window meant to be seen refuses the drivers that show nothing, rather
// than play unseen holding the save.
TEST(Window, AWindowToBeSeenRefusesADriverThatShowsNothing) {
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        const char* before = std::getenv("SDL_VIDEODRIVER");
        // Copied before `setenv`, because the pointer from `getenv` may no longer hold the old
        // text afterwards. Later `before` is only tested for null, to tell an unset variable from
        // an empty one.
        std::string kept = before ? before : "";
        setenv("SDL_VIDEODRIVER", driver, 1);
        try {
            Window window({.size = {90, 160}, .headless = false});
            // Records the failure and carries on, so the variable is still restored below.
            ADD_FAILURE() << "a window opened on " << driver;
        } catch (const GraphicsUnavailable& refused) {
            EXPECT_NE(std::string(refused.what()).find("display"), std::string::npos) << refused.what();
        }
        if (before)
            setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
    Window window({.size = {90, 160}, .headless = true});  // the game's own offscreen use goes on
    EXPECT_EQ(window.pixelSize(), glm::ivec2(90, 160));
}

TEST(Window, HeadlessWindowHasAContextAndQueuesEvents) {
    Window window({.size = {90, 160}, .headless = true});
    EXPECT_EQ(window.pixelSize(), glm::ivec2(90, 160));
    Renderer renderer;  // throws without OpenGL ES 3
    EXPECT_NE(renderer.describe().find("OpenGL ES"), std::string::npos);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    // Goes into SDL's own event queue, from which `pump` reads it like real input.
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    InputQueue queue;
    WindowChanges changes = window.pump(queue);
    // Closing is reported in the returned changes, not as an input event.
    EXPECT_TRUE(changes.closeRequested);
    auto events = queue.drain();
    // An arrow key can queue a tilt after its swipe, so more than one event is fine.
    ASSERT_GE(events.size(), 1u);
    EXPECT_EQ(events[0].kind, K::Swipe);
    EXPECT_EQ(events[0].swipe, SwipeDirection::Left);
}

TEST(Window, WithoutGraphicsSaysSoInOneLine) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        Window window({.size = {90, 160}});
        FAIL() << "a window opened without a video driver";
    } catch (const GraphicsUnavailable& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("OpenGL ES 3.0"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

// A real X server (Xvfb) and real input (xdotool): a drag, an arrow key and
// Escape arrive as a swipe, a swipe and back.
class XServer {
public:
    // If either program is missing, `pid_` stays -1, `running` is false and the test is skipped.
    XServer() {
        if (!std::filesystem::exists("/usr/bin/Xvfb") || !std::filesystem::exists("/usr/bin/xdotool")) return;
        // Starting from the process id keeps tests running side by side off the same display: id
        // 1234 gives 90 + 34 = 124. The loop ends once a fork succeeds.
        for (int display = 90 + getpid() % 50; display < 200 && pid_ <= 0; ++display) {
            // An existing socket means that the display number is taken.
            if (std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", display))) continue;
            name_ = fmt::format(":{}", display);
            pid_ = fork();
            if (pid_ == 0) {
                execl("/usr/bin/Xvfb", "Xvfb", name_.c_str(), "-screen", "0", "720x1280x24", "-nolisten",
                      "tcp", static_cast<char*>(nullptr));
                // Reached only if `execl` fails. `_exit` ends the child without running the exit
                // handlers it inherited from the test process.
                _exit(127);
            }
            // A loaded machine may take seconds to start the server.
            for (int i = 0; i < 500 && !std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", display));
                 ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~XServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waits for the server to end, so that no zombie process is left.
            waitpid(pid_, nullptr, 0);
        }
    }
    // Says that a server process was started, not that it answers yet; the test retries its window
    // for that reason.
    bool running() const { return pid_ > 0; }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

TEST(Window, RealInputUnderXvfbArrivesAsAStrokeASwipeAndBack) {
    XServer x;
    if (!x.running()) GTEST_SKIP() << "Xvfb or xdotool is missing";
    const char* oldDisplay = std::getenv("DISPLAY");
    std::string saved = oldDisplay ? oldDisplay : "";
    setenv("DISPLAY", x.name().c_str(), 1);
    {
        // The server may take a moment to answer once its socket is there.
        std::optional<Window> opened;
        // Up to 50 tries, 100 ms apart, give the server about five seconds. The optional lets the
        // window be built in place inside the `try` and outlive it.
        for (int attempt = 0; attempt < 50 && !opened; ++attempt) {
            try {
                opened.emplace(WindowOptions{.title = "ripple-input-test", .size = {270, 480}});
            } catch (const GraphicsUnavailable&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        ASSERT_TRUE(opened) << "no window on " << x.name();
        Window& window = *opened;
        InputQueue queue;
        // Input from another process arrives with a delay, so this pumps ten times over about 200
        // ms instead of once.
        auto settle = [&] {
            for (int i = 0; i < 10; ++i) {
                window.pump(queue);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        };
        settle();
        // Throws away whatever opening the window has queued.
        queue.drain();
        // This is shell text, not an id yet: the shell started by `std::system` runs the search
        // wherever the text is inserted.
        std::string id =
            fmt::format("$(DISPLAY={} xdotool search --name ripple-input-test | head -1)", x.name());
        std::string run = fmt::format(
            "DISPLAY={0} xdotool windowfocus --sync {1} mousemove --window {1} 135 400 mousedown 1 "
            "mousemove --window {1} 135 350 mousemove --window {1} 135 250 mouseup 1 "
            "key Right key Escape",
            x.name(), id);
        ASSERT_EQ(std::system(run.c_str()), 0) << run;
        settle();
        std::vector<InputEvent> swipes, backs, moves;
        for (const auto& e : queue.drain()) {
            if (e.kind == K::Swipe) swipes.push_back(e);
            if (e.kind == K::Back) backs.push_back(e);
            if (e.kind == K::PointerMove) moves.push_back(e);
        }
        ASSERT_FALSE(moves.empty()) << "the drag arrives as the finger's moves";
        // The drag goes from y 400 to 250, so a last move below 300 shows that it came through to
        // its end.
        EXPECT_LT(moves.back().position.y, 300);
        ASSERT_EQ(swipes.size(), 1u) << "a drag is for the game to read; a key swipes";
        EXPECT_EQ(swipes[0].swipe, SwipeDirection::Right);
        EXPECT_EQ(backs.size(), 1u);
    }
    if (oldDisplay)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace
