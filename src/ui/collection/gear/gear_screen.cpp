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

void listen(bool on, const OnGameEvent& level, const OnGameEvent& count) {
    if (on) {
        GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, level);
        GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, count);
    } else {
        GameEventDispatcher::removeListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, level);
        GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, count);
    }
}

}  // namespace gear_screen
