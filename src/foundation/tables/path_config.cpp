/*
 * Builds the paths of downloaded, packaged and temporary files from a root, a folder and a suffix,
 * the last two chosen by ConfigType. Nothing is cached here: external paths ask for the current
 * save's place on each call, so they follow a change of save store. The getters join strings and
 * do not test that a file exists.
 */
#include "foundation/tables/path_config.h"

#include <filesystem>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"

void describe(Enum<ConfigType>& e) { e.sequence({"NONE", "XML", "PREFAB", "TEXT", "IMAGE"}); }

// Downloads lie beside the save: a save at /u/game/save.dat gives /u/game. Without a save path the
// user data folder takes its place.
std::string PathConfig::PATH_DIR_EXTERN() {
    const std::string& save = SaveStore::current().path();
    if (save.empty()) return files::userDataFolder("ripple-run");
    return std::filesystem::path(save).parent_path().string();
}

std::string PathConfig::PATH_DIR_LOCAL() { return content::root(); }

std::string PathConfig::PATH_DIR_TEMP() { return PATH_DIR_EXTERN() + "/temp/"; }

std::string_view PathConfig::folderOf(ConfigType type) {
    switch (type) {
        case ConfigType::XML:
            return "/XML/";
        case ConfigType::PREFAB:
            return "/PREFAB/";
        case ConfigType::TEXT:
            return "/TEXT/";
        case ConfigType::IMAGE:
            return "/IMG/";
        default:
            return "/";
    }
}

std::string_view PathConfig::suffixOf(ConfigType type) {
    switch (type) {
        case ConfigType::XML:
            return ".xml";
        case ConfigType::PREFAB:
            return ".bundle";
        case ConfigType::IMAGE:
            return ".png";
        // TEXT ends up here, so its file name must bring its own extension.
        default:
            return "";
    }
}

// XML with "items" and external true gives the data folder plus /XML/items.xml; false puts the
// content root in front instead.
std::string PathConfig::getFilePath(ConfigType type, std::string_view fileName, bool external) {
    return (external ? PATH_DIR_EXTERN() : PATH_DIR_LOCAL()) + std::string(folderOf(type)) +
           std::string(fileName) + std::string(suffixOf(type));
}

std::string PathConfig::getTmpFilePath(ConfigType type, std::string_view fileName) {
    return PATH_DIR_TEMP() + std::string(folderOf(type)) + std::string(fileName) +
           std::string(suffixOf(type));
}

std::string PathConfig::getDirPath(ConfigType type) {
    return PATH_DIR_EXTERN() + std::string(folderOf(type));
}

std::string PathConfig::getTmpDirPath(ConfigType type) {
    return PATH_DIR_TEMP() + std::string(folderOf(type));
}
