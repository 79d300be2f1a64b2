// The attribute reader of packaged configuration files: every record is one
// element whose attributes carry the fields of a described record type, by
// name. Lists are values separated by ","; a bool is "true", "false" or an
// integer (non-zero is true).
//
//     <Items><Item id="3" list="1,2,3" on="1"/></Items>
//     auto items = LoadingDatas::LoadData<Item>("ConfigData/Items", "Item");
//
// Files live in the content folder as NAME.xml; the coded variant NAME.bin
// holds Base64 text of the DES-CBC ciphertext (key and IV both the UTF-16LE
// bytes of `encryptKey`, PKCS#7) of the document as UTF-16LE. The key is a
// setting given outside the program; without it coded files fail to read.
// Every failure (a missing file, a bad value, a wrong key) throws
// std::runtime_error to the caller; nothing is logged.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type.h"
#include "engine/data/type_registry.h"

namespace pugi {
class xml_document;
}

class LoadingDatas {
public:
    /// Four characters; empty until set from outside.
    static inline std::string encryptKey;

    template <class T>
    static std::vector<T> LoadData(std::string_view xmlName, std::string_view tag) {
        std::vector<T> out;
        forEachRecord(xmlName, tag, valueTypeOf<T>().record(), false, [&out](auto fill) {
            T record;
            fill(&record);
            out.push_back(std::move(record));
        });
        return out;
    }
    /// Keyed by the integer attribute named after T's first field; a later record replaces an earlier one.
    template <class T>
    static std::map<int, T> LoadDataToDic(std::string_view xmlName, std::string_view tag) {
        std::map<int, T> out;
        const TypeInfo& info = valueTypeOf<T>().record();
        forEachRecord(xmlName, tag, info, true, [&out](auto fill) {
            T record;
            int key = fill(&record);
            out[key] = std::move(record);
        });
        return out;
    }
    /// Attribute `str1` -> attribute `str2` of every `tag` element; a repeated key throws.
    static std::map<int, int> LoadSingleData(std::string_view xml, std::string_view tag,
                                             std::string_view str1, std::string_view str2);

    /// The root element's document; `ReadData` strips "ConfigData/" first.
    static std::string ReadData(std::string_view xmlName);
    static std::string DownloaderXml(std::string_view path);
    static std::string DownloaderBin(std::string_view path);
    /// Base64 -> DES with `encryptKey` -> UTF-16LE text, as UTF-8.
    static std::string Decrypt(std::string_view str);
    /// The inverse of `Decrypt`, for making coded files.
    static std::string Encrypt(std::string_view text);

    static std::vector<int> StringToArray(std::string_view text);
    static std::vector<float> StringToFloatArray(std::string_view text);
    static std::vector<int> StringToList(std::string_view text);
    static bool IntToBool(int value) { return value != 0; }

private:
    using Fill = std::function<int(void* record)>;
    static void forEachRecord(std::string_view xmlName, std::string_view tag, const TypeInfo& info,
                              bool keyed, const std::function<void(Fill)>& each);
    static std::string packaged(std::string_view path, std::string_view suffix);
    static std::string desKey();
};
