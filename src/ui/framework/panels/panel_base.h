// A panel of the second stack (`UIPanelManager`). When enabled it moves under
// the parent of its layer kind, stretched over it, takes that layer's next
// sorting order and depth, registers how it returns and goes to the end of
// the path; when disabled it undoes that. A panel without the manager or a
// layer of its kind is a content error: it stays where it is and says so.
#pragma once

#include <string>
#include <vector>

#include "engine/data/method_binding.h"
#include "engine/scene/component.h"
#include "ui/framework/panels/ui_panel_manager.h"

template <class T>
class Type;

class PanelBase : public Component {
public:
    static void describe(Type<PanelBase>& type);

    PanelEnum panelEnum = PanelEnum::Middle;
    bool NotNeedReturn = false;
    /// Runs when the panel returns; with none bound the panel is destroyed.
    std::vector<MethodBinding> returnFunction;
    std::string panelName;
    Ref<SceneObject> thisTF;

    void HidePanelSelf(bool beDestroy, bool beClearInPath);
    /// For a back button.
    void BaseReturn();
    /// The panel's canvas sorts at `layer`; a panel without one gets one that overrides sorting.
    void SetPanelLayer(int layer);
    int GetPanelLayer();
    /// Nested canvases under the panel, inactive ones too, sort just above it.
    void SetChilderLayer();
    /// Puts its name at the end of the path (`open`) or takes it off.
    void SetLoadUIPanel(bool open);
    void SetPanelParent();
    void SetPanelLayerOnEnable();
    void SetPanelLayerOnDisable();
    void RecordPanelOnEnable();
    void RemovePanelOnDisable();

protected:
    virtual void _Awake() {}
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void returnAction();
    UIPanelParent* layer() const;

    bool placed_ = false;  ///< Counted in its layer by the last enable.
};
