// The running game on the desktop: the world, its window, the save, the host
// and the network, wired into the world's step. The program and the scripted
// player both drive one of these; neither knows the other.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_options.h"

class World;
class Window;
class Renderer;
class DrawList;
class InputQueue;
class SaveStore;
class DesktopHost;
class HttpClient;

class GameApp {
public:
    /// Builds everything and starts loading `options.scene`. Throws
    /// std::runtime_error with one line for the player when the game cannot
    /// start (no OpenGL ES 3, the save folder is held by another copy).
    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// One frame at the pace of the real clock: events, the steps due, a drawing.
    /// Returns false once the game should end.
    bool frame(double realSeconds);
    /// Exactly one step, as fast as it goes; draws only when the options say so.
    /// Returns false once the game should end.
    bool step();
    /// Draws the current state now (a screenshot needs this even without --draw).
    void draw();
    /// Saves the frame last drawn as a PNG; throws naming the file.
    void screenshot(const std::string& path);
    /// Calls every quit hook and commits the save. Safe to call twice.
    void quit();
    /// Writes the save and reads it back from the file as a launch does, so the
    /// game goes on from what the file held. Returns what did not come back as
    /// it was (one line each; empty when the round trip held). A save that is not
    /// reaching its file (a problem, memory only) is left as it is.
    std::vector<std::string> reloadSave();

    /// Something the window or a signal asked for.
    void requestQuit() { quitRequested_ = true; }

    World& world() { return *world_; }
    InputQueue& input() { return *input_; }
    SaveStore& save() { return *save_; }
    DesktopHost& host() { return *host_; }
    Window* window() { return window_.get(); }
    Renderer* renderer() { return renderer_.get(); }
    const AppOptions& options() const { return options_; }

    /// Adds to the frame's draw list after the scene (the canvas, overlays).
    void addDrawer(std::function<void(DrawList&)> drawer);
    /// Time spent drawing the last frame, through the GPU finishing (ms).
    double lastFrameMs() const { return lastFrameMs_; }
    /// Frames drawn so far (each is shown by the window once it is done).
    long framesDrawn() const { return framesDrawn_; }
    int lastDraws() const;
    int lastTriangles() const;
    /// Frames put on the window so far.
    uint64_t presents() const { return presents_; }
    /// The world's step count when the frame last put on the window was drawn: the
    /// state it shows is the one that step left.
    uint64_t shownStep() const { return shownStep_; }

private:
    void showDrawn();
    /// The two halves of `draw`: the frame's draw list, then its drawing and hand-over.
    void buildDrawList();
    void drawBuilt();
    void wireSystems();
    /// The settings given outside the program: the configuration server, the table key.
    static void applyOutsideSettings();
    void pumpWindow();

    AppOptions options_;
    std::unique_ptr<World> world_;
    std::unique_ptr<InputQueue> input_;
    std::unique_ptr<SaveStore> save_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DrawList> drawList_;
    std::vector<std::function<void(DrawList&)>> drawers_;
    double lastFrameMs_ = 0;
    double buildMs_ = 0;  ///< building the draw list of the frame being drawn
    bool quitRequested_ = false;
    bool quitDone_ = false;
    bool drawnOnce_ = false;
    long framesDrawn_ = 0;
    bool framePending_ = false;  ///< drawn, not yet shown
    uint64_t pendingStep_ = 0;   ///< the step count when the frame not yet shown was drawn
    uint64_t shownStep_ = 0;
    uint64_t presents_ = 0;
};

/// Reads "2027-01-05T10:00" (seconds optional) into local calendar seconds.
std::optional<int64_t> parseCalendar(std::string_view text);
