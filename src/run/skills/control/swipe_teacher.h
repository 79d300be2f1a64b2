// The first run's teaching of the four swipes, each where it is first needed:
// when the runner comes within a few strides of something in its lane that
// only a swipe passes (a low log: up, a banner: down, a tall rock: a lane
// change to a free side), and that swipe has never been taught, the runner
// stops and the run's hint shows the swipe. The swipe that answers it goes on
// to pass the thing, and the teaching of that direction is kept as done, so
// it comes once. Only the hub's run entered from the screens teaches.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class ObstacleComponent;
enum class TriggerType : int;
template <class T>
class Type;

class SwipeTeacher : public Component {
public:
    static void describe(Type<SwipeTeacher>& type);

    /// Units from the runner to the thing when the runner stops for it.
    float lead = 9;
    /// The level whose run teaches: the hub's run.
    int level = 1;

    /// Whether the swipe `dir` (0 up, 1 down, 2 left, 3 right) has been taught.
    static bool Taught(int dir);
    /// The swipe to teach before something of `kind` in the runner's lane: up for a low
    /// one, down for an overhead one, and for a tall one a lane change to a side that
    /// exists and is free in the same row, the one not yet taught first; -1 when no
    /// side is free.
    static int SwipeFor(TriggerType kind, int lane, int minLane, int maxLane, bool leftFree, bool rightFree);

private:
    void onUpdate() override;
    bool teaches() const;

    bool done_ = false;                         ///< every swipe taught: nothing more to look for
    int scanIn_ = 0;                            ///< steps to the next search
    std::vector<Ref<ObstacleComponent>> near_;  ///< what the last search found ahead
    Ref<ObstacleComponent> taughtAt_;           ///< what the last teaching was given for
};
