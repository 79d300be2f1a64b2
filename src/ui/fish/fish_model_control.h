// Decorative fish that swim across a home room: every few seconds one fish
// (a free one of `fishList`, or a new copy of the first) crosses from one
// side to the other at a random height and depth, showing one of its looks.
// They are only looked at, so they draw from the side stream and a visit to
// the room leaves what the game's generator draws next as it was.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class FishModelControl : public Component {
public:
    static void describe(Type<FishModelControl>& type);

    std::vector<Ref<SceneObject>> fishList;  ///< the first is also the template for more
    /// Two local points: their x values are the room's sides, their y and z
    /// values bound a crossing's height and depth.
    std::vector<glm::vec3> moveOffestPos;
    float minIntervalTime = 2;  ///< s between two fish
    float maxIntervalTime = 5;
    float minMoveTime = 4;  ///< s for one crossing
    float maxMoveTime = 8;

    /// Called by the room when it is made; nothing to do.
    void SetInit(glm::vec3 roomTFPos) {}
    int swimming() const { return static_cast<int>(swimList.size()); }

protected:
    void onEnabled() override;
    void onUpdate() override;

private:
    void startFish();
    SceneObject* freeFish();

    std::vector<Ref<SceneObject>> swimList;
    float sinceLast = 0;  ///< s
    float interval = 0;   ///< s
};
