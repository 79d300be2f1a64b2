/*
 * Fills a growing row of item cells and pops them in one by one. `Refresh` ends running
 * animations, fills one cell per entry and hides the rest; `SetAppearAni` then shrinks the cells
 * to nothing and starts one delayed `appear` routine for each. `SetAniOver` cuts all of that short
 * and leaves the cells at full size.
 */
#include "ui/result/rewards/reward_show_label.h"

#include "engine/animation/tween.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "ui/result/rewards/ui_game_item.h"

void RewardShowLabel::describe(Type<RewardShowLabel>& type) {
    type.field("gameItemList", &RewardShowLabel::gameItemList).required();
    type.field("aniTime", &RewardShowLabel::aniTime);
    type.field("delayAppearTime", &RewardShowLabel::delayAppearTime);
}
RIPPLE_TYPE(RewardShowLabel);

// Clones the first cell until index `i` exists: with 2 cells, asking for index 4 adds three. The
// list must not be empty, since `front()` is the model for the copies.
UIGameItem& RewardShowLabel::cell(size_t i) {
    while (gameItemList.size() <= i) {
        SceneObject& first = gameItemList.front()->object();
        SceneObject& copy = clone(first, first.parent());
        gameItemList.emplace_back(copy.getComponent<UIGameItem>());
    }
    return *gameItemList[i];
}

void RewardShowLabel::Refresh(const std::vector<ItemData>& list, bool) {
    // Comes first, so that no routine or tween of the previous list goes on working on a reused
    // cell.
    SetAniOver();
    for (size_t i = 0; i < list.size(); ++i) {
        UIGameItem& c = cell(i);
        // Activated before it is filled, because enabling a cell switches its effects and badge
        // off again.
        c.object().setActive(true);
        c.init(list[i].itemID, list[i].count, "{0}");
        c.SetFirstTag(list[i].firstTag);
    }
    for (size_t i = list.size(); i < gameItemList.size(); ++i)
        if (UIGameItem* c = gameItemList[i].get()) c->object().setActive(false);
}

void RewardShowLabel::Refresh(const std::vector<Item>& itemList) {
    std::vector<ItemData> list;
    for (const Item& item : itemList) list.emplace_back(item.itemId, item.Count());
    Refresh(list, false);
}

void RewardShowLabel::Refresh(const Item& item) { Refresh(std::vector<Item>{item}); }

float RewardShowLabel::SetAppearAni(float delay, bool beSound) {
    // With a delay of 0.25, a step of 0.1 and three cells, the pops start at 0.25, 0.35 and 0.45
    // and the result is 0.55. An empty reference still uses up its step.
    float d = delay;
    for (size_t i = 0; i < gameItemList.size(); ++i) {
        if (UIGameItem* c = gameItemList[i].get()) {
            c->object().setLocalScale(glm::vec3(0));
            start(appear(i, d, beSound), "appear");
        }
        d += delayAppearTime;
    }
    return d;
}

Routine RewardShowLabel::appear(size_t index, float delay, bool beSound) {
    co_await seconds(delay);
    // Looked up again after each wait, as the cell may have been destroyed meanwhile.
    UIGameItem* c = gameItemList[index].get();
    if (!c) co_return;
    c->SetShowAppearAni(static_cast<int>(index), true, beSound);
    // The cell's object serves as the tween's id, by which `SetAniOver` finds and kills it.
    Wait grown = tween::scale(c->object(), glm::vec3(1), aniTime).ease(Ease::OutBack).id(c->object());
    co_await grown;
    if (UIGameItem* done = gameItemList[index].get()) done->SetShowSpecialAni(true);
}

void RewardShowLabel::SetAniOver() {
    // Routines still waiting out their delay are stopped first; then running tweens are killed and
    // the scale is set by hand, since a killed tween may leave a cell half grown.
    stop("appear");
    for (const Ref<UIGameItem>& c : gameItemList)
        if (UIGameItem* item = c.get()) {
            tween::kill(item->object());
            item->object().setLocalScale(glm::vec3(1));
        }
}
