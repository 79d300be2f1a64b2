/*
 * Does the work of GearScreen that doesn't depend on the screen's type, so the template only
 * passes in its own name, flag and handlers.
 */
#include "ui/collection/gear/gear_screen.h"

#include "meta/game_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"

namespace gear_screen {

void open(const char* name, bool& opening) {
    opening = true;
    pooled_panels::show(name, 0);
    opening = false;
}

void pageBySwipes(Component& screen, CallBack_Void back, CallBack_Void on) {
    GameHelper::addTouchListener(screen, std::move(back), std::move(on));
}

// GearScreen::listen builds new handler objects for each call, so a removal has to be matched by
// target object and method, not by the handler passed when adding.
void listen(bool on, const OnGameEvent<ItemUpgradeEvent>& level,
            const OnGameEvent<ItemCountChangeEvent>& count) {
    if (on) {
        GameEventDispatcher::addListener<ItemUpgradeEvent>(level);
        GameEventDispatcher::addListener<ItemCountChangeEvent>(count);
    } else {
        GameEventDispatcher::removeListener<ItemUpgradeEvent>(level);
        GameEventDispatcher::removeListener<ItemCountChangeEvent>(count);
    }
}

}  // namespace gear_screen
