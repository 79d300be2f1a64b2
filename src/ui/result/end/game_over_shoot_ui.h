// The shooting run's page of the game-over panel: four rows, one per boss
// slot, showing the rewards received (or, for a slot not reached, the rewards
// still to win). Rows grow by copies of their first cell and keep them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class RewardItemUI;
class TweenPop;
class UiImage;

class GameOverShootUI : public Component {
public:
    static void describe(Type<GameOverShootUI>& type);
    static constexpr int kRows = 4;

    Ref<TweenPop> m_tweenPop;  ///< May be empty.
    std::vector<Ref<RewardItemUI>> m_RewardItem0, m_RewardItem1, m_RewardItem2, m_RewardItem3;
    float m_FOffsetX = 150;                     ///< design units between cells
    std::vector<glm::vec3> m_listVec3;          ///< each row's first cell position, taken when created
    std::vector<Ref<UiImage>> m_listObjectGet;  ///< one per row
    std::string m_spriteNotGet, m_spriteGet;

    void Show();
    void init() {}
    void Refresh() { RefreshReward(); }
    void RefreshReward();
    void Hide() { object().setActive(false); }
    void test();
    void test1();

private:
    void onCreated() override;
    std::vector<Ref<RewardItemUI>>& row(int r);
    void put(int r, size_t i, int itemId, int count);
};
