// A label: UTF-8 text in the game's fonts, wrapped to its rectangle's width,
// with an optional outline. Glyphs are drawn at the screen's real pixel size,
// so text stays sharp at any window size. Not a raycast target by default,
// so a caption never takes a press from its button.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/graphics/graphic.h"

template <class E>
class Enum;
class Font;
struct TextLayout;

/// Where content sits in a rectangle (text, and children of a layout group).
enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
void describe(Enum<TextAnchor>& e);
/// x and y shares (0 left/bottom .. 1 right/top) of an anchor.
glm::vec2 anchorShare(TextAnchor anchor);

class Text : public Graphic {
public:
    static void describe(Type<Text>& type);

    Text();
    ~Text() override;

    std::string text;
    float size = 32;    ///< Design units, roughly the em size.
    float outline = 0;  ///< Outline width in design units; 0 for none.
    glm::vec4 outlineColor{0.1f, 0.1f, 0.2f, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;       ///< Breaks lines at the rectangle's width.
    float lineSpacing = 1;  ///< Times the font's line height.
    /// A line that does not wrap and is wider than its rectangle is drawn
    /// smaller to fit, down to this size (design units); 0 never shrinks it.
    float minSize = 0;
    /// Colour tags in the text: "[RRGGBB]" colours what follows until "[-]", which returns to
    /// the colour before; the tags themselves are not drawn.
    bool richText = false;

    /// The text without its colour tags, and the colour of each of its code points (the
    /// label's own `base` outside any tag).
    struct Coloured {
        std::string text;
        std::vector<glm::vec4> colours;
    };
    static Coloured parseColourTags(std::string_view text, glm::vec4 base);

    void setText(std::string value) { text = std::move(value); }
    /// Width of the longest line (unwrapped unless `wrap`) and height of all lines, design units.
    glm::vec2 preferredSize(float width, const GraphicFrame& frame) override;

    /// The game's font, opened on first use; null (logged) when its files are missing.
    static Font* font();

protected:
    void draw(UiBatch& batch, glm::vec4 rect, glm::vec4 color, const GraphicFrame& frame) override;

private:
    /// The layout for a wrap width in pixels (0: none), cached until something changes.
    const TextLayout* layout(float wrapPixels, const GraphicFrame& frame);
    /// `size`, or less for a line that `minSize` lets shrink into `boxWidth`.
    float fittedSize(float boxWidth, const GraphicFrame& frame);
    /// `text`, or without its colour tags.
    const std::string& drawnText();
    float drawnSize_ = 32;  ///< The size the next layout uses.

    struct Cache;
    std::unique_ptr<Cache> cache_;
};
