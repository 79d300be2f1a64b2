// Small file operations. Every write lands beside its target and is then
// renamed over it, so a crash leaves either the old file or the new one,
// never half of either.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

/// Writes `bytes` to a temporary file in the target's folder, flushes it to
/// the disk, then renames it over `path`. Creates missing folders. On failure
/// the old file is untouched, the temporary is removed and `error` (when
/// given) says why.
bool writeAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
/// Copies a file the same way.
bool copyAtomic(const std::string& from, const std::string& to, std::string* error = nullptr);
/// The whole file, or nothing when it cannot be read.
std::optional<std::string> read(const std::string& path);
bool exists(const std::string& path);
/// Creates the folder and its missing parents; true when it exists afterwards.
bool makeFolders(const std::string& path);
/// Renames `path` to a name beside it that is not taken yet (`path` + suffix,
/// then suffix + ".1", ".2"...). Returns the new name, or empty on failure.
std::string setAside(const std::string& path, std::string_view suffix);

/// The user's data folder for this game: $XDG_DATA_HOME/<game>, else
/// ~/.local/share/<game>. Not created here.
std::string userDataFolder(std::string_view game);

}  // namespace files
