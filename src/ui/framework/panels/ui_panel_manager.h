// A second panel stack that sorts panels by layers of canvases rather than by
// depth. Panels are kept by name, made from "UIPrefabs/" + name when missing,
// and the path of open names remembers the order they opened in. Each panel
// carries a `PanelBase`, which on enable moves itself under the parent of its
// layer kind, takes that layer's next sorting order and registers how it
// returns (closes). Its operations are also bound to buttons in templates.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;
class CanvasScaler;

/// The layer kind of a panel.
enum class PanelEnum : uint8_t { Middle = 0, Bottom = 1, Popup = 2, Tip = 3 };
void describe(Enum<PanelEnum>& e);

/// One layer, set in the scene.
struct UIPanelParent {
    static void describe(Type<UIPanelParent>& type);

    PanelEnum type = PanelEnum::Middle;
    std::string panelParentName;  ///< Scene object to use when `panelParent` is not set.
    Ref<SceneObject> panelParent;
    int baseLayerId = 0;
    int baseLayerIdInterval = 0;
    int curLayerIdIndex = 0;  ///< Enabled panels of this layer.
    Ref<CanvasScaler> canvasScaler;
};

class UIPanelManager : public Component {
public:
    static void describe(Type<UIPanelManager>& type);

    static inline Ref<UIPanelManager> Instances;
    static constexpr std::string_view UiPrefabPath = "UIPrefabs/";

    Ref<SceneObject> TipsParent;  ///< The scene object "TipRoot" when not set.
    int CurrentPanelLayer = 0;
    std::vector<UIPanelParent> panelParentList;
    /// Panels by name, in the order they were cached.
    std::vector<std::pair<std::string, Ref<SceneObject>>> PanelCache;
    std::vector<std::string> UIPanel;  ///< The path: names of open panels.
    /// How each open panel returns, by name, last registered last.
    static std::vector<std::pair<std::string, std::function<void()>>>& uiReturnPanelActions();

    /// Shows (or with `Open` false hides) the panel, made from its template the
    /// first time, and appends its name to the path. Nothing without a template.
    /// `paramsList` is for the panel's own use; the manager does not read it.
    void OpenPanel(const std::string& panelName, bool Open = true,
                   const std::vector<std::any>& paramsList = {});
    /// Opens the last panel of the path again.
    void OpenPanelInPath();
    void HidePanel(const std::string& panelName, bool beRemovePath = true);
    void DestroyPanel(const std::string& panelName, bool beRemovePath = true);
    /// Hides every panel and destroys those not named in `keep` (every one when it is empty).
    void DestroyPanel(const std::vector<std::string>& keep);
    /// Hides (or destroys) every panel not named in `keep` (every one when it is empty).
    void HideAllPanel(bool beDestroy, const std::vector<std::string>& keep);
    /// The highest sorting order among the active panels with a canvas; 0 when none is above 0.
    int GetMaxLayer() const;
    /// The first layer of that kind, or null.
    UIPanelParent* GetUIPanelParent(PanelEnum type);
    void SetPanelReturn(bool beAdd, const std::string& panelName, std::function<void()> returnAction);
    /// Runs the last return action when it belongs to the last panel of the path.
    void PanelReturn();
    /// Caches every child of every layer parent that is not cached yet.
    void AutoAddPanel();

    /// The cached panel of that name, or null.
    SceneObject* cached(const std::string& panelName) const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void uncache(const std::string& panelName);
    void removeFromPath(const std::string& panelName);
};
