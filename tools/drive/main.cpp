// The scripted player: runs the real game without a display, as fast as it
// can, on a fresh temporary save unless --data-dir is given, and carries out
// script files. Exits non-zero, naming the line, on a failed command or a fault.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/game_app.h"
#include "driver.h"
#include "engine/scene/scenes.h"

namespace {

const char* kUsage =
    "usage: drive [--seed N] [--date 2027-01-05T10:00] [--data-dir DIR] [--size 540x960]\n"
    "             [--scene N] [--level N] [--draw] [--developer] FILE...   (FILE '-' reads standard input)\n";

/// A save folder that lives as long as the run.
struct TemporaryFolder {
    std::filesystem::path path;
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ripple-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool draw = false;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--draw") {
            draw = true;
        } else {
            rest.push_back(args[i]);
        }
    }
    ParsedOptions parsed = parseOptions(rest, true);
    if (parsed.showHelp || !parsed.error.empty() || parsed.rest.empty()) {
        if (!parsed.error.empty()) std::fprintf(stderr, "drive: %s\n", parsed.error.c_str());
        std::fputs(kUsage, parsed.showHelp ? stdout : stderr);
        return parsed.showHelp ? 0 : 2;
    }
    AppOptions options = parsed.options;
    options.headless = true;
    options.draw = draw;
    if (options.size == glm::ivec2(0)) options.size = {540, 960};
    if (options.contentDir.empty()) options.contentDir = defaultContentDir(argv[0]);
    if (!options.seed) options.seed = 1;

    try {
        std::optional<TemporaryFolder> temporary;
        if (options.dataDir.empty()) {
            temporary.emplace();
            options.dataDir = temporary->path.string();
        }
        GameApp game(options);
        Driver driver(game, *options.seed);
        for (const std::string& file : parsed.rest) driver.run(readScript(file));
        game.quit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
    return 0;
}
