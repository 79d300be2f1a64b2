#include "engine/render/text/font.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/text.h"
#include "engine/render/backend/texture.h"

namespace {

constexpr int kPadding = 1;  // pixels between atlas cells, so filtering never bleeds

// Characters a line may not start with, and may not end with (Chinese and Latin).
constexpr std::u32string_view kNoLineStart = U"，。！？、：；）》」』】,.!?:;)]}%…·";
constexpr std::u32string_view kNoLineEnd = U"（《「『【([{";

bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F) || c >= 0x1F000;
}

struct Glyph {
    glm::vec4 uv{0};      // u0, v0 (top), u1, v1
    glm::vec2 offset{0};  // bitmap's top-left from the pen, y up
    glm::vec2 size{0};    // pixels
    float advance = 0;
    bool empty = true;
};

/// A line of a laid-out text: characters [begin, end) and their width.
struct TextLine {
    size_t begin, end;
    float width;
};

/// Whether a line may break before character `i` of a line that starts at
/// `begin`: at spaces and around characters that break anywhere, but never
/// before closing or after opening punctuation.
bool mayBreakBefore(const std::u32string& text, size_t i, size_t begin) {
    if (i <= begin) return false;
    const char32_t c = text[i], before = text[i - 1];
    return (c == U' ' || breaksAnywhere(c) || breaksAnywhere(before) || before == U' ') &&
           kNoLineStart.find(c) == std::u32string_view::npos &&
           kNoLineEnd.find(before) == std::u32string_view::npos;
}

/// Breaks `text` into lines at its newlines and, given a `wrapWidth`, at the
/// last allowed break before a line grows too wide (anywhere when it has
/// none). A wrapped line loses its trailing spaces, the next its leading ones.
std::vector<TextLine> breakLines(const std::u32string& text, const std::vector<float>& advance,
                                 float wrapWidth) {
    std::vector<TextLine> lines;
    size_t begin = 0;
    float width = 0;
    size_t lastBreak = std::u32string::npos;  // a break allowed before this index
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastBreak = std::u32string::npos;
            continue;
        }
        if (mayBreakBefore(text, i, begin)) lastBreak = i;
        if (wrapWidth > 0 && width + advance[i] > wrapWidth && i > begin) {
            size_t cut = lastBreak != std::u32string::npos ? lastBreak : i;
            float w = 0;
            for (size_t k = begin; k < cut; ++k) w += advance[k];
            size_t end = cut;
            while (end > begin && text[end - 1] == U' ') w -= advance[--end];  // no trailing spaces
            lines.push_back({begin, end, w});
            begin = cut;
            while (begin < text.size() && text[begin] == U' ') ++begin;
            width = 0;
            for (size_t k = begin; k <= i && k < text.size(); ++k) width += advance[k];
            lastBreak = std::u32string::npos;
            continue;
        }
        width += advance[i];
    }
    return lines;
}

}  // namespace

/// A font file read piece by piece as FreeType asks, rather than mapped whole:
/// a face touches its tables and the glyphs drawn, not megabytes of CJK outlines.
struct FontFile {
    FT_StreamRec stream{};

