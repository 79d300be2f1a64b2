/*
 * Keeps a queue of timed world positions and turns it into a ribbon. The late update drops expired
 * points and then may append one, so the queue stays ordered from oldest to newest; the bounds and
 * the drawing only read it. Width and colour are not stored with a point but worked out from its
 * age at each draw.
 */
#include "engine/render/renderers/trail_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/material.h"

void TrailRenderer::describe(Type<TrailRenderer>& type) {
    type.field("time", &TrailRenderer::time);
    type.field("startWidth", &TrailRenderer::startWidth);
    type.field("endWidth", &TrailRenderer::endWidth);
    type.field("startColor", &TrailRenderer::startColor);
    type.field("endColor", &TrailRenderer::endColor);
    type.field("minVertexDistance", &TrailRenderer::minVertexDistance);
    type.field("emitting", &TrailRenderer::emitting);
    type.field("shader", &TrailRenderer::shader);
}
RIPPLE_TYPE(TrailRenderer);

void TrailRenderer::onCreated() {
    if (sharedMaterials.empty() || !sharedMaterials[0]) setSharedMaterial(std::make_shared<Material>(shader));
}

void TrailRenderer::onOriginShift(glm::vec3 offset) {
    // Points are world positions and do not follow the object, so they have to be moved along with
    // the origin.
    for (Point& p : points_) p.position -= offset;
}

void TrailRenderer::onLateUpdate() {
    double now = Time::now();
    // Expiry comes before the emitting test, so a trail that is switched off still fades away.
    std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
    if (!emitting) return;
    glm::vec3 at = object().position();
    // The distance is measured from the newest point. An empty queue takes a point at once, so an
    // object at rest gets a new one whenever its last expires.
    if (points_.empty() || glm::distance(points_.back().position, at) >= minVertexDistance)
        points_.push_back({at, now});
}

Bounds TrailRenderer::worldBounds() const {
    if (points_.empty()) return {object().position(), glm::vec3(0)};
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const Point& p : points_) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    // The strip turns to face the camera, so its half width may point along any axis and pads them
    // all.
    float half = std::max(startWidth, endWidth) * 0.5f;
    return Bounds::fromMinMax(lo - half, hi + half);
}

void TrailRenderer::draw(DrawList& list, Pass& pass) const {
    if (points_.empty() || sharedMaterials.empty() || !sharedMaterials[0] || time <= 0) return;
    double now = Time::now();
    std::vector<TrailPoint> strip;
    strip.reserve(points_.size());
    for (const Point& p : points_) {
        // With a time of 5, a point 2 seconds old gets 0.4, and widths 1 to 0 give it 0.6.
        float t = std::clamp(float((now - p.born) / time), 0.0f, 1.0f);  // 0 at the object
        strip.push_back({.position = p.position,
                         .width = glm::mix(startWidth, endWidth, t),
                         .color = glm::mix(startColor, endColor, t)});
    }
    // The strip reaches the object even when it has moved less than a vertex's distance.
    glm::vec3 head = object().position();
    // Added last, next to the newest point. When not emitting, the ribbon stays where it was left
    // instead of stretching after the object.
    if (emitting && head != points_.back().position)
        strip.push_back({.position = head, .width = startWidth, .color = startColor});
    list.addTrail(pass, *sharedMaterials[0], strip);
}
