/*
 * Walks a table of "scene_ground_obstacles" strings and turns the entry at the cursor `ID` into
 * three numbers. StringToID reads that entry first and then, unless `isLoop` is set, moves the
 * cursor on, wrapping at the end and stepping over a boss marker after telling the ground manager.
 * `strs` is scratch space shared by the parsing methods, so its parts last only until the next
 * split. CreateConfig replaces the table with a generated one.
 */
#include "run/track/ground/grounds_config.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/track/ground/ground_manager.h"

namespace {
/// Obstacle sets per ground 1 to 5, by scene.
constexpr int kSceneOneCounts[] = {13, 13, 26, 13, 11};
// Shared by scenes 2 and 3: 28 entries each, which with the 76 of scene 1 makes 132 generated
// entries.
constexpr int kLaterSceneCounts[] = {10, 5, 5, 5, 3};
constexpr int kGeneratedScenes = 3;
}  // namespace

void GroundsConfig::describe(Type<GroundsConfig>& type) {
    type.field("SceneID", &GroundsConfig::SceneID);
    type.field("GroundID", &GroundsConfig::GroundID);
    type.field("ObstaclesID", &GroundsConfig::ObstaclesID);
    type.field("ID", &GroundsConfig::ID);
    type.field("isLoop", &GroundsConfig::isLoop);
    type.field("Config", &GroundsConfig::Config);
    type.method("StringToID", &GroundsConfig::StringToID);
    type.method("CreateConfig", &GroundsConfig::CreateConfig);
}
RIPPLE_TYPE(GroundsConfig);

// Gives 32 entries. "1_1_0" and "1_1_1" occur both in the opening four and in the first loop;
// since entries are addressed by index, removing the repeats would shift the later ones.
std::vector<std::string> GroundsConfig::builtInTable() {
    std::vector<std::string> table{"1_1_0", "1_1_1", "1_0_2", "1_0_3"};
    for (int obstacles = 0; obstacles < 5; ++obstacles) table.push_back(fmt::format("1_1_{}", obstacles));
    for (int ground = 2; ground <= 3; ++ground)
        for (int obstacles = 0; obstacles < 5; ++obstacles)
            table.push_back(fmt::format("1_{}_{}", ground, obstacles));
    for (int obstacles = 0; obstacles < 10; ++obstacles) table.push_back(fmt::format("1_4_{}", obstacles));
    for (int obstacles = 0; obstacles < 3; ++obstacles) table.push_back(fmt::format("2_0_{}", obstacles));
    return table;
}

void GroundsConfig::split(int index) {
    strs.clear();
    // A bad index leaves `strs` empty, which callers recognise by its size.
    if (index < 0 || index >= int(Config.size())) return;
    for (std::string_view part : text::split(Config[index], '_')) strs.emplace_back(part);
}

void GroundsConfig::StringToID() {
    if (Config.empty()) return;
    if (ID < 0 || ID >= int(Config.size())) ID = 0;
    split(ID);
    // An entry without exactly three numeric parts leaves the previous ids in place.
    if (strs.size() == 3) {
        const auto scene = text::parseInt(strs[0]), ground = text::parseInt(strs[1]),
                   obstacles = text::parseInt(strs[2]);
        // These test whether parsing succeeded, not the value, so the 0 in "1_1_0" is accepted.
        if (scene && ground && obstacles) {
            SceneID = *scene;
            GroundID = *ground;
            ObstaclesID = *obstacles;
            SorvikLog::Log(fmt::format("ID:{} str:{} GroundID:{} ObstaclesID:{}", ID, Config[ID], GroundID,
                                       ObstaclesID));
        }
    }
    if (isLoop) return;
    ID = (ID + 1) % int(Config.size());
    split(ID);
    // The cursor has already moved, so the boss mode is set by the call that reads the entry
    // before the marker, not by a later one.
    if (strs.size() > 1 && strs[1] == "Boss") {
        if (GroundManager* ground = GroundManager::Instance()) ground->groundType = GroundType::Boss;
        // The marker is stepped over; one at the end of the table wraps to the start.
        ID = (ID + 1) % int(Config.size());
        SorvikLog::Log(fmt::format("ID:{} Enter Boss Scene!!", ID));
    }
}

// Overwrites `strs` but leaves `ID` alone. An index out of range or a first part that is no number
// gives 0.
int GroundsConfig::GetSceneId(int id) {
    split(id);
    return strs.empty() ? 0 : text::parseInt(strs[0]).value_or(0);
}

void GroundsConfig::CreateConfig() {
    // `ID` is not reset; StringToID brings it back to 0 if it no longer fits the new table.
    Config.clear();
    for (int scene = 1; scene <= kGeneratedScenes; ++scene) {
        const int* counts = scene == 1 ? kSceneOneCounts : kLaterSceneCounts;
        for (int ground = 1; ground <= 5; ++ground)
            for (int obstacles = 0; obstacles < counts[ground - 1]; ++obstacles)
                Config.push_back(fmt::format("{}_{}_{}", scene, ground, obstacles));
    }
}
