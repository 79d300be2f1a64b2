// Level mode for scripts: `level N` starts level N as the map would (the
// level becomes the current one, its description opens and its start button
// is pressed; a level not yet open fails the line), and the probes
// `level.state` (none, running, won or lost), `level.stars` (of the result
// shown, else the level's best), `level.kind` (its goal kind), `level.id`, `level.passed` (the
// passed-level count), `level.count` (the goal's count in the run), `level.time` (the run's seconds) and
// `level.best.N` (the best stars of level N), `level.paid.N` (the stars whose rewards level N paid).
#include <algorithm>
#include <optional>
#include <string>

#include "driver.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/levels/model_level_complete_manager.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "run/core/game/level_model_manager.h"
#include "ui/levels/ui_game_result.h"
#include "ui/levels/ui_model_level_show_panel.h"

namespace {

/// Steps allowed for the menu scene to come before a level is started.
constexpr int kSceneLoadSteps = 500;
constexpr int kMenuScene = 1;

/// The level the player chose last: the current level of level mode.
int currentLevel() {
    ModelLevelManager* levels = ModelLevelManager::instance();
    return levels ? levels->CurLevelID() : 0;
}

const UIGameResult* resultShown() {
    const UIGameResult* result = UIGameResult::instance.get();
    return result && result->object().activeInHierarchy() ? result : nullptr;
}

std::string levelState() {
    if (const UIGameResult* result = resultShown()) return result->m_isSuccess ? "won" : "lost";
    const LevelModelManager* run = LevelModelManager::Instance.get();
    if (!run || run->standAlone || !run->enabled()) return "none";
    if (run->isComplete) return "won";
    if (run->isFailing()) return "lost";
    return "running";
}

void registerLevels() {
    Driver::addCommand("level", "level N", [](Driver& d, const ScriptLine& line) {
        const int id = static_cast<int>(Driver::number(line, 1));
        for (int i = 0; i < kSceneLoadSteps && Scenes::current() != kMenuScene; ++i) d.step();
        ModelLevelManager* levels = ModelLevelManager::instance();
        if (!levels || !levels->getModelLevelMessage(id)) throw DriveError("no level " + std::to_string(id));
        levels->setCurLevelID(id);
        UI_ModelLevelShowPanel::Show(id);
        UI_ModelLevelShowPanel* panel = UI_ModelLevelShowPanel::instance.get();
        if (!panel) throw DriveError("the level description did not open");
        panel->OnClickStartGame();
        if (panel->canClickEnterGameButton)
            throw DriveError("level " + std::to_string(id) + " is not open (passed " +
                             std::to_string(ModelLevelManager::passedLevels()) + ")");
        d.step();
    });
    Driver::addProbe("level.", [](Driver&, const std::string& what) -> std::optional<std::string> {
        ModelLevelManager* levels = ModelLevelManager::instance();
        if (what == "state") return levelState();
        if (what == "id") return std::to_string(currentLevel());
        if (what == "kind") {
            auto row = levels ? levels->getModelLevelMessage(currentLevel()) : nullptr;
            return std::to_string(row ? row->levelType : 0);
        }
        if (what == "stars") {
            if (const UIGameResult* result = resultShown())
                return std::to_string(result->m_message.starNumber);
            return std::to_string(ModelLevelCompleteManager::instance().GetStarNum(currentLevel()));
        }
        if (what == "passed") return std::to_string(ModelLevelManager::passedLevels());
        if (what == "count") {
            const LevelModelManager* run = LevelModelManager::Instance.get();
            return std::to_string(run ? run->GetCurNum() : 0.0f);
        }
        if (what == "time") return std::to_string(DynamicData::RunTime());
        if (what == "started") {
            const LevelModelManager* run = LevelModelManager::Instance.get();
            return std::to_string(run && run->isLevelStart ? 1 : 0);
        }
        if (what.starts_with("best.")) {
            const std::optional<int> id = text::parseInt(what.substr(5));
            if (!id) return std::nullopt;
            return std::to_string(ModelLevelCompleteManager::instance().GetStarNum(*id));
        }
        // The stars whose rewards a level has paid, won or lost.
        if (what.starts_with("paid.")) {
            const std::optional<int> id = text::parseInt(what.substr(5));
            auto row = id && levels ? levels->getModelLevelMessage(*id) : nullptr;
            if (!row) return std::nullopt;
            return std::to_string(std::max(row->star(), row->starsPaid()));
        }
        return std::nullopt;
    });
}

DriveRegistration registration(registerLevels);

}  // namespace
