// Text standing in the world (a floating score, a sign): laid out with the
// shared font and drawn as a flat mesh facing -z, centred on its object.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/renderers/drawable.h"

class Mesh;
class Font;
template <class T>
class Type;

class TextRenderer : public Drawable {
public:
    static void describe(Type<TextRenderer>& type);

    /// The game's font (Smiley Sans, then WenQuanYi Micro Hei), opened on first use.
    static Font& sharedFont();

    std::string text;
    float size = 1;      ///< Height of a line, in world units.
    glm::vec4 color{1};  ///< Linear RGBA.
    float outline = 0;   ///< Outline width, as a share of `size` (0.08 is bold).
    glm::vec4 outlineColor{0, 0, 0, 1};

    Bounds worldBounds() const override;

protected:
    void draw(DrawList& list, Pass& pass) const override;

private:
    /// Lays the text out again when it or its look changed.
    void refresh() const;

    mutable std::shared_ptr<Mesh> mesh_;
    mutable std::shared_ptr<Material> material_;
    mutable std::string shown_;
    mutable glm::vec4 shownLook_{-1};
    mutable uint32_t generation_ = 0;
};
