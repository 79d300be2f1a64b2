/*
 * Draws a sprite into the canvas batch as a stretched, nine-sliced or partly filled picture, and
 * registers the fields that content can set. On each draw the sprite is looked up again by name,
 * so a changed name takes effect at the next draw.
 */
#include "engine/canvas/graphics/ui_image.h"

#include "engine/canvas/graphics/sprites.h"
#include "engine/data/type.h"

// Names stand in the enumerators' order and carry no values, so a new type goes in at the same
// place in both lists.
void describe(Enum<ImageType>& e) {
    e.sequence({"Simple", "Sliced", "Filled"}).alias("Plain", ImageType::Simple);
}

void describe(Enum<FillMethod>& e) {
    e.sequence({"Horizontal", "Vertical", "Radial360"}).alias("Radial", FillMethod::Radial360);
}

void UiImage::describe(Type<UiImage>& type) {
    type.name("Image");
    type.base<Graphic>();
    type.field("sprite", &UiImage::sprite);
    type.field("type", &UiImage::type);
    type.field("border", &UiImage::border);
    type.field("borderScale", &UiImage::borderScale);
    type.field("fillMethod", &UiImage::fillMethod);
    type.field("fillAmount", &UiImage::fillAmount);
    type.field("fillOrigin", &UiImage::fillOrigin);
    type.field("preserveAspect", &UiImage::preserveAspect);
    type.method("SetSprite", &UiImage::setSprite);
}

RIPPLE_TYPE(UiImage);

// The available width plays no part. A name that finds no sprite gives zero, since the white
// fallback in `draw` is not applied here.
glm::vec2 UiImage::preferredSize(float, const GraphicFrame&) {
    const Sprite* s = Sprites::find(sprite);
    return s ? s->pixelSize : glm::vec2(0);
}

void UiImage::draw(UiBatch& batch, glm::vec4 rect, glm::vec4 tint, const GraphicFrame&) {
    // Plain colour samples white from the sprite pages, so it joins their batch.
    const Sprite* found = Sprites::find(sprite.empty() ? "builtin/white" : sprite);
    if (!found) return;  // a missing picture shows nothing rather than a square
    // Works on a copy, so the fallback border below stays with this image and does not reach
    // others using the sprite.
    Sprite s = *found;
    if (s.border == glm::vec4(0)) s.border = border;
    if (preserveAspect && type != ImageType::Sliced && s.pixelSize.x > 0 && s.pixelSize.y > 0) {
        glm::vec2 size(rect.z - rect.x, rect.w - rect.y),
            centre((rect.x + rect.z) / 2, (rect.y + rect.w) / 2);
        // The smaller ratio wins, so the whole picture fits: a 50 by 50 sprite in a 200 by 100
        // rectangle gets min(4, 2) = 2 and is drawn 100 by 100 about the centre.
        float k = std::min(size.x / s.pixelSize.x, size.y / s.pixelSize.y);
        glm::vec2 half = s.pixelSize * k * 0.5f;
        rect = {centre - half, centre + half};
    }
    switch (type) {
        case ImageType::Simple:
            batch.image(rect, s, tint);
            break;
        case ImageType::Sliced:
            batch.sliced(rect, s, tint, borderScale);
            break;
        case ImageType::Filled:
            batch.filled(rect, s, tint, fillMethod, fillAmount, fillOrigin);
            break;
    }
}
