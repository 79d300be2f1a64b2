/*
 * Runs a fade in two layers: the action keeps time and computes the opacity, the component feeds
 * it the frame time and draws the result on an overlay it builds once. Fade starts the action and
 * enables the component; onUpdate then steps and draws until a fade-out has ended. Enabling and
 * disabling also show and hide the overlay.
 */
#include "foundation/sorvik/sorvik_camera_fade.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

namespace {

/// Above every panel and tip.
constexpr int kOverlayOrder = 30000;

}  // namespace

// ---------------------------------------------------------------- the action

void SorvikCameraFadeAction::Fade(SorvikCameraFadeType fadeTypeVal, float durationVal,
                                  std::function<void()> callbackVal) {
    fadeType = fadeTypeVal;
    duration = durationVal;
    callback = std::move(callbackVal);
    progress = 0;
    timeCurr = 0;
    enabled = true;
    OnFade();
}

bool SorvikCameraFadeAction::Step(float deltaTime) {
    // A fade of no length ends on its first step, like one the frame time overtakes.
    if (timeCurr >= duration && !enabled) return fadeType == SorvikCameraFadeType::Out;
    timeCurr += deltaTime;
    OnUpdateProgress();
    if (timeCurr >= duration) {
        OnEnd();
        enabled = false;
        // Runs from a copy, because the callback may call Fade, which assigns the member and would
        // destroy the function while it is running.
        std::function<void()> ended = callback;
        if (ended) ended();
        // Fade sets enabled again, so a true value here means the member already belongs to the
        // next fade, as with FadeInOut.
        if (!enabled) callback = nullptr;  // a callback that started a new fade keeps the new one's
    }
    return false;
}

void SorvikCameraFadeAction::OnUpdateProgress() {
    // A duration of 0 or less counts as complete at once, which also avoids the division.
    progress = duration > 0 ? std::clamp(timeCurr / duration, 0.f, 1.f) : 1.f;
    // OnUpdate receives the coverage, not the elapsed share: a quarter of the way through, a
    // fade-in passes 0.25 and a fade-out 0.75.
    OnUpdate(fadeType == SorvikCameraFadeType::In ? progress : 1 - progress);
}

void SorvikCameraFadeAlpha::OnFade() {
    from = 0;
    to = 1;
}

void SorvikCameraFadeAlpha::OnUpdate(float progressVal) { alpha = from + (to - from) * progressVal; }

void SorvikCameraFadeAlpha::OnDraw(UiImage& overlay) {
    overlay.color = glm::vec4(glm::vec3(guiColor), alpha);
}

// ---------------------------------------------------------------- the component

void SorvikCameraFade::describe(Type<SorvikCameraFade>& type) {
    type.field("defDuration", &SorvikCameraFade::defDuration);
}
RIPPLE_TYPE(SorvikCameraFade);

void SorvikCameraFade::OnInstance() {
    if (!object().parent()) object().keepAcrossLoads();
    SetGUIRect();
    // Stays off until Fade enables it, so no overlay exists before it is needed.
    setEnabled(false);
}

void SorvikCameraFade::SetGUIRect() {
    glm::ivec2 screen = Canvas::screenPixels();
    guiRect = glm::vec4(0, 0, screen.x, screen.y);
}

SorvikCameraFadeAction& SorvikCameraFade::FadeAction() {
    if (!mfadeAction) mfadeAction = std::make_unique<SorvikCameraFadeAlpha>();
    return *mfadeAction;
}

void SorvikCameraFade::Fade(SorvikCameraFadeType fadeTypeVal, float durationVal,
                            std::function<void()> callback) {
    FadeAction().Fade(fadeTypeVal, durationVal, std::move(callback));
    // Enabled after the action is set up, since onEnabled draws through that action.
    setEnabled(true);
}

void SorvikCameraFade::FadeInOut(float durationVal, std::function<void()> inCallback,
                                 std::function<void()> outCallback) {
    Ref<SorvikCameraFade> self(this);
    Fade(SorvikCameraFadeType::In, durationVal, [self, durationVal, inCallback, outCallback] {
        if (inCallback) inCallback();
        // The reference is checked after inCallback has run, as that callback may have removed the
        // component.
        if (self) self->FadeOut(durationVal, outCallback);
    });
}

void SorvikCameraFade::onEnabled() {
    ensureOverlay();
    if (overlayRoot_) overlayRoot_->setActive(true);
    draw();
}

void SorvikCameraFade::onDisabled() {
    if (overlayRoot_) overlayRoot_->setActive(false);
}

void SorvikCameraFade::onUpdate() {
    if (FadeAction().Step(Time::delta())) {
        setEnabled(false);
        return;
    }
    draw();
}

void SorvikCameraFade::ensureOverlay() {
    if (overlayRoot_) return;
    SceneObject& root = SceneObject::create("SorvikCameraFade", &object());
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>().sortingOrder = kOverlayOrder;
    SceneObject& image = SceneObject::create("Overlay", &root);
    image.addComponent<RectTransform>().stretch();
    UiImage& overlay = image.addComponent<UiImage>();
    overlay.raycastTarget = false;  // a fade shows, it does not take the finger
    overlay.color = glm::vec4(1, 1, 1, 0);
    overlayRoot_ = &root;
    overlay_ = &overlay;
}

void SorvikCameraFade::draw() {
    if (!overlay_) return;
    // At least one pixel each way, so the divisions below never meet a zero.
    glm::ivec2 screen = glm::max(Canvas::screenPixels(), glm::ivec2(1));
    RectTransform* area = overlay_->object().getComponent<RectTransform>();
    // Pixels become shares of the screen: a rectangle of 0, 0, 960, 1080 on a 1920 x 1080 screen
    // gives anchors from (0, 0) to (0.5, 1).
    glm::vec2 low = glm::vec2(guiRect.x, guiRect.y) / glm::vec2(screen);
    area->anchorMin = low;
    area->anchorMax = low + glm::vec2(guiRect.z, guiRect.w) / glm::vec2(screen);
    area->size = glm::vec2(0);
    FadeAction().OnDraw(*overlay_);
}
