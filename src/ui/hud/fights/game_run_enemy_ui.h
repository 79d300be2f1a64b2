// Fingers over the enemies the enemy tutorial asks the player to tap. Finger
// 0 is the model for more; fingers made once stay for later calls.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

class GameRunEnemyUI : public Component {
public:
    static void describe(Type<GameRunEnemyUI>& type);

    std::vector<glm::vec3> m_position;  ///< finger points, display units
    std::vector<Ref<SceneObject>> m_listFinger;

    /// `position` screen points (pixels from the bottom left).
    void Show(const std::vector<glm::vec3>& position);
    void Refresh() { RefreshFinger(); }
    void RefreshFinger();
    void Hide();
};
