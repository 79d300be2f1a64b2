#include "ui/teach/teach_context.h"

#include "engine/data/type.h"

void TeachContext::describe(Type<TeachContext>& type) {
    type.field("checkTeachType", &TeachContext::checkTeachType);
    type.field("localPosV3", &TeachContext::localPosV3);
    type.field("localAngleV3", &TeachContext::localAngleV3);
}
RIPPLE_TYPE(TeachContext);

void TeachContext::onEnabled() {
    TeachManager* manager = TeachManager::Instance.get();
    if (manager && !manager->GetTeachOver(checkTeachType))
        manager->SetTeachFinger(&object(), localPosV3, localAngleV3);
}

void TeachContext::onDisabled() {
    if (TeachManager* manager = TeachManager::Instance.get()) manager->SetTeachFinger(nullptr, {}, {});
}
