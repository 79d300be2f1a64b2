/*
 * Grows and trims image lists for the widgets that show values. Images past the needed count are
 * deactivated but stay in the list, so imageAt finds them again before it clones more.
 */
#include "ui/framework/widgets/widget_images.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"
#include "ui/framework/sprites/image_util.h"

void widget_images::setSpriteCustom(UiImage* image, const std::string& name) {
    GameHelper::SetSpriteCustom(image, name);
}

UiImage* widget_images::imageAt(std::vector<Ref<UiImage>>& list, size_t index) {
    if (list.empty() || !list.front()) return nullptr;
    // Asking for index 4 in a list of two adds three copies.
    while (list.size() <= index) {
        SceneObject& first = list.front()->object();
        SceneObject& copy = clone(first, first.parent());
        copy.setLocalScale(glm::vec3(1));
        list.emplace_back(copy.getComponent<UiImage>());
    }
    return list[index].get();
}

// A count at or past the end of the list changes nothing.
void widget_images::hideFrom(std::vector<Ref<UiImage>>& list, size_t count) {
    for (size_t i = count; i < list.size(); ++i)
        if (UiImage* image = list[i].get()) image->object().setActive(false);
}
