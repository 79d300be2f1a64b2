// Configuration tables by name. A table has a packaged copy ("data/" + name,
// shipped as content/tables/NAME.xml, plain or in the scrambled container)
// and may have a downloaded copy (the data folder + "/XML/" + name + ".xml"),
// which wins while it can be read. A downloaded copy that cannot be read is
// deleted and the packaged one used.
//
//     std::vector<Item> items;
//     FileUtil::loadConfig("items", items);
//
// `result` comes in holding the caller's default and keeps it when no copy
// can be read. A manager that reloads after an update passes a callback,
// which `ReloadConfig(name)` runs.
//
// The component (one, on the first scene, kept across loads) holds the
// rename rules; every operation is static and works without it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

class Texture;

template <class V>
const ValueType& valueTypeOf();

/// One rename rule: callers ask for `oriFileName`, `replacedFileName` is loaded.
struct ReplaceCfgItem {
    static void describe(Type<ReplaceCfgItem>& type);

    std::vector<std::string> channels;
    bool enable = true;
    std::string oriFileName;
    std::string replacedFileName;
};

class FileUtil : public Component {
public:
    static void describe(Type<FileUtil>& type);

    static inline Ref<FileUtil> instance;

    /// The rules, as content sets them; in force when enabled with both names.
    std::vector<ReplaceCfgItem> replaceCfgNames;

    // ---------------------------------------------------------------- tables

    /// Loads table `fileName` into `result`. `isDefault` reads the packaged copy
    /// only. True only when a downloaded copy was there, could not be read and
    /// has been deleted.
    static bool loadConfig(std::string_view fileName, const ValueType& type, void* result,
                           CallBack_Void_S onUpdateCallback = nullptr, bool isDefault = false);
    template <class T>
    static bool loadConfig(std::string_view fileName, T& result, CallBack_Void_S onUpdateCallback = nullptr,
                           bool isDefault = false) {
        return loadConfig(fileName, valueTypeOf<T>(), &result, std::move(onUpdateCallback), isDefault);
    }
    template <class T>
    static void parseToConfig(std::string_view content, T& result);
    /// Writes the downloaded copy of table `fileName`; false when it could not.
    template <class T>
    static bool writeConfigToFile(std::string_view fileName, const T& info, bool encrypt) {
        return writeConfig(pathOfTable(fileName), valueTypeOf<T>(), &info, encrypt,
                           "Write config to File : ");
    }
    template <class T>
    static bool writeConfigToPath(const std::string& filePath, const T& info, bool encrypt) {
        return writeConfig(filePath, valueTypeOf<T>(), &info, encrypt, "Write config to File : ");
    }
    template <class T>
    static bool writeConfigToTmpFile(std::string_view fileName, const T& info, bool encrypt) {
        return writeConfig(pathOfTmpTable(fileName), valueTypeOf<T>(), &info, encrypt,
                           "Write config to temp File : ");
    }
    /// Reads content's "Resources/" + `fileName` + ".xml" as plain XML.
    template <class T>
    static bool getPackageResource(std::string_view fileName, T& result) {
        return getPackageResource(fileName, valueTypeOf<T>(), &result);
    }
    /// Reads the plain XML file at `path`.
    template <class T>
    static bool getResourceAtPath(const std::string& path, T& result) {
        return getResourceAtPath(path, valueTypeOf<T>(), &result);
    }

    /// Runs the callback registered for `fileName`; a failure in it is logged.
    static void ReloadConfig(const std::string& fileName);
    /// The name to load for `oriFileName` after the rename rules.
    static std::string CheckReplaceFile(std::string_view oriFileName);
    /// Whether a downloaded or a packaged copy exists (no renaming).
    static bool HasCfg(std::string_view cfgName);
    /// The folder of downloaded tables.
    static std::string GetRootDir();
    /// The packaged copy's bytes, or nothing.
    static std::optional<std::string> packagedTable(std::string_view name);

    // ---------------------------------------------------------------- files

    /// Creates the folder of `path` (or `path` itself when `isDir`) with its parents.
    static void makesureFileExist(const std::string& path, bool isDir);
    /// Stores `data`, read as UTF-8 text, as a scrambled container at
    /// `filePath`; false (old file kept) when it could not.
    static bool writeToFile(std::string_view data, const std::string& filePath);
    /// Moves a file; false when the destination exists or the move fails.
    static bool MoveFile(const std::string& scrPath, const std::string& destPath);
    template <class T>
    using OnLoadResResult = std::function<void(T ret, bool isNewVerResDirty)>;
    /// The cached picture "/IMG/" + name + ".png" of the data folder; one that
    /// cannot be decoded is deleted. Falls back to the packaged picture, then null.
    static void getImg(std::string_view fileName, const OnLoadResResult<std::shared_ptr<Texture>>& call);
    /// Opens the downloaded bundle `assetName` (the data folder's "/PREFAB/"
    /// + name + ".bundle") through the bundle cache at `kBundleCacheVersion`,
    /// loads its template `fileName` and unloads the bundle, keeping what was
    /// loaded. A bundle that cannot be had ends it quietly. Start it on a component.
    static Routine getAsset(std::string assetName, std::string fileName);
    static constexpr int kBundleCacheVersion = 12;
    /// DES-CBC, PKCS#7, key and IV both the ASCII of `sKey` (8 characters), Base64.
    /// Throw std::runtime_error on a bad key, Base64 or padding.
    static std::string EncryptStr(std::string_view pToEncrypt, std::string_view sKey);
    static std::string DecryptStr(std::string_view pToDecrypt, std::string_view sKey);

private:
    void onCreated() override;

    static std::string pathOfTable(std::string_view fileName);
    static std::string pathOfTmpTable(std::string_view fileName);
    static bool writeConfig(const std::string& path, const ValueType& type, const void* info, bool encrypt,
                            std::string_view logLine);
    static bool getPackageResource(std::string_view fileName, const ValueType& type, void* result);
    static bool getResourceAtPath(const std::string& path, const ValueType& type, void* result);
    static void parseToConfig(std::string_view content, const ValueType& type, void* result);

    /// Requested name -> replacement, from the rules in force.
    std::vector<std::pair<std::string, std::string>> replaceCfgMap;
};

template <class T>
void FileUtil::parseToConfig(std::string_view content, T& result) {
    parseToConfig(content, valueTypeOf<T>(), &result);
}
