// What a script reads of the collection: `itemlevel.ID` (an item's level, as `item.ID` reads its count)
// and `bonus.NAME` (the run's bonuses from the role, the ship, VIP, the carried weapon and backpack,
// in whole percent: `coin`, `score`, `drop`, `crit`, `hit`; and the ship's `bullet` speed of the fishing
// gun), and `goods`: every item held or above level 1, as ID=COUNT or ID=COUNT@LEVEL in the order of ids
// ("none" when there is none), for comparing whole wallets.
#include <map>
#include <optional>
#include <string>

#include "driver.h"
#include "engine/core/text.h"
#include "foundation/items/item_manager.h"
#include "meta/collection/addition_manager.h"

namespace {

void registerGearProbes() {
    Driver::addProbe("itemlevel.", [](Driver&, const std::string& id) -> std::optional<std::string> {
        const ItemManager* items = ItemManager::instance.get();
        std::optional<int> number = text::parseInt(id);
        const Item* item = items && number ? items->find(*number) : nullptr;
        if (!item) return std::nullopt;
        return std::to_string(item->Level());
    });
    Driver::addProbe("goods", [](Driver&, const std::string&) -> std::optional<std::string> {
        const ItemManager* items = ItemManager::instance.get();
        std::map<int, const Item*> held;
        if (items)
            for (const auto& [id, item] : items->getItems())
                if (item.Count() != 0 || item.Level() > 1) held[id] = &item;
        std::string all;
        for (const auto& [id, item] : held) {
            all += (all.empty() ? "" : ",") + std::to_string(id) + "=" + std::to_string(item->Count());
            if (item->Level() > 1) all += "@" + std::to_string(item->Level());
        }
        return all.empty() ? std::string("none") : all;
    });
    Driver::addProbe("bonus.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const AdditionCount all = AdditionManager::instance().CalcCount(false, true, true, true, true);
        float value = 0;
        if (name == "coin")
            value = all.coinAddRateValue;
        else if (name == "score")
            value = all.scoreAddRateValue;
        else if (name == "drop")
            value = all.dropAddRateValue;
        else if (name == "crit")
            value = all.critAddRateValue;
        else if (name == "hit")
            value = all.hitAddRateValue;
        else if (name == "bullet")
            return std::to_string(static_cast<int>(all.bulletSpeeds + 0.5f));
        else
            return std::nullopt;
        return std::to_string(static_cast<int>(value * 100 + 0.5f));
    });
}

DriveRegistration registration(registerGearProbes);

}  // namespace
