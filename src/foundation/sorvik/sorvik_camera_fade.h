// The utility library's full-screen fade: a coloured overlay (white unless the
// action is given another) over everything, faded in (transparent to opaque)
// or out over a set time, with a callback when each fade ends. The fade itself
// is a replaceable action; the library's one action fades the opacity.
//
//     SorvikCameraFade::Instance()->FadeInOut([] { loadNext(); }, nullptr);
//
// After a fade-in the screen stays covered until a fade-out.
#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "foundation/sorvik/sorvik_instance.h"

template <class T>
class Type;
class UiImage;

enum class SorvikCameraFadeType : int { In = 1, Out = 2 };

/// What a fade does to the screen; `Step` advances it.
class SorvikCameraFadeAction {
public:
    virtual ~SorvikCameraFadeAction() = default;

    std::function<void()> callback;
    float duration = 1;  ///< seconds
    bool enabled = false;
    SorvikCameraFadeType fadeType = SorvikCameraFadeType::In;
    float progress = 0;  ///< elapsed share, 0..1
    float timeCurr = 0;  ///< elapsed seconds

    void Fade(SorvikCameraFadeType fadeTypeVal, float durationVal, std::function<void()> callbackVal);
    /// True once a fade-out has ended (the component then turns itself off).
    bool Step(float deltaTime);
    void OnUpdateProgress();

    virtual void OnEnd() {}
    virtual void OnFade() {}
    /// Draws into `overlay`, which covers the fade's rectangle.
    virtual void OnDraw(UiImage& overlay) = 0;
    virtual void OnUpdate(float progressVal) = 0;
};

/// Fades the overlay's opacity from `from` to `to`.
class SorvikCameraFadeAlpha : public SorvikCameraFadeAction {
public:
    float alpha = 0;
    float from = 0;
    float to = 1;
    glm::vec4 guiColor{1};

    void SetTexture(glm::vec4 color) { guiColor = color; }
    void OnFade() override;
    void OnDraw(UiImage& overlay) override;
    void OnUpdate(float progressVal) override;
};

class SorvikCameraFade : public SorvikInstanceMono<SorvikCameraFade> {
public:
    static void describe(Type<SorvikCameraFade>& type);

    float defDuration = 0.5f;  ///< seconds, for FadeOut and FadeInOut without one
    glm::vec4 guiRect{0};      ///< pixels covered: x, y, width, height

    void Fade(SorvikCameraFadeType fadeTypeVal, float durationVal, std::function<void()> callback);
    /// Always 0.5 s, whatever `defDuration` says.
    void FadeIn(std::function<void()> callback) { Fade(SorvikCameraFadeType::In, 0.5f, std::move(callback)); }
    void FadeIn(float durationVal, std::function<void()> callback) {
        Fade(SorvikCameraFadeType::In, durationVal, std::move(callback));
    }
    void FadeOut(std::function<void()> callback) { FadeOut(defDuration, std::move(callback)); }
    void FadeOut(float durationVal, std::function<void()> callback) {
        Fade(SorvikCameraFadeType::Out, durationVal, std::move(callback));
    }
    void FadeInOut(std::function<void()> inCallback, std::function<void()> outCallback) {
        FadeInOut(defDuration, std::move(inCallback), std::move(outCallback));
    }
    void FadeInOut(float durationVal, std::function<void()> inCallback, std::function<void()> outCallback);

    /// Made (an opacity fade of white) on first use.
    SorvikCameraFadeAction& FadeAction();
    void SetFadeAction(std::unique_ptr<SorvikCameraFadeAction> action) { mfadeAction = std::move(action); }
    void SetGUIRect();
    void SetGUIRect(glm::vec4 rect) { guiRect = rect; }

    /// The overlay drawn while enabled; null before the first fade.
    UiImage* overlay() const { return overlay_.get(); }

protected:
    void OnInstance() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;

private:
    void ensureOverlay();
    void draw();

    std::unique_ptr<SorvikCameraFadeAction> mfadeAction;
    Ref<UiImage> overlay_;
    Ref<SceneObject> overlayRoot_;
};
