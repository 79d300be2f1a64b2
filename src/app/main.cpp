// The desktop program: reads the command line and runs the game at the pace
// of the real clock until the window closes, the game exits or SIGTERM comes.
#include <csignal>
#include <cstdio>
#include <exception>

#include <SDL2/SDL.h>

#include "app/game_app.h"

namespace {

volatile std::sig_atomic_t terminateRequested = 0;

void onTerminate(int) { terminateRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ripple-run: %s\n%s", parsed.error.c_str(), usage("ripple-run").c_str());
        return 2;
    }
    if (parsed.showHelp) {
        std::fputs(usage("ripple-run").c_str(), stdout);
        return 0;
    }
    if (parsed.showVersion) {
        std::printf("ripple-run %s\n", RIPPLE_VERSION);
        return 0;
    }
    AppOptions options = parsed.options;
    if (options.contentDir.empty()) options.contentDir = defaultContentDir(argv[0]);

    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    try {
        GameApp game(options);
        uint64_t last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!terminateRequested) {
            uint64_t now = SDL_GetPerformanceCounter();
            double seconds = static_cast<double>(now - last) / frequency;
            last = now;
            if (!game.frame(seconds)) break;
        }
        game.quit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ripple-run: %s\n", error.what());
        // A player who started the game from a desktop sees no terminal: say it in a box too
        // (without a display the box is simply not shown).
        if (!options.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "浪花快跑", error.what(), nullptr);
        return 1;
    }
    return 0;
}
