/*
 * Loads the level mode's column-less table on first use and again when the loader calls back.
 */
#include "meta/levels/model_level_config.h"

#include <string>

#include "engine/data/type.h"
#include "foundation/tables/file_util.h"

void ModelLevelConfig::describe(Type<ModelLevelConfig>&) {}
RIPPLE_TYPE(ModelLevelConfig);

ModelLevelConfig& ModelLevelConfig::getInstance() {
    if (!instance_) load();
    return *instance_;
}

// The new object replaces the old one after loading, so a reference from getInstance must not be
// kept across a reload.
void ModelLevelConfig::load() {
    auto config = std::make_unique<ModelLevelConfig>();
    FileUtil::loadConfig(kTable, *config, [](const std::string&) { load(); });
    instance_ = std::move(config);
}

void ModelLevelConfig::CreateDefaultConfig() {
    FileUtil::writeConfigToFile(kTable, ModelLevelConfig{}, false);
}
