// Small trigger volumes of the road pieces: the rider's stop and climb, the
// loading of another scene's road maps, the boat run's downhill and prop flags, a scenery clip replayed as
// the player passes, a grow-up test, and the climbing marker. Values are set on the road-piece templates.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;
template <class E>
class Enum;

enum class DriverStopType : int { Enter = 0, Exit = 1 };
void describe(Enum<DriverStopType>& e);

/// Stops (Enter) or frees (Exit) the rider; entering also ends a ride of rider 0.
class DriverStopTrigger : public Component {
public:
    static void describe(Type<DriverStopTrigger>& type);
    DriverStopType driverStopType = DriverStopType::Enter;

protected:
    void onTriggerEnter(Collider& other) override;
};

/// Raises the rider's flight by `height`.
class EagleTrigger : public Component {
public:
    static void describe(Type<EagleTrigger>& type);
    float height = 0;  ///< units added to the target flight height

protected:
    void onTriggerEnter(Collider& other) override;
};

/// Loads the road maps of scene `groundId` when anything enters.
class LoadingGroundTrigger : public Component {
public:
    static void describe(Type<LoadingGroundTrigger>& type);
    int groundId = 1;

protected:
    void onTriggerEnter(Collider& other) override;
};

/// Sets the boat run's downhill flag when anything enters.
class DownHillTrigger : public Component {
public:
    static void describe(Type<DownHillTrigger>& type);
    bool isDownHill = false;

protected:
    void onTriggerEnter(Collider& other) override;
};

/// Allows or forbids the fishing run's props when the player enters.
class UsePropTrigger : public Component {
public:
    static void describe(Type<UsePropTrigger>& type);
    bool canUseProp = false;

protected:
    void onTriggerEnter(Collider& other) override;
};

/// Restarts the default clip of `target` each time the player enters; shows
/// its first pose when enabled.
class AnimationTrigger : public Component {
public:
    static void describe(Type<AnimationTrigger>& type);
    Ref<SceneObject> target;  ///< carries an `Animation`; may be empty
    bool isTriggerd = false;  ///< blocks the replay; nothing sets it

protected:
    void onEnabled() override;
    void onTriggerEnter(Collider& other) override;
};

/// Raises "CHARACTER_GROW_UP_EVT" once per enabling.
class GrowupTest : public Component {
public:
    static void describe(Type<GrowupTest>& type);
    float duration = 3;  ///< seconds
    bool isTriggered = false;

protected:
    void onEnabled() override { isTriggered = false; }
    void onTriggerEnter(Collider& other) override;
};

/// A marker of climbing stretches: `isEnable` follows its enabling.
class ClimpAnimatorChanger : public Component {
public:
    static void describe(Type<ClimpAnimatorChanger>& type);
    bool isClimp = true;
    bool isEnable = false;

protected:
    void onEnabled() override { isEnable = true; }
    void onDisabled() override { isEnable = false; }
};
