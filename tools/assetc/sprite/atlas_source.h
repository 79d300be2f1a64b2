// An atlas source: the sprites one atlas holds, one a line.
//
//   page 1024                                       # page side in pixels (default 2048)
//   svg   kit/dialog  kit/dialog.svg slice=56       # an SVG under sprites/; slice=ALL or L B R T, pixels
//   svg   kit/tab     kit/tab.svg size=120x96 slice=30 30 30 30
//   emoji icon/gift   🎁 size=128                   # one emoji from the colour emoji font
//   model role/otter  models/otter.glb size=256 yaw=180 pitch=8   # a picture of a built model
//   model home/bed_3  models/bed.glb look=grey     # look=colour (default), ghost, grey or gold
//   emoji sea/gold_crab 🦀 look=gold               # any kind of sprite takes a look
//
// Names are what `Sprites::find` takes; every name is unique in the game.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace assetc {

enum class SpriteKind { Svg, Emoji, Model };

/// How a picture is shown: as it is, as a pale blue see-through plan, greyed out, or in gold
/// (its shading on a ramp from bronze to pale gold: a rare card's creature).
enum class SpriteLook { Colour, Ghost, Grey, Gold };

struct SpriteEntry {
    SpriteKind kind = SpriteKind::Svg;
    std::string name;
    std::string source;          ///< path under sprites/ (svg), under content/ (model), or the emoji itself
    glm::ivec2 size{0};          ///< pixels; 0: the drawing's own size (svg) or 128 square
    float scale = 1;             ///< svg: times its own size, when no size is given
    glm::ivec4 border{0};        ///< nine-slice, pixels: left, bottom, right, top
    float yaw = 180, pitch = 8;  ///< model: degrees; 180 looks at its face
    SpriteLook look = SpriteLook::Colour;
    int line = 0;
};

struct AtlasSource {
    int pageSize = 2048;
    std::vector<SpriteEntry> entries;
};

/// Reads an atlas source; throws SpriteError("file:line: ...").
AtlasSource parseAtlas(const std::string& text, const std::string& file);

class SpriteError : public std::runtime_error {
public:
    SpriteError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace assetc
