/*
 * Walks the player through a list of steps by reordering scene objects around a blocking shelter.
 * ShowNextStep shows the step at curStep and advances it; once the steps run out it calls Hide.
 * Hide and SetEnd both put the finger away and switch the shelter off, but only Hide marks the
 * guide finished.
 */
#include "ui/teach/guid_manager.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void GuidStep::describe(Type<GuidStep>& type) {
    type.field("vec3Finger", &GuidStep::vec3Finger);
    type.field("transformParentFinger", &GuidStep::transformParentFinger);
    type.field("transformParnetHighLight", &GuidStep::transformParnetHighLight);
    type.field("listHighLight", &GuidStep::listHighLight);
}
RIPPLE_TYPE(GuidStep);

void GuidManager::describe(Type<GuidManager>& type) {
    type.field("spFinger", &GuidManager::spFinger);
    // Required because showing and hiding use the shelter without a null check, unlike the finger.
    type.field("m_objectShelter", &GuidManager::m_objectShelter).required();
    type.field("steps", &GuidManager::steps);
    type.method("ShowNextStep", &GuidManager::ShowNextStep);
    type.method("Hide", &GuidManager::Hide);
    type.method("SetEnd", &GuidManager::SetEnd);
}
RIPPLE_TYPE(GuidManager);

namespace {
void putLast(SceneObject& o, SceneObject* parent) {
    o.setParent(parent);
    // The count is read after the object has joined the parent: joining three children makes four,
    // so the last index is 3.
    o.setSiblingIndex(parent ? parent->childCount() - 1 : 0);
}
}  // namespace

bool GuidManager::ShowNextStep() {
    if (isGuidFinished()) {
        Hide();
        return false;
    }
    const GuidStep& step = steps[curStep];
    SceneObject& shelter = *m_objectShelter;
    shelter.setActive(true);
    // The shelter goes last first, then each lifted object goes last after it, so they end up
    // above the shelter in list order. Reversing this would cover them.
    putLast(shelter, step.transformParnetHighLight.get());
    for (const Ref<SceneObject>& lifted : step.listHighLight)
        if (SceneObject* o = lifted.get()) putLast(*o, step.transformParnetHighLight.get());
    if (UiImage* finger = spFinger.get()) {
        putLast(finger->object(), step.transformParentFinger.get());
        finger->object().setLocalPosition(step.vec3Finger);
    }
    ++curStep;
    return true;
}

bool GuidManager::ShowStep(int step) {
    curStep = step;
    return ShowNextStep();
}

void GuidManager::fingerHome() {
    // Under the shelter, the finger disappears along with it on the next line.
    if (UiImage* finger = spFinger.get()) finger->object().setParent(m_objectShelter.get());
    m_objectShelter->setActive(false);
}

void GuidManager::Hide() {
    curStep = static_cast<int>(steps.size());
    fingerHome();
}

// Leaves curStep alone: stopped with curStep at 2, the next ShowNextStep shows step 2.
void GuidManager::SetEnd() { fingerHome(); }

bool GuidManager::isGuiding() const { return m_objectShelter && m_objectShelter->activeSelf(); }
