/*
 * The ship screen: `m_index`, counted from 1, says which ship is shown, and the buttons and
 * `Refresh` look the ship up from it anew. Paging changes only this index; the player's current
 * ship changes when a game is started. `Show` opens the panel, hides the role stage and then calls
 * `init`, and `OnClose` undoes the hiding. While the screen is enabled, level events of ships
 * redraw it.
 */
#include "ui/collection/ships/ui_ship.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/collectible_row.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_interface.h"
#include "meta/pay/pay_path.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/collection/role_stage/ui_model_show.h"
#include "ui/collection/ships/ui_ship_upgrade.h"
#include "ui/fish/ui_fish.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/data_controller.h"
#include "ui/front/main/ui_main.h"

namespace {
ShipManager& ships() { return ShipManager::instance(); }
constexpr int kPopupStep = 1000;
constexpr int kFishingMode = 4;
}  // namespace

void UIShip::describe(Type<UIShip>& type) {
    type.field("m_model", &UIShip::m_model);
    type.field("m_buttonUnlock", &UIShip::m_buttonUnlock);
    type.field("m_stringUnlock", &UIShip::m_stringUnlock);
    type.field("m_stringUpgrade", &UIShip::m_stringUpgrade);
    type.field("m_stringUpgradeMax", &UIShip::m_stringUpgradeMax);
    type.field("m_listProperty", &UIShip::m_listProperty);
    type.field("m_positionPoint", &UIShip::m_positionPoint);
    type.field("m_objectDescription", &UIShip::m_objectDescription);
    type.field("m_objectIconDescirption", &UIShip::m_objectIconDescirption);
    type.field("m_objectIconShip", &UIShip::m_objectIconShip);
    type.field("m_intervalIcon", &UIShip::m_intervalIcon);
    type.field("m_coinCost", &UIShip::m_coinCost);
    type.method("OnClickUnlockUpgrade", &UIShip::OnClickUnlockUpgrade);
    type.method("OnClickPreviousShip", &UIShip::OnClickPreviousShip);
    type.method("OnClickNextShip", &UIShip::OnClickNextShip);
    type.method("OnClickStarGame", &UIShip::OnClickStarGame);
    type.method("OnClickFish", &UIShip::OnClickFish);
    type.method("OnClickDescription", &UIShip::OnClickDescription);
    type.method("OnClickKnow", &UIShip::OnClickKnow);
    type.method("OnClickOpenUrl", &UIShip::OnClickOpenUrl);
    type.method("OnClose", &UIShip::OnClose);
}
RIPPLE_TYPE(UIShip);

void UIShip::onCreated() {
    s_instance = this;
    // The listeners hold a reference and test it, so a swipe that arrives after the screen is gone
    // does nothing.
    Ref<UIShip> self = this;
    GameHelper::addTouchListener(
        *this,
        [self] {
            if (self) self->OnClickPreviousShip();
        },
        [self] {
            if (self) self->OnClickNextShip();
        });
}

void UIShip::onDestroyed() {
    // Cleared only if it still points here, so that a newer screen which has already registered
    // keeps its place.
    if (s_instance == this) s_instance = nullptr;
}

void UIShip::onEnabled() {
    // Opened by name rather than by `Show`: set up as `Show` would.
    if (!opening) init();
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UIShip::onLevelEvent));
}

void UIShip::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UIShip::onLevelEvent));
}

void UIShip::Show() {
    // Tells `onEnabled`, when it runs inside the call below, to leave the setup to the end of this
    // method; otherwise `init` would run twice.
    opening = true;
    pooled_panels::show(c_name, pooled_panels::topDepth() + 1);
    opening = false;
    // The role figures of the page below would stand over the ship, and over this screen's
    // dialogs, which draw after every model: the stage hides while the ship screen is open.
    // It is put out of sight in place, so that shown again it stands where it stood, under the page.
    UIModelShow* stage = UIModelShow::instance();
    // Remembers whether this call hid the stage: one that was already off must not be switched on
    // by `OnClose`.
    s_stageHidden = stage && stage->object().activeInHierarchy();
    if (s_stageHidden) stage->object().setActive(false);
    if (UIShip* screen = s_instance.get()) screen->init();
}

