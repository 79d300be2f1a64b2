// The content folder: where it is, which paths may be used in it, what is there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/data/nearest_name.h"
#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace {

std::string& rootFolder() {
    static std::string folder = [] {
        const char* env = std::getenv("RIPPLE_CONTENT");
        return std::string(env && *env ? env : "content");
    }();
    return folder;
}

/// Every file below `folder` with extension `ext`, as paths relative to it
/// without the extension when `dropExtension`.
std::vector<std::string> filesUnder(const fs::path& folder, std::string_view ext, bool dropExtension) {
    std::vector<std::string> names;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return names;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        fs::path relative = fs::relative(it->path(), folder);
        if (!ext.empty() && relative.extension() != ext) continue;
        if (dropExtension) relative.replace_extension();
        names.push_back(relative.generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string_view> views(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

}  // namespace

bool content::readText(const std::string& file, std::string& text) {
    // Regular files only, up to a ceiling: a FIFO or an endless device is no content.
    std::optional<std::string> bytes = files::read((fs::path(root()) / file).string());
    if (!bytes) return false;
    text = std::move(*bytes);
    return true;
}

bool content::safePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false;
    for (const auto& piece : fs::path(path))
        if (piece == "..") return false;
    return true;
}

void content::setRoot(std::string folder) {
    rootFolder() = std::move(folder);
    clearCache();
}

const std::string& content::root() { return rootFolder(); }

bool content::templateExists(std::string_view path) {
    std::error_code error;
    return safePath(path) &&
           fs::is_regular_file(fs::path(root()) / "templates" / (std::string(path) + ".xml"), error);
}

bool content::assetExists(std::string_view path) {
    std::error_code error;
    if (!safePath(path)) return false;
    if (fs::is_regular_file(fs::path(root()) / path, error)) return true;
    // In the source folder a compiled asset is there when its source is (below `folder`, when
    // one is named: only sky pictures are drawn from an SVG each).
    struct Compiled {
        std::string_view folder, built, source;
    };
    static const Compiled kCompiled[] = {{"", ".wav", ".score"},
                                         {"", ".wav", ".sfx"},
                                         {"", ".glb", ".xml"},
                                         {"", ".atlas.json", ".atlas"},
                                         {"", ".controller.json", ".ctrl"},
                                         {"", ".clips.json", ".clips"},
                                         {"skies/", ".png", ".svg"}};
    for (const Compiled& c : kCompiled)
        if (path.starts_with(c.folder) && path.ends_with(c.built)) {
            std::string stem(path.substr(0, path.size() - c.built.size()));
            if (fs::is_regular_file(fs::path(root()) / (stem + std::string(c.source)), error)) return true;
        }
    return false;
}

std::string content::nearestTemplate(std::string_view path) {
    return std::string(nearestName(path, views(filesUnder(fs::path(root()) / "templates", ".xml", true))));
}

std::string content::nearestAsset(std::string_view path) {
    fs::path folder = fs::path(root()) / fs::path(path).parent_path();
    std::vector<std::string> names = filesUnder(folder, {}, false);
    for (std::string& n : names) n = (fs::path(path).parent_path() / n).generic_string();
    return std::string(nearestName(path, views(names)));
}
