// Small XML list files of the utility library: a root "items" holding one
// "item" element per record, each field a child element (as in tables).
//
//     auto layout = SorvikXMLLoader::Instance().Load<FishAward>("FishAward/palm", true);
//     if (!layout) return;  // no layout for this map
//
// A missing resource or file is logged and gives nothing; a document that is
// not well formed, or whose root is not "items", throws std::runtime_error,
// and so does a failed `Save`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/sorvik/sorvik_instance.h"

template <class V>
const ValueType& valueTypeOf();

/// Base of list records; no fields of its own.
struct SorvikXMLItemInfo {
    bool operator==(const SorvikXMLItemInfo&) const = default;
};

/// The document: its records, in order.
template <class T>
struct SorvikXMLListInfo {
    std::vector<T> Items;
};

class SorvikXMLLoader : public SorvikInstanceEasy<SorvikXMLLoader> {
public:
    /// From the packaged resource `filename` (content's `filename` + ".xml")
    /// when `isResources`, else from the file `filename` + ".xml".
    template <class T>
    std::optional<std::vector<T>> Load(std::string_view filename, bool isResources) {
        std::vector<T> items;
        if (!load(filename, isResources, valueTypeOf<std::vector<T>>(), &items)) return std::nullopt;
        return items;
    }
    /// From the bytes of a document.
    template <class T>
    std::optional<std::vector<T>> Load(std::string_view bytes) {
        std::vector<T> items;
        read(bytes, valueTypeOf<std::vector<T>>(), &items);
        return items;
    }
    /// Writes `filePath` + ".xml" (the packaged resource `filePath`, where
    /// `Load` with `isResources` finds it, when `isResources`), UTF-8 with a
    /// byte-order mark. Throws std::runtime_error when the file cannot be
    /// written or a resource name leaves the package.
    template <class T>
    void Save(const SorvikXMLListInfo<T>& listInfo, std::string_view filePath, bool isResources) {
        save(valueTypeOf<std::vector<T>>(), &listInfo.Items, filePath, isResources);
    }

    static bool load(std::string_view filename, bool isResources, const ValueType& listType, void* out);
    static void read(std::string_view bytes, const ValueType& listType, void* out);
    static void save(const ValueType& listType, const void* items, std::string_view filePath,
                     bool isResources);
};
