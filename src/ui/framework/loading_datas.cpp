/*
 * Loads configuration from packaged files and turns attribute text into typed values.
 * `forEachRecord` hands each matching XML element to the caller as a function that fills a record
 * through its described fields, while `LoadSingleData` builds a plain map of integers. Coded files
 * pass through `Decrypt`, with a key derived from `encryptKey`. Missing files and malformed values
 * throw through `fail`; `StringToList` instead skips what it cannot read.
 */
#include "ui/framework/loading_datas.h"

#include <stdexcept>

#include <pugixml.hpp>

#include "engine/core/text.h"
#include "engine/data/templates.h"
#include "engine/storage/asset_resolver.h"
#include "foundation/tables/file_util.h"

namespace {

constexpr std::string_view kConfigFolder = "ConfigData/";

// Names work with or without the folder: "ConfigData/Item" and "Item" both give "Item".
std::string withoutConfigFolder(std::string_view name) { return text::replaceAll(name, kConfigFolder, ""); }

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

// `what` serves only the error message, to say where the bad text came from.
int integerOf(std::string_view text, std::string_view what) {
    auto value = text::parseInt(text::trim(text));
    if (!value) fail("not an integer in " + std::string(what) + ": \"" + std::string(text) + "\"");
    return *value;
}

bool isList(const ValueType& type, const std::type_info& element) {
    return type.kind == ValueKind::List && *type.element().cppType == element;
}

/// Sets one field from its attribute text, by the field's type.
void setField(const FieldInfo& field, void* record, std::string_view text, bool intArrays) {
    const ValueType& type = *field.type;
    void* at = field.in(record);
    // Lists are settled before the scalar cases, so a list type never reaches the general parser
    // at the end.
    if (isList(type, typeid(int))) {
        *static_cast<std::vector<int>*>(at) = LoadingDatas::StringToArray(text);
    } else if (isList(type, typeid(float)) && !intArrays) {
        *static_cast<std::vector<float>*>(at) = LoadingDatas::StringToFloatArray(text);
    } else if (type.kind == ValueKind::List) {
        // Float lists end here too when `intArrays` is set, as it is for keyed records.
        fail("field " + field.name + " is a list these files cannot hold");
    } else if (*type.cppType == typeid(bool)) {
        // Only these exact words count; other text must be an integer, so "True" throws.
        if (text == "true" || text == "false") {
            *static_cast<bool*>(at) = text == "true";
        } else {
            *static_cast<bool*>(at) = LoadingDatas::IntToBool(integerOf(text, field.name));
        }
    } else if (*type.cppType == typeid(std::string)) {
        *static_cast<std::string*>(at) = std::string(text);
    } else if (!type.parse || !type.parse(text::trim(text), at)) {
        fail("field " + field.name + " cannot take \"" + std::string(text) + "\"");
    }
}

// The document keeps its own copy of the text, so a caller may pass a temporary, as
// `LoadSingleData` does.
pugi::xml_document parse(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) fail("not an XML document");
    return document;
}

}  // namespace

std::string LoadingDatas::packaged(std::string_view path, std::string_view suffix) {
    std::string asset = std::string(path) + std::string(suffix);
    // Checked before the resolver reads anything; an unfit name and a missing file give the same
    // error.
    if (!AssetResolver::isValidName(asset)) fail("no such packaged file: " + asset);
    auto bytes = AssetResolver(content::root()).readBytes(asset);
    if (!bytes) fail("no such packaged file: " + asset);
    return *bytes;
}

std::string LoadingDatas::ReadData(std::string_view xmlName) { return DownloaderXml(xmlName); }

std::string LoadingDatas::DownloaderXml(std::string_view path) { return packaged(path, ".xml"); }

std::string LoadingDatas::DownloaderBin(std::string_view path) {
    // The file holds the Base64 text itself: nothing in it chooses what to construct.
    return Decrypt(text::trim(packaged(path, ".bin")));
}

std::string LoadingDatas::desKey() {
    // Four characters of the basic plane make 4 x 2 = 8 bytes of UTF-16. One outside it takes 4
    // bytes, giving 10, which is why the byte count is tested as well.
    if (text::utf8Length(encryptKey) != 4) fail("no key for coded configuration files");
    std::string key = text::utf8ToUtf16le(encryptKey);
    if (key.size() != 8) fail("the key of coded configuration files has four basic characters");
    return key;
}

