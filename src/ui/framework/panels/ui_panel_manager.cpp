/*
 * Keeps panels by name in a cache and the names of opened panels in a path, and shows or hides
 * them by switching their objects active or inactive. Startup resolves the layer parents and
 * caches the children already under them, so that a later open finds those instead of making a
 * copy. Opening appends a name to the path, while hiding and destroying take names off it. Return
 * actions sit in a separate list shared by all managers, and a return request runs the last one
 * only when its name matches the end of the path.
 */
#include "ui/framework/panels/ui_panel_manager.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/canvas_scaler.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "foundation/logs/log.h"

namespace {
/// At or below this height to width the layers match the height fully.
constexpr float kWideScreen = 0.6f;

bool named(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

void describe(Enum<PanelEnum>& e) {
    e.sequence({"中层", "底层", "弹窗", "提示"})
        .alias("Middle", PanelEnum::Middle)
        .alias("Bottom", PanelEnum::Bottom)
        .alias("Popup", PanelEnum::Popup)
        .alias("Tip", PanelEnum::Tip);
}

void UIPanelParent::describe(Type<UIPanelParent>& type) {
    type.field("type", &UIPanelParent::type);
    type.field("panelParentName", &UIPanelParent::panelParentName);
    type.field("panelParent", &UIPanelParent::panelParent);
    type.field("baseLayerId", &UIPanelParent::baseLayerId);
    type.field("baseLayerIdInterval", &UIPanelParent::baseLayerIdInterval);
    type.field("canvasScaler", &UIPanelParent::canvasScaler);
}
RIPPLE_TYPE(UIPanelParent);

void UIPanelManager::describe(Type<UIPanelManager>& type) {
    type.field("TipsParent", &UIPanelManager::TipsParent);
    type.field("panelParentList", &UIPanelManager::panelParentList);
    type.method("OpenPanelInPath", &UIPanelManager::OpenPanelInPath);
    type.method("PanelReturn", &UIPanelManager::PanelReturn);
    type.order(-90);  // before the panels it places
}
RIPPLE_TYPE(UIPanelManager);

std::vector<std::pair<std::string, std::function<void()>>>& UIPanelManager::uiReturnPanelActions() {
    // Made on first use and independent of any manager object, so registered actions outlive a
    // manager that is destroyed.
    static std::vector<std::pair<std::string, std::function<void()>>> actions;
    return actions;
}

void UIPanelManager::onCreated() {
    Instances = this;
    if (!TipsParent) TipsParent = SceneObject::find("TipRoot");
    const glm::vec2 screen = Canvas::screenPixels();
    // Height over width: 1920 by 1080 gives 0.5625 and counts as wide, 1024 by 768 gives 0.75 and
    // leaves the scalers as the scene set them. The test on x guards the division.
    const bool wide = screen.x > 0 && screen.y / screen.x <= kWideScreen;
    for (UIPanelParent& layer : panelParentList) {
        if (!layer.panelParent && !layer.panelParentName.empty())
            layer.panelParent = SceneObject::find(layer.panelParentName);
        if (!wide) continue;
        if (!layer.canvasScaler && layer.panelParent)
            layer.canvasScaler = layer.panelParent->getComponentInParent<CanvasScaler>(Inactive::Include);
        if (CanvasScaler* scaler = layer.canvasScaler.get()) {
            scaler->matchByAspect = false;
            scaler->matchWidthOrHeight = 1;
        }
    }
    // Must come after the loop, because it walks the layer parents resolved there.
    AutoAddPanel();
}

void UIPanelManager::onDestroyed() {
    // A manager created later has already taken this slot, and must not lose it when the older one
    // goes.
    if (Instances == this) Instances = nullptr;
}

// Null means either an unknown name or an entry whose object has been destroyed; callers that need
// a fresh entry drop the old one first.
SceneObject* UIPanelManager::cached(const std::string& panelName) const {
    for (const auto& [name, panel] : PanelCache)
        if (name == panelName) return panel.get();
    return nullptr;
}

void UIPanelManager::uncache(const std::string& panelName) {
    std::erase_if(PanelCache, [&](const auto& entry) { return entry.first == panelName; });
}

// Takes off one entry, the earliest: removing A from A, B, A leaves B, A.
void UIPanelManager::removeFromPath(const std::string& panelName) {
    auto it = std::find(UIPanel.begin(), UIPanel.end(), panelName);
    if (it != UIPanel.end()) UIPanel.erase(it);
}

void UIPanelManager::OpenPanel(const std::string& panelName, bool Open, const std::vector<std::any>&) {
    SceneObject* panel = cached(panelName);
    if (!panel) {
        const std::string path = std::string(UiPrefabPath) + panelName;
        if (!content::templateExists(path)) return;
        uncache(panelName);  // a destroyed one
        // Made inactive, so that its hooks run once it is named and cached.
        SceneObject& holder = SceneObject::create("PanelStaging", &object());
        holder.setActive(false);
        panel = &content::instantiate(path, &holder);
        // The copy's own flag has to be off before it leaves the inactive holder, or the move out
        // would activate it before it has its name and cache entry.
        panel->setActive(false);
        panel->setParent(nullptr, false);
        destroyImmediate(holder);
        panel->setName(panelName);
        PanelCache.emplace_back(panelName, Ref<SceneObject>(panel));
    }
    // Switching the panel runs its hooks, which may destroy it; the reference then reads null and
    // the renaming is skipped.
    Ref<SceneObject> shown(panel);
    panel->setActive(Open);
    if (shown) shown->setName(panelName);
    UIPanel.push_back(panelName);
}

void UIPanelManager::OpenPanelInPath() {
    // The reopened name is appended again, so a path of A, B becomes A, B, B.
    if (!UIPanel.empty()) OpenPanel(UIPanel.back(), true);
}

void UIPanelManager::HidePanel(const std::string& panelName, bool) {
    if (SceneObject* panel = cached(panelName)) panel->setActive(false);
    removeFromPath(panelName);
}

void UIPanelManager::DestroyPanel(const std::string& panelName, bool beRemovePath) {
    SceneObject* panel = cached(panelName);
    if (!panel) return;
    Ref<SceneObject> gone(panel);
    // Hiding comes before the cache entry is dropped, since it finds the panel by name. Its hooks
    // may destroy the object, hence the second check.
    HidePanel(panelName, beRemovePath);
    if (gone) destroy(*gone);
    uncache(panelName);
}

void UIPanelManager::DestroyPanel(const std::vector<std::string>& keep) {
    // Both loops walk a copy of the cache, as hooks and uncaching can change the original. This
    // first pass hides the kept panels too; they stay cached and keep their places in the path.
    for (const auto& [name, panel] : std::vector(PanelCache))
        if (SceneObject* p = panel.get()) p->setActive(false);
    for (const auto& [name, panel] : std::vector(PanelCache)) {
        if (named(keep, name)) continue;
        if (panel) destroyImmediate(*panel);
        uncache(name);
        // Removes every occurrence of the name, unlike removeFromPath.
        std::erase(UIPanel, name);
    }
    // Unused assets and memory are freed between steps by the engine itself.
}

void UIPanelManager::HideAllPanel(bool beDestroy, const std::vector<std::string>& keep) {
    // The copy also keeps `name` valid while DestroyPanel erases the entry it came from.
    for (const auto& [name, panel] : std::vector(PanelCache)) {
        if (named(keep, name)) continue;
        if (beDestroy)
            DestroyPanel(name, true);
        else
            HidePanel(name, true);
    }
}

int UIPanelManager::GetMaxLayer() const {
    int most = 0;
    for (const auto& [name, panel] : PanelCache) {
        const SceneObject* p = panel.get();
        if (!p || !p->activeInHierarchy()) continue;
        if (const Canvas* canvas = p->getComponent<Canvas>()) most = std::max(most, canvas->sortingOrder);
    }
    return most;
}

// The pointer leads into panelParentList itself, so changes made through it persist, and it is
// good only until that list is resized.
UIPanelParent* UIPanelManager::GetUIPanelParent(PanelEnum type) {
    for (UIPanelParent& layer : panelParentList)
        if (layer.type == type) return &layer;
    return nullptr;
}

void UIPanelManager::SetPanelReturn(bool beAdd, const std::string& panelName,
                                    std::function<void()> returnAction) {
    auto& actions = uiReturnPanelActions();
    if (beAdd) {
        actions.emplace_back(panelName, std::move(returnAction));
        return;
    }
    // Adding never replaces an earlier action of the same name, and removing takes the earliest
    // one.
    auto it =
        std::find_if(actions.begin(), actions.end(), [&](const auto& a) { return a.first == panelName; });
    if (it != actions.end()) actions.erase(it);
}

void UIPanelManager::PanelReturn() {
    auto& actions = uiReturnPanelActions();
    // With a path of A, B and a last action registered for A, nothing runs.
    if (actions.empty() || UIPanel.empty() || actions.back().first != UIPanel.back()) return;
    std::function<void()> action = actions.back().second;  // it may change the list
    if (action) action();
}

void UIPanelManager::AutoAddPanel() {
    for (const UIPanelParent& layer : panelParentList) {
        const SceneObject* parent = layer.panelParent.get();
        if (!parent) continue;
        // For children sharing a name the first one wins. They enter the cache only, not the path,
        // even when active.
        for (SceneObject* child : parent->children())
            if (!cached(child->name())) PanelCache.emplace_back(child->name(), Ref<SceneObject>(child));
    }
}
