// A lane-change volume of a decoration scheme: when the player runs into it,
// its lane bounds change and it moves to a given lane (or is pushed to an
// edge or the middle). Acts once per enabling, except the codes that push.
#pragma once

#include "engine/scene/component.h"
#include "run/core/runner/run_types.h"

template <class T>
class Type;

class RoadChangeTrigger : public Component {
public:
    static void describe(Type<RoadChangeTrigger>& type);

    SwipeDir swipeDir = SwipeDir::Up;  ///< kept with the record
    /// Lane bounds: -1 all, 0 left closed, 1 only the right (pushes there), 2 right
    /// closed, 3 only the left (pushes there), 4 only the middle (pushes there),
    /// 5 lane changes skip a lane.
    int disableTrack = -1;
    int targetTrack = -1;  ///< 0 left, 1 middle, 2 right
    bool used = false;

protected:
    void onEnabled() override { used = false; }
    void onTriggerEnter(Collider& other) override;
};
