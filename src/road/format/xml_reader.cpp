/*
 * Moves the XML text of one data file between disk, packaged assets and memory, and leaves parsing
 * and printing of values to the table code. Editor files are addressed by folder plus name and are
 * replaced by way of a temporary file. Packaged assets are only read here, under one root that the
 * whole process shares.
 */
#include "road/format/xml_reader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/data/table.h"
#include "engine/storage/asset_resolver.h"
#include "engine/storage/files.h"
#include "road/format/road_log.h"

namespace fs = std::filesystem;

namespace {

std::string& assetRoot() {
    // Built on the first call, so the environment is read once; `setAssetRoot` later overwrites
    // the string through the returned reference.
    static std::string root = [] {
        const char* env = std::getenv("RIPPLE_CONTENT");
        return std::string(env && *env ? env : "content");
    }();
    return root;
}

std::optional<std::string> readFile(const fs::path& path) { return files::read(path.string()); }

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
        // The block ends the stream's life, so the file is closed before the rename below.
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
    // "data/CameraAdjust" and "data/CameraAdjust.xml" both end up as "data/CameraAdjust.xml". The
    // test is case-sensitive: "A.XML" becomes "A.XML.xml".
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".xml") == 0) name.resize(name.size() - 4);
    name += ".xml";
    if (!AssetResolver::isValidName(name)) return std::nullopt;
    return AssetResolver(assetRoot()).readBytes(name);
}

void XmlDataFile::setAssetRoot(std::string root) { assetRoot() = std::move(root); }

bool xml_data::read(std::string_view xml, const ValueType& type, void* out) {
    return table::read(xml, type, out);
}

std::string xml_data::write(const ValueType& type, const void* value) { return table::write(type, value); }
