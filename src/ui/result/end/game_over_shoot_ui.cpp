/*
 * Lays out boss rewards in four rows, reusing cells between refreshes. RefreshReward picks each
 * row's source and mark, put fills or creates the cells one by one, and leftover cells are hidden.
 * Positions are measured from the first cells' places recorded at creation.
 */
#include "ui/result/end/game_over_shoot_ui.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/hud/fights/game_run_boss_ui.h"
#include "ui/meta/boss_system.h"

void GameOverShootUI::describe(Type<GameOverShootUI>& type) {
    type.field("m_tweenPop", &GameOverShootUI::m_tweenPop);
    type.method("Show", &GameOverShootUI::Show);
    type.method("Hide", &GameOverShootUI::Hide);
    type.field("m_RewardItem0", &GameOverShootUI::m_RewardItem0).required();
    type.field("m_RewardItem1", &GameOverShootUI::m_RewardItem1).required();
    type.field("m_RewardItem2", &GameOverShootUI::m_RewardItem2).required();
    type.field("m_RewardItem3", &GameOverShootUI::m_RewardItem3).required();
    type.field("m_FOffsetX", &GameOverShootUI::m_FOffsetX);
    type.field("m_listObjectGet", &GameOverShootUI::m_listObjectGet).required();
    type.field("m_spriteNotGet", &GameOverShootUI::m_spriteNotGet);
    type.field("m_spriteGet", &GameOverShootUI::m_spriteGet);
    type.method("test", &GameOverShootUI::test);
    type.method("test1", &GameOverShootUI::test1);
}
RIPPLE_TYPE(GameOverShootUI);

// A row without a first cell still gets an entry, so put can index this list by row number.
void GameOverShootUI::onCreated() {
    m_listVec3.clear();
    for (int r = 0; r < kRows; ++r) {
        const auto& cells = row(r);
        m_listVec3.push_back(!cells.empty() && cells.front() ? cells.front()->object().localPosition()
                                                             : glm::vec3(0));
    }
}

// The index is not checked: r must lie from 0 to kRows - 1.
std::vector<Ref<RewardItemUI>>& GameOverShootUI::row(int r) {
    std::vector<Ref<RewardItemUI>>* rows[kRows] = {&m_RewardItem0, &m_RewardItem1, &m_RewardItem2,
                                                   &m_RewardItem3};
    return *rows[r];
}

void GameOverShootUI::Show() {
    object().setActive(true);
    TweenPop::init(m_tweenPop.get());
    RefreshReward();
}

// Without a first cell there is nothing to copy, and the reward is not shown.
void GameOverShootUI::put(int r, size_t i, int itemId, int count) {
    auto& cells = row(r);
    if (cells.empty() || !cells.front()) return;
    // Grows the row just far enough: asking for i = 2 in a row of one cell makes two copies.
    while (cells.size() < i + 1) {
        SceneObject& first = cells.front()->object();
        SceneObject& copy = clone(first, first.parent());
        copy.setLocalScale(first.localScale());
        copy.setLocalRotation(first.localRotation());
        cells.emplace_back(copy.getComponent<RewardItemUI>());
    }
    RewardItemUI& cell = *cells[i];
    cell.object().setActive(true);
    cell.init(itemId, count, "X{0}", false);
    // Measured from the recorded place, not the current one, so repeated calls do not drift. With
    // an offset of 150, cell 2 sits 300 to the right.
    cell.object().setLocalPosition(m_listVec3[r] + glm::vec3(m_FOffsetX * static_cast<float>(i), 0, 0));
}

// With two entries in s_bossCount, rows 0 and 1 show what was received and rows 2 and 3 what
// BossSystem lists for those slots.
void GameOverShootUI::RefreshReward() {
    const size_t bosses = GameRunBossUI::s_bossCount.size();
    for (int r = 0; r < kRows; ++r) {
        size_t shown = 0;
        UiImage* mark = r < static_cast<int>(m_listObjectGet.size()) ? m_listObjectGet[r].get() : nullptr;
        if (static_cast<size_t>(r) >= bosses) {
            GameHelper::SetSpriteCustom(mark, m_spriteNotGet);
            for (const Item& reward : BossSystem::instance().getRewardItem(r))
                put(r, shown++, reward.itemId, reward.Count());
        } else {
            GameHelper::SetSpriteCustom(mark, m_spriteGet);
            for (const auto& [id, count] : GameRunBossUI::s_bossCount[r]) put(r, shown++, id, count);
        }
        auto& cells = row(r);
        // Hides cells left from a longer earlier fill; they stay in the row for reuse.
        for (size_t i = shown; i < cells.size(); ++i)
            if (cells[i]) cells[i]->object().setActive(false);
    }
}

// Overwrites the shared boss results, not a copy, with two rewards for each row.
void GameOverShootUI::test() {
    GameRunBossUI::s_bossCount.assign(kRows, {{2, 100}, {1, 100}});
    RefreshReward();
}

// Run after test, this leaves one cell per row, so the second one is hidden by RefreshReward.
void GameOverShootUI::test1() {
    GameRunBossUI::s_bossCount.assign(kRows, {{2, 100}});
    RefreshReward();
}
