// A banana peel a racer dropped: it lies on the road and catches the next
// other racer that runs over it, once, or goes after 7 seconds.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "run/obstacles/race/buff_prop_info.h"

class Collider;
template <class T>
class Type;

class BananaObj : public Component {
public:
    static void describe(Type<BananaObj>& type);

    /// Seconds a peel lies before it goes.
    static constexpr double kLifetime = 7;

    bool isTriggerd = false;
    std::shared_ptr<BuffPropInfo> info;

    /// Lays the peel on the ground below it; `info.buffCatser` dropped it.
    void setBuffInfo(std::shared_ptr<BuffPropInfo> info);

protected:
    void onTriggerEnter(Collider& other) override;

private:
    Routine doCollect();
};
