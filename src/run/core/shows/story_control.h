// A road volume that asks the level dialogue to show a story whenever the
// player (the object named and tagged "Player") enters it.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class StoryControl : public Component {
public:
    static void describe(Type<StoryControl>& type);
    int storyID = 0;  ///< the dialogue id
    /// The key of the road piece holding the volume; empty for none.
    std::string storyKey() const;

protected:
    void onTriggerEnter(Collider& other) override;
};
