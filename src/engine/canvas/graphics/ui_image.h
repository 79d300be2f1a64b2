// A picture filling its rectangle: stretched (plain), nine-sliced (corners
// keep their size, edges and middle stretch) or filled (a share of it shown,
// across, up or round like a clock hand). No sprite draws plain colour.
// Content calls it <Image>.
#pragma once

#include <string>

#include "engine/canvas/graphics/graphic.h"
#include "engine/render/backend/ui_batch.h"

template <class E>
class Enum;

enum class ImageType : uint8_t { Simple, Sliced, Filled };
void describe(Enum<ImageType>& e);
void describe(Enum<FillMethod>& e);

class UiImage : public Graphic {
public:
    static void describe(Type<UiImage>& type);

    /// A `Sprites` name; empty draws plain colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    /// Slice borders in the sprite's pixels (left, bottom, right, top) when the sprite has none.
    glm::vec4 border{0};
    /// Design units per sprite pixel of the slice borders.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  ///< 0..1
    /// 0 fills from the left or bottom, 1 from the right or top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Keeps the picture's shape inside the rectangle (plain and filled images).
    bool preserveAspect = false;

    void setSprite(std::string name) { sprite = std::move(name); }
    /// The sprite's pixel size as design units.
    glm::vec2 preferredSize(float width, const GraphicFrame& frame) override;

protected:
    void draw(UiBatch& batch, glm::vec4 rect, glm::vec4 color, const GraphicFrame& frame) override;
};
