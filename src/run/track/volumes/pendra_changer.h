// Road-mode volumes: the player starts or stops paddling, or rolling as a
// snowball, on entering. Each fires once per enabling. A snowball volume
// also shows the tilt hint the first time, until the player has tilted
// three times.
#pragma once

#include "engine/data/templates.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class PendraChanger : public Component {
public:
    static void describe(Type<PendraChanger>& type);

    bool isPendra = true;  ///< paddling on (true) or off
    bool isEnable = false;

protected:
    void onEnabled() override { isEnable = true; }
    void onDisabled() override { isEnable = false; }
    void onTriggerEnter(Collider& other) override;
};

class SnowBallTrigger : public Component {
public:
    static void describe(Type<SnowBallTrigger>& type);

    /// Settings key: 1 once the snowball's tilt hint has been shown.
    static constexpr const char* kFirstKey = "isFirstSnowBall";
    /// Tilt changes larger than this count toward ending the hint.
    static constexpr float kShakeStep = 0.2f;
    static constexpr int kShakesToEnd = 3;

    bool isSnowBall = true;
    float scaleSize = 2;
    float rollSpeed = 1;
    bool isEnable = false;
    bool isTutorial = false;
    float curHoriz = 0;
    int shakeCount = 0;

    /// True while the tilt hint has not been shown.
    static bool isFirstBalance();
    static void setFirstBalance(bool first);
    /// Shows or hides every mesh under `tr` (and their objects), recursively.
    static void activeChildRender(SceneObject& tr, bool isShow);

protected:
    void onEnabled() override;
    void onDisabled() override { isEnable = false; }
    void onTriggerEnter(Collider& other) override;
    void onUpdate() override;
};

/// Where something lands on the ground, a splash.
class OnHitGround : public Component {
public:
    static void describe(Type<OnHitGround>& type);

    TemplateRef particle;

protected:
    void onTriggerEnter(Collider& other) override;
};
