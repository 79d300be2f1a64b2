// Text rendering: FreeType faces tried in order (a font, then fallbacks),
// glyphs rasterised on demand into one shared atlas, outlines stroked by
// FreeType. Works without GL; the renderer uploads the atlas as it changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/text_layout.h"

class Texture;

class Font {
public:
    /// The atlas, in pixels: wide rather than tall, since it fills row by row.
    /// It starts `kAtlasFirstHeight` rows tall (a run's display takes some 70, the
    /// hub some 220) and doubles each time it is full, up to `kAtlasHeight`. A long
    /// session of every page takes some 1,400 rows; a full atlas of the most rows
    /// starts over.
    static constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024, kAtlasFirstHeight = 128;

    /// Opens the faces in order; the first face that has a character draws it.
    /// Throws std::runtime_error naming a file that cannot be read.
    explicit Font(const std::vector<std::string>& files);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The game's faces: Smiley Sans, then WenQuanYi Micro Hei.
    static std::vector<std::string> defaultFiles();

    /// Lays out UTF-8 text; unknown characters draw the fallback's box or nothing.
    TextLayout layout(std::string_view utf8, const TextStyle& style);
    /// Whether some face draws `c`.
    bool hasGlyph(char32_t c) const;
    /// Rasterises every character of `utf8` at this size now (loading screens).
    void warm(std::string_view utf8, float size, float outline = 0);

    /// R8 coverage; rows top to bottom.
    const std::shared_ptr<Texture>& atlas() const;
    /// Moves when the atlas was full and grew or started again; older layouts are stale then.
    uint32_t generation() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
