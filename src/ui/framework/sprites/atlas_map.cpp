/*
 * Looks sprites up by the last part of their name, scanning the list in order so the first match
 * wins.
 */
#include "ui/framework/sprites/atlas_map.h"

#include "engine/data/type.h"

void AtlasMap::describe(Type<AtlasMap>& type) {
    type.field("mAtalsName", &AtlasMap::mAtalsName);
    type.field("spriteList", &AtlasMap::spriteList);
}
RIPPLE_TYPE(AtlasMap);

std::string AtlasMap::GetSpriteByName(std::string_view name) const {
    for (const std::string& sprite : spriteList)
        if (spriteShortName(sprite) == name) return sprite;
    return {};
}

std::string_view spriteShortName(std::string_view sprite) {
    // "kit/" gives an empty view; the result points into the caller's string.
    size_t slash = sprite.rfind('/');
    return slash == std::string_view::npos ? sprite : sprite.substr(slash + 1);
}
