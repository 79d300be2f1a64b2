// The record that travels with a rival-race buff prop: where the prop was
// placed, how long its buff lasts, and who used it on whom.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"

class CharacterControl;
template <class E>
class Enum;

/// The kinds of buff prop; 0 is none of them.
enum class BuffPropType : int {
    None = 0,
    跟踪导弹 = 1,  ///< seeker missile
    护盾 = 2,
    香蕉皮 = 3,
    加速器 = 4,
    大水泡 = 5,
    飞碟 = 6,
    红包 = 7,
};
void describe(Enum<BuffPropType>& e);

struct BuffPropInfo {
    BuffPropType type = BuffPropType::None;
    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{0};
    int spawnID = 0;
    float buffKeepDuration = 0;  ///< seconds the buff lasts
    float showRate = 1;          ///< chance that the object group places the prop
    glm::vec3 colliderSize{1, 1, 1};
    bool isShow = true;
    Ref<CharacterControl> buffCatser;    ///< the runner who used the buff
    Ref<CharacterControl> buffReciever;  ///< the runner it hit
};
