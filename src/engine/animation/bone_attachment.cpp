/*
 * Finds a bone by name in a depth-first walk and reparents the object to it at start.
 */
#include "engine/animation/bone_attachment.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void BoneAttachment::describe(Type<BoneAttachment>& type) {
    type.field("bone", &BoneAttachment::bone).required();
}
RIPPLE_TYPE(BoneAttachment);

SceneObject* BoneAttachment::findBone(SceneObject& root, std::string_view name) {
    for (SceneObject* child : root.children()) {
        if (child->name() == name) return child;
        if (SceneObject* found = findBone(*child, name)) return found;
    }
    return nullptr;
}

void BoneAttachment::onStart() {
    SceneObject* parent = object().parent();
    if (!parent) return;
    // The search starts at the parent, so it can meet this very object if the names match; it then
    // stays put.
    if (SceneObject* target = findBone(*parent, bone); target && target != &object())
        object().setParent(target, false);
}
