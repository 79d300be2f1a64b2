/*
 * Turns a camera's fields into view and projection matrices and maps points between world and
 * screen. Screen size and viewport give aspect(), which feeds the limits for wide and tall screens
 * and then the projection. Outside canvas space, both point mappings use the matrices view() hands
 * out, so a lens rule belongs in projectionMatrix(). Canvas-space points go through canvasMapping,
 * where each unset hook has its own fallback.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/type.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/render_scene.h"

void describe(Enum<CameraClear>& e) { e.sequence({"Sky", "Color", "Depth", "Nothing"}); }

Camera::CanvasMapping Camera::canvasMapping;

namespace {
glm::ivec2 canvasScreenPixels() {
    if (Camera::canvasMapping.screenPixels) return Camera::canvasMapping.screenPixels();
    return glm::ivec2(RenderScene::screenSize());
}
glm::vec2 canvasDesignSize() {
    if (Camera::canvasMapping.designSize) return Camera::canvasMapping.designSize();
    return glm::vec2(canvasScreenPixels());
}
// Design points count from the window's centre with y up, pixels from the top-left with y down. In
// the fallback, design (100, 50) in an 800 by 600 window becomes pixel (500, 250);
// canvasPixelsToDesign must stay the inverse.
glm::vec2 canvasDesignToPixels(glm::vec2 design) {
    if (Camera::canvasMapping.designToPixels) return Camera::canvasMapping.designToPixels(design);
    const glm::vec2 size(canvasScreenPixels());
    return {size.x / 2 + design.x, size.y / 2 - design.y};
}
glm::vec2 canvasPixelsToDesign(glm::vec2 pixels) {
    if (Camera::canvasMapping.pixelsToDesign) return Camera::canvasMapping.pixelsToDesign(pixels);
    const glm::vec2 size(canvasScreenPixels());
    return {pixels.x - size.x / 2, size.y / 2 - pixels.y};
}
}  // namespace

void Camera::describe(Type<Camera>& type) {
    type.field("fieldOfView", &Camera::fieldOfView);
    type.field("widestAspect", &Camera::widestAspect);
    type.field("tallestAspect", &Camera::tallestAspect);
    type.field("tallSlide", &Camera::tallSlide);
    type.field("nearClip", &Camera::nearClip);
    type.field("farClip", &Camera::farClip);
    type.field("orthographic", &Camera::orthographic);
    type.field("orthographicSize", &Camera::orthographicSize);
    type.field("canvasSpace", &Camera::canvasSpace);
    type.field("depth", &Camera::depth);
    type.field("clear", &Camera::clear);
    type.field("background", &Camera::background);
    type.field("cullingMask", &Camera::cullingMask);
    type.field("viewport", &Camera::viewport);
    type.field("fog", &Camera::fog);
}
RIPPLE_TYPE(Camera);

float Camera::aspect() const {
    glm::vec2 screen = RenderScene::screenSize();
    float w = screen.x * viewport.z, h = screen.y * viewport.w;
    // A screen or viewport without area gives 1, so the projection never divides by zero.
    return h > 0 && w > 0 ? w / h : 1;
}

float Camera::verticalFieldOfView() const {
    const float fov = glm::clamp(fieldOfView, 1e-3f, 179.0f), shape = aspect();
    if (!(widestAspect > 0) || shape <= widestAspect) return fov;
    // Holds the half-width tan(fov / 2) * widestAspect constant. At 60 degrees with a limit of 1
    // and an aspect of 2, the half-height falls from 0.577 to 0.289, about 32 degrees.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(fov) / 2) * widestAspect / shape));
}

float Camera::pictureDrop() const {
    // With tallestAspect 0.5, tallSlide 1 and an aspect of 0.4, the drop is 2 * (1 - 0.8) = 0.4, a
    // fifth of the screen's height.
    const float shape = aspect();
    if (!(tallestAspect > 0) || shape >= tallestAspect) return 0;
    // The share of the screen's height beyond the shape, over the two units of device space.
    return 2 * glm::clamp(tallSlide, 0.0f, 1.0f) * (1 - shape / tallestAspect);
}

glm::mat4 Camera::viewMatrix() const {
    const SceneObject& o = object();
    glm::vec3 eye = o.position();
    return glm::lookAtLH(eye, eye + o.forward(), o.up());
}

glm::mat4 Camera::projectionMatrix() const {
    // Perspective needs near above zero and far beyond it. The orthographic branches take nearClip
    // unclamped, so it may be zero or negative there, and far still lies past it.
    float near = std::max(nearClip, 1e-4f), far = std::max(farClip, near * 1.001f);
    if (canvasSpace) {
        const glm::vec2 half = canvasDesignSize() / 2.0f;
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, far);
    }
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, far);
    }
    const glm::mat4 lens = glm::perspectiveLH_NO(glm::radians(verticalFieldOfView()), aspect(), near, far);
    const float drop = pictureDrop();
    // Multiplying on the lens's left scales the shift by clip w, so after the divide the picture
    // moves equally at every depth.
    return drop == 0 ? lens : glm::translate(glm::mat4(1), glm::vec3(0, -drop, 0)) * lens;
}

View Camera::view() const {
    View v;
    v.view = viewMatrix();
    v.projection = projectionMatrix();
    v.position = object().position();
    v.viewport = viewport;
    v.clearColor = clear == CameraClear::Sky || clear == CameraClear::Color;
    v.clearDepth = clear != CameraClear::Nothing;
    v.background = background;
    v.sky = clear == CameraClear::Sky;
    v.fog = fog;
    return v;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 viewPoint = viewMatrix() * glm::vec4(world, 1);
    if (canvasSpace) {
        // The canvas's own mapping, so a point lands on the very pixel the canvas draws it at.
        const glm::vec2 pixels = canvasDesignToPixels(glm::vec2(viewPoint));
        return {pixels.x, float(canvasScreenPixels().y) - pixels.y, viewPoint.z};
    }
    glm::vec4 clip = projectionMatrix() * viewPoint;
    // A point in the eye's plane has w 0 under a perspective lens; it is put at the viewport's
    // centre.
    glm::vec2 ndc = clip.w != 0 ? glm::vec2(clip) / clip.w : glm::vec2(0);
    glm::vec2 screen = RenderScene::screenSize();
    glm::vec2 origin = glm::vec2(viewport.x, viewport.y) * screen,
              size = glm::vec2(viewport.z, viewport.w) * screen;
    return {origin + (ndc * 0.5f + 0.5f) * size, viewPoint.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    if (canvasSpace) {
        // Screen points count from the bottom-left; the canvas takes window pixels from the top-left.
        const glm::vec2 design = canvasPixelsToDesign({screen.x, float(canvasScreenPixels().y) - screen.y});
        return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(design, screen.z, 1));
    }
    glm::vec2 size = RenderScene::screenSize() * glm::vec2(viewport.z, viewport.w);
    glm::vec2 origin = RenderScene::screenSize() * glm::vec2(viewport.x, viewport.y);
    // The floor of one pixel keeps the division finite when the viewport is empty.
    glm::vec2 ndc = (glm::vec2(screen) - origin) / glm::max(size, glm::vec2(1)) * 2.0f - 1.0f;
    glm::mat4 inverse = glm::inverse(projectionMatrix());
    // A point on the ray through the pixel, then scaled to the asked depth.
    glm::vec4 p = inverse * glm::vec4(ndc, 0, 1);
    glm::vec3 viewPoint = glm::vec3(p) / p.w;
    // Parallel rays keep x and y at any depth, so only z is replaced. Perspective rays start at
    // the eye, so the whole point is scaled: with the default clip planes it lies about 0.6 units
    // out, and a depth of 6 multiplies it by ten.
    if (orthographic)
        viewPoint.z = screen.z;
    else if (viewPoint.z != 0)
        viewPoint *= screen.z / viewPoint.z;
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(viewPoint, 1));
}

Camera* Camera::main() { return RenderScene::mainCamera(); }

void Camera::onEnabled() { RenderScene::add(*this); }
void Camera::onDisabled() { RenderScene::remove(*this); }
