// Packs named pictures into square pages and writes them with a JSON index:
//
//   {"pages": ["kit_0.png"],
//    "sprites": {"kit/dialog": {"page": 0, "rect": [x, y, w, h], "border": [l, b, r, t],
//                               "size": [w, h]}}}
//
// Rects are pixels from the page's top-left; borders are nine-slice widths in pixels;
// "size", when it is there, is the picture's own, whose alike middle the rect holds less of.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "picture.h"

namespace assetc {

struct NamedPicture {
    std::string name;
    Picture picture;
    glm::ivec4 border{0};
};

struct PackedSprite {
    std::string name;
    int page = 0;
    glm::ivec4 rect{0};  ///< x, y, width, height
    glm::ivec4 border{0};
    glm::ivec2 size{0};  ///< the picture's own size: more than the rect's when its middle was cut
};

struct PackedAtlas {
    std::vector<Picture> pages;
    std::vector<PackedSprite> sprites;  ///< in the order given
};

/// A sliced picture whose middle columns (or rows) are all alike, from the last of one
/// border to the first of the other, keeps two of them: stretched, they draw the same.
/// Answers the picture itself when there is nothing to cut.
Picture cutMiddle(const Picture& picture, glm::ivec4 border);

/// Shelf-free rectangle packing with 2 pixels around each picture, filled with
/// its edge so filtering never reads a neighbour; sliced pictures are cut first
/// (`cutMiddle`). Throws when one is bigger than a page.
PackedAtlas pack(const std::vector<NamedPicture>& pictures, int pageSize);

/// Writes `STEM_N.png` beside `json` and the index itself.
void writeAtlas(const PackedAtlas& atlas, const std::string& json);

}  // namespace assetc
