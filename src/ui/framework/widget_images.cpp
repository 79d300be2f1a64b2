/*
 * Shows sprites on single images and on lists that grow by cloning their first image and hide what
 * is not in use.
 */
#include "ui/framework/widget_images.h"

#include "engine/canvas/ui_image.h"
#include "engine/core/pending.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/image_util.h"

void widget_images::setSpriteCustom(UiImage* image, const std::string& name) {
    // The helper facade owns this call; until it lands the steps are done here.
    pending("GameHelper::SetSpriteCustom");
    if (!image) return;
    // An empty name hides the image; a later name shows it again.
    image->object().setActive(!name.empty());
    if (!name.empty()) ImageUtil::SetSprite(*image, name);
}

UiImage* widget_images::imageAt(std::vector<Ref<UiImage>>& list, size_t index) {
    if (list.empty() || !list.front()) return nullptr;
    // Asking for index 4 in a list of two makes three copies.
    while (list.size() <= index) {
        SceneObject& first = list.front()->object();
        SceneObject& copy = clone(first, first.parent());
        copy.setLocalScale(glm::vec3(1));
        list.emplace_back(copy.getComponent<UiImage>());
    }
    return list[index].get();
}

void widget_images::hideFrom(std::vector<Ref<UiImage>>& list, size_t count) {
    // With five images and a count of 3, indexes 3 and 4 are hidden but stay listed for reuse.
    for (size_t i = count; i < list.size(); ++i)
        if (UiImage* image = list[i].get()) image->object().setActive(false);
}
