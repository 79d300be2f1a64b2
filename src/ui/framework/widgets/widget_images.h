// Shared steps of the value widgets: pictures by cache name, and lists of
// images that grow by copying their first entry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

class UiImage;

namespace widget_images {
/// Puts the cached sprite `name` on `image` and shows it; an empty name hides
/// it, a name the cache lacks still shows it with its old picture.
void setSpriteCustom(UiImage* image, const std::string& name);
/// Image `index` of `list`, adding copies of the first (same parent, scale 1)
/// until there is one; null when the list has no first image.
UiImage* imageAt(std::vector<Ref<UiImage>>& list, size_t index);
/// Deactivates the images from `count` on.
void hideFrom(std::vector<Ref<UiImage>>& list, size_t count);
}  // namespace widget_images
