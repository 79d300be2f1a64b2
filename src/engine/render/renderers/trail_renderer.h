// A ribbon left behind a moving object. It records the object's world
// position after the late updates of every step (simulation, drawn or not)
// and draws the points as a camera-facing strip, widest and first colour at
// the object, last colour where the points are about to expire.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderers/drawable.h"

template <class T>
class Type;

class TrailRenderer : public Drawable {
public:
    static void describe(Type<TrailRenderer>& type);

    float time = 5;                      ///< Game seconds a point lives.
    float startWidth = 1, endWidth = 0;  ///< Units, at the object and at the oldest point.
    glm::vec4 startColor{1}, endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;  ///< Units the object moves before a new point.
    bool emitting = true;            ///< When false no point is added; old ones still expire.
    /// Shader of the material made when none is set.
    std::string shader = "Particles/Alpha";

    /// Removes every point.
    void clear() { points_.clear(); }

    struct Point {
        glm::vec3 position{0};
        double born = 0;  ///< Game seconds.
    };
    /// Oldest first.
    const std::vector<Point>& points() const { return points_; }

    Bounds worldBounds() const override;

protected:
    void draw(DrawList& list, Pass& pass) const override;

private:
    void onCreated() override;
    void onLateUpdate() override;
    void onOriginShift(glm::vec3 offset) override;

    std::vector<Point> points_;
};
