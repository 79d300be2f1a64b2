/*
 * Makes, stores and alters the RGBA pictures the atlas is built from. SVGs are drawn by an outside
 * program into a scratch PNG and read back, while emoji come from a colour bitmap font through
 * FreeType and are scaled to the wanted size. PNG reading, writing and resizing use private copies
 * of the stb libraries, with zlib put in for the writer's compression. Drawing may run on several
 * threads: SVG scratch names come from an atomic counter, and the one font face is used under a
 * lock.
 */
#include "picture.h"

#include "process.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

namespace {

/// zlib at its tightest for the pages' PNG data: the pixels stay the same, the
/// package about a quarter smaller than with the writer's own deflate.
unsigned char* deflateTight(unsigned char* data, int length, int* outLength, int) {
    // Holds the buffer's capacity going in and, after `compress2`, the length really used. The
    // buffer must come from malloc because the stb writer releases it with free; a null return
    // makes the write fail, which `savePng` turns into an exception.
    uLongf size = compressBound(uLong(length));
    auto* out = static_cast<unsigned char*>(malloc(size));
    if (!out || compress2(out, &size, data, uLong(length), Z_BEST_COMPRESSION) != Z_OK) {
        free(out);
        return nullptr;
    }
    *outLength = int(size);
    return out;
}

}  // namespace

// Has to be defined before stb_image_write.h is included below, or the writer compiles in its own
// deflate.
#define STBIW_ZLIB_COMPRESS deflateTight
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

namespace assetc {

namespace {

// A fixed path: the machine that builds an atlas with emoji needs the font installed here.
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// The first code point of UTF-8 `text`.
char32_t firstCodePoint(const std::string& text) {
    // The lead byte tells how many bytes follow, and each of those adds six bits. U+1F381 is F0 9F
    // 8E 81: three follow, the lead gives 0, and 1F, 0E and 01 join to 1F381. Text that is empty
    // or cut short gives 0. Later code points are ignored, so a joined sequence is drawn as its
    // first emoji.
    if (text.empty()) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    if (s[0] < 0x80) return s[0];
    const int extra = s[0] >= 0xF0 ? 3 : s[0] >= 0xE0 ? 2 : 1;
    if (text.size() < size_t(extra) + 1) return 0;
    char32_t c = s[0] & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) c = (c << 6) | (s[i] & 0x3F);
    return c;
}

}  // namespace

Picture loadPng(const std::string& file) {
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes stb add alpha to files without it, so the copy is always four
    // bytes a pixel.
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!data) throw std::runtime_error(file + ": " + stbi_failure_reason());
    Picture p{w, h, std::vector<uint8_t>(data, data + size_t(w) * h * 4)};
    stbi_image_free(data);
    return p;
}

void savePng(const Picture& picture, const std::string& file) {
    const auto folder = std::filesystem::path(file).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    // Written beside the target and then renamed over it, so a failed write does not leave a
    // half-made file under the final name.
    const std::string temp = file + ".part.png";
    if (!stbi_write_png(temp.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4))
        throw std::runtime_error(file + ": cannot be written");
    std::filesystem::rename(temp, file);
}

Picture renderSvg(const std::string& file, int width, int height, float scale, const std::string& work) {
    if (!std::filesystem::exists(file)) throw std::runtime_error(file + ": no such file");
    static std::atomic<int> serial{0};
    // Workers share the folder, and two entries may draw the same SVG at different sizes, so the
    // name comes from a counter and not from the source.
    const std::string out = work + "/svg-" + std::to_string(serial++) + ".png";
    std::vector<std::string> args{"rsvg-convert", "-f", "png", "-o", out};
    // A full size wins over the scale; with either side at 0 the scale alone counts, and at 1 the
    // drawing keeps its own size.
    if (width > 0 && height > 0) {
        args.insert(args.end(), {"-w", std::to_string(width), "-h", std::to_string(height)});
    } else if (scale != 1) {
        args.insert(args.end(), {"-z", std::to_string(scale)});
    }
    args.push_back(file);
    runProgram(args);
    Picture p = loadPng(out);
    std::filesystem::remove(out);
    return p;
}

