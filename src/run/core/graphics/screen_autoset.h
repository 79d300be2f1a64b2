// Lowers the render resolution of large screens to the 720 × 1280 design
// size, when created and on every resume: the picture is drawn at that size and
// stretched over the screen, which cameras, the canvas and the pointer keep.
// The stored width flips between even and odd on each application, which forces
// the size to be applied again.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

class ScreenAutoset : public Component {
public:
    static void describe(Type<ScreenAutoset>& type);

    int scaleWidth = 0, scaleHeight = 0;  ///< pixels; 0 until chosen

    /// Chooses or re-applies the size for a screen of `screen` pixels; the
    /// size to set, or zero when the resolution stays.
    glm::ivec2 setDesignContentScale(glm::ivec2 screen);
    void setDesignContentScale();

private:
    void onCreated() override { setDesignContentScale(); }
    void onPause(bool paused) override {
        if (!paused) setDesignContentScale();
    }
};
