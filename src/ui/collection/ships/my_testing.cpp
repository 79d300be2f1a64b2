/*
 * Resolves the current ship's item id to its config each time `test` runs, and passes that config
 * on to the upgrade popup.
 */
#include "ui/collection/ships/my_testing.h"

#include "engine/data/type.h"
#include "meta/fishing/ship_manager.h"
#include "ui/collection/ships/ui_ship_upgrade.h"

void MyTesting::describe(Type<MyTesting>& type) {
    type.field("level", &MyTesting::level);
    type.method("test", &MyTesting::test);
}
RIPPLE_TYPE(MyTesting);

void MyTesting::test() {
    ShipManager& ships = ShipManager::instance();
    UIShipUpgrade::Show(ships.getShipConfigByItemID(ships.getCurrentShip()), -1, nullptr);
}
