#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <fmt/core.h>

#include "engine/platform/input.h"
#include "engine/platform/input_queue.h"
#include "engine/platform/input_translator.h"

namespace {

constexpr float kPortraitAspect = 9.0f / 16.0f;  // width over height
constexpr float kShareOfScreen = 0.9f;           // leave room for panels and title bar

#if defined(__SANITIZE_ADDRESS__)
// GL drivers and X libraries keep allocations in their own globals and are
// unloaded when the last window closes, which leaves those allocations looking
// leaked. Sanitizer builds pin every library loaded by then, so that its
// memory stays reachable to the end.
int pinDriver(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && info->dlpi_name[0])
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
#endif

[[noreturn]] void unavailable(const char* what) {
    throw GraphicsUnavailable(
        fmt::format("Ripple Run needs OpenGL ES 3.0, and this computer could not provide it ({}: {}).", what,
                    SDL_GetError()));
}

glm::ivec2 fittingSize() {
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    int height = std::max(320, int(usable.h * kShareOfScreen));
    int width = int(height * kPortraitAspect);
    if (width > usable.w && usable.w > 0) {
        width = usable.w;
        height = int(width / kPortraitAspect);
    }
    return {width, height};
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// SDL's desktop-bus connection (for screen savers and input methods under X)
// is never freed by the bus library itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

Window::Window(const WindowOptions& options)
    : translator_(std::make_unique<InputTranslator>(options.developer)), headless_(options.headless) {
    if (headless_)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a headless window before must not decide for this one
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) unavailable("no video");
    // Without a display SDL falls back to drivers that show nothing: a game
    // meant to be seen would play unseen at full speed, holding its save.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !headless_ && driver &&
        (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsUnavailable("Ripple Run needs a display, and none was found (the video driver is " +
                                  std::string(driver) + ").");
    }
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Nothing tests the stencil, but depth and stencil packed in one word are cleared and
    // written whole, which a software driver does faster than 24 bits of depth alone.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    glm::ivec2 size = options.size.x > 0 && options.size.y > 0 ? options.size : fittingSize();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (headless_) flags |= SDL_WINDOW_HIDDEN;
    auto create = [&] {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                size.y, flags);
    };
    if (options.samples > 1) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.samples);
        window_ = create();
        if (window_ && !(context_ = SDL_GL_CreateContext(window_))) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        if (!window_) {  // no multisampling here: try a plain one
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        }
    }
    if (!window_) window_ = create();
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unavailable("no window");
    }
    if (!context_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unavailable("no context");
    }
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(pinDriver, nullptr);
#endif
    SDL_GL_SetSwapInterval(options.vsync && !headless_ ? 1 : 0);
    // A rumble motor where there is one (phones, some pads); none is no fault.
    if (!headless_ && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (SDL_NumHaptics() > 0) haptic_ = SDL_HapticOpen(0);
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
        if (!haptic_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    glm::ivec2 pixels = pixelSize();
    translator_->setWindow(float(pixels.x) / float(std::max(1, pointSize().x)));
}

Window::~Window() {
    if (haptic_) {
        SDL_HapticClose(haptic_);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::pixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);  // the offscreen driver reports no drawable
    return {w, h};
}

glm::ivec2 Window::pointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

WindowChanges Window::pump(InputQueue& queue) {
    WindowChanges changes;
    // Text input (and with it a system input method) is on only while a text
    // box has focus; otherwise letters are keys.
    if (Input::textWanted() != bool(SDL_IsTextInputActive())) {
        if (Input::textWanted())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        WindowChanges c = handle(event, queue);
        changes.closeRequested |= c.closeRequested;
        changes.resized |= c.resized;
        changes.focusLost |= c.focusLost;
        changes.focusGained |= c.focusGained;
    }
    constexpr float kRumbleStrength = 0.6f;
    const float vibration = Input::takeVibration();
    if (haptic_ && vibration > 0)
        SDL_HapticRumblePlay(haptic_, kRumbleStrength, static_cast<Uint32>(vibration * 1000));
    return changes;
}

WindowChanges Window::handle(const SDL_Event& event, InputQueue& queue) {
    WindowChanges changes;
    if (event.type == SDL_QUIT) changes.closeRequested = true;
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                changes.closeRequested = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                changes.resized = true;
                glm::ivec2 pixels = pixelSize();
                translator_->setWindow(float(pixels.x) / float(std::max(1, pointSize().x)));
                break;
            }
            case SDL_WINDOWEVENT_FOCUS_LOST:
                changes.focusLost = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                changes.focusGained = true;
                break;
            default:
                break;
        }
    }
    translator_->translate(event, queue);
    return changes;
}

WindowChanges Window::idleWhileMinimised(InputQueue& queue, int maxMilliseconds) {
    if (!minimised_) return {};
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, maxMilliseconds)) return {};
    return handle(event, queue);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
    ++presented_;
}

void Window::resize(glm::ivec2 points) {
    SDL_SetWindowSize(window_, points.x, points.y);
    glm::ivec2 pixels = pixelSize();
    translator_->setWindow(float(pixels.x) / float(std::max(1, pointSize().x)));
}
