// Drags a map's content up and down: a drag moves the target height, and the
// content follows it, springing back into range when let go. `generalCollider`
// sizes the press area to the content once its height is known; a content no
// taller than the panel is parked at its foot and does not scroll.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class MapScroller : public Component {
public:
    static void describe(Type<MapScroller>& type);
    static inline Ref<MapScroller> instance;

    /// Design units: the view the content scrolls in, and the screen height the range is laid against.
    static constexpr float kScreenHeight = 1300;
    /// Within this of either end the content eases toward its target instead of jumping.
    static constexpr float kNearEnd = 20;
    static constexpr float kPressWidth = 720, kPressMargin = 200;

    glm::vec3 targetPos{0};
    float minY = 0;  ///< the lowest height the content may rest at
    float panelHeight = 680;
    bool isDragLocked = false;
    float maxHeight = 800;
    bool isRegisterHeight = false;  ///< scrolling on
    bool minFix = false;            ///< near an end last frame
    float rate = 0.1f;              ///< share of the way to the target moved each frame
    bool isFixed = false;
    bool scroller = false;  ///< a `ScrollTo` is running

    void LockDrag(bool locked) { isDragLocked = locked; }
    void OnDrag(glm::vec2 delta);
    /// On release, pulls the target back into range.
    void OnPress(bool isPressed);
    void Validate() { targetPos.y = pulled(targetPos.y); }
    void ScrollTo(glm::vec3 pos);
    /// Puts content and target at `pos` at once.
    void Reset(glm::vec3 pos);
    /// Sizes the press area to content from `minY` to `maxY` and decides whether it scrolls.
    Routine generalCollider(float minY, float maxY);

    /// A height pulled into range: above 0 to 0, below `minY` up to `minY`.
    float pulled(float y) const;

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
    void onUpdate() override;
};
