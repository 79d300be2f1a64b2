// The scripted player: runs the real game without a display, as fast as it
// can, on a fresh temporary save unless --data-dir is given, and carries out
// script files. Exits non-zero, naming the line, on a failed command or a fault.
// `restart` ends the program as a player would close it and starts it again
// (a new process, so nothing in memory survives) on the same save, at the
// calendar it had, and carries on with the script's next line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/game_app.h"
#include "driver.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"

namespace {

const char* kUsage =
    "usage: drive [--seed N] [--date 2027-01-05T10:00] [--data-dir DIR] [--size 540x960]\n"
    "             [--scene N] [--level N] [--draw] [--mix] [--sound] [--developer] [--reload-save]\n"
    "             FILE... (FILE '-' reads standard input; --sound opens the sound device as the game\n"
    "             does; --reload-save writes the save and reads it back after every command)\n"
    "A script's lines are commands (below), `include FILE` and `repeat N FILE`; `expect`,\n"
    "`until`, `keep` and `print` read values by name (item.NAME, text.OBJECT, save.problem,\n"
    "file.NAME...; an OBJECT may be NAME[N], the Nth shown of that name); a VALUE of @NAME is\n"
    "what `keep NAME` kept (@{NAME}TEXT: followed by TEXT).\n"
    "Faults of the save: `restart` damages the save between two launches\n"
    "(lose FILE; break item.NAME|KEY type|text|range|negative; break device-id|schema|old|file),\n"
    "fails the next launch's disk or lock (disk full|readonly|unreadable; lock fails|held) and\n"
    "expects a refusal (refused WORD); `disk` fails the disk or gives it back mid-game, `lose`\n"
    "takes a save file away mid-game, and `host` sends a message the host was never asked for.\n"
    "Commands:\n";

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
        if (arg == "--data-dir" || arg == "--date" || arg == "--scene" || arg == "--resume" ||
            arg == "--disk" || arg == "--lock" || arg == "--refused") {
            ++i;
        } else if (arg != "--temporary-data") {
            out.push_back(arg);
        }
    }
    std::vector<std::string> head = {"--data-dir", dataDir,
                                     "--date",     calendarText(restart.calendar),
                                     "--resume",   std::to_string(restart.linesDone)};
    if (temporary) head.push_back("--temporary-data");
    for (const auto& [option, value] :
         {std::pair{"--disk", restart.disk}, {"--lock", restart.lock}, {"--refused", restart.refused}})
        if (!value.empty()) head.insert(head.end(), {option, value});
    out.insert(out.begin(), head.begin(), head.end());
    return out;
}

/// Script lines, with those of included and repeated files, as the driver counts them.
int countLines(const std::vector<ScriptLine>& lines) {
    int count = 0;
    for (const ScriptLine& line : lines) {
        const std::string& name = line.words[0];
        if ((name == "include" && line.words.size() > 1) || (name == "repeat" && line.words.size() > 2)) {
            const bool repeated = name == "repeat";
            const int times = repeated ? text::parseInt(line.words[1]).value_or(1) : 1;
            auto path = std::filesystem::path(line.file).parent_path() / line.words[repeated ? 2 : 1];
            count += times * countLines(readScript(path.string()));
        } else {
            ++count;
        }
    }
    return count;
}

/// Every file of the save folder and its bytes: what a refused launch must leave as it was.
std::map<std::string, std::string> folderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file())
            contents[entry.path().filename().string()] = files::read(entry.path().string()).value_or("?");
    return contents;
}

/// Damages the save between two launches, as `restart break` asked.
void damageSave(const std::string& file, const std::vector<std::string>& damage) {
    for (const std::string& sql : damage) {
        if (sql == "garble") {
            std::string bytes = files::read(file).value_or("");
            for (size_t i = 0; i < bytes.size() && i < 100; ++i) bytes[i] = static_cast<char>('x' + i % 3);
            if (!files::writeAtomic(file, bytes)) throw std::runtime_error("cannot garble " + file);
            continue;
        }
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (code == SQLITE_OK) code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        std::string error = sqlite3_errmsg(db);
        sqlite3_close(db);
        if (code != SQLITE_OK) throw std::runtime_error("cannot damage " + file + ": " + error);
    }
}

