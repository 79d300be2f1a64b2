#include "ui/framework/panels/ui_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/canvas_scaler.h"
#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "foundation/logs/log.h"
#include "ui/framework/panels/base_kq_panel.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/framework/tips/ui_alert_item.h"

namespace {
/// Seconds between the staggered starts of tips in flight.
constexpr float kTipStagger = 0.2f;
constexpr std::string_view kNewPanelPath = "UI/New/";
}  // namespace

void UIManager::describe(Type<UIManager>& type) {
    type.field("AlertTip", &UIManager::AlertTip);
    type.field("AlertTipPanel", &UIManager::AlertTipPanel);
    type.field("defaultEndPos", &UIManager::defaultEndPos);
    type.field("defaultFromPos", &UIManager::defaultFromPos);
    type.field("defaultTime", &UIManager::defaultTime);
    type.field("defaultTopPos", &UIManager::defaultTopPos);
    type.field("isAutoScale", &UIManager::isAutoScale);
    type.field("scale", &UIManager::scale);
    type.field("UIRoot", &UIManager::UIRoot).required();
    type.method("showAlertTip", &UIManager::showAlertTip);
    type.order(-100);  // before the panels it makes
}
RIPPLE_TYPE(UIManager);

void UIManager::onCreated() {
    instance = this;
    showUIList.clear();
    if (!object().parent()) object().keepAcrossLoads();
    if (SceneObject* tips = AlertTipPanel.get(); tips && !tips->parent()) tips->keepAcrossLoads();
    computeScale();
    if (defaultFromPos.y <= 0) defaultFromPos = {0, 100, 0};
    if (defaultTopPos.y <= 0) defaultTopPos = {0, 250, 0};
    if (defaultEndPos.y <= 0) defaultEndPos = {0, 400, 0};
    if (defaultTime <= 0) defaultTime = 3;
    // The pool exists from creation, so a panel shown by another component's
    // created hook in the same scene is not lost.
    PanelsPool.clear();
    start(PrepareImage(), "PrepareImage");
}

void UIManager::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIManager::computeScale() {
    auto* scaler = getComponent<CanvasScaler>();
    if (!scaler || !isAutoScale) return;
    glm::vec2 screen = Canvas::screenPixels();
    float rx = scaler->referenceResolution.x / screen.x;
    float ry = scaler->referenceResolution.y / screen.y;
    // A screen wider than the reference stretches new panels across; a
    // narrower one only records the ratio in z, which no flat panel shows.
    scale = rx <= ry ? glm::vec3(ry / rx, 1, 1) : glm::vec3(1, 1, rx / ry);
    Log::e(fmt::format("UI缩放比例为：({:.2f}, {:.2f}, {:.2f})({}/{})", scale.x, scale.y, scale.z, rx, ry));
}

Routine UIManager::PrepareImage() { co_await ImageUtil::LoadAllAync(); }

SceneObject* UIManager::makePanel(const std::string& panelName) {
    SceneObject* root = UIRoot.get();
    if (!root) return nullptr;
    if (!staging_) {
        SceneObject& holder = SceneObject::create("PanelStaging", &object());
        holder.setActive(false);
        staging_ = holder;
    }
    SceneObject* copy = nullptr;
    std::string path = std::string(UIPrefabPath) + panelName;
    std::string newPath = std::string(kNewPanelPath) + panelName;
    if (content::templateExists(path)) {
        copy = &content::instantiate(path, staging_.get());
    } else if (SceneObject* child = root->findChild(panelName)) {
        copy = &clone(*child, staging_.get());
    } else if (SceneObject* cloned = root->findChild(panelName + "(Clone)")) {
        copy = &clone(*cloned, staging_.get());
    } else if (content::templateExists(newPath)) {
        copy = &content::instantiate(newPath, staging_.get());
    }
    if (!copy) return nullptr;
    // Under the inactive holder no hook has run yet; they run when the panel
    // is activated, after it is pooled, so they may show or hide anything.
    copy->setActive(false);
    copy->setParent(root, false);
    return copy;
}

void UIManager::ShowPanel(const std::string& panelName, bool isEnable, int priority) {
    glm::vec3 depth(0, 0, -static_cast<float>(priority));
    SceneObject* panel = GetPanel(panelName);
    if (panel) {
        tmpCurObject = panel;
        panel->setLocalPosition(depth);
        panel->setActive(isEnable);
    } else {
        panel = makePanel(panelName);
        if (!panel) return;
        tmpCurObject = panel;
        panel->setLocalScale(scale);
        panel->setLocalPosition(depth);
        PanelsPool[panelName] = panel;
        panel->setActive(isEnable);
    }
    if (!isEnable) return;
    // Its own enabled hooks may have hidden or destroyed it, or shown another
    // panel under this name: the latest call has the last word.
    Ref<SceneObject> shown(panel);
    if (!shown || GetPanel(panelName) != panel || !panel->activeSelf()) return;
    panel->setSiblingIndex(panel->parent()->childCount() - 1);
    AddStack(panel);
    raisePanelEvent(panelName, true);
}

