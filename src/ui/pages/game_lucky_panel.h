// The lucky turntable screen ("GameLuckyPanel"): eight prize labels on a
// wheel, the price of the next spin and the spins left today. A spin
// accelerates, holds, slows down and settles on the drawn slot; its prize is
// paid at the tap, in the step that takes the price, and shown at the end.
// Angles are degrees, speeds degrees per second, accelerations degrees per
// second per second. The wheel turns toward decreasing angles.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class RewardItemUI;

class GameLuckyPanel : public Component {
public:
    static void describe(Type<GameLuckyPanel>& type);
    static constexpr const char* c_name = "GameLuckyPanel";
    static inline Ref<GameLuckyPanel> Instance;

    enum Step : int { Accelerate = 0, Hold = 1, SlowDown = 2, Settle = 3 };

    Ref<SceneObject> turntableTF;
    Ref<Text> costTipText;
    Ref<Text> costLuckyData;    ///< The price, or "本次免费".
    Ref<SceneObject> costIcon;  ///< The price's item picture; hidden for a free spin. May be empty.
    std::vector<Ref<RewardItemUI>> luckyDataUI;  ///< One per slot; slot 0's is left as written.
    float offestAngle = 0;
    float endOffestAngle = 6;
    float MaxRotateSpeed = 720;
    float addRotateSpeed = 720;
    float MaxSpeedTime = 1.5f;  ///< s
    float subtractRotateSpeed = 420;
    float minRotateSpeed = 120;

    bool beStartLuckying = false;
    int luckyIndex = 0;
    int LuckyStep = Accelerate;
    float curRotateSpeed = 0;
    float curMaxSpeedTime = 0;
    float targetAngle = 0;
    float totalOffestAngle = 0;
    float lastAngle = 0;

    static void Show();
    void RefreshCost();
    void OnClickToStart();
    void StartLucky();
    void EndLucky();
    void OnClickToClose();
    void OnClose();
    void ClearLuckyData();
    /// One frame of the spin, `dt` seconds.
    void turn(float dt);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onUpdate() override;
    float wheelAngle() const;
    void setWheelAngle(float degrees);
};
