// The game's one window and its OpenGL ES 3.0 context. Headless windows use
// SDL's offscreen driver, so tests and tools draw without a display.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

class InputQueue;
class InputTranslator;

/// Thrown when no OpenGL ES 3.0 context can be had; `what()` is one line
/// fit to show the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "浪花快跑";
    /// Size in window points; zero picks an upright 9:16 window that fits the screen.
    glm::ivec2 size{0};
    bool headless = false;  ///< Offscreen: no display needed, never shown.
    bool resizable = true;
    bool developer = false;  ///< Pass keys other than arrows, WASD and Escape to the game.
    bool vsync = true;
    /// Samples per pixel for smooth edges (4 on a real GPU); 0 for none. A
    /// driver that cannot do it gets a plain window instead.
    int samples = 0;
};

/// What happened to the window during one `pump`.
struct WindowChanges {
    bool closeRequested = false;
    bool resized = false;  ///< The drawable size changed; lay out again.
    bool focusLost = false;
    bool focusGained = false;
};

class Window {
public:
    /// Opens the window and makes its context current. Throws `GraphicsUnavailable`.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Drawable size in real pixels (larger than the point size on high-DPI screens).
    glm::ivec2 pixelSize() const;
    /// Size in window points.
    glm::ivec2 pointSize() const;
    bool minimised() const { return minimised_; }
    bool headless() const { return headless_; }

    /// Moves every waiting system event into `queue`, none dropped.
    WindowChanges pump(InputQueue& queue);
    /// Blocks, at most `maxMilliseconds`, while the window is minimised, so a
    /// hidden game costs nothing. Returns at once when it is not.
    WindowChanges idleWhileMinimised(InputQueue& queue, int maxMilliseconds = 100);
    /// Shows the frame just drawn.
    void present();
    /// Frames shown so far.
    long presented() const { return presented_; }
    /// Resizes the window (points); used by tools and tests.
    void resize(glm::ivec2 points);

private:
    WindowChanges handle(const union SDL_Event& event, InputQueue& queue);

    struct SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    struct _SDL_Haptic* haptic_ = nullptr;  ///< the first rumble motor, when there is one
    std::unique_ptr<InputTranslator> translator_;
    bool minimised_ = false;
    bool headless_ = false;
    long presented_ = 0;
};
