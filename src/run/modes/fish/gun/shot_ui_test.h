// Test settings of the fishing gun: while the shot manager's object has this
// component, volleys take their configuration and payment from it (a purse
// of its own) instead of from the run display.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/modes/fish/gun/shot_base.h"

class ShotUITest : public Component {
public:
    static void describe(Type<ShotUITest>& type);
    static inline Ref<ShotUITest> instance;

    float speed = 8;
    int count = 1;
    ShotType type = ShotType::导弹_1;
    float gapTime = 1;
    int gold = 2000;
    int goldSigle = 100;  ///< cost of a volley

    int game_getBulletType() const { return int(type); }
    int game_getBulletNumber() const { return count; }
    float game_getBulletSpeed() const { return speed; }
    float game_getBulletInterval() const { return gapTime; }
    bool game_isEnableShoot();
    bool game_catchFish(int, glm::vec3, int) { return true; }

protected:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
};
