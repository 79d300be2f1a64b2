// The scripted player: runs the real game without a display, as fast as it
// can, on a fresh temporary save unless --data-dir is given, and carries out
// script files. Exits non-zero, naming the line, on a failed command or a fault.
// `restart` ends the program as a player would close it and starts it again
// (a new process, so nothing in memory survives) on the same save, at the
// calendar it had, and carries on with the script's next line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/core.h>
#include <unistd.h>

#include "app/game_app.h"
#include "driver.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace {

const char* kUsage =
    "usage: drive [--seed N] [--date 2027-01-05T10:00] [--data-dir DIR] [--size 540x960]\n"
    "             [--scene N] [--level N] [--draw] [--mix] [--sound] [--developer] FILE...\n"
    "             (FILE '-' reads standard input; --sound opens the sound device as the game does)\n";

/// A save folder that lives as long as the run.
struct TemporaryFolder {
    std::filesystem::path path;
    bool keep = false;  ///< Handed on to a restarted program, which removes it.
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ripple-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
        path = pattern;
    }
    explicit TemporaryFolder(std::filesystem::path existing) : path(std::move(existing)) {}
    ~TemporaryFolder() {
        if (keep) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::string calendarText(int64_t seconds) {
    const CalendarTime when = Time::fromSeconds(seconds);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", when.year, when.month, when.day, when.hour,
                       when.minute, when.second);
}

/// The arguments of the program that goes on after `restart`: the same ones, on the
/// same save, from the launch (no --scene), at the calendar of the restart.
std::vector<std::string> restartArguments(const std::vector<std::string>& args, const std::string& dataDir,
                                          bool temporary, const RestartRequest& restart) {
    std::vector<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--data-dir" || arg == "--date" || arg == "--scene" || arg == "--resume") {
            ++i;
        } else if (arg != "--temporary-data") {
            out.push_back(arg);
        }
    }
    std::vector<std::string> head = {"--data-dir", dataDir,
                                     "--date",     calendarText(restart.calendar),
                                     "--resume",   std::to_string(restart.linesDone)};
    if (temporary) head.push_back("--temporary-data");
    out.insert(out.begin(), head.begin(), head.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool draw = false;
    bool temporaryData = false;
    bool mix = false;
    bool sound = false;
    int resume = 0;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--draw") {
            draw = true;
        } else if (args[i] == "--mix") {
            mix = true;
        } else if (args[i] == "--sound") {
            sound = true;
        } else if (args[i] == "--temporary-data") {
            temporaryData = true;
        } else if (args[i] == "--resume" && i + 1 < args.size()) {
            resume = text::parseInt(args[++i]).value_or(0);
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

    std::optional<RestartRequest> restart;
    std::optional<TemporaryFolder> temporary;
    try {
        if (options.dataDir.empty()) {
            temporary.emplace();
            options.dataDir = temporary->path.string();
        } else if (temporaryData) {
            temporary.emplace(options.dataDir);
        }
        // The game's sound plays into memory, where `mix on` measures it.
        if (mix && !Audio::openLoopback()) throw std::runtime_error("--mix: no mix into memory");
        // The game's sound plays on the player's device, so the memory and time are the game's own.
        if (sound && !mix) Audio::open();
        GameApp game(options);
        Driver driver(game, *options.seed);
        if (mix) driver.measureMix();
        driver.resumeAfter(resume);
        try {
            for (const std::string& file : parsed.rest) driver.run(readScript(file));
        } catch (const RestartRequest& request) {
            restart = request;
        }
        game.quit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
    if (!restart) return 0;
    for (const std::string& file : parsed.rest)
        if (file == "-") {
            std::fprintf(stderr, "drive: restart needs the script in files, not on standard input\n");
            return 1;
        }
    // The game is gone (its save committed, the folder's lock let go); the next launch takes over.
    if (!restart->lose.empty())
        for (const char* part : {"", "-wal", "-shm"}) {
            std::error_code ec;
            std::filesystem::remove(std::filesystem::path(options.dataDir) / (restart->lose + part), ec);
        }
    std::vector<std::string> next = restartArguments(args, options.dataDir, temporary.has_value(), *restart);
    if (temporary) temporary->keep = true;
    std::vector<char*> argvNext;
    argvNext.push_back(argv[0]);
    for (std::string& arg : next) argvNext.push_back(arg.data());
    argvNext.push_back(nullptr);
    setenv(kKeptVariable, restart->kept.c_str(), 1);
    std::fflush(stdout);
    std::fflush(stderr);
    execv("/proc/self/exe", argvNext.data());
    if (temporary) temporary->keep = false;
    std::perror("drive: cannot start again");
    return 1;
}
