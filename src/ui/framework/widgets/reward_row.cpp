/*
 * Shows a list of items in a reusable row of cells, cloning the first cell when the row is too
 * short and deactivating the surplus when it is too long. Clones stay in the caller's vector, so a
 * later fill uses them again.
 */
#include "ui/framework/widgets/reward_row.h"

#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "ui/framework/widgets/reward_item_ui.h"

void reward_row::fill(std::vector<Ref<RewardItemUI>>& row, const std::vector<Item>& items, float intervalX,
                      const std::string& format, const CountOf& countOf) {
    if (row.empty() || !row.front()) return;
    SceneObject& first = row.front()->object();
    // Cell 0 is put back at this same place, so repeated fills do not shift the row.
    const glm::vec3 origin = first.localPosition();
    for (size_t i = 0; i < items.size(); ++i) {
        // One copy is enough here, because i rises by one per turn.
        if (row.size() < i + 1) {
            SceneObject& copy = clone(first, first.parent());
            copy.setLocalScale(first.localScale());
            copy.setLocalRotation(first.localRotation());
            row.emplace_back(copy.getComponent<RewardItemUI>());
        }
        RewardItemUI* cell = row[i].get();
        if (!cell) continue;
        cell->object().setActive(true);
        cell->object().setLocalPosition(origin + glm::vec3(intervalX * float(i), 0, 0));
        // The count is changed on a local copy, while countOf receives the caller's own item.
        Item shown = items[i];
        if (countOf) shown.setCount(countOf(items[i]));
        cell->init(shown, format, false, "");
    }
    for (size_t i = items.size(); i < row.size(); ++i)
        if (RewardItemUI* cell = row[i].get()) cell->object().setActive(false);
}

void reward_row::hide(const std::vector<Ref<RewardItemUI>>& row) {
    for (const Ref<RewardItemUI>& cell : row)
        if (RewardItemUI* c = cell.get()) c->object().setActive(false);
}