/// The lock of the save folder as `restart lock` leaves it for one launch: failing, or held
/// by another copy. Lifted when it goes.
class LockFault {
public:
    LockFault(const std::string& how, const std::string& folder) {
        if (how == "fails") {
            files::setFaultHook([folder](files::Operation operation, std::string_view path) {
                return operation == files::Operation::Open && path == folder ? EACCES : 0;
            });
            hooked_ = true;
        } else if (how == "held") {
            held_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (held_ < 0 || ::flock(held_, LOCK_EX | LOCK_NB) != 0)
                throw std::runtime_error("cannot hold the lock of " + folder);
        }
    }
    ~LockFault() { lift(); }
    LockFault(const LockFault&) = delete;
    LockFault& operator=(const LockFault&) = delete;
    void lift() {
        if (hooked_) files::setFaultHook({});
        if (held_ >= 0) ::close(held_);
        hooked_ = false;
        held_ = -1;
    }

private:
    bool hooked_ = false;
    int held_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool draw = false;
    bool temporaryData = false;
    bool mix = false;
    bool sound = false;
    bool reloadSave = false;
    int resume = 0;
    std::string disk = "fine", lock, refused;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--draw") {
            draw = true;
        } else if (args[i] == "--mix") {
            mix = true;
        } else if (args[i] == "--sound") {
            sound = true;
        } else if (args[i] == "--reload-save") {
            reloadSave = true;
        } else if (args[i] == "--temporary-data") {
            temporaryData = true;
        } else if (args[i] == "--resume" && i + 1 < args.size()) {
            resume = text::parseInt(args[++i]).value_or(0);
        } else if (args[i] == "--disk" && i + 1 < args.size()) {
            disk = args[++i];
        } else if (args[i] == "--lock" && i + 1 < args.size()) {
            lock = args[++i];
        } else if (args[i] == "--refused" && i + 1 < args.size()) {
            refused = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    ParsedOptions parsed = parseOptions(rest, true);
    if (parsed.showHelp || !parsed.error.empty() || parsed.rest.empty()) {
        if (!parsed.error.empty()) std::fprintf(stderr, "drive: %s\n", parsed.error.c_str());
        std::fputs(kUsage, parsed.showHelp ? stdout : stderr);
        if (parsed.showHelp)
            for (const std::string& usage : Driver::usages()) std::printf("  %s\n", usage.c_str());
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
        // Every file the save opens goes through the disk that scripts can fail.
        if (!setDiskFault(disk)) throw std::runtime_error("--disk takes fine, full, readonly or unreadable");
        std::optional<LockFault> lockFault;
        if (!lock.empty()) lockFault.emplace(lock, options.dataDir);
        std::unique_ptr<GameApp> game;
        if (!refused.empty()) {
            const auto before = folderContents(options.dataDir);
            std::string refusal;
            try {
                game = std::make_unique<GameApp>(options);
            } catch (const std::runtime_error& error) {
                refusal = error.what();
            }
            if (game) throw std::runtime_error("the launch was not refused");
            if (refusal.find(refused) == std::string::npos)
                throw std::runtime_error("the launch was refused without '" + refused + "': " + refusal);
            if (folderContents(options.dataDir) != before)
                throw std::runtime_error("the refused launch changed the save folder");
            std::printf("refusal=%s\n", refusal.c_str());
            std::fflush(stdout);
            // The player mends what the drive broke (frees the disk, closes the other copy)
            // and launches again, if the script goes on.
            int lines = 0;
            for (const std::string& file : parsed.rest) lines += countLines(readScript(file));
            if (lines <= resume) return 0;
            if (lockFault) lockFault->lift();
            setDiskFault("fine");
        }
        if (!game) game = std::make_unique<GameApp>(options);
        Driver driver(*game, *options.seed);
        if (mix) driver.measureMix();
        if (reloadSave) driver.reloadSaveEachCommand();
        driver.resumeAfter(resume);
        try {
            for (const std::string& file : parsed.rest) driver.run(readScript(file));
        } catch (const RestartRequest& request) {
            restart = request;
        }
        // When the power goes, the disk keeps what was synced and nothing since: what the
        // game writes while it closes is lost too.
        const bool cut = restart && restart->cut;
        if (cut) cutPower();
        game->quit();
        game.reset();
        if (cut) landCut();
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
    setDiskFault("fine");
    try {
        damageSave((std::filesystem::path(options.dataDir) / "save.db").string(), restart->damage);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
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
