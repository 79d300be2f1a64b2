// A camera: where the scene is seen from, what it clears to and which layers
// it shows. Left-handed: it looks along its object's +z. Its aspect comes from
// `RenderScene::screenSize()`, so culling and screen points are the same
// whether or not anything is drawn.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

struct View;
class UiBatch;
template <class T>
class Type;
template <class E>
class Enum;

enum class CameraClear : uint8_t { Sky, Color, Depth, Nothing };
void describe(Enum<CameraClear>& e);

class Camera : public Component {
public:
    static void describe(Type<Camera>& type);

    float fieldOfView = 60;  ///< Vertical, degrees.
    /// The widest width ÷ height whose view is `fieldOfView` high. A wider screen sees as far
    /// across as this shape would and less up and down, so a scene framed for phones never shows
    /// past its edges on a tablet. 0: no limit.
    float widestAspect = 0;
    /// The narrowest width ÷ height whose picture stays where it is framed. A narrower screen
    /// sees as high, and its picture slides down by `tallSlide` of the height the screen has
    /// beyond this shape, so the scene fills a tall screen's foot and the added view is sky.
    /// 0: no limit.
    float tallestAspect = 0;
    float tallSlide = 0;
    float nearClip = 0.3f;  ///< Units.
    float farClip = 1000;   ///< Units.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height, in units.
    /// Frames the interface's design space in place of the fields above and the viewport:
    /// orthographic over the whole window, as wide and high as the root canvas's design size,
    /// and its screen points are the canvas's own mapping, then this camera's place and turn (at
    /// the origin, unturned, a screen point is the design point the canvas draws there). Such a
    /// camera maps points for the interface, which the canvas draws by itself: left disabled,
    /// it draws nothing and costs nothing.
    bool canvasSpace = false;
    /// How a canvas-space camera maps. The canvas, which sits above the renderer, fills it in;
    /// until it does, such a camera maps as an unscaled window of pixels.
    struct CanvasMapping {
        glm::vec2 (*designSize)() = nullptr;
        glm::vec2 (*designToPixels)(glm::vec2) = nullptr;
        glm::vec2 (*pixelsToDesign)(glm::vec2) = nullptr;
        glm::ivec2 (*screenPixels)() = nullptr;
    };
    static CanvasMapping canvasMapping;
    /// Cameras draw in rising depth; later ones draw over earlier ones.
    float depth = 0;
    CameraClear clear = CameraClear::Sky;
    glm::vec4 background{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = -1;  ///< Bit per layer; all by default.
    /// Part of the screen: x, y (from bottom-left), width, height, as fractions.
    glm::vec4 viewport{0, 0, 1, 1};
    bool fog = true;
    /// Interface drawn last in this camera's pass, after its models (the canvas
    /// sets it; borrowed, may be null).
    const UiBatch* overlay = nullptr;

    float aspect() const;
    /// The vertical field of view actually drawn, degrees: `fieldOfView`, narrowed on screens
    /// wider than `widestAspect`.
    float verticalFieldOfView() const;
    /// How far the picture slides down on a screen narrower than `tallestAspect`, in
    /// normalised device units (0 on other screens).
    float pictureDrop() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    View view() const;
    bool seesLayer(int layer) const { return (uint32_t(cullingMask) >> (layer & 31)) & 1u; }

    /// x, y in screen pixels from the bottom-left; z the depth in units along the view.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    /// The reverse: a screen pixel at depth z (units) to a world point.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;

    /// The enabled camera tagged "MainCamera", else the first enabled one; may be null.
    static Camera* main();

private:
    void onEnabled() override;
    void onDisabled() override;
};
