/*
 * Lays out a label's text and draws it, with optional wrapping, shrinking, outline and colour
 * tags. Both `preferredSize` and `draw` first set `drawnSize_` and then call `layout`, which reads
 * it, so that order matters. `layout` works in screen pixels and keeps one result in the cache;
 * its callers divide by the pixels per unit to return to design units. `drawnText` strips the tags
 * before layout, and `draw` passes the matching colours to the batch.
 */
#include "engine/canvas/graphics/text.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"

// Holds three separate memos, each with its own key: the laid out text, the parsed colour tags and
// the fitted size.
struct Text::Cache {
    std::string text;
    // The drawn text and its colours, for a label with colour tags.
    std::string taggedFrom;
    // `drawnText` compares this with a colour whose alpha is 1, so -1 cannot match and the first
    // call parses.
    glm::vec4 taggedBase{-1};
    Coloured tagged;
    TextStyle style;
    uint32_t generation = 0;
    TextLayout layout;
    bool valid = false;
    // The size a line shrunk to fit its box, for that text, size and box.
    std::string fitText;
    float fitFrom = 0, fitBox = 0, fitPixels = 0, fitSize = 0;
};

void describe(Enum<TextAnchor>& e) {
    // The names must stay in the order of the `TextAnchor` values.
    e.sequence({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                "LowerLeft", "LowerCenter", "LowerRight"});
    e.alias("Left", TextAnchor::MiddleLeft).alias("Center", TextAnchor::MiddleCenter);
    e.alias("Right", TextAnchor::MiddleRight);
}

