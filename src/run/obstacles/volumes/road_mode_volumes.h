// Invisible boxes on the road that switch the player's way of moving: the
// road mode (street, river, shooter), swimming and tilt steering. Each reacts
// to the player's own collider (tag and object name "Player"). The swimming
// and tilt volumes arm when enabled and disarm at their first reaction, so a
// road piece taken again from the pool reacts again.
#pragma once

#include "engine/scene/component.h"

class Collider;
struct TriggerTargetInfo;
template <class T>
class Type;
template <class E>
class Enum;

enum class RoadType : int { 街道模式 = 0, 河流模式 = 1, 射击模式 = 2 };
void describe(Enum<RoadType>& e);

class SwitchRoadMode : public Component {
public:
    static void describe(Type<SwitchRoadMode>& type);
    RoadType roadType = RoadType::街道模式;

protected:
    void onTriggerEnter(Collider& other) override;
};

class SwimingTrigger : public Component {
public:
    static void describe(Type<SwimingTrigger>& type);
    /// Settings key: 1 once the swimming lesson was shown.
    static constexpr std::string_view kFirstSwimKey = "isFirstSwim";

    bool isSwiming = true;  ///< entering starts (true) or ends swimming
    bool isEnable = false;  ///< armed
    bool isTutorial = false;
    float curHoriz = 0;  ///< last tilt value of the lesson
    int shakeCount = 0;

    static bool isFirstBalance();
    static void setFirstBalance(bool first);

protected:
    void onEnabled() override { isEnable = true; }
    void onDisabled() override { isEnable = false; }
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
};

class BalanceChanger : public Component {
public:
    static void describe(Type<BalanceChanger>& type);
    /// Turn speed of the way back to the middle lane.
    static constexpr float kMiddleTurnSpeed = 60;

    bool isBalance = true;  ///< entering starts (true) or ends tilt steering
    bool isEnable = false;  ///< armed

protected:
    void onEnabled() override { isEnable = true; }
    void onDisabled() override { isEnable = false; }
    void onTriggerEnter(Collider& other) override;
};

/// Starts the obstacle of its parent when the player's collider enters, and
/// switches its own collider off until enabled again.
class ActiveTrigger : public Component {
public:
    static void describe(Type<ActiveTrigger>&) {}

protected:
    void onEnabled() override;
    void onTriggerEnter(Collider& other) override;
};

/// The name of an obstacle's start box.
inline constexpr const char* kActiveTriggerBoxName = "Trigger_Box";

/// The box that starts an obstacle under `parent` when the player enters it.
/// It is made once and kept in `box` (on the obstacle layer, with a trigger
/// collider and an `ActiveTrigger`), and each placement gives it its shape:
/// pose, centre and size (all zero without a shape).
SceneObject& placeActiveTriggerBox(Ref<SceneObject>& box, SceneObject& parent,
                                   const TriggerTargetInfo* shape);
