// A distance mission inside a run. Until it has been won once on this device
// the mission is to run far enough to win the pet "豆豆" (item 30); later
// missions of four other kinds can be drawn. Kept across scene loads; the run
// start arms it.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

enum class RandomMissionType : int {
    None = 0,
    Doudou = 1,
    TresureBox = 2,
    CoinBag = 3,
    PropItem = 4,
    PlayerRank = 5
};
template <class E>
class Enum;
void describe(Enum<RandomMissionType>& e);

class RandomMissionManager : public Component {
public:
    static void describe(Type<RandomMissionManager>& type);
    static inline Ref<RandomMissionManager> instance;

    RandomMissionType curMissionType = RandomMissionType::None;
    int targetDistance = 0;     ///< Run distance that completes the mission.
    int doudouDistance = 3000;  ///< Distance of the pet mission.

    void Initialize();
    bool IsCompletedDoudou() const;
    void UpdateDistance(float distance);
    void CompleteMission();
    void GetRandomMission();

private:
    void onCreated() override;
    void onDestroyed() override;
};