// Relies on the enum running row by row from the top, three to a row. MiddleRight is 5: 5 % 3 = 2
// gives x 1, and 5 / 3 = 1 gives y 0.5.
glm::vec2 anchorShare(TextAnchor anchor) {
    int i = int(anchor);
    return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

void Text::describe(Type<Text>& type) {
    type.base<Graphic>();
    type.field("text", &Text::text);
    type.field("size", &Text::size);
    type.field("outline", &Text::outline);
    type.field("outlineColor", &Text::outlineColor).alias("outlineColour");
    type.field("alignment", &Text::alignment).alias("align");
    type.field("wrap", &Text::wrap);
    type.field("lineSpacing", &Text::lineSpacing);
    type.field("minSize", &Text::minSize);
    type.field("richText", &Text::richText);
    type.method("SetText", &Text::setText);
}

RIPPLE_TYPE(Text);

Text::Text() : cache_(std::make_unique<Cache>()) { raycastTarget = false; }
// Defined here because `unique_ptr` needs the complete `Cache` to delete it, and the header only
// declares that type.
Text::~Text() = default;

namespace {
int hexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a') + 10;
    if (c >= 'A' && c <= 'F') return int(c - 'A') + 10;
    return -1;
}
/// "[RRGGBB]" at `at`, as a colour; false for anything else.
bool colourTag(const std::u32string& s, size_t at, glm::vec4& colour) {
    // A tag is eight code points, so index `at + 7` must exist; this test also keeps the digit
    // reads below in range. "[FF8000]" gives red 1, green 128 / 255 and blue 0.
    if (at + 7 >= s.size() || s[at] != '[' || s[at + 7] != ']') return false;
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(s[at + 1 + 2 * i]), low = hexDigit(s[at + 2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        colour[i] = float(high * 16 + low) / 255.0f;
    }
    colour.w = 1;
    return true;
}
}  // namespace

// Works on code points, not bytes, so that each kept character has exactly one colour.
// "a[FF0000]b[-]c" becomes "abc" with base, red, base. Brackets that form no valid tag stay in the
// text.
Text::Coloured Text::parseColourTags(std::string_view utf8, glm::vec4 base) {
    const std::u32string s = text::decodeUtf8(utf8);
    std::u32string kept;
    Coloured out;
    std::vector<glm::vec4> stack{base};
    for (size_t i = 0; i < s.size(); ++i) {
        glm::vec4 colour;
        if (colourTag(s, i, colour)) {
            stack.push_back(colour);
            // Skips seven here and one more in the loop's own step, eight in all.
            i += 7;
        } else if (s.compare(i, 3, U"[-]") == 0) {
            // The base colour stays at the bottom, so a stray "[-]" is dropped and `back()` has
            // something to return.
            if (stack.size() > 1) stack.pop_back();
            i += 2;
        } else {
            kept.push_back(s[i]);
            out.colours.push_back(stack.back());
        }
    }
    out.text = text::encodeUtf8(kept);
    return out;
}

// The initialiser runs once, and a failure is kept as well: the error is logged a single time and
// later calls return null without trying again.
Font* Text::font() {
    static std::unique_ptr<Font> instance = []() -> std::unique_ptr<Font> {
        try {
            return std::make_unique<Font>(Font::defaultFiles());
        } catch (const std::exception& e) {
            Console::error("interface text cannot be drawn: {}", e.what());
            return nullptr;
        }
    }();
    return instance.get();
}

const std::string& Text::drawnText() {
    if (!richText) return text;
    Cache& c = *cache_;
    // Alpha comes with the tint the label is drawn with.
    const glm::vec4 base(glm::vec3(color), 1);
    if (c.taggedFrom != text || c.taggedBase != base) {
        c.tagged = parseColourTags(text, base);
        c.taggedFrom = text;
        c.taggedBase = base;
    }
    return c.tagged.text;
}

// The returned pointer is into the cache, and the next call with other inputs overwrites what it
// points to. Null means no font or no text.
const TextLayout* Text::layout(float wrapPixels, const GraphicFrame& frame) {
    Font* f = font();
    if (!f || text.empty()) return nullptr;
    const std::string& shown = drawnText();
    TextStyle style;
    style.size = drawnSize_ * frame.pixelsPerUnit;
    // A wanted outline is at least one pixel wide, so it does not vanish at small scales: 0.5
    // units at 0.8 pixels per unit would be 0.4 and becomes 1.
    style.outline = outline > 0 ? std::max(1.0f, outline * frame.pixelsPerUnit) : 0;
    style.lineSpacing = lineSpacing;
    style.wrapWidth = wrapPixels;
    float x = anchorShare(alignment).x;
    style.align = x < 0.25f ? TextAlign::Left : x > 0.75f ? TextAlign::Right : TextAlign::Center;
    Cache& c = *cache_;
    // A new font generation also forces a fresh layout, even when text and style are unchanged.
    bool sameText = c.valid && c.text == shown && c.generation == f->generation() &&
                    c.style.size == style.size && c.style.outline == style.outline &&
                    c.style.lineSpacing == style.lineSpacing && c.style.align == style.align;
    // A label sized to its text is measured unwrapped and then drawn in a box it fits:
    // the unwrapped layout serves both, rather than two layouts every frame.
    bool fits =
        sameText && c.style.wrapWidth == 0 && style.wrapWidth > 0 && c.layout.size.x <= style.wrapWidth;
    // On a reuse through `fits` the cached style keeps wrap width 0, which `draw` depends on when
    // it works out the block's width.
    bool same = sameText && (c.style.wrapWidth == style.wrapWidth || fits);
    if (!same) {
        c.layout = f->layout(shown, style);
        c.text = shown;
        c.style = style;
        c.generation = f->generation();
        c.valid = true;
    }
    return &c.layout;
}

// Width is taken to grow in step with size: a 32 unit line measuring 400 in a box of 200 gets 16,
// or 20 if `minSize` is 20. Wrapped text and a `minSize` not below `size` are left alone.
float Text::fittedSize(float boxWidth, const GraphicFrame& frame) {
    if (wrap || minSize <= 0 || minSize >= size || boxWidth <= 0 || text.empty()) return size;
    Cache& c = *cache_;
    // Measuring at full size replaces the single cached layout. Without this return, a shrunk
    // label would be laid out twice on each draw.
    if (c.fitText == text && c.fitFrom == size && c.fitBox == boxWidth && c.fitPixels == frame.pixelsPerUnit)
        return c.fitSize;
    drawnSize_ = size;
    const TextLayout* l = layout(0, frame);
    const float width = l ? l->size.x / frame.pixelsPerUnit : 0;
    c.fitSize = width > boxWidth ? std::max(minSize, size * boxWidth / width) : size;
    c.fitText = text;
    c.fitFrom = size;
    c.fitBox = boxWidth;
    c.fitPixels = frame.pixelsPerUnit;
    return c.fitSize;
}

glm::vec2 Text::preferredSize(float width, const GraphicFrame& frame) {
    drawnSize_ = size;
    // Rounded up to whole pixels, so a fraction lost does not break a line early: 100.3 units at
    // 1.5 pixels per unit is 150.45 and becomes 151.
    float wrapPixels = wrap && width > 0 ? std::ceil(width * frame.pixelsPerUnit) : 0;
    const TextLayout* l = layout(wrapPixels, frame);
    if (!l) return glm::vec2(0);
    return l->size / frame.pixelsPerUnit;
}

void Text::draw(UiBatch& batch, glm::vec4 rect, glm::vec4 tint, const GraphicFrame& frame) {
    glm::vec2 box(rect.z - rect.x, rect.w - rect.y);
    float ppu = frame.pixelsPerUnit;
    float wrapPixels = wrap && box.x > 0 ? std::ceil(box.x * ppu) : 0;
    // Must come before `layout`: `fittedSize` may itself set `drawnSize_` to the full size while
    // measuring, and this assignment puts the final size in place.
    drawnSize_ = fittedSize(box.x, frame);
    const TextLayout* l = layout(wrapPixels, frame);
    if (!l || l->glyphs.empty()) return;
    glm::vec2 share = anchorShare(alignment);
    // A wrapped block is as wide as the box and aligns its lines itself.
    float blockWidth = cache_->style.wrapWidth > 0 ? cache_->style.wrapWidth / ppu : l->size.x / ppu;
    float blockHeight = l->size.y / ppu;
    // y grows upwards and `rect.w` is the top edge. A 40 unit block in a 100 unit box starts 30
    // below the top for a middle anchor, and at the top for an upper one.
    glm::vec2 topLeft(rect.x + (box.x - blockWidth) * share.x,
                      rect.w - (box.y - blockHeight) * (1 - share.y));
    // Unrotated and unscaled, the block starts on a whole pixel, so glyphs stay sharp.
    const glm::mat4& m = frame.toCanvas;
    if (std::abs(m[0][0] - 1) < 1e-4f && std::abs(m[1][1] - 1) < 1e-4f && std::abs(m[1][0]) < 1e-4f &&
        std::abs(m[0][1]) < 1e-4f) {
        // Rounds the position in screen pixels and moves the block by the difference: 10.3 at 2
        // pixels per unit shifts it by -0.15 units. Half the screen size has to be included,
        // because for an odd size it ends in .5 and changes the rounding.
        glm::vec2 pixel = (glm::vec2(m * glm::vec4(topLeft, 0, 1))) * ppu + frame.screenPixels * 0.5f;
        topLeft += (glm::round(pixel) - pixel) / ppu;
    }
    // The outline takes the tint's alpha but not its colour, so it fades together with the label.
    glm::vec4 outlineTint = outline > 0 ? outlineColor * glm::vec4(1, 1, 1, tint.w) : glm::vec4(0);
    batch.text(*l, topLeft, tint, outlineTint, 1 / ppu, richText ? &cache_->tagged.colours : nullptr);
}
