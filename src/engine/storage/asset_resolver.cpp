/*
 * Maps a content name to a real file in two stages: the text of the name is checked first, then
 * the path with its links followed is compared with the root. Reading passes through the same two
 * stages before any bytes are loaded.
 */
#include "engine/storage/asset_resolver.h"

#include <filesystem>

#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

AssetResolver::AssetResolver(std::string root) : root_(std::move(root)) {}

bool AssetResolver::isValidName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    for (std::string_view part : text::split(name, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

std::optional<std::string> AssetResolver::resolve(std::string_view name) const {
    if (!isValidName(name)) return std::nullopt;
    std::error_code ec;
    // Resolved on each call, so a folder created after construction is found; a missing one gives
    // nothing.
    fs::path root = fs::canonical(root_, ec);
    if (ec) return std::nullopt;
    // Following every link, the file must still lie below the root.
    fs::path file = fs::canonical(root / fs::path(name), ec);
    if (ec || !fs::is_regular_file(file, ec)) return std::nullopt;
    // Compares whole path components, not characters: with root /pkg/content, the file
    // /pkg/content2/a.png differs at the last component and is refused.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) return std::nullopt;
    return file.string();
}

std::optional<std::string> AssetResolver::readBytes(std::string_view name) const {
    std::optional<std::string> path = resolve(name);
    if (!path) return std::nullopt;
    return files::read(*path);
}
