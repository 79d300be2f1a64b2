#include "ui/teach/teach_context.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/data/type.h"

namespace {
/// The contexts shown now, in the order they were shown.
std::vector<Ref<TeachContext>>& shown() {
    static std::vector<Ref<TeachContext>> list;
    return list;
}

/// The step that must be done before `step` points at anything: until then what it points at
/// cannot be used yet (the roles button stays locked until their story is told).
std::optional<TeachType> stepBefore(TeachType step) {
    switch (step) {
        case TeachType::宝箱开启:
            return TeachType::宝箱开启剧情;
        case TeachType::角色属性_角色:
            return TeachType::角色属性剧情;
        default:
            return std::nullopt;
    }
}
}  // namespace

void TeachContext::describe(Type<TeachContext>& type) {
    type.field("checkTeachType", &TeachContext::checkTeachType);
    type.field("localPosV3", &TeachContext::localPosV3);
    type.field("localAngleV3", &TeachContext::localAngleV3);
}
RIPPLE_TYPE(TeachContext);

bool TeachContext::point() {
    TeachManager* manager = TeachManager::Instance.get();
    if (!manager || manager->GetTeachOver(checkTeachType)) return false;
    if (const std::optional<TeachType> before = stepBefore(checkTeachType);
        before && !manager->GetTeachOver(*before))
        return false;
    manager->SetTeachFinger(&object(), localPosV3, localAngleV3);
    return true;
}

void TeachContext::onEnabled() {
    shown().push_back(this);
    point();
}

void TeachContext::onDisabled() {
    std::vector<Ref<TeachContext>>& list = shown();
    std::erase_if(list, [this](const Ref<TeachContext>& c) { return !c || c.get() == this; });
    TeachManager* manager = TeachManager::Instance.get();
    if (!manager) return;
    // Only the element the finger stands on takes it away, and the finger goes
    // on to the last other element shown whose step is still open: a screen
    // that hides one taught button leaves the finger on another.
    SceneObject* finger = manager->teachFingerTF.get();
    if (finger && finger->parent() != &object()) return;
    manager->SetTeachFinger(nullptr, {}, {});
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->point()) return;
}
