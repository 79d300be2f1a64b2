// Items and game values for scripts: `give ITEM COUNT`, `equip ITEM`, `item.ID`, `value.NAME`.
#include <optional>
#include <string>

#include "driver.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/rider_manager.h"

namespace {

ItemManager& inventory() {
    ItemManager* items = ItemManager::instance.get();
    if (!items) throw DriveError("there is no inventory in this scene");
    return *items;
}

/// An item by id ("2") or by its name in the table ("金币").
int itemId(const std::string& what) {
    if (auto id = text::parseInt(what)) return *id;
    for (const auto& [id, item] : inventory().getItems())
        if (item.name == what) return id;
    throw DriveError("no item " + what + " in the items table");
}

/// A game value by name ("Coin_Collection") or slot number.
G_DataType slot(const std::string& what) {
    if (auto number = text::parseInt(what)) {
        if (*number < 0 || *number >= GameDataManager::kSlots) throw DriveError("game values are 0 to 150");
        return static_cast<G_DataType>(*number);
    }
    if (const EnumInfo::Entry* entry = enumInfoOf<G_DataType>().find(what))
        return static_cast<G_DataType>(entry->value);
    throw DriveError("no game value " + what);
}

void registerFoundation() {
    Driver::addCommand("give", "give ITEM COUNT", [](Driver&, const ScriptLine& line) {
        const std::string& what = Driver::word(line, 1);
        auto count = text::parseInt(Driver::word(line, 2));
        if (!count) throw DriveError("give takes a whole count, not " + Driver::word(line, 2));
        int id = itemId(what);
        if (!inventory().find(id)) throw DriveError("no item " + what + " in the items table");
        inventory().AddItem(id, *count);
    });
    // An item raised to a level, as an upgrade or an unlock bought in the run raises it.
    Driver::addCommand("upgrade", "upgrade ITEM LEVEL", [](Driver&, const ScriptLine& line) {
        const int id = itemId(Driver::word(line, 1));
        auto level = text::parseInt(Driver::word(line, 2));
        if (!level) throw DriveError("upgrade takes a whole level, not " + Driver::word(line, 2));
        if (!inventory().find(id))
            throw DriveError("no item " + Driver::word(line, 1) + " in the items table");
        inventory().UpgradeItemTo(id, *level);
    });
    // The pet carried on the boat, or the mount ridden, as the collection screens choose them.
    Driver::addCommand("equip", "equip ITEM", [](Driver&, const ScriptLine& line) {
        const int id = itemId(Driver::word(line, 1));
        const Item* item = inventory().find(id);
        if (!item) throw DriveError("no item " + Driver::word(line, 1) + " in the items table");
        if (item->tag == "pet") {
            PetManager* pets = PetManager::SharedPetManager();
            if (!pets) throw DriveError("there is no pet manager in this scene");
            pets->setOnBoatPetId(id);
        } else if (item->tag == "rider") {
            RiderManager::instance().setCurRiderId(id);
        } else {
            throw DriveError("equip takes a pet or a mount, not " + item->tag);
        }
    });
    // Game-event registrations, live or not yet cleared: a leak makes them grow.
    Driver::addProbe("listeners", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(GameEventDispatcher::totalListenerCount());
    });
    Driver::addCommand("save", "save KEY NUMBER", [](Driver&, const ScriptLine& line) {
        auto value = text::parseInt(Driver::word(line, 2));
        if (!value) throw DriveError("save takes a whole number, not " + Driver::word(line, 2));
        SaveStore::current().setInt(Driver::word(line, 1), *value);
    });
    Driver::addProbe("item.", [](Driver&, const std::string& id) -> std::optional<std::string> {
        const Item* item = inventory().find(itemId(id));
        if (!item) return std::nullopt;
        return std::to_string(item->Count());
    });
    Driver::addProbe("value.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        return GameDataManager::getValstr(slot(name), true);
    });
}

DriveRegistration registration(registerFoundation);

}  // namespace
