#include "ui/framework/panels/panel_base.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"
#include "foundation/logs/log.h"

namespace {
/// Depth between two panels of one layer.
constexpr float kPanelDepth = 1000;
}  // namespace

void PanelBase::describe(Type<PanelBase>& type) {
    type.field("panelEnum", &PanelBase::panelEnum);
    type.field("NotNeedReturn", &PanelBase::NotNeedReturn);
    type.field("returnFunction", &PanelBase::returnFunction);
    type.method("BaseReturn", &PanelBase::BaseReturn);
    type.method("SetChilderLayer", &PanelBase::SetChilderLayer);
}
RIPPLE_TYPE(PanelBase);

void PanelBase::onCreated() {
    thisTF = object();
    panelName = object().name();
    _Awake();
}

UIPanelParent* PanelBase::layer() const {
    UIPanelManager* manager = UIPanelManager::Instances.get();
    return manager ? manager->GetUIPanelParent(panelEnum) : nullptr;
}

void PanelBase::onEnabled() {
    UIPanelManager* manager = UIPanelManager::Instances.get();
    UIPanelParent* own = layer();
    if (!manager || !own || !own->panelParent) {
        Log::e(object().path() + ": a PanelBase panel needs a UIPanelManager with a layer of its kind");
        placed_ = false;
        _OnEnable();
        return;
    }
    RecordPanelOnEnable();
    SetPanelParent();
    SetPanelLayerOnEnable();
    SetLoadUIPanel(true);
    _OnEnable();
}

void PanelBase::onDisabled() {
    if (UIPanelManager::Instances && placed_) {
        RemovePanelOnDisable();
        SetPanelLayerOnDisable();
        SetLoadUIPanel(false);
    }
    _OnDisable();
}

void PanelBase::returnAction() {
    if (!returnFunction.empty()) {
        for (const MethodBinding& call : returnFunction)
            if (call) call.invoke();
        return;
    }
    HidePanelSelf(true, true);
}

void PanelBase::RecordPanelOnEnable() {
    if (NotNeedReturn) return;
    Ref<PanelBase> self(this);
    UIPanelManager::Instances->SetPanelReturn(true, panelName, [self] {
        if (PanelBase* panel = self.get()) panel->returnAction();
    });
}

void PanelBase::RemovePanelOnDisable() {
    if (!NotNeedReturn) UIPanelManager::Instances->SetPanelReturn(false, panelName, nullptr);
}

void PanelBase::SetPanelParent() {
    UIPanelParent* own = layer();
    if (!own || !own->panelParent) return;
    object().setParent(own->panelParent.get(), false);
    if (auto* rect = getComponent<RectTransform>()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
    }
    object().setLocalScale(glm::vec3(1));
}

void PanelBase::SetPanelLayerOnEnable() {
    UIPanelParent* own = layer();
    if (!own) return;
    const int n = ++own->curLayerIdIndex;
    placed_ = true;
    glm::vec3 at = object().localPosition();
    object().setLocalPosition({at.x, at.y, -kPanelDepth * static_cast<float>(n)});
    SetPanelLayer(own->baseLayerId + n * own->baseLayerIdInterval);
}

void PanelBase::SetPanelLayerOnDisable() {
    if (UIPanelParent* own = layer()) --own->curLayerIdIndex;
    placed_ = false;
}

void PanelBase::SetPanelLayer(int layerId) {
    Canvas* canvas = getComponent<Canvas>();
    if (!canvas) {
        canvas = &object().addComponent<Canvas>();
        canvas->overrideSorting = true;
    }
    canvas->sortingOrder = layerId;
}

int PanelBase::GetPanelLayer() {
    if (Canvas* canvas = getComponent<Canvas>()) return canvas->sortingOrder;
    SetPanelLayer(0);
    return 0;
}

void PanelBase::SetChilderLayer() {
    // Models inside panels draw by depth and take no order; what sorts under
    // the panel, inactive too, are its nested canvases: one above the panel.
    const int above = GetPanelLayer() + 1;
    Canvas* own = getComponent<Canvas>();
    for (Canvas* canvas : object().getComponentsInChildren<Canvas>(Inactive::Include))
        if (canvas != own) canvas->sortingOrder = above;
}

void PanelBase::SetLoadUIPanel(bool open) {
    UIPanelManager* manager = UIPanelManager::Instances.get();
    if (!manager) return;
    std::vector<std::string>& path = manager->UIPanel;
    auto it = std::find(path.begin(), path.end(), panelName);
    if (it != path.end()) path.erase(it);
    if (open) path.push_back(panelName);
}

void PanelBase::HidePanelSelf(bool beDestroy, bool beClearInPath) {
    UIPanelManager* manager = UIPanelManager::Instances.get();
    if (!manager) return;
    if (beDestroy)
        manager->DestroyPanel(panelName, beClearInPath);
    else
        manager->HidePanel(panelName, beClearInPath);
}

void PanelBase::BaseReturn() {
    if (UIPanelManager* manager = UIPanelManager::Instances.get()) manager->PanelReturn();
}