void UIShip::init() {
    // A current ship whose row a downloaded table lost shows the first place.
    auto current = ships().getShipConfigByItemID(ships().getCurrentShip());
    m_index = current ? current->index : 1;
    // The key stays 0 until the player confirms the description with `OnClickKnow`, so until then
    // the description comes up at each opening.
    if (PlayerUtils::GetInt(c_key, 0) == 0) {
        OnClickDescription();
    } else {
        gear_page::show(m_objectDescription, false);
        gear_page::show(m_objectIconShip, true);
        if (UIModelHelper* stage = m_model.get()) stage->object().setActive(true);
    }
    Refresh();
}

// May be null when no ship has this index; callers check before use.
std::shared_ptr<ShipConfig> UIShip::m_shipConfig() const { return ships().getShipConfigByIndex(m_index); }

// Redraws the model, button, properties and dots for the shown ship. Without a config it returns
// early and the previous content stays.
void UIShip::Refresh() {
    auto ship = m_shipConfig();
    if (!ship) return;
    const Item item = ship->Iitem();
    if (UIModelHelper* stage = m_model.get()) stage->init(item, false);
    if (ship->isGet()) {
        const int level = item.Level();
        const int maxLevel = ship->maxLevel;
        // The last argument is the number of levels left: level 3 of 10 gives 7, and a level above
        // the maximum gives 0 rather than a negative number. The condition turns false at the
        // maximum level.
        gear_page::free(
            m_buttonUnlock, [level, maxLevel] { return level < maxLevel; }, m_stringUpgrade,
            m_stringUpgradeMax, TypeButtonPay::Unlock, std::max(0, maxLevel - level));
    } else {
        gear_page::pay(m_buttonUnlock, ship->unlockPayID, gear_page::always(), m_stringUnlock, "",
                       TypeButtonPay::None, 0);
    }
    // A ship not yet owned shows the properties it has at its lowest level.
    const int level = ship->isGet() ? item.Level() : ship->minLevel;
    // At most two properties are filled, and a shorter label list fills fewer. The position in the
    // list is also the property's number.
    for (size_t i = 0; i < m_listProperty.size() && i < 2; ++i)
        gear_page::setText(m_listProperty[i],
                           AdditionManager::instance()
                               .GetAddition(ship->getPropertyDataByLevel(level, static_cast<int>(i)))
                               .desc);
    // The dots count from 0, so ship 1 lights dot 0.
    if (UIPositionPoint* dots = m_positionPoint.get()) dots->init(m_index - 1, ships().getShipCount());
}

// Wraps around: with 4 ships, going back from 1 leads to 4, and going on from 4 leads to 1.
void UIShip::OnClickPreviousShip() {
    m_index = m_index <= 1 ? ships().getShipCount() : m_index - 1;
    Refresh();
}

void UIShip::OnClickNextShip() {
    m_index = m_index >= ships().getShipCount() ? 1 : m_index + 1;
    Refresh();
}

// One button serves both cases: it opens the upgrade popup for an owned ship and starts the
// purchase of any other. No callback is passed, so nothing is redrawn from here.
void UIShip::OnClickUnlockUpgrade() {
    SorvikLog::Log("OnClickUnlockUpgrade");
    auto ship = m_shipConfig();
    if (!ship) return;
    if (ship->isGet())
        UIShipUpgrade::Show(ship, kPopupStep, nullptr);
    else
        GameHelper::dealPay(ship, DealReason::Unlock, PayPosCustom::船界面, nullptr);
}

