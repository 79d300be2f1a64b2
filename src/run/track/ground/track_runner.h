// What the road asks of a runner on it: the character component of the
// player, rivals and road runners derives from this. The road reads and sets
// the runner's lane spacing and lane, and sets its run speed when it enters a
// new road piece.
#pragma once

#include "engine/scene/component.h"

class TrackRunner : public Component {
public:
    /// The player's runner: the one on the scene object named "Player"; null
    /// when there is none.
    static TrackRunner* player();
    bool isPlayer() const;

    /// Distance between lane centres, world units.
    virtual float laneSpacing() const = 0;
    virtual void setLaneSpacing(float spacing) = 0;
    /// The target lane, -1, 0 or 1.
    virtual int lane() const = 0;
    virtual void setLane(int lane) = 0;
    /// The speed the run rules give now (units a second), and the speed to move at.
    virtual float globalRunSpeed() const = 0;
    virtual void setMoveSpeed(float speed) = 0;
};
