#include "road/format/xml_reader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "road/format/road_log.h"

namespace fs = std::filesystem;

namespace {

std::string& assetRoot() {
    static std::string root = [] {
        const char* env = std::getenv("RIPPLE_CONTENT");
        return std::string(env && *env ? env : "content");
    }();
    return root;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A resource path stays inside the package: relative, without "..".
bool staysInside(const fs::path& path) {
    if (path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

XmlDataFile::XmlDataFile(std::string dir, std::string fileName)
    : dir_(std::move(dir)), fileName_(std::move(fileName)) {
    if (dir_.empty() || dir_.back() != '/') dir_ += '/';
}

std::optional<std::string> XmlDataFile::read() const { return readFile(path()); }

bool XmlDataFile::write(std::string_view text) const {
    fs::path target = path();
    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        if (!out) {
            road_log::error("Unable to write " + temporary.string());
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        road_log::error("Unable to replace " + target.string() + ": " + error.message());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void XmlDataFile::remove() const {
    std::error_code error;
    fs::remove(path(), error);
}

std::optional<std::string> XmlDataFile::loadAsset(std::string_view path) {
    std::string name(path);
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".xml") == 0) name.resize(name.size() - 4);
    fs::path relative(name);
    if (name.empty() || !staysInside(relative)) return std::nullopt;
    return readFile(fs::path(assetRoot()) / (name + ".xml"));
}

void XmlDataFile::setAssetRoot(std::string root) { assetRoot() = std::move(root); }