void UIManager::HidePanel(const std::string& panelName, bool isDestroy) {
    if (SceneObject* panel = GetPanel(panelName)) {
        RemoveStack(panel);
        if (isDestroy) PanelsPool.erase(panelName);
        Ref<SceneObject> hidden(panel);
        panel->setActive(false);
        if (isDestroy && hidden) destroy(*hidden);
    } else if (SceneObject* child = UIRoot ? UIRoot->findChild(panelName) : nullptr) {
        child->setActive(false);
        if (isDestroy)
            destroy(*child);
        else
            PanelsPool[panelName] = child;
    } else {
        Log::d("Can't HidePanel : " + panelName + " Because it not exist!");
    }
    raisePanelEvent(panelName, false);
    // Memory of hidden panels is freed by their owners; nothing to collect here.
}

BaseKqPanel* UIManager::_ShowPanel(const std::string& panelName, std::shared_ptr<Bundle> bundle) {
    const bool enable = bundle ? bundle->GetParam<bool>(BaseKqPanel::isEnablePanelParamKey, true) : true;
    const int z = bundle ? bundle->GetParam<int>(BaseKqPanel::panelZOrderParamKey, -1) : -1;
    const glm::vec3 place(0, 0, z >= 0 ? -static_cast<float>(z) : 0.0f);
    SceneObject* top = GetTopPanel();
    Ref<BaseKqPanel> previous(top ? top->getComponent<BaseKqPanel>() : nullptr);

    SceneObject* panel = GetPanel(panelName);
    BaseKqPanel* kq = nullptr;
    const bool pooled = panel != nullptr;
    if (pooled) {
        // A second show without a bundle reads the defaults, as the first did.
        if (!bundle) bundle = std::make_shared<Bundle>();
        kq = panel->getComponent<BaseKqPanel>();
        const bool exiting = kq && kq->IsPlayExitAni();
        if (!bundle->allowVisiableChangeAtAniState && exiting) {
            Log::w("该面板还处于关闭动画中，不能执行显示操作");
            return kq;
        }
        const bool animating = kq && (kq->IsPlayEnterAni() || exiting);
        if (!(bundle->allowVisiableChangeAtAniState && animating)) panel->setLocalPosition(place);
        panel->setActive(enable);
    } else {
        const std::string path = std::string(UIPrefabPath) + panelName;
        if (!UIRoot || !content::templateExists(path)) return nullptr;
        if (!staging_) {
            SceneObject& holder = SceneObject::create("PanelStaging", &object());
            holder.setActive(false);
            staging_ = holder;
        }
        panel = &content::instantiate(path, staging_.get());
        kq = panel->getComponent<BaseKqPanel>();
        if (kq) kq->OnCreate(bundle);
        panel->setActive(false);
        panel->setParent(UIRoot.get(), false);
        panel->setLocalScale(scale);
        panel->setLocalPosition(place);
        PanelsPool[panelName] = panel;
        AddStack(panel);
        panel->setActive(enable);
    }
    Ref<SceneObject> shown(panel);
    Ref<BaseKqPanel> kqRef(kq);
    if (!pooled) {
        if (previous) previous->OnBack();
    } else if (top != panel) {
        if (previous) previous->OnBack();
        if (kqRef) kqRef->OnFront();
    }
    if (enable && shown && kqRef) {
        kqRef->mBundle = bundle;
        kqRef->OnResume();
        if (shown) panel->setSiblingIndex(panel->parent()->childCount() - 1);
    }
    if (shown) AddStack(panel);
    return kqRef.get();
}

void UIManager::_HidePanel(const std::string& panelName, bool isDestroy) {
    SceneObject* panel = GetPanel(panelName);
    const bool pooled = panel != nullptr;
    if (!panel && UIRoot) panel = UIRoot->findChild(panelName);
    if (!panel) {
        Log::d("Can't HidePanel : " + panelName + " Because it not exist!");
        return;
    }
    Ref<SceneObject> hidden(panel);
    Ref<BaseKqPanel> kq(panel->getComponent<BaseKqPanel>());
    if (pooled) RemoveStack(panel);
    panel->setActive(false);
    if (kq) kq->OnPause();
    if (isDestroy) {
        if (kq) kq->OnFinish();
        if (pooled) PanelsPool.erase(panelName);
        if (hidden) destroy(*hidden);
    } else if (!pooled && hidden) {
        PanelsPool[panelName] = hidden;
    }
    if (SceneObject* newTop = GetTopPanel())
        if (BaseKqPanel* front = newTop->getComponent<BaseKqPanel>()) front->OnFront();
}

void UIManager::MovePanel(const std::string& panelName, float x) {
    SceneObject* panel = GetPanel(panelName);
    if (panel)
        RemoveStack(panel);
    else if (UIRoot)
        panel = UIRoot->findChild(panelName);
    if (!panel) {
        Log::d("Can't MovePanel : " + panelName + " Because it not exist!");
        return;
    }
    glm::vec3 at = panel->localPosition();
    panel->setLocalPosition({x, at.y, at.z});
}