std::string LoadingDatas::Decrypt(std::string_view str) {
    // The decoded bytes are UTF-16LE, the form `Encrypt` feeds in, so the two must change
    // together.
    auto plain = text::utf16leToUtf8(FileUtil::DecryptStr(str, desKey()));
    if (!plain) fail("a coded file that is no UTF-16 text");
    return *plain;
}

std::string LoadingDatas::Encrypt(std::string_view text) {
    return FileUtil::EncryptStr(text::utf8ToUtf16le(text), desKey());
}

// `each` runs once per matching element. The function it receives returns the record's key, or 0
// when not `keyed`, and refers to locals of this method, so it must be used inside `each` and not
// stored.
void LoadingDatas::forEachRecord(std::string_view xmlName, std::string_view tag, const TypeInfo& info,
                                 bool keyed, const std::function<void(Fill)>& each) {
    std::string xml = ReadData(withoutConfigFolder(xmlName));
    pugi::xml_document document = parse(xml);
    const std::vector<const FieldInfo*>& fields = info.allFields();
    for (pugi::xml_node element : document.document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        // Unkeyed reads pass over elements without attributes; keyed reads let them through, so
        // that the missing key is reported below.
        if (!keyed && !element.first_attribute()) continue;
        // With `tag` a string view this compares characters, not pointers.
        if (element.name() != tag) continue;
        each([&](void* record) {
            // A field without an attribute keeps the value the record already had.
            for (const FieldInfo* field : fields)
                if (pugi::xml_attribute value = element.attribute(field->name.c_str()))
                    setField(*field, record, value.value(), keyed);
            if (!keyed) return 0;
            if (fields.empty()) fail(info.name + " has no key field");
            // The first field in `allFields` order is the key, so reordering a type's described
            // fields can change which attribute is used.
            pugi::xml_attribute key = element.attribute(fields.front()->name.c_str());
            if (!key) fail("a " + std::string(tag) + " without its key " + fields.front()->name);
            return integerOf(key.value(), fields.front()->name);
        });
    }
}

std::map<int, int> LoadingDatas::LoadSingleData(std::string_view xml, std::string_view tag,
                                                std::string_view str1, std::string_view str2) {
    pugi::xml_document document = parse(ReadData(withoutConfigFolder(xml)));
    std::map<int, int> out;
    // pugixml needs a null-terminated name, which a string view does not promise.
    const std::string name(tag);
    for (pugi::xml_node element : document.document_element().children(name.c_str())) {
        int key = integerOf(element.attribute(std::string(str1).c_str()).value(), str1);
        int value = integerOf(element.attribute(std::string(str2).c_str()).value(), str2);
        // `emplace` leaves an existing entry alone and reports false, so a duplicate stops the
        // load instead of being dropped silently.
        if (!out.emplace(key, value).second) fail("a repeated key " + std::to_string(key));
    }
    return out;
}

std::vector<int> LoadingDatas::StringToArray(std::string_view text) {
    std::vector<std::string_view> pieces = text::split(text, ',');
    // Empty text means an empty list, but an empty piece among others, as in "1,,2", still goes to
    // `integerOf`.
    if (pieces.size() == 1 && pieces[0].empty()) return {};
    std::vector<int> out;
    for (std::string_view piece : pieces) out.push_back(integerOf(piece, "a list"));
    return out;
}

std::vector<float> LoadingDatas::StringToFloatArray(std::string_view text) {
    std::vector<std::string_view> pieces = text::split(text, ',');
    if (pieces.size() == 1 && pieces[0].empty()) return {};
    std::vector<float> out;
    for (std::string_view piece : pieces) {
        // Each piece is trimmed, so "1.5, 2" gives 1.5 and 2.
        auto value = text::parseFloat(text::trim(piece));
        if (!value) fail("not a number in a list: \"" + std::string(piece) + "\"");
        out.push_back(*value);
    }
    return out;
}

// The lenient counterpart of `StringToArray`: "1,x,3" gives 1 and 3, so positions in the result
// need not match those in the text.
std::vector<int> LoadingDatas::StringToList(std::string_view text) {
    std::vector<int> out;
    for (std::string_view piece : text::split(text, ','))
        if (auto value = text::parseInt(text::trim(piece))) out.push_back(*value);
    return out;
}
