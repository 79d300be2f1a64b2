// The surf's wave under the runner: it rolls in from behind for a second, then
// throws slide coins up from its coin points every 0.3 to 0.7 seconds and
// shows the finger trail wherever the player strokes. The skill runner makes
// it when a surf starts and destroys it when the surf ends.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class SeaSurfEffect : public Component {
public:
    static void describe(Type<SeaSurfEffect>& type);

    Ref<SceneObject> startPart, loopPart, endPart;     ///< rolling-in wave, loop wave, unused end
    std::vector<Ref<SceneObject>> coinGeneratPoint;    ///< where the slide coins start
    float minCreateTime = 0.3f, maxCreateTime = 0.7f;  ///< seconds between coin bursts
    float nextCreateTime = 0, createTime = 0;
    bool startGeneratCoin = false;  ///< bursts and the finger trail are on

    void StartShow();
    Routine DoStartShow();
    /// One slide coin at each coin point, a little to either side.
    void CreateSlideCoin();

protected:
    void onCreated() override;
    void onUpdate() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    void hideTrail();
};
