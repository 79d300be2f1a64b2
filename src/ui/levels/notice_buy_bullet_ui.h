// The buy-bullet notice ("NoticeBuyBulletUI"): an offer of bullets over a
// paused run. Its confirm button buys nothing; closing it resumes the run.
// Nothing opens it yet.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class NoticeBuyBulletUI : public Component {
public:
    static void describe(Type<NoticeBuyBulletUI>& type);
    static constexpr const char* Name = "NoticeBuyBulletUI";
    /// Above the top panel by this much when opened with a negative depth.
    static constexpr int kAboveTop = 500;

    Ref<SceneObject> rlFinger;  ///< the hint on the confirm button; may be empty

    static void Show(int depth);
    void OnConfirm() {}
    void OnPayResult(bool result, int param1, int param2);
    void OnClose();

private:
    void onEnabled() override;
};
