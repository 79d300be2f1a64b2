/*
 * Handles one prop button: a tap passes the tutorial, cool-down and stock checks before the run is
 * asked to use the prop. Only an accepted use is paid for and starts the cool-down, which onUpdate
 * counts down and draws while the run is going. An empty stock leads to the purchase panel
 * instead, and a completed purchase comes back through the same tap.
 */
#include "ui/hud/bars/game_run_prop_button.h"

#include <algorithm>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper_enums.h"
#include "meta/pay/pay_path.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/bars/game_run_prop_ui.h"
#include "ui/hud/bars/run_bar_helpers.h"
#include "ui/hud/game_run_ui.h"
#include "ui/shop/offers/ui_game_prop_buy.h"

void GameRunPropButton::describe(Type<GameRunPropButton>& type) {
    type.field("m_itemID", &GameRunPropButton::m_itemID);
    type.field("m_imageCD", &GameRunPropButton::m_imageCD);
    type.field("m_textCD", &GameRunPropButton::m_textCD);
    type.field("payID", &GameRunPropButton::payID);
    type.field("payNumber", &GameRunPropButton::payNumber);
    type.field("costNumber", &GameRunPropButton::costNumber);
    type.method("OnClickProp", &GameRunPropButton::OnClickProp);
}
RIPPLE_TYPE(GameRunPropButton);

// Keeps the entry from the first lookup, so it serves for naming the prop and not for its current
// count.
const Item& GameRunPropButton::m_item() {
    if (!_item) {
        ItemManager* items = ItemManager::instance.get();
        _item = items ? items->GetItem(m_itemID) : Item(m_itemID);
    }
    return *_item;
}

void GameRunPropButton::init() {
    m_time = 0;
    Refresh();
}

void GameRunPropButton::Refresh() {
    RefreshProgressCD();
    RefreshTextCD();
}

void GameRunPropButton::RefreshProgressCD() {
    if (UiImage* fill = m_imageCD.get()) fill->fillAmount = run_bar::fill(m_time, GameRunPropUI::s_cdTime);
}

void GameRunPropButton::RefreshTextCD() {
    if (Text* text = m_textCD.get()) text->setText(run_bar::seconds(m_time));
}

void GameRunPropButton::onUpdate() {
    if (!run_bar::running()) return;
    // Stops at zero: 0.01 seconds left and a frame of 0.03 give 0, not -0.02. A paused run leaves
    // the time as it is.
    if (m_time > 0) m_time = std::max(0.0f, m_time - Time::delta());
    Refresh();
}

void GameRunPropButton::OnClickProp() {
    if (!run_bar::running()) return;
    if (GameDataManager::getVali(G_DataType::Tutorial) == 1) {
        run_bar::alert(kTutorial);
        return;
    }
    if (m_time > 0) {
        run_bar::alert(kRecovering);
        return;
    }
    // The count is read afresh: the entry only names the prop.
    ItemManager* items = ItemManager::instance.get();
    if (!items || items->GetItem(m_itemID).Count() < 1) {
        GameRunUI* hud = GameRunUI::instance.get();
        if (!hud) return;
        // The panel answers later, so the callback holds a Ref and does nothing if the button is
        // gone by then.
        Ref<GameRunPropButton> self(this);
        const Item prop = m_item();
        hud->Pause([self, prop] {
            UIGamePropBuy::Show(prop, [self](bool isOK) {
                if (GameRunPropButton* button = self.get()) button->onBuyDone(isOK);
            });
        });
        return;
    }
    KqUIInterface* facade = KqUIInterface::instance.get();
    // The prop is held (checked above, in this step), so the run's use of it is paid just after.
    if (!facade || !facade->inf().UseProp(FishRewardType(m_itemID), m_time)) {
        run_bar::alert(kRefused);
        return;
    }
    // Paid only after the run accepted the prop; a refused use returns above and costs neither
    // stock nor cool-down.
    PayPath::pay(m_itemID, 1);
    GameDataManager::addCostItem(m_itemID, 1);
    m_time = GameRunPropUI::s_cdTime;
}

void GameRunPropButton::onBuyDone(bool isOK) {
    // The run is resumed before the tap is repeated, since OnClickProp returns at once while the
    // run is not going.
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->ResumeGame();
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetState(true);
    // The repeated tap goes through every check again, including a fresh count.
    if (isOK) OnClickProp();
}

void GameRunPropButton::UseProp(int itemID) {
    // Buttons for other props ignore the call, so the same id can be passed to each of them.
    if (itemID == m_itemID) OnClickProp();
}
