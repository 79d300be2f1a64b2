// Small file operations. Every write lands beside its target and is then
// renamed over it, so a crash leaves either the old file or the new one,
// never half of either.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace files {

/// The largest file `read` takes (256 MiB): a link to an endless device is no file.
constexpr std::size_t kReadCeiling = std::size_t{256} << 20;

/// Writes `bytes` to a temporary file in the target's folder, flushes it to
/// the disk, then renames it over `path`. Creates missing folders. On failure
/// the old file is untouched, the temporary is removed and `error` (when
/// given) says why.
bool writeAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
/// Copies a file the same way.
bool copyAtomic(const std::string& from, const std::string& to, std::string* error = nullptr);
/// The whole file, or nothing when it cannot be read, is no regular file (a
/// folder, a FIFO, a device) or is larger than `ceiling` bytes.
std::optional<std::string> read(const std::string& path, std::size_t ceiling = kReadCeiling);
/// False only when the path is known to be missing: a folder that cannot be
/// searched gives true, since something may well be there.
bool exists(const std::string& path);
/// Renames over `to`; false, with `error` when given, on failure.
bool rename(const std::string& from, const std::string& to, std::string* error = nullptr);
/// Removes a file; true when it is gone afterwards (or was never there).
bool remove(const std::string& path);
/// Creates the folder and its missing parents; true when it exists afterwards.
bool makeFolders(const std::string& path);
/// Renames `path` to a name beside it that is not taken yet (`path` + suffix,
/// then suffix + ".1", ".2"...). Returns the new name, or empty on failure.
std::string setAside(const std::string& path, std::string_view suffix);

/// The user's data folder for this game: $XDG_DATA_HOME/<game>, else
/// ~/.local/share/<game>. Not created here.
std::string userDataFolder(std::string_view game);

/// The file operations this module and the save make, for tests that fail
/// them one at a time.
enum class Operation : unsigned char { Open, Write, Sync, Rename, Copy, Delete };
/// Asked before each operation while set: a nonzero errno makes that
/// operation fail with it. Tests only; empty in the game.
using FaultHook = std::function<int(Operation, std::string_view path)>;
void setFaultHook(FaultHook hook);
/// The errno the hook asks for, or 0 (no hook, or no fault).
int injectedFault(Operation operation, std::string_view path);

}  // namespace files
