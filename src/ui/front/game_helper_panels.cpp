// Pooled panels, object pools and item labels of the helper facade.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas/graphics/text.h"
#include "engine/data/ordered_map.h"
#include "engine/data/templates.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/item_listener.h"
#include "ui/front/ui_buffer_helper.h"

namespace {

// The place given to MovePanel for parked panels, on top of the zero scale.
constexpr float kParkedX = 99999;

/// Pool states by name, in the order their names were first added.
struct PoorStates {
    OrderedMap<std::string, std::vector<std::string>> states;
    std::string current;
    std::vector<std::string> keep;  ///< parked in every state
};

PoorStates& poor() {
    static PoorStates p;
    return p;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Filled on demand by s_bufferHelper, which makes a new holder if the old one is gone.
Ref<UIBufferHelper> bufferHelper;

}  // namespace

// Setting the scale to 1 undoes the 0 that movePanel leaves, so a parked panel can be seen again.
void GameHelper::ShowPanelPoor(UIManager& manager, const std::string& name, int z) {
    manager.ShowPanel(name, z);
    if (SceneObject* panel = manager.GetPanel(name)) panel->setLocalScale(glm::vec3(1));
}

// Parks a panel instead of closing it: the manager is not told to hide it, so its object remains
// for the next ShowPanelPoor.
void GameHelper::movePanel(UIManager& manager, const std::string& name) {
    if (SceneObject* panel = manager.GetPanel(name)) panel->setLocalScale(glm::vec3(0));
    if (UIManager::instance) UIManager::instance->MovePanel(name, kParkedX);
}

// A panel listed in the current state or in the kept names is parked, and isDestroy is then
// ignored. Any other panel is hidden by the manager. The same call can therefore park a panel in
// one state and destroy it in another.
void GameHelper::HidePanelPoor(UIManager& manager, const std::string& key, bool isDestroy) {
    PoorStates& p = poor();
    const std::vector<std::string>* current = p.states.find(p.current);
    if (contains(p.keep, key) || (current && contains(*current, key))) {
        movePanel(manager, key);
        return;
    }
    manager.HidePanel(key, isDestroy);
}

void GameHelper::addPoor(UIManager&, const std::string& key, const std::vector<std::string>& tempList) {
    PoorStates& p = poor();
    std::vector<std::string>& names = p.states[key];
    // Adds to what the state already holds; the lookup above creates the state at its first use.
    names.insert(names.end(), tempList.begin(), tempList.end());
}

void GameHelper::addPoorDontClear(UIManager&, const std::vector<std::string>& tempList) {
    poor().keep.insert(poor().keep.end(), tempList.begin(), tempList.end());
}

void GameHelper::initPoor(UIManager& manager, const std::string& key) {
    PoorStates& p = poor();
    // Set before the walk, and even without a panel manager, so HidePanelPoor and isPoorState go
    // by the new state at once.
    p.current = key;
    UIManager* panels = UIManager::instance.get();
    if (!panels) return;
    // Copies: a panel's hooks may register names while we walk.
    std::vector<std::pair<std::string, std::vector<std::string>>> states;
    for (const auto& [name, names] : p.states) states.emplace_back(name, names);
    for (const auto& [name, names] : states) {
        for (const std::string& panel : names) {
            if (name == key) {
                // Showing and then parking makes the entered state's panels ready in advance but
                // leaves them out of sight.
                ShowPanelPoor(*panels, panel, 0);
                movePanel(manager, panel);
            } else {
                // Goes straight to the manager, because HidePanelPoor would park a panel that is
                // also in the kept names.
                panels->HidePanel(panel, true);
            }
        }
    }
    std::vector<std::string> keep = p.keep;
    // Comes after the walk, so a kept panel that was also listed under another state is shown
    // again after its destruction.
    for (const std::string& panel : keep) {
        ShowPanelPoor(*panels, panel, 0);
        movePanel(manager, panel);
    }
    // Destroyed panels free their memory between steps; nothing to collect here.
}

bool GameHelper::isPoorState(UIManager&, const std::string& key) { return poor().current == key; }

bool GameHelper::isOnEnable(const Component& mono) {
    // A parked panel may still be active and enabled, so the zero scale has to be tested as well.
    return mono.object().localScale() != glm::vec3(0) && mono.activeAndEnabled();
}

// Forgets the states, the current name and the kept names; the panels themselves are not touched.
void GameHelper::resetPoorStates() { poor() = {}; }

// ---------------------------------------------------------------- object pools

UIBufferHelper& GameHelper::s_bufferHelper() {
    if (!bufferHelper) {
        SceneObject& holder = SceneObject::create("UIBufferHelper");
        holder.keepAcrossLoads();
        bufferHelper = &holder.addComponent<UIBufferHelper>();
    }
    return *bufferHelper;
}

std::vector<Ref<SceneObject>>& GameHelper::getListPoor(const TemplateRef& key) {
    return UIBufferHelper::getListPoor(key);
}

// Reuses the last living object of the template's pool, or makes one when none is left. Entries at
// the end whose object is gone are dropped first: from A, gone, gone, two entries are removed and
// A is returned. Activity is the only thing reset on a reused object.
SceneObject& GameHelper::InstantiateObject(const TemplateRef& obj) {
    std::vector<Ref<SceneObject>>& list = getListPoor(obj);
    while (!list.empty() && !list.back()) list.pop_back();
    SceneObject* made;
    if (list.empty()) {
        made = &obj.instantiate();
    } else {
        made = list.back().get();
        list.pop_back();
    }
    made->setActive(true);
    return *made;
}

void GameHelper::DestroyObject(SceneObject* obj, const TemplateRef& key) {
    s_bufferHelper().DestroyObject(obj, key);
}

void GameHelper::DestroyObject(SceneObject* obj, const TemplateRef& key, float duration) {
    s_bufferHelper().DestroyObject(obj, key, duration);
}

void GameHelper::initPoor(const TemplateRef& obj, int number, bool isClear) {
    std::vector<Ref<SceneObject>>& list = getListPoor(obj);
    // Dead entries anywhere in the list go first, so the size tested below counts living objects
    // only.
    std::erase_if(list, [](const Ref<SceneObject>& entry) { return !entry; });
    // Clearing destroys the pooled objects and returns; number plays no part in it.
    if (isClear) {
        while (!list.empty()) {
            if (SceneObject* entry = list.back().get()) destroy(*entry);
            list.pop_back();
        }
        return;
    }
    // Fills up but never trims: with 3 objects and number 5, two are made; with 8, nothing
    // happens.
    while (static_cast<int>(list.size()) < number) {
        // Spares hang under the buffer helper, which is kept across loads, so a scene change does
        // not take them away.
        SceneObject& made = obj.instantiate(&s_bufferHelper().object());
        made.setActive(false);
        list.push_back(Ref<SceneObject>(made));
    }
}

void GameHelper::addItemListener(int id, Text& label) {
    // The listener sits on the label's own object and so shares its lifetime; init writes the
    // first count at once.
    label.object().addComponent<ItemListener>().init(static_cast<ItemIDCustom>(id), &label);
}
