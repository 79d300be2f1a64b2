// Pictures the sprite compiler makes: straight (not premultiplied) RGBA rows, top first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "atlas_source.h"

namespace assetc {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    uint8_t* at(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

/// Draws an SVG file at `width` × `height` pixels (0 × 0: its own size times `scale`) with rsvg-convert.
Picture renderSvg(const std::string& file, int width, int height, float scale, const std::string& work);
/// One emoji (UTF-8) from the colour emoji font, fitted into `width` × `height`, centred.
Picture renderEmoji(const std::string& text, int width, int height);
Picture loadPng(const std::string& file);
void savePng(const Picture& picture, const std::string& file);
/// Recolours every pixel: Ghost a pale blue plan of the picture at 70 % cover, Grey its shading
/// in a dim blue-grey, Gold its shading from bronze to pale gold. Clear pixels stay clear.
void applyLook(Picture& picture, SpriteLook look);
/// Scaled to fit inside `width` × `height` keeping its shape, centred on a clear field.
Picture fit(const Picture& picture, int width, int height);

}  // namespace assetc