SceneObject* UIManager::GetPanel(const std::string& panelName) const {
    auto it = PanelsPool.find(panelName);
    return it == PanelsPool.end() ? nullptr : it->second.get();
}

void UIManager::pruneStack() {
    std::erase_if(showUIList, [](const Ref<SceneObject>& panel) { return !panel; });
}

SceneObject* UIManager::GetTopPanel(int topIndex) {
    pruneStack();
    if (topIndex < 0 || topIndex >= static_cast<int>(showUIList.size())) return nullptr;
    return showUIList[showUIList.size() - 1 - topIndex].get();
}

int UIManager::GetTopPanelZ() {
    SceneObject* top = GetTopPanel();
    tmpObj = top;
    if (!top) return 0;
    return static_cast<int>(std::abs(top->localPosition().z));
}

void UIManager::AddStack(SceneObject* obj) {
    if (!obj || std::find(showUIList.begin(), showUIList.end(), obj) != showUIList.end()) return;
    showUIList.emplace_back(obj);
}

void UIManager::RemoveStack(SceneObject* obj) {
    std::erase_if(showUIList, [obj](const Ref<SceneObject>& panel) { return panel == obj; });
}

void UIManager::CallPanelFunction(const std::string& panelName, std::string_view function, std::any param) {
    if (SceneObject* panel = GetPanel(panelName)) panel->sendMessage(function, std::move(param));
}

SceneObject* UIManager::GetContainerPanel(SceneObject* obj) const {
    SceneObject* root = UIRoot.get();
    for (SceneObject* o = obj; o; o = o->parent())
        if (o->parent() == root) return o;
    return nullptr;
}

std::string UIManager::GetPanelPrefabName(const SceneObject* panel) {
    if (!panel) return {};
    const std::string& name = panel->name();
    return name.substr(0, name.find('('));
}

void UIManager::onUpdate() {
    if (!Input::backPressed()) return;
    SceneObject* top = GetTopPanel();
    if (!top) return;
    Log::d("Close Panel:" + top->path());
    // The panel's own OnClose hides it; the manager leaves the stack alone.
    top->sendMessage("OnClose");
}

int UIManager::subscribePanelEvent(OnPanelEvent listener) {
    auto next = std::make_shared<std::vector<Listener>>(_PanelEvent ? *_PanelEvent : std::vector<Listener>{});
    next->push_back({nextListener_, std::move(listener)});
    _PanelEvent = std::move(next);
    return nextListener_++;
}

void UIManager::unsubscribePanelEvent(int subscription) {
    if (!_PanelEvent) return;
    auto next = std::make_shared<std::vector<Listener>>(*_PanelEvent);
    std::erase_if(*next, [subscription](const Listener& l) { return l.id == subscription; });
    _PanelEvent = std::move(next);
}

void UIManager::raisePanelEvent(const std::string& panelName, bool isShow) {
    std::shared_ptr<const std::vector<Listener>> listeners = _PanelEvent;
    if (!listeners || listeners->empty()) return;
    pruneStack();
    // A copy of the name: a listener may hide or destroy what it came from.
    std::string name = panelName;
    for (const Listener& l : *listeners) l.call(name, isShow, showUIList);
}

std::shared_ptr<void> UIManager::cachedInterface() {
    if (!implType_) {
        Log::d("You Must call <RegisterInterface> Before Get!");
        return nullptr;
    }
    if (!uiInterface_) uiInterface_ = makeInterface_();
    return uiInterface_;
}

void UIManager::showAlertTip(const std::string& tip) {
    if (!AlertTip) return;
    ShowAlertTip(tip, -1, defaultTime, defaultFromPos, defaultTopPos, defaultEndPos);
}

void UIManager::ShowAlertTip(const std::string& tip, float delayTime, float time, glm::vec3 fromPos,
                             glm::vec3 toPos, glm::vec3 endPos) {
    UIAlertItem* item = nullptr;
    while (!item && !cache.empty()) {
        item = cache.front().get();
        cache.erase(cache.begin());
    }
    if (!item) {
        SceneObject& copy = AlertTip.instantiate(AlertTipPanel.get());
        copy.setLocalScale(glm::vec3(1));
        item = copy.getComponent<UIAlertItem>();
        if (!item) item = &copy.addComponent<UIAlertItem>();
    }
    showing.emplace_back(item);
    if (delayTime <= 0) delayTime = kTipStagger * static_cast<float>(showing.size());
    item->showTip(tip, delayTime, time, fromPos, toPos, endPos,
                  [self = Ref<UIManager>(this)](UIAlertItem& done, bool isHalf) {
                      UIManager* manager = self.get();
                      if (!manager) return;
                      if (isHalf)
                          std::erase_if(manager->showing,
                                        [&done](const Ref<UIAlertItem>& t) { return t == &done; });
                      else
                          manager->cache.emplace_back(done);
                  });
}
