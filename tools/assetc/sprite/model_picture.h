// A picture of a built model for the interface: its rest pose, lit like the
// game, on a clear field with a soft dark outline.
#pragma once

#include <string>

#include "picture.h"

namespace assetc {

/// `yaw` turns the model about y before looking at it along +z (180 shows its
/// face), `pitch` looks down on it; both degrees. Throws naming the file.
Picture renderModel(const std::string& glb, int width, int height, float yaw, float pitch);

}  // namespace assetc
