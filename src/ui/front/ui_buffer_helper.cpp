/*
 * Parks scene objects in a static map keyed by template path instead of destroying them. The
 * delayed overload starts a routine that waits and then calls the immediate one, so the checks
 * there also apply at the end of the wait.
 */
#include "ui/front/ui_buffer_helper.h"

#include "engine/core/routine.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"

void UIBufferHelper::describe(Type<UIBufferHelper>&) {}
RIPPLE_TYPE(UIBufferHelper);

std::map<std::string, std::vector<Ref<SceneObject>>>& UIBufferHelper::s_dictPoor() {
    static std::map<std::string, std::vector<Ref<SceneObject>>> pools;
    return pools;
}

std::vector<Ref<SceneObject>>& UIBufferHelper::getListPoor(const TemplateRef& key) {
    return s_dictPoor()[key.path()];
}

void UIBufferHelper::DestroyObject(SceneObject* obj, const TemplateRef& key) {
    if (!obj || obj->destroying()) return;
    obj->setActive(false);
    getListPoor(key).push_back(Ref<SceneObject>(obj));
}

void UIBufferHelper::DestroyObject(SceneObject* obj, const TemplateRef& key, float duration) {
    if (!obj) return;
    start(returnLater(Ref<SceneObject>(obj), key.path(), duration));
}

// The path is held by value because the coroutine runs on after the caller's TemplateRef may be
// gone.
Routine UIBufferHelper::returnLater(Ref<SceneObject> obj, std::string key, float duration) {
    co_await seconds(duration);
    DestroyObject(obj.get(), TemplateRef(key));
}
