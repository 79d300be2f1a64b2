// Characters that bring the menu scene to life: a frog that jumps out of the
// water and idles, a monkey that flies in after a delay, and a role model that
// walks between two points, back and forth, a new one chosen at random for
// every walk. They read nothing of the game.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Animation;
class PlayerModelController;
class GameModelHelper;

class StartSceneFlog : public Component {
public:
    static void describe(Type<StartSceneFlog>& type);
    /// Where the frog's model waits under water before its jump.
    static constexpr glm::vec3 kUnderWater{1.831609f, -1.529627f, -1.661295f};

    Ref<Animation> ani;  ///< plays "JumpFromWater" and "AwaitLocal"
    Ref<SceneObject> child;
    bool isJump = false;

protected:
    void onEnabled() override { isJump = false; }
    void onStart() override;
    void onUpdate() override;
    void onDisabled() override;

private:
    Routine playAnim();
    bool started_ = false;
};

class StartSceneMonkey : public Component {
public:
    static void describe(Type<StartSceneMonkey>& type);
    static constexpr float kDelay = 2;  ///< seconds

    Ref<Animation> ani;  ///< "fly"; its object starts inactive

protected:
    void onEnabled() override;

private:
    Routine playAnim();
};

class BearShowControl : public Component {
public:
    static void describe(Type<BearShowControl>& type);

    Ref<SceneObject> startPoint, endPoint;
    /// The menu's own loader of walking role models; empty: the registry's role loader.
    Ref<GameModelHelper> roleModels;
    Ref<SceneObject> curBear;
    Ref<PlayerModelController> bearModelControl;
    bool isStartMove = false;
    float totalDistance = 0;
    float curTime = 0;
    float totalTime = 10;

    void startBearShow();
    void resetBear() { onEnabled(); }
    void stopBearShow() { isStartMove = false; }

protected:
    void onEnabled() override;
    void onStart() override;
    void onDisabled() override { isStartMove = false; }
    void onUpdate() override;

private:
    /// The walk's draws come from a sequence of its own, so that a menu left
    /// open longer or shorter never changes what the game's generator gives a run.
    int draw(int low, int high);
    uint32_t ownState_ = 2463534242u;  ///< xorshift state
    bool started_ = false;
};
