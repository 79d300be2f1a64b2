// Reader and writer of XML data files that hold one object of type T (a
// described record, or a list of them): level data, camera settings, fish
// groups, preloading lists. The XML is that of the game's tables: elements
// named after T's described fields. Include "engine/data/type.h" where an
// XMLReader<T> is used.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct ValueType;
template <class V>
const ValueType& valueTypeOf();

namespace xml_data {
/// A table document into `out`; false (logged) when the text holds no such value.
bool read(std::string_view xml, const ValueType& type, void* out);
std::string write(const ValueType& type, const void* value);
}  // namespace xml_data

/// The file and asset side of `XMLReader`, independent of T.
class XmlDataFile {
public:
    /// `dir` gets a final "/" when it has none.
    XmlDataFile(std::string dir, std::string fileName);

    const std::string& dir() const { return dir_; }
    const std::string& fileName() const { return fileName_; }
    std::string path() const { return dir_ + fileName_; }

    /// The whole file, or nullopt when there is none.
    std::optional<std::string> read() const;
    /// Replaces the file with `text`, written beside it first and then renamed.
    bool write(std::string_view text) const;
    /// Deletes the file when it exists.
    void remove() const;

    /// Loads the text asset at a resource path (a final ".xml" is dropped).
    /// Nullopt when there is none, or when the path would leave the package.
    static std::optional<std::string> loadAsset(std::string_view path);
    /// Folder of the packaged text assets; by default $RIPPLE_CONTENT, else "content".
    static void setAssetRoot(std::string root);

private:
    std::string dir_;
    std::string fileName_;
};

template <class T>
class XMLReader {
public:
    XMLReader(std::string dir, std::string fileName) : file_(std::move(dir), std::move(fileName)) {}

    /// The object in the file; null when there is no file or it holds no T.
    std::shared_ptr<T> ImportXMLDataInEditorMode() const { return decode(file_.read()); }
    /// Replaces the file with `data`; nothing for null.
    void ExportXMLDataInEditorMode(const T* data) const {
        if (data) file_.write(xml_data::write(valueTypeOf<T>(), data));
    }
    void DeleteXMLData() const { file_.remove(); }

    /// The object in the packaged text asset at `path` ("data/CameraAdjust",
    /// with or without ".xml"); null when there is none or it holds no T.
    static std::shared_ptr<T> ImportXMLDataInPlayingMode(std::string_view path) {
        return decode(XmlDataFile::loadAsset(path));
    }

    const XmlDataFile& file() const { return file_; }

private:
    static std::shared_ptr<T> decode(const std::optional<std::string>& text) {
        if (!text) return nullptr;
        auto value = std::make_shared<T>();
        if (!xml_data::read(*text, valueTypeOf<T>(), value.get())) return nullptr;
        return value;
    }

    XmlDataFile file_;
};
