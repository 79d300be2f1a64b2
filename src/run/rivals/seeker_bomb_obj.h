// A racer's seeker missile: it hovers above the racer who fired it, then homes
// in on its target and has the race manager apply the hit; without a target
// (or once the target is gone) it flies straight on and expires.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "run/obstacles/race/buff_prop_info.h"

template <class T>
class Type;

class SeekerBombObj : public Component {
public:
    static void describe(Type<SeekerBombObj>& type);

    /// Units a second of the homing flight.
    static constexpr float kHomingSpeed = 150;
    /// Height above the shooter while it hovers, units.
    static constexpr float kHoverHeight = 2.8f;
    /// Seconds of straight flight before it expires; seconds a bomb without a record lives.
    static constexpr float kStraightLife = 5, kOrphanLife = 3;

    float speed = 3;     ///< reach of the target, units; straight flight goes `speed` × 50 a second
    float stayTime = 2;  ///< seconds hovering above the shooter
    std::shared_ptr<BuffPropInfo> info;
    bool isStart = false;
    float autoDetroyTime = 0;

    void setBuffInfo(std::shared_ptr<BuffPropInfo> info);
    void hitTarget();

protected:
    void onUpdate() override;
    void onDestroyed() override;

private:
    Routine doShowStay();
};
