// Effects chosen by scene id when the player enters a road piece of a new
// scene: the runner's own running effect, and the weather in front of the
// camera. Unset objects are skipped.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

/// The character's running effect: plain, snowfield, sand, electric current, bubbles.
class RunEffects : public Component {
public:
    static void describe(Type<RunEffects>& type);

    Ref<SceneObject> putong, xuedi, shadi, dianliu, qipao;
    std::vector<Ref<SceneObject>> effects;  ///< the five in that order, built when created

    /// 1 plain, 2 to 4 sand, 5 snowfield, 6 electric current, 7 bubbles; others none.
    void ShowEffect(int sceneId);
    void HideAllEffects();

private:
    void onCreated() override;
};

/// Weather in front of the camera, on the rig: snowflakes, bubbles, blown sand.
class CameraEnvironmentEffects : public Component {
public:
    static void describe(Type<CameraEnvironmentEffects>& type);

    Ref<SceneObject> xuehua, shuipao, fengsha;
    std::vector<Ref<SceneObject>> effects;  ///< the three in that order, built when created

    /// 3, 4 blown sand, 5 snowflakes, 6, 7 bubbles; others none.
    void ShowEffect(int sceneId);
    void HideAllEffects();

private:
    void onCreated() override;
};