    explicit FontFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size <= 0) {
            if (fd >= 0) ::close(fd);
            throw std::runtime_error(fmt::format("{}: cannot read font", path));
        }
        stream.descriptor.value = fd;
        stream.size = static_cast<unsigned long>(info.st_size);
        stream.read = read;
        stream.close = [](FT_Stream s) {
            if (s->descriptor.value >= 0) ::close(int(s->descriptor.value));
            s->descriptor.value = -1;
        };
    }
    ~FontFile() {
        if (stream.descriptor.value >= 0) ::close(int(stream.descriptor.value));
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    /// FreeType's read: `count` bytes at `offset`, or with `count` 0 a seek, which
    /// answers 0 when it lands inside the file.
    static unsigned long read(FT_Stream s, unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (count == 0) return offset <= s->size ? 0 : 1;
        size_t done = 0;
        while (done < count) {
            const ssize_t n =
                ::pread(int(s->descriptor.value), buffer + done, count - done, off_t(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += size_t(n);
        }
        return done;
    }
};

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<std::unique_ptr<FontFile>> files;  ///< outlive the faces read from them
    std::vector<FT_Face> faces;
    // Glyphs go straight to the GPU's copy as they are drawn: no memory copy of the atlas.
    std::shared_ptr<Texture> atlas = Texture::blank({kAtlasWidth, kAtlasFirstHeight}, TextureFormat::R8);
    int height = kAtlasFirstHeight;  ///< rows of the atlas now
    uint32_t generation = 1;
    bool relaying = false;
    // Shelf packing: rows of glyphs, left to right, top to bottom.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;  // character, pixel size, outline pixels
    std::map<int, std::pair<float, float>> metrics;          // pixel size: ascent, line height

    ~Impl() {
        for (FT_Face f : faces) FT_Done_Face(f);
        if (stroker) FT_Stroker_Done(stroker);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face faceFor(char32_t c, FT_UInt& index) {
        for (FT_Face f : faces)
            if ((index = FT_Get_Char_Index(f, c)) != 0) return f;
        index = 0;
        return faces.front();
    }

    void setSize(FT_Face f, int pixels) { FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixels)); }

    std::pair<float, float> lineMetrics(int pixels) {
        auto it = metrics.find(pixels);
        if (it != metrics.end()) return it->second;
        FT_Face f = faces.front();
        setSize(f, pixels);
        float ascent = f->size->metrics.ascender / 64.0f;
        float height = f->size->metrics.height / 64.0f;
        return metrics[pixels] = {ascent, std::max(height, float(pixels))};
    }

    bool place(int w, int h, glm::ivec2& at) {
        if (shelfX + w + kPadding > kAtlasWidth) {
            shelfX = 0;
            shelfY += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        if (shelfY + h + kPadding > height || w + kPadding > kAtlasWidth) return false;
        at = {shelfX + kPadding, shelfY + kPadding};
        shelfX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h + kPadding);
        return true;
    }

    /// Empties the atlas, twice as tall while it may grow: every glyph is drawn again.
    void restart() {
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
        height = std::min(height * 2, kAtlasHeight);
        atlas->clear({kAtlasWidth, height});
        ++generation;
    }

    /// Finds room for a glyph, restarting the atlas when it is full; false when
    /// even the tallest empty atlas cannot hold it.
    bool makeRoom(int w, int h, glm::ivec2& at) {
        if (place(w, h, at)) return true;
        for (;;) {
            restart();
            if (place(w, h, at)) return true;
            if (height == kAtlasHeight) return false;
        }
    }

    const Glyph& glyph(char32_t c, int pixels, int outline) {
        auto key = std::make_tuple(c, pixels, outline);
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second;
        Glyph g;
        FT_UInt index = 0;
        FT_Face face = faceFor(c, index);
        setSize(face, pixels);
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) {
            g.advance = face->glyph->advance.x / 64.0f;
            FT_Glyph shape = nullptr;
            if (FT_Get_Glyph(face->glyph, &shape) == 0) {
                if (outline > 0 && shape->format == FT_GLYPH_FORMAT_OUTLINE) {
                    FT_Stroker_Set(stroker, FT_Fixed(outline * 64), FT_STROKER_LINECAP_ROUND,
                                   FT_STROKER_LINEJOIN_ROUND, 0);
                    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
                }
                if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
                    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
                    const FT_Bitmap& b = bitmap->bitmap;
                    int w = int(b.width), h = int(b.rows);
                    glm::ivec2 at;
                    if (w > 0 && h > 0 && !makeRoom(w, h, at)) w = h = 0;  // larger than the atlas: not drawn
                    if (w > 0 && h > 0) {
                        std::vector<uint8_t> block(size_t(w) * h);
                        for (int y = 0; y < h; ++y)
                            std::copy_n(b.buffer + y * b.pitch, w, &block[size_t(y) * w]);
                        atlas->write(at, {w, h}, block.data());
                        const glm::vec2 s(1.0f / kAtlasWidth, 1.0f / float(height));
                        g.uv = {at.x * s.x, at.y * s.y, (at.x + w) * s.x, (at.y + h) * s.y};
                        g.offset = {float(bitmap->left), float(bitmap->top)};
                        g.size = {float(w), float(h)};
                        g.empty = false;
                    }
                }
                FT_Done_Glyph(shape);
            }
        }
        return glyphs[key] = g;
    }
};

