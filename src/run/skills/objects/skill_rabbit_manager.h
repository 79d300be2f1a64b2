// The rabbit and light-bullet skills: from fixed launch points beside the
// player it fires, every `interval`, at the nearest enemy ahead, else at an
// obstacle that hurts, else (a few times) nowhere in particular; it switches
// itself off when a shot finds nothing and no untargeted shot is left.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "run/enemies/bullet_manager.h"

class Collider;
template <class T>
class Type;

/// The random spread of a launch point.
class SkillStartRandom : public Component {
public:
    static void describe(Type<SkillStartRandom>& type);
    ScatteredRandomAngle randomAngle;
};

class SkillRabbitManager : public Component {
public:
    static void describe(Type<SkillRabbitManager>& type);
    static constexpr int kRabbits = 0, kLightBullets = 1;

    std::vector<Ref<SceneObject>> start;  ///< launch points, each with a `SkillStartRandom`
    float interval = 0.3f;                ///< seconds between shots
    int maxCount = 6;                     ///< untargeted shots allowed
    float distance = 0;                   ///< reach
    int index = 0, count = 0, type = kRabbits;
    float curTime = 0;

    void Init(int kind);
    void SetDistance(float reach) { distance = reach; }
    bool CheckRabbitCanUse();
    void CreateRabbit(Collider* target);

protected:
    void onUpdate() override;
};
