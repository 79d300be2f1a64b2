// A row of item cells (`UIGameItem`) that pop in one after another. The first
// cell is on the template; the row grows by copies of it and keeps them.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

template <class T>
class Type;
class Item;
class UIGameItem;

class RewardShowLabel : public Component {
public:
    static void describe(Type<RewardShowLabel>& type);

    std::vector<Ref<UIGameItem>> gameItemList;  ///< At least one.
    float aniTime = 0.2f;                       ///< seconds of a cell's scale-in
    float delayAppearTime = 0.1f;               ///< seconds between cells

    void Refresh(const std::vector<ItemData>& list, bool sound);
    void Refresh(const std::vector<Item>& itemList);
    void Refresh(const Item& item);
    /// Starts every cell's pop-in, hidden ones too; the end of the last, in seconds.
    float SetAppearAni(float delay, bool beSound);
    void SetAniOver();

private:
    UIGameItem& cell(size_t i);
    Routine appear(size_t index, float delay, bool beSound);
};
