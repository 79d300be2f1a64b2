// Atlases the content build packs (sprites/NAME.atlas.json beside its pages
// NAME_0.png, ...): every sprite they name joins `Sprites` with its rectangle
// and nine-slice borders.
//
//   {"pages": ["kit_0.png"],
//    "sprites": {"kit/dialog": {"page": 0, "rect": [x, y, w, h], "border": [l, b, r, t],
//                               "size": [w, h]}}}
//
// Rects are pixels from the page's top-left; borders are pixels. "size" is the
// sprite's own where the atlas holds less of its alike middle (`Sprite::cutSize`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SpriteAtlas {
public:
    /// Adds the sprites of the index at content path `path` ("sprites/kit.atlas.json").
    /// Returns how many; a missing or broken index or page is logged and adds none.
    static int load(std::string_view path);
    /// Loads every sprites/*.atlas.json of the content folder, in name order.
    static int loadAll();
    /// The sprite names a content folder offers: those its atlas sources list, its built
    /// indices hold, and its loose PNGs under sprites/ (by path, without ".png").
    static std::vector<std::string> namesIn(const std::string& root);
};
