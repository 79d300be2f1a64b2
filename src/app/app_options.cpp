/*
 * Turns the argument list into a ParsedOptions and works out the default folders for the save and
 * the content. parseOptions walks the arguments once and stops at the first one it cannot use,
 * leaving the reason in error, so callers must look at that before the options. Folders that were
 * not given stay empty here and are filled in later from the two default functions.
 */
#include "app/app_options.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/text.h"

namespace {

// Accepts exactly two numbers from 1 to 16384 around an x: 1280x720 gives {1280, 720}, while 1280
// and 0x720 are refused. On failure size keeps its old value.
bool parseSize(std::string_view text, glm::ivec2& size) {
    auto parts = text::split(text, 'x');
    if (parts.size() != 2) return false;
    auto w = text::parseInt(parts[0]);
    auto h = text::parseInt(parts[1]);
    if (!w || !h || *w <= 0 || *h <= 0 || *w > 16384 || *h > 16384) return false;
    size = {*w, *h};
    return true;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args, bool acceptRest) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument by moving i on, so the loop does not read it again as an option.
        // It is taken whatever it looks like: --data-dir --help makes --help the folder.
        auto value = [&]() -> std::string {
            if (i + 1 < args.size()) return args[++i];
            parsed.error = arg + " needs a value";
            return {};
        };
        if (arg == "--help" || arg == "-h") {
            parsed.showHelp = true;
        } else if (arg == "--version") {
            parsed.showVersion = true;
        } else if (arg == "--developer") {
            o.developer = true;
        } else if (arg == "--data-dir") {
            o.dataDir = value();
        } else if (arg == "--content") {
            o.contentDir = value();
        } else if (arg == "--size") {
            std::string v = value();
            // A missing value has already set error, and its message must not be replaced by this
            // one.
            if (parsed.error.empty() && !parseSize(v, o.size))
                parsed.error = "--size takes WxH, not '" + v + "'";
        } else if (arg == "--scene") {
            std::string v = value();
            auto n = text::parseInt(v);
            if (parsed.error.empty() && (!n || *n < 0))
                parsed.error = "--scene takes a scene number, not '" + v + "'";
            if (n) o.scene = *n;
        } else if (arg == "--level") {
            std::string v = value();
            auto n = text::parseInt(v);
            if (parsed.error.empty() && (!n || *n < 1))
                parsed.error = "--level takes a level number, not '" + v + "'";
            if (n && *n >= 1) o.level = *n;
        } else if (arg == "--seed") {
            std::string v = value();
            auto n = text::parseInt64(v);
            if (parsed.error.empty() && (!n || *n < 0))
                parsed.error = "--seed takes a whole number, not '" + v + "'";
            if (n && *n >= 0) o.seed = static_cast<uint64_t>(*n);
        } else if (arg == "--date") {
            // Kept as text here; the GameApp constructor reads it with parseCalendar and throws
            // when it does not fit.
            o.date = value();
        } else if (acceptRest && (arg == "-" || !arg.starts_with("-"))) {
            parsed.rest.push_back(arg);
        } else {
            parsed.error = "unknown option " + arg;
        }
    }
    return parsed;
}

std::string usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --data-dir DIR   keep the save in DIR (default: " +
           defaultDataDir() +
           ")\n"
           "  --size WxH       window size in points (default: fits the screen, upright)\n"
           "  --scene N        start in scene N (0 loading, 1 menu, 3 the run)\n"
           "  --level N        every run lays the road of level N (with --scene 3: test roads)\n"
           "  --developer      developer keys and the debug log\n"
           "  --seed N         seed the game's random numbers\n"
           "  --date WHEN      start the calendar at WHEN, e.g. 2027-01-05T10:00\n"
           "  --version        print the version\n"
           "  --help           print this text\n";
}

std::string defaultDataDir() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset. With neither, the save folder is relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "ripple-run").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local/share/ripple-run").string();
    return "ripple-run-data";
}

std::string defaultContentDir(const std::string& programPath) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("RIPPLE_CONTENT"); env && *env) return env;
    std::error_code ec;
    // Links are followed first, because the folders below are looked for beside the real program;
    // GameApp passes /proc/self/exe, which is such a link.
    fs::path exe = fs::canonical(programPath, ec);
    if (ec) exe = fs::absolute(programPath);
    fs::path dir = exe.parent_path();
    // For a program in /opt/game/bin this tries /opt/game/bin/content, /opt/game/content and
    // /opt/game/share/ripple-run, and the first that exists wins.
    for (const fs::path& candidate :
         {dir / "content", dir.parent_path() / "content", dir / "../share/ripple-run"}) {
        if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
    }
    return (dir / "content").string();
}
