// Folders of the files the game writes beside its save: downloaded tables,
// texts, pictures and asset packages. Paths are plain concatenations: root +
// kind folder + name + kind suffix; nothing is removed or added, so a
// temporary path has two slashes after "temp".
#pragma once

#include <string>
#include <string_view>

#include "engine/data/type_fwd.h"

/// Kind of an updatable file; selects its folder and suffix.
enum class ConfigType : int { NONE = 0, XML = 1, PREFAB = 2, TEXT = 3, IMAGE = 4 };
void describe(Enum<ConfigType>& e);

class PathConfig {
public:
    /// The writable data folder: the save's folder.
    static std::string PATH_DIR_EXTERN();
    /// The shipped content folder.
    static std::string PATH_DIR_LOCAL();
    /// PATH_DIR_EXTERN() + "/temp/".
    static std::string PATH_DIR_TEMP();

    /// "/XML/", "/IMG/", ...; "/" for NONE and any unknown kind.
    static std::string_view folderOf(ConfigType type);
    /// ".xml", ".png", ".bundle"; nothing for NONE and TEXT.
    static std::string_view suffixOf(ConfigType type);

    static std::string getFilePath(ConfigType type, std::string_view fileName, bool external);
    static std::string getTmpFilePath(ConfigType type, std::string_view fileName);
    /// Ends with "/".
    static std::string getDirPath(ConfigType type);
    static std::string getTmpDirPath(ConfigType type);
};