void UIShip::OnClickStarGame() {
    auto ship = m_shipConfig();
    if (!ship) return;
    if (ship->isGet()) {
        // The main screen first makes sure its role can run.
        if (UIMain* main = UIMain::instance.get())
            main->checkRoleAvailable([] {
                // The screen is looked up again when the check answers, as it may be gone by then.
                if (UIShip* screen = UIShip::s_instance.get()) screen->callback_startGame();
            });
        else
            callback_startGame();
        return;
    }
    // The dialog only sells the ship; after buying it the player has to press start again. The
    // callback keeps its own hold on `ship`, so paging meanwhile doesn't change what is bought.
    // The dialog closes on "no" or on a successful payment, and stays open when the payment fails.
    UIUniversalView::Show(
        "提 示", "是否购买当前船只", ship->Iitem().spriteName, "是", "否",
        [ship](bool yes) {
            if (!yes) {
                UIUniversalView::Hide();
                return;
            }
            GameHelper::dealPay(ship, DealReason::Unlock, PayPosCustom::船界面, [](bool paid) {
                if (paid) UIUniversalView::Hide();
            });
        },
        false, false, kPopupStep);
}

void UIShip::callback_startGame() {
    auto ship = m_shipConfig();
    ItemManager* items = ItemManager::instance.get();
    if (!ship || !items) return;
    // Takes the full cost or whatever the player has, if that is less: a cost of 100 with 60 coins
    // held takes 60, and with none held takes 0. The outer bound keeps the amount from going
    // negative.
    const int coins = std::max(0, std::min(m_coinCost, items->GetItem(ItemID::Coin).Count()));
    // Nothing has been changed up to here, so a refused payment leaves the ship, the mode and the
    // screen as they were.
    if (!PayPath::pay(ItemID::Coin, coins)) return;
    ships().setStartCoins(coins);
    // Recorded too, so that they come back if the game ends before the run settles.
    ships().setLastCoins(coins);
    ships().setCurrentShipByItemID(ship->itemID);
    GameDataManager::setVal(G_DataType::Game_Mode, kFishingMode);
    // Saved after the coins, the ship and the mode are set, so that the save comes with the new
    // run's values in place.
    if (DataController* root = DataController::instance.get()) root->SaveGameData();
    // Closing also brings back the role stage if `Show` hid it, before the level controller is
    // called.
    OnClose();
    if (ModelLevelInterface* levels = ModelLevelUIController::ModelLevelImpl()) levels->EndEndless();
}

void UIShip::OnClickFish() {
    SorvikLog::Log("OnClickFish");
    UIFish::Show();
}

void UIShip::OnClickDescription() {
    gear_page::show(m_objectDescription, true);
    gear_page::show(m_objectIconShip, false);
    // A model draws over the panels in front of it: the stage waits behind the description.
    if (UIModelHelper* stage = m_model.get()) stage->object().setActive(false);
}

void UIShip::OnClickKnow() {
    PlayerUtils::Save(c_key, 1);
    gear_page::show(m_objectDescription, false);
    if (UIModelHelper* stage = m_model.get()) {
        stage->object().setActive(true);
        // The stage was inactive behind the description; once it is active again, the shown ship
        // is set up on it anew.
        Refresh();
    }
    SceneObject* icon = m_objectIconShip.get();
    if (!icon) return;
    icon->setActive(true);
    // The resting place has to be read before the icon is moved. The icon then jumps to the
    // description's icon and glides back here within `m_intervalIcon`; without that starting
    // object it simply appears in place.
    const glm::vec3 home = icon->position();
    if (SceneObject* from = m_objectIconDescirption.get()) {
        icon->setPosition(from->position());
        tween::move(Ref<SceneObject>(icon), home, m_intervalIcon);
    }
}

void UIShip::OnClose() {
    pooled_panels::hide(c_name, false);
    // Reading the flag also clears it, so a second close doesn't switch the stage on again.
    if (std::exchange(s_stageHidden, false))
        if (UIModelShow* stage = UIModelShow::instance()) stage->object().setActive(true);
}

// Level events of other items are ignored; one for any ship redraws the screen, even if another
// ship is shown.
void UIShip::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    if (CollectibleRow::inventoryItem(evt.itemId).tag == "ship") Refresh();
}
