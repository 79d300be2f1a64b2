// A runner's poison debuff: a value that rises or falls over time and ends
// the debuff at its bounds or at the end of its lifetime. The player's rises
// steadily and is lowered by collecting listed pickups; a road runner's falls
// while the player runs near it in its lane and rises otherwise, and a road
// runner whose debuff runs out is taken off the road. One per runner, in its
// run data; one debuff at a time.
#pragma once

#include <memory>

#include "engine/core/ref.h"

class CharacterControl;
struct ObstacleComponentDebuffVO;

class ObstacleDebuffInfo {
public:
    ObstacleDebuffInfo();
    ~ObstacleDebuffInfo();

    Ref<CharacterControl> characterControl;
    /// Own copy of the record in force; never null.
    std::unique_ptr<ObstacleComponentDebuffVO> debuffVO;
    bool isDebuff = false;
    float debuffTimeCurr = 0;  ///< seconds since the debuff began
    float debuffValueCurr = 0;

    void SetCharacterControl(CharacterControl* characterControlVal);
    /// Time 0, value = the record's start value.
    void Init(bool isDebuffVal);
    /// Ignored while a debuff runs.
    void HitDebuff(const ObstacleComponentDebuffVO& debuffVOVal);
    void Update(float dt);
    /// The player collected pickup `ind`: a listed one lowers the value once.
    void HitProp(int ind);
    void UpdateSelf(float dt);
    void RemovePleb();
};
