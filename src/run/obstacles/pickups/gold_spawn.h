// The older form of a coin line: coins from the pool's Gold template at local
// points, standing upright, one a frame, with at most one drop slot.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class GoldSpawn : public Component {
public:
    static void describe(Type<GoldSpawn>& type);

    std::vector<glm::vec3> goldPosition;  ///< local points
    std::vector<Ref<SceneObject>> coins;  ///< one slot per point
    int boxPosId = -1;                    ///< the drop slot; -1 none
    int dropPropId = -1;
    bool isDropBox = false;

    void ShowCoin();
    /// Destroys the drop slot's object, returns the other coins still in the line.
    void HideGold();
    bool CanGeneratePropAndBox() const;
    void Serialize();
    void Deserialize();

private:
    Routine InitCoin();
};
