// The chasing boss's scheduler and its spawn points. One boss at a time, and
// `BossCD` seconds of game time after the last one ended; the spawn point on
// a boss road asks for its boss a second after it is shown.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class BossManager : public Component {
public:
    static void describe(Type<BossManager>& type);
    static inline Ref<BossManager> instance;

    Ref<SceneObject> activeBoss;
    float endBossTime = 0;  ///< game time the last boss ended
    float BossCD = 10;      ///< seconds between bosses

    /// At each run's start: no boss, and the first one is not held back.
    void Init();
    /// Boss template `id` from the pool, activated; null during a fight or the cool-down.
    SceneObject* CreateBoss(int id);
    /// The fight is over: the road and camera are normal again and the kill counts.
    void EndBossRoad();

protected:
    void onCreated() override { instance = this; }
};

/// On an obstacle of the boss road: brings boss `ID` onto the road where it stands.
class BossSpawn : public Component {
public:
    static void describe(Type<BossSpawn>& type);
    int ID = 1;

protected:
    void onEnabled() override;

private:
    Routine spawn();
};
