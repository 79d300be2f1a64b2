// Panels for scripts: `open PANEL` shows a panel above the current top one,
// `tip TEXT` and `toast TEXT` float a line, `send OBJECT METHOD [ARG]` calls a
// method by name on an object's components (a widget's `init`), and `top`
// names the panel on top of the show stack (empty when none).
#include "driver.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/teach/teach_manager.h"

namespace {

/// Panels open this far above the current top panel.
constexpr int kOpenAbove = 10;

/// Steps allowed for the first scene to load before a panel opens.
constexpr int kSceneLoadSteps = 500;

/// The interface of the loaded scene (after the first scene has loaded), or
/// a fresh one when the scene has none.
UIManager& manager(Driver& d) {
    for (int i = 0; i < kSceneLoadSteps && d.probe("scene") == "-1"; ++i) d.step();
    if (!UIManager::instance) content::instantiate("UI/Root");
    return *UIManager::instance;
}

std::string rest(const ScriptLine& line) {
    std::string text;
    for (size_t i = 1; i < line.words.size(); ++i) text += (i > 1 ? " " : "") + line.words[i];
    return text;
}

void registerPanels() {
    Driver::addCommand("open", "open PANEL", [](Driver& d, const ScriptLine& line) {
        const std::string& name = Driver::word(line, 1);
        UIManager& m = manager(d);
        m.ShowPanel(name, m.GetTopPanelZ() + kOpenAbove);
        if (!m.GetPanel(name)) throw DriveError("no panel template named " + name);
        d.step();
    });
    Driver::addCommand("tip", "tip TEXT", [](Driver& d, const ScriptLine& line) {
        manager(d).showAlertTip(rest(line));
        d.step();
    });
    Driver::addCommand("toast", "toast TEXT", [](Driver& d, const ScriptLine& line) {
        manager(d);
        if (!GameTipManager::Instance) throw DriveError("the interface has no toasts");
        GameTipManager::Instance->ShowTip(rest(line));
        d.step();
    });
    Driver::addCommand("send", "send OBJECT METHOD [ARG]", [](Driver& d, const ScriptLine& line) {
        SceneObject* object = SceneObject::find(Driver::word(line, 1));
        if (!object) throw DriveError("no active object named " + Driver::word(line, 1));
        if (line.words.size() > 3)
            object->sendMessage(Driver::word(line, 2), std::string(Driver::word(line, 3)));
        else
            object->sendMessage(Driver::word(line, 2));
        d.step();
    });
    // Marks every teaching step done, for scripts about something else (long runs, rounds).
    Driver::addCommand("teach", "teach over", [](Driver& d, const ScriptLine& line) {
        if (Driver::word(line, 1) != "over") throw DriveError("teach takes over");
        TeachManager* teach = TeachManager::Instance.get();
        if (!teach) throw DriveError("there is no teaching in this scene");
        for (int t = static_cast<int>(TeachType::建造开启);
             t <= static_cast<int>(TeachType::建造成功分数加倍); ++t)
            teach->SetTeachOver(static_cast<TeachType>(t));
        d.step();
    });
    Driver::addProbe("top", [](Driver&, const std::string&) -> std::optional<std::string> {
        UIManager* m = UIManager::instance.get();
        return m ? UIManager::GetPanelPrefabName(m->GetTopPanel()) : std::string();
    });
}

DriveRegistration registration(registerPanels);

}  // namespace
