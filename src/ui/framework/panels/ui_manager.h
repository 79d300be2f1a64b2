// The panel manager: every screen is a panel, a copy of a template found by
// the panel's name, placed under the interface root, pooled by that name when
// hidden and drawn at the depth its caller gives (its priority). It keeps the
// show stack, asks the top panel to close on the back key, raises the panel
// event on every show and hide, and owns the floating alert tips.
//
// A panel shown with priority p sits at local (0, 0, -p) under the root. The
// pool holds every panel made so far until it is hidden with destruction; the
// stack holds the shown panels in the order they were first added, without
// duplicates (a panel shown again while stacked is drawn on top but keeps its
// place). One manager lives for the whole game; `instance` is the last created.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class BaseKqPanel;
class Bundle;
class UIAlertItem;

/// Raised on every show and hide; `panelPool` is the show stack itself.
using OnPanelEvent = std::function<void(const std::string& panelName, bool isShow,
                                        const std::vector<Ref<SceneObject>>& panelPool)>;

class UIManager : public Component {
public:
    static void describe(Type<UIManager>& type);

    static inline Ref<UIManager> instance;
    /// The template folder of panels.
    static constexpr std::string_view UIPrefabPath = "UI/";

    TemplateRef AlertTip;                 ///< One floating tip; empty: no tips.
    Ref<SceneObject> AlertTipPanel;       ///< Parent of every tip, kept across loads.
    std::vector<Ref<UIAlertItem>> cache;  ///< Finished tips, first in first out.
    glm::vec3 defaultEndPos{0, 400, 0};   ///< Local under AlertTipPanel.
    glm::vec3 defaultFromPos{0, 100, 0};
    float defaultTime = 3;  ///< Seconds.
    glm::vec3 defaultTopPos{0, 250, 0};
    bool isAutoScale = false;
    std::map<std::string, Ref<SceneObject>> PanelsPool;  ///< By the name asked for.
    glm::vec3 scale{1};                                  ///< Local scale of each new panel.
    std::vector<Ref<UIAlertItem>> showing;               ///< Tips before their top.
    std::vector<Ref<SceneObject>> showUIList;            ///< The show stack; last is the top.
    Ref<SceneObject> tmpCurObject;
    Ref<SceneObject> tmpObj;
    Ref<SceneObject> UIRoot;  ///< Every panel is a direct child of it.

    void ShowPanel(const std::string& panelName, int priority) { ShowPanel(panelName, true, priority); }
    /// Makes or reuses the panel, puts it at depth `priority`, and when
    /// `isEnable` activates it and puts it on top. Nothing when no template has that name.
    void ShowPanel(const std::string& panelName, bool isEnable, int priority);
    /// Makes the panel inactive, unstacked, without an event.
    void PrefarePanel(const std::string& panelName) { ShowPanel(panelName, false, -1); }
    void HidePanel(const std::string& panelName, bool isDestroy);
    /// Shows a panel of the bundle kind (a `BaseKqPanel`) from "UI/" + name, at the
    /// bundle's "BASIC_Z_ORDER" and enabled by its "BASIC_IS_ENABLE"; it hears
    /// `OnCreate`, `OnResume` and `OnFront`, the panel it covers `OnBack`. Raises no
    /// panel event. Null without a template, or when the panel has no `BaseKqPanel`.
    BaseKqPanel* _ShowPanel(const std::string& panelName, std::shared_ptr<Bundle> bundle);
    /// Hides (or destroys) a panel of the bundle kind: it hears `OnPause` (and `OnFinish`),
    /// the new top `OnFront`.
    void _HidePanel(const std::string& panelName, bool isDestroy);
    /// Sets the panel's local x (99999 parks it off screen); takes a pooled one off the stack.
    void MovePanel(const std::string& panelName, float x);

    /// Null when the name is not pooled.
    SceneObject* GetPanel(const std::string& panelName) const;
    /// `topIndex` places below the top (0 = top); null past the bottom.
    SceneObject* GetTopPanel(int topIndex = 0);
    /// The top panel's priority; 0 with an empty stack.
    int GetTopPanelZ();
    void AddStack(SceneObject* obj);
    void RemoveStack(SceneObject* obj);
    /// Calls `function` with `param` on every component of the pooled panel.
    void CallPanelFunction(const std::string& panelName, std::string_view function, std::any param = {});
    /// The panel holding `obj` (the ancestor whose parent is the root), or null.
    SceneObject* GetContainerPanel(SceneObject* obj) const;
    /// The name before the first "(": what a copy's template was called.
    static std::string GetPanelPrefabName(const SceneObject* panel);
    glm::vec3 GetScale() const { return scale; }
    /// Fills the sprite cache over the next frames.
    Routine PrepareImage();

    /// A tip with the default positions and time; nothing without a tip template.
    void showAlertTip(const std::string& tip);
    /// A tip of its own; a delay of 0 or less staggers it 0.2 s behind each tip in flight.
    void ShowAlertTip(const std::string& tip, float delayTime, float time, glm::vec3 fromPos, glm::vec3 toPos,
                      glm::vec3 endPos);

    /// Subscribes to the panel event; the number unsubscribes. The list is
    /// swapped whole, so a change during an event counts from the next one.
    int subscribePanelEvent(OnPanelEvent listener);
    void unsubscribePanelEvent(int subscription);

    /// The interface registry: one implementation type, made on first ask.
    template <class T>
    static void RegisterInterface() {
        implType_ = std::type_index(typeid(T));
        makeInterface_ = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    /// Null (logged) before `RegisterInterface`; throws std::bad_cast when the
    /// registered type is not a T.
    template <class T>
    static std::shared_ptr<T> GetInterface() {
        std::shared_ptr<void> made = cachedInterface();
        if (!made) return nullptr;
        if (*implType_ != std::type_index(typeid(T))) throw std::bad_cast();
        return std::static_pointer_cast<T>(made);
    }

private:
    void onCreated() override;
    void onUpdate() override;
    void onDestroyed() override;

    /// The template copy for a new panel, made inactive under `UIRoot`; null when there is none.
    SceneObject* makePanel(const std::string& panelName);
    void raisePanelEvent(const std::string& panelName, bool isShow);
    void pruneStack();
    void computeScale();
    static std::shared_ptr<void> cachedInterface();

    struct Listener {
        int id;
        OnPanelEvent call;
    };
    std::shared_ptr<const std::vector<Listener>> _PanelEvent;
    int nextListener_ = 1;
    Ref<SceneObject> staging_;  ///< Inactive holder where copies are made before their hooks run.

    static inline std::optional<std::type_index> implType_;
    static inline std::function<std::shared_ptr<void>()> makeInterface_;
    static inline std::shared_ptr<void> uiInterface_;
};
