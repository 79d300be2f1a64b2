// A CPU contact sheet: renders .glb models, and clips as film strips, into a PNG with the game's
// lit shading (orthographic, z-buffered, two samples per pixel each way).
#pragma once

#include <string>
#include <vector>

namespace assetc {

struct SheetOptions {
    std::vector<std::string> models;  ///< .glb files, one row each.
    std::string clip;                 ///< Empty: the rest pose (or `pose` clip at time 0).
    int frames = 1;                   ///< Film strip length when a clip is given.
    float time = 0;                   ///< With one frame: the moment of the clip to draw, seconds.
    std::vector<float> yaws{160,
                            0};  ///< Views per model, degrees about y; 0 looks at the back, 180 at the face.
    float pitch = 12;            ///< Camera above the model, degrees.
    int cell = 300;              ///< Pixels per picture, square.
    std::string output;          ///< The PNG to write.
};

/// Writes the sheet; throws std::runtime_error naming the file at fault.
void renderSheet(const SheetOptions& options);

}  // namespace assetc
