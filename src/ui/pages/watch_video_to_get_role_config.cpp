/*
 * Keeps video counts per role in memory and mirrors them in the save store. Counts are loaded when
 * the component is created, raised by SetWatchVideo and written back before it returns.
 */
#include "ui/pages/watch_video_to_get_role_config.h"

#include <fmt/format.h>

#include "engine/data/type.h"
#include "engine/storage/save_store.h"

namespace {
std::string keyOf(int roleId) { return fmt::format("WatchVideoToGetRole_{}_WatchTimes", roleId); }
}  // namespace

void WatchVideoToGetRoleConfig::VideoConfig::describe(Type<VideoConfig>& type) {
    type.field("itemIDCustom", &VideoConfig::itemIDCustom);
    type.field("MaxWatchVideo", &VideoConfig::MaxWatchVideo);
}

void WatchVideoToGetRoleConfig::describe(Type<WatchVideoToGetRoleConfig>& type) {
    type.field("videoConfigs", &WatchVideoToGetRoleConfig::videoConfigs);
}
RIPPLE_TYPE(WatchVideoToGetRoleConfig);

void WatchVideoToGetRoleConfig::onCreated() {
    Instance = this;
    ReadData();
}

void WatchVideoToGetRoleConfig::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

// A role with no saved value starts at 0, so videoConfigs must be filled before this runs.
void WatchVideoToGetRoleConfig::ReadData() {
    for (VideoConfig& config : videoConfigs)
        config.saveWatchVideoTimes = SaveStore::current().getInt(keyOf(config.itemIDCustom), 0);
}

void WatchVideoToGetRoleConfig::SaveData() const {
    for (const VideoConfig& config : videoConfigs)
        SaveStore::current().setInt(keyOf(config.itemIDCustom), config.saveWatchVideoTimes);
}

// With a target of 3, the third call returns true, and so does any later one, since the count is
// not reset here. An unknown role changes no count and gives false. The search stops only at a
// record that reaches its target, so earlier records of the same role are counted too.
bool WatchVideoToGetRoleConfig::SetWatchVideo(int roleId) {
    for (VideoConfig& config : videoConfigs) {
        if (config.roleId() != roleId) continue;
        config.saveWatchVideoTimes += 1;
        if (config.saveWatchVideoTimes >= config.MaxWatchVideo) {
            SaveData();
            return true;
        }
    }
    SaveData();
    return false;
}

int WatchVideoToGetRoleConfig::GetWatchVideoTimes(int roleId, bool max) const {
    for (const VideoConfig& config : videoConfigs)
        if (config.roleId() == roleId) return max ? config.MaxWatchVideo : config.saveWatchVideoTimes;
    return -1;
}
