// The save's and the host's faults for scripts: a disk that fails and comes
// back (`disk`), a save file lost while the game runs (`lose`), a message the
// host sends unasked (`host`); and what the save says of it (`save.problem`,
// `file.NAME`). The damage done to a save between two launches is `restart`'s
// (commands_setup.cpp, main.cpp).
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "app/game_app.h"
#include "driver.h"
#include "engine/platform/host_desktop.h"
#include "engine/storage/faulty_disk.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/md5_code.h"
#include "foundation/values/player_utils.h"

namespace {

/// Lives from the first `setDiskFault` (before the game opens its save, so
/// every file of the save goes through it) to the end of the program.
FaultyDisk& disk() {
    static FaultyDisk faulty;
    return faulty;
}

std::string problemName(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::None:
            return "none";
        case SaveProblem::DiskFull:
            return "disk-full";
        case SaveProblem::ReadOnly:
            return "read-only";
        case SaveProblem::CannotWrite:
            return "cannot-write";
        case SaveProblem::CannotRead:
            return "cannot-read";
    }
    return "?";
}

/// A file of the save folder by its name alone.
std::filesystem::path saveFile(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        throw DriveError("takes a file of the save folder, not '" + name + "'");
    const std::string& path = SaveStore::current().path();
    if (path.empty()) throw DriveError("this save lives in memory only");
    return std::filesystem::path(path).parent_path() / name;
}

// FNV-1a: enough to tell whether a file changed between two moments of a script.
std::string contentHash(const std::string& bytes) {
    unsigned long long hash = 1469598103934665603ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return fmt::format("{:016x}", hash);
}

void registerSave() {
    Driver::addCommand("disk", "disk fine|full|readonly|unreadable", [](Driver&, const ScriptLine& line) {
        if (!setDiskFault(Driver::word(line, 1)))
            throw DriveError("disk takes fine, full, readonly or unreadable");
    });
    // The file and its log go while the game holds them open, as a player's hand may take them.
    Driver::addCommand("lose", "lose FILE", [](Driver&, const ScriptLine& line) {
        const std::filesystem::path file = saveFile(Driver::word(line, 1));
        for (const char* part : {"", "-wal", "-shm"}) {
            std::error_code ec;
            std::filesystem::remove(file.string() + part, ec);
        }
    });
    // `host OBJECT METHOD [TEXT]`: the host sends this at the next step, unasked. In TEXT a
    // ' stands for " (a script's " groups words), so JSON reads {'cmd':'/c/useCdkey'}.
    Driver::addCommand("host", "host OBJECT METHOD [TEXT]", [](Driver& d, const ScriptLine& line) {
        std::string text = line.words.size() > 3 ? line.words[3] : std::string();
        for (char& c : text)
            if (c == '\'') c = '"';
        d.game().host().inject({Driver::word(line, 1), Driver::word(line, 2), std::move(text)});
    });
    // none, disk-full, read-only, cannot-write or cannot-read (nothing is saved until the next launch).
    Driver::addProbe("save.problem", [](Driver&, const std::string&) -> std::optional<std::string> {
        return problemName(SaveStore::current().problem());
    });
    // A hash of a file of the save folder ("save.db.bak"), or "missing".
    Driver::addProbe("file.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const std::filesystem::path file = saveFile(name);
        if (!files::exists(file.string())) return "missing";
        std::optional<std::string> bytes = files::read(file.string());
        return bytes ? contentHash(*bytes) : "unreadable";
    });
}

DriveRegistration registration(registerSave);

}  // namespace

bool setDiskFault(const std::string& fault) {
    DiskFault chosen;
    if (fault == "fine")
        chosen = DiskFault::None;
    else if (fault == "full")
        chosen = DiskFault::Full;
    else if (fault == "readonly")
        chosen = DiskFault::ReadOnly;
    else if (fault == "unreadable")
        chosen = DiskFault::Unreadable;
    else
        return false;
    disk().set(chosen);
    return true;
}

void cutPower() { disk().cutPower(); }

void landCut() { disk().landCut(); }

std::string saveDamage(const std::string& what, const std::string& how) {
    auto quoted = [](const std::string& text) {
        char* sql = sqlite3_mprintf("%Q", text.c_str());
        std::string out(sql);
        sqlite3_free(sql);
        return out;
    };
    if (what == "device-id")  // one character of it changed
        return "UPDATE meta SET value = iif(substr(value, 1, 1) = '0', '1', '0') || substr(value, 2) WHERE "
               "key = "
               "'device_id'";
    if (what == "schema") return "UPDATE meta SET value = 99 WHERE key = 'schema'";
    // As the first version of the game wrote its saves: no checksum, no count of wipes.
    if (what == "old")
        return "DELETE FROM meta WHERE key IN ('sum', 'wipes'); UPDATE meta SET value = 1 WHERE key = "
               "'schema'";
    // A count as the game stores it (scrambled, under a scrambled key), or a plain key of the save.
    std::string key = what;
    bool scrambled = false;
    if (what.rfind("item.", 0) == 0) {
        ItemManager* items = ItemManager::instance.get();
        if (!items) throw DriveError("there is no inventory in this scene");
        const std::string name = what.substr(5);
        int id = -1;
        for (const auto& [itemId, item] : items->getItems())
            if (item.name == name || std::to_string(itemId) == name) id = itemId;
        if (id < 0) throw DriveError("no item " + name + " in the items table");
        key = PlayerUtils::storedKey(std::string(Item::KEY_COUNT) + std::to_string(id));
        scrambled = true;
    }
    if (!SaveStore::current().hasKey(key)) throw DriveError("the save holds no " + what);
    std::string value;
    if (how == "type")  // a number where a text stands, and the other way round
        value = scrambled ? "14845" : "iif(typeof(value) = 'text', 14845, 'many')";
    else if (how == "text")  // a text that reads as no number
        value = scrambled ? quoted(MD5Code::Encode("14x845")) : "'many'";
    else if (how == "range")  // a number past 32 bits
        value = scrambled ? quoted(MD5Code::Encode("99999999999")) : "99999999999";
    else if (how == "negative")
        value = scrambled ? quoted(MD5Code::Encode("-5")) : "-5";
    else
        throw DriveError("break takes a value and type, text, range or negative; not " + how);
    return "UPDATE settings SET value = " + value + " WHERE key = " + quoted(key);
}
