// What colour and fade animations drive on a component: graphics, canvas
// groups and renderers implement it. A component without it is still tinted
// when it has a described field "color" (RGBA) or, for alpha alone, "alpha".
#pragma once

#include <glm/glm.hpp>

class Tintable {
public:
    /// Linear RGBA, 0..1.
    virtual glm::vec4 tint() const = 0;
    virtual void setTint(const glm::vec4& rgba) = 0;

protected:
    ~Tintable() = default;
};
