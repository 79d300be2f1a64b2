// Reader and writer of XML data files that hold one object of type T (a
// record, or a list of records): level data, camera settings, fish groups,
// preloading lists. T's mapping to XML comes from two functions found beside
// T: `bool readXml(std::string_view xml, T& out)` (false when the text is no
// T; `out` is then unspecified) and `std::string writeXml(const T& value)`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
        if (data) file_.write(writeXml(*data));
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
        if (!readXml(std::string_view(*text), *value)) return nullptr;
        return value;
    }

    XmlDataFile file_;
};
