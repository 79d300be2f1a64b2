/*
 * Picks a render size that keeps the screen's proportions and covers 720 × 1280, stores it and
 * hands it to the render scene; later calls reuse the stored size.
 */
#include "run/core/graphics/screen_autoset.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/render/render_scene.h"

namespace {
constexpr int kDesignWidth = 720, kDesignHeight = 1280;
constexpr float kDesignRatio = 0.5625f;
}  // namespace

void ScreenAutoset::describe(Type<ScreenAutoset>&) {}
RIPPLE_TYPE(ScreenAutoset);

glm::ivec2 ScreenAutoset::setDesignContentScale(glm::ivec2 screen) {
    if (scaleWidth == 0 && scaleHeight == 0) {
        if (screen.x <= 0 || screen.y <= 0) return glm::ivec2(0);
        const float r = float(screen.x) / float(screen.y);
        int w = kDesignWidth, h = kDesignHeight;
        if (r > kDesignRatio) w = int(std::floor(kDesignHeight * r));
        // A 1080 × 2160 screen gives r = 0.5, so the width stays 720 and the height becomes 720 /
        // 0.5 = 1440.
        if (r < kDesignRatio) h = int(std::floor(kDesignWidth / r));
        // Nothing is stored on this path, so a small screen is measured again on the next call.
        if (float(w) / float(screen.x) >= 1) return glm::ivec2(0);
        scaleWidth = w;
        scaleHeight = h;
    }
    if (scaleWidth < 1 || scaleHeight < 1) return glm::ivec2(0);
    // 720 becomes 721, and the next call brings it back to 720.
    scaleWidth += scaleWidth % 2 == 0 ? 1 : -1;
    return {scaleWidth, scaleHeight};
}

void ScreenAutoset::setDesignContentScale() {
    const glm::ivec2 size = setDesignContentScale(glm::ivec2(RenderScene::screenSize()));
    if (size.x > 0) RenderScene::setRenderSize(size);
}
