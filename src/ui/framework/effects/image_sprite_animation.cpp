/*
 * Steps an image through sprite names that are looked up once, at creation.
 */
#include "ui/framework/effects/image_sprite_animation.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "ui/framework/sprites/image_util.h"

void ImageSpriteAnimation::describe(Type<ImageSpriteAnimation>& type) {
    type.field("imagePrefix", &ImageSpriteAnimation::imagePrefix);
    type.field("fps", &ImageSpriteAnimation::m_fps);
    type.field("loop", &ImageSpriteAnimation::m_loop);
}
RIPPLE_TYPE(ImageSpriteAnimation);

void ImageSpriteAnimation::onCreated() {
    m_image = getComponent<UiImage>();
    m_spriteList = ImageUtil::GetSpriteWithPrefix(imagePrefix);
    // Playback stays off for an empty list, so `onUpdate` does not index into it.
    m_play = !m_spriteList.empty();
}

void ImageSpriteAnimation::onUpdate() {
    if (!m_play || m_fps < 1) return;
    m_delta += Time::delta();
    float frame = 1.0f / static_cast<float>(m_fps);
    if (m_delta <= frame) return;
    // Subtracting keeps the remainder: at 5 fps a picture lasts 0.2 s, so 0.25 s gathered leaves
    // 0.05 s for the next.
    m_delta -= frame;
    if (++m_curIndex >= static_cast<int>(m_spriteList.size())) {
        m_curIndex = 0;
        // Without looping, the run ends back on the first sprite, not on the last.
        m_play = m_loop;
    }
    if (UiImage* image = m_image.get()) image->setSprite(m_spriteList[m_curIndex]);
}
