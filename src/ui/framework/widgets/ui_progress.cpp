/*
 * Turns a value into a number of filled segments and lays them over a background row. init
 * remembers where the first segments stand, then runs layOut for the background and again for the
 * foreground, and last reports through onValueChange.
 */
#include "ui/framework/widgets/ui_progress.h"

#include <cmath>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "ui/framework/widgets/widget_images.h"

void UIProgress::describe(Type<UIProgress>& type) {
    type.field("maxValue", &UIProgress::maxValue);
    type.field("minValue", &UIProgress::minValue);
    type.field("m_listImageForeground", &UIProgress::m_listImageForeground).required();
    type.field("m_listImageBackground", &UIProgress::m_listImageBackground).required();
    type.field("m_IImageCount", &UIProgress::m_IImageCount);
    type.field("m_vec3Interval", &UIProgress::m_vec3Interval);
    type.field("m_testInt", &UIProgress::m_testInt);
    type.method("test", &UIProgress::test);
    type.method("init", &UIProgress::init);
}
RIPPLE_TYPE(UIProgress);

void UIProgress::layOut(std::vector<Ref<UiImage>>& list, int count, glm::vec3 start, bool inFront) {
    // Uses the full segment count, not count, so filled segments line up with the background ones.
    // Five segments 20 apart get an offset of 40 and run from -40 to 40 about the start.
    glm::vec3 offset = static_cast<float>(m_IImageCount - 1) * m_vec3Interval / 2.0f;
    for (int i = 0; i < count; ++i) {
        UiImage* image = widget_images::imageAt(list, static_cast<size_t>(i));
        if (!image) return;
        SceneObject& o = image->object();
        o.setActive(true);
        // Filled segments go last among their siblings and background ones first, which keeps the
        // fill in front.
        o.setSiblingIndex(inFront ? o.parent()->childCount() - 1 : 0);
        o.setLocalPosition(start + static_cast<float>(i) * m_vec3Interval - offset);
    }
    widget_images::hideFrom(list, static_cast<size_t>(std::max(count, 0)));
}

void UIProgress::init(int value) {
    // Read once, because layOut moves these same first images and a later reading would shift the
    // bar.
    if (m_isFirstTime) {
        if (!m_listImageForeground.empty() && m_listImageForeground.front())
            m_vec3StartForeground = m_listImageForeground.front()->object().localPosition();
        if (!m_listImageBackground.empty() && m_listImageBackground.front())
            m_vec3StartBackground = m_listImageBackground.front()->object().localPosition();
        m_isFirstTime = false;
    }
    m_IValue = value;
    layOut(m_listImageBackground, m_IImageCount, m_vec3StartBackground, false);
    // For a range of 0 to 100 and 10 segments, 35 gives 3.5 and fills 3. A value below minValue
    // gives a negative count, which hides all the filled segments.
    double share = static_cast<double>(value - minValue) * m_IImageCount / (maxValue - minValue);
    layOut(m_listImageForeground, static_cast<int>(std::floor(share)), m_vec3StartForeground, true);
    // Runs on every init, even for an unchanged value; value() already returns the new one.
    if (onValueChange) onValueChange();
}
