// The byte colour that meshes keep per vertex.
#pragma once

#include <cstdint>

/// Byte colour, linear 0..255 per channel.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
};