Font::Font(const std::vector<std::string>& files) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType does not start");
    FT_Stroker_New(impl_->library, &impl_->stroker);
    for (const auto& file : files) {
        auto& source = impl_->files.emplace_back(std::make_unique<FontFile>(file));
        FT_Open_Args args{};
        args.flags = FT_OPEN_STREAM;
        args.stream = &source->stream;
        FT_Face face = nullptr;
        // A face that fails to open has already closed its stream.
        if (FT_Open_Face(impl_->library, &args, 0, &face) != 0)
            throw std::runtime_error(fmt::format("{}: cannot read font", file));
        impl_->faces.push_back(face);
    }
    if (impl_->faces.empty()) throw std::runtime_error("a font needs at least one face");
    impl_->atlas->filter = TextureFilter::Linear;
    impl_->atlas->wrap = TextureWrap::Clamp;
    impl_->atlas->name = "glyph atlas";
}

Font::~Font() = default;

std::vector<std::string> Font::defaultFiles() {
    return {"/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

const std::shared_ptr<Texture>& Font::atlas() const { return impl_->atlas; }
uint32_t Font::generation() const { return impl_->generation; }

void Font::warm(std::string_view utf8, float size, float outline) {
    layout(utf8, {.size = size, .outline = outline});
}

TextLayout Font::layout(std::string_view utf8, const TextStyle& style) {
    int pixels = std::max(1, int(std::lround(style.size)));
    int outline = std::max(0, int(std::lround(style.outline)));
    auto [ascent, lineHeight] = impl_->lineMetrics(pixels);
    lineHeight *= style.lineSpacing;
    std::u32string text = text::decodeUtf8(utf8);

    std::vector<float> advance(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        advance[i] = text[i] == U'\n' ? 0 : impl_->glyph(text[i], pixels, 0).advance;
    const std::vector<TextLine> lines = breakLines(text, advance, style.wrapWidth);

    TextLayout out;
    out.atlas = impl_->atlas.get();
    out.ascent = ascent;
    out.lines = int(lines.size());
    float boxWidth = style.wrapWidth;
    for (const auto& l : lines) out.size.x = std::max(out.size.x, l.width);
    if (boxWidth <= 0) boxWidth = out.size.x;
    out.size.y = lineHeight * float(lines.size());
    uint32_t generation = impl_->generation;
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        bool isOutline = pass == 0;
        for (size_t n = 0; n < lines.size(); ++n) {
            const TextLine& l = lines[n];
            float x = style.align == TextAlign::Left     ? 0
                      : style.align == TextAlign::Center ? (boxWidth - l.width) * 0.5f
                                                         : boxWidth - l.width;
            float baseline = -ascent - lineHeight * float(n);
            for (size_t i = l.begin; i < l.end; ++i) {
                const Glyph& g = impl_->glyph(text[i], pixels, isOutline ? outline : 0);
                if (!g.empty) {
                    glm::vec2 p(std::round(x + g.offset.x), std::round(baseline + g.offset.y));
                    out.glyphs.push_back({{p.x, p.y - g.size.y, p.x + g.size.x, p.y},
                                          g.uv,
                                          isOutline,
                                          static_cast<uint32_t>(i)});
                }
                x += advance[i];
            }
        }
    }
    // A full atlas started again while laying out: earlier glyphs of this text are
    // gone, so lay out once more into the fresh atlas (which then holds them all).
    if (impl_->generation != generation && !impl_->relaying) {
        impl_->relaying = true;
        TextLayout again = layout(utf8, style);
        impl_->relaying = false;
        return again;
    }
    out.atlasGeneration = generation;
    return out;
}

bool Font::hasGlyph(char32_t c) const {
    FT_UInt index = 0;
    impl_->faceFor(c, index);
    return index != 0;
}
