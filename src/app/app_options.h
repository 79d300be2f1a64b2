// The command line of the desktop program, shared with the scripted player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct AppOptions {
    /// Where the save lives; empty means the user's data folder.
    std::string dataDir;
    /// The package's content folder; empty means next to the program.
    std::string contentDir;
    /// Window size in points; zero fits an upright window to the screen.
    glm::ivec2 size{0};
    int scene = 0;  ///< Scene to start in.
    /// The road sequence ("Level" + N) every run lays, whatever level is chosen.
    std::optional<int> level;
    bool developer = false;  ///< Developer keys and the debug log.
    bool headless = false;   ///< No display: SDL's offscreen driver.
    bool draw = true;        ///< Draw frames (the scripted player draws only on request).
    std::optional<uint64_t> seed;
    /// Local calendar to start from, "2027-01-05T10:00"; empty follows the system clock.
    std::string date;
};

/// What parsing a command line asks for.
struct ParsedOptions {
    AppOptions options;
    bool showHelp = false;
    bool showVersion = false;
    std::string error;              ///< Set when the line cannot be used; names the argument.
    std::vector<std::string> rest;  ///< Arguments that are not options (the scripted player's files).
};

/// Parses `--data-dir DIR`, `--size WxH`, `--scene N`, `--level N`, `--developer`, `--seed N`,
/// `--date WHEN`, `--help`, `--version`. With `acceptRest`, plain arguments are
/// collected instead of refused.
ParsedOptions parseOptions(const std::vector<std::string>& args, bool acceptRest = false);

/// The usage text of `program`.
std::string usage(const std::string& program);

/// The user's data folder for saves: $XDG_DATA_HOME/ripple-run, else ~/.local/share/ripple-run.
std::string defaultDataDir();

/// The content folder next to `programPath`: ./content, else ../share/ripple-run.
std::string defaultContentDir(const std::string& programPath);
