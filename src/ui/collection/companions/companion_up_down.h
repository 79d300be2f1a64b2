// The change of the carried companions' fighting power: the old total, the
// amount of the rise or drop and the arrow before it.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class Animator;
class UINumber;

class CompanionUpDown : public Component {
public:
    static void describe(Type<CompanionUpDown>& type);

    Ref<Animator> m_animator;
    Ref<UINumber> m_numberAdd, m_numberBase;
    Ref<SceneObject> m_objectLeft;  ///< the arrow
    glm::vec3 m_vec3Offset{0};

    void init(int numberBase, int numberAdd);
};