// `Colour` must not be passed: whatever is neither Gold nor Ghost is treated as grey. The caller
// in main.cpp tests for it first.
void applyLook(Picture& picture, SpriteLook look) {
    // Ghost follows the see-through blue a room gives its next thing; grey keeps the shading, dimmed.
    const float ghostTint[3] = {0.75f, 0.92f, 1.0f}, greyTint[3] = {0.80f, 0.82f, 0.92f};
    // Gold: the shadows bronze, the middle a warm gold, the lights almost cream.
    const float bronze[3] = {0.45f, 0.26f, 0.05f}, gold[3] = {1.0f, 0.76f, 0.16f},
                cream[3] = {1.0f, 0.97f, 0.72f};
    const bool ghost = look == SpriteLook::Ghost;
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        uint8_t* p = &picture.rgba[i];
        if (p[3] == 0) continue;
        const float luma = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
        if (look == SpriteLook::Gold) {
            // Spread the shading a little so a flat picture still shines.
            const float t = std::clamp(0.05f + 0.95f * luma, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c) {
                // Two straight ramps that meet at `gold` when t is 0.6. A luma of 0.5 gives t =
                // 0.525, seven eighths of the way from bronze, so red comes out at 237.
                const float v = t < 0.6f ? bronze[c] + (gold[c] - bronze[c]) * (t / 0.6f)
                                         : gold[c] + (cream[c] - gold[c]) * ((t - 0.6f) / 0.4f);
                p[c] = uint8_t(std::min(255.0f, v * 255.0f + 0.5f));
            }
            continue;
        }
        // Ghost keeps even black at 0.55 so the plan stays pale; grey runs from 0.30 to 0.75, so
        // white never looks lit.
        const float level = ghost ? 0.55f + 0.45f * luma : 0.30f + 0.45f * luma;
        const float* tint = ghost ? ghostTint : greyTint;
        for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::min(255.0f, level * tint[c] * 255.0f + 0.5f));
        if (ghost) p[3] = uint8_t(p[3] * 0.7f + 0.5f);
    }
}

Picture fit(const Picture& picture, int width, int height) {
    // The tighter side decides. A 136 by 128 picture put into 128 square gets k = 0.94 and becomes
    // 128 by 120, with 4 clear rows above and below.
    const float k = std::min(float(width) / float(picture.width), float(height) / float(picture.height));
    // At least one pixel, as a very thin picture would otherwise round to nothing.
    const int w = std::max(1, int(picture.width * k + 0.5f)), h = std::max(1, int(picture.height * k + 0.5f));
    Picture scaled{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    // The last three arguments are the channel count, the alpha channel's index and no flags:
    // colour is weighted by alpha, so clear pixels do not bleed into the edges, and blending is
    // done in linear light.
    stbir_resize_uint8_srgb(picture.rgba.data(), picture.width, picture.height, 0, scaled.rgba.data(), w, h,
                            0, 4, 3, 0);
    Picture out{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 0)};
    const int x0 = (width - w) / 2, y0 = (height - h) / 2;
    for (int y = 0; y < h; ++y) std::memcpy(out.at(x0, y0 + y), scaled.at(0, y), size_t(w) * 4);
    return out;
}

Picture renderEmoji(const std::string& text, int width, int height) {
    // FreeType faces are not shared between threads; one at a time is quick enough.
    static std::mutex lock;
    // Held to the end, because the glyph's bitmap belongs to the shared face and the next load
    // would overwrite it.
    std::lock_guard<std::mutex> hold(lock);
    static FT_Library library = nullptr;
    static FT_Face face = nullptr;
    if (!library) {
        if (FT_Init_FreeType(&library) || FT_New_Face(library, kEmojiFont, 0, &face))
            throw std::runtime_error(std::string(kEmojiFont) + ": cannot open the emoji font");
        if (face->num_fixed_sizes > 0) FT_Select_Size(face, face->num_fixed_sizes - 1);  // its largest strike
    }
    const char32_t c = firstCodePoint(text);
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    // Glyph 0 is the font's missing-character mark, refused here so it does not land in the atlas.
    if (!glyph) throw std::runtime_error("the emoji font has no \"" + text + "\"");
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
        throw std::runtime_error("cannot draw the emoji \"" + text + "\"");
    const FT_Bitmap& b = face->glyph->bitmap;
    // The copy below reads four bytes a pixel, which only this format has; a plain outline glyph
    // would be one grey byte.
    if (b.pixel_mode != FT_PIXEL_MODE_BGRA)
        throw std::runtime_error("the emoji \"" + text + "\" has no colour picture");
    Picture p{int(b.width), int(b.rows), std::vector<uint8_t>(size_t(b.width) * b.rows * 4)};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* s = b.buffer + size_t(y) * size_t(b.pitch) + size_t(x) * 4;
            uint8_t* d = p.at(x, y);
            // Dividing by alpha gives the straight colour back: a stored 100 at alpha 128 becomes
            // 199. Alpha 0 has no colour to recover and would divide by zero, and the cap at 255
            // stops a value above its alpha from wrapping round.
            const int a = s[3];
            // The font's pixels are premultiplied BGRA.
            d[0] = uint8_t(a ? std::min(255, s[2] * 255 / a) : 0);
            d[1] = uint8_t(a ? std::min(255, s[1] * 255 / a) : 0);
            d[2] = uint8_t(a ? std::min(255, s[0] * 255 / a) : 0);
            d[3] = uint8_t(a);
        }
    return fit(p, width, height);
}

}  // namespace assetc
