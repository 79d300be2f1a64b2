/*
 * Opens or shuts a door by firing animator triggers, and lets the stop collider follow the state
 * the animator has really reached.
 */
#include "ui/home/room_door_model.h"

#include "engine/animation/animator.h"
#include "engine/data/type.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "ui/home/build_scene_model_manager.h"

void RoomDoorModel::describe(Type<RoomDoorModel>& type) {
    type.field("openDoorCollider", &RoomDoorModel::openDoorCollider);
    type.field("stopCollider", &RoomDoorModel::stopCollider);
    type.field("doorAni", &RoomDoorModel::doorAni);
}
RIPPLE_TYPE(RoomDoorModel);

void RoomDoorModel::onCreated() {
    sceneModel = object().getComponentInParent<BuildSceneModelManager>(Inactive::Include);
}

// The opposite trigger is cleared first; a trigger waits until a transition uses it, so a leftover
// one could swing the door straight back.
void RoomDoorModel::trigger(const char* name, const char* cancel) {
    for (const Ref<Animator>& a : doorAni)
        if (Animator* animator = a.get()) {
            animator->resetTrigger(cancel);
            animator->setTrigger(name);
        }
}

void RoomDoorModel::onEnabled() {
    // A door starts out blocked and closing until SetCanOpen says otherwise.
    if (BoxCollider* stop = stopCollider.get()) stop->setEnabled(true);
    trigger("ToClose", "Open");
}

void RoomDoorModel::onUpdate() {
    if (doorAni.empty() || !stopCollider) return;
    const Animator* first = doorAni.front().get();
    if (!first) return;
    // Only the first animator is asked, so it stands for the whole door.
    stopCollider->setEnabled(!first->currentState().isName("Open"));
}

void RoomDoorModel::SetCanOpen(bool open) {
    if (BoxCollider* opener = openDoorCollider.get()) opener->setEnabled(open);
    if (open)
        trigger("Open", "ToClose");
    else
        trigger("ToClose", "Open");
}
