/*
 * Reads and writes lists of records as XML, either inside the package or at a plain path. load
 * fetches the bytes and passes them to read, which parses them and fills the caller's list through
 * its type description; save turns a list back into a document with the same root. A file that is
 * not there is logged and answered with false, while a broken document or a failed write throws.
 */
#include "foundation/sorvik/sorvik_xml_loader.h"

#include <sstream>
#include <stdexcept>

#include "engine/data/content_errors.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/data/xml_values.h"
#include "engine/storage/asset_resolver.h"
#include "engine/storage/files.h"
#include "foundation/sorvik/sorvik_log.h"

namespace {
constexpr const char* kRoot = "items";
constexpr const char* kRecord = "item";

/// Where resource `name` lives on disk: below the package's root, the one
/// folder that both loading and saving use, so a layout saved into the
/// resources is the one loaded back.
std::string resourcePath(std::string_view name) { return content::root() + "/" + std::string(name); }
}  // namespace

bool SorvikXMLLoader::load(std::string_view filename, bool isResources, const ValueType& listType,
                           void* out) {
    std::optional<std::string> bytes;
    if (isResources) {
        std::string asset = std::string(filename) + ".xml";
        // A name the resolver rejects leaves `bytes` empty and ends as a missing file, without a
        // read.
        if (AssetResolver::isValidName(asset)) bytes = AssetResolver(content::root()).readBytes(asset);
        if (!bytes) {
            SorvikLog::Error("未能找到文件 " + resourcePath(asset));
            return false;
        }
    } else {
        std::string path = std::string(filename) + ".xml";
        bytes = files::read(path);
        if (!bytes) {
            SorvikLog::Error("未能找到 File 文件 " + path);
            return false;
        }
    }
    read(*bytes, listType, out);
    return true;
}

void SorvikXMLLoader::read(std::string_view bytes, const ValueType& listType, void* out) {
    std::string_view text = bytes;
    // Drops the UTF-8 byte-order mark that save puts at the front.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    ContentErrors errors;
    XmlDocument doc;
    if (!doc.parse(std::string(text), {}, errors)) throw std::runtime_error(errors.text());
    // Checked before any value is read, so a document of another kind leaves `out` untouched.
    if (std::string_view(doc.root().name()) != kRoot)
        throw std::runtime_error(std::string("the root is <") + doc.root().name() + ">, not <items>");
    XmlValueReader reader(errors, false);
    if (!reader.readElement(listType, doc, doc.root(), out, kRoot)) throw std::runtime_error(errors.text());
}

void SorvikXMLLoader::save(const ValueType& listType, const void* items, std::string_view filePath,
                           bool isResources) {
    std::string path = std::string(filePath) + ".xml";
    if (isResources) {
        if (!AssetResolver::isValidName(path))
            throw std::runtime_error("cannot save " + path + ": not a name inside the package");
        path = resourcePath(path);
    }
    SorvikLog::Log("---" + path);
    pugi::xml_document doc;
    // pugixml's automatic declaration would name no encoding for UTF-8, so it is written out here.
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRoot);
    writeXmlValue(listType, items, root, true);
    // Whatever element names the list writer chose, the records leave as `item`.
    for (pugi::xml_node record : root.children())
        if (record.type() == pugi::node_element) record.set_name(kRecord);
    std::ostringstream out;
    // Built in memory first, so the atomic write gets the whole document at once.
    doc.save(out, "  ", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
    std::string error;
    if (!files::writeAtomic(path, out.str(), &error))
        throw std::runtime_error("cannot save " + path + ": " + error);
    SorvikLog::Log("文件已经保存", path);
}
