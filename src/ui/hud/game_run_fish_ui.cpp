/*
 * Runs the fishing display of a run: the bullet level in use, the coins each shot costs, the catch
 * roll and the flying coins, and the hints to upgrade or buy. Show() resets the state and then
 * draws it. The bullet figures come from a table of bonuses per ship level, read at
 * m_currentLevel, so changing that level changes cost, speed and catch chance together. A shot is
 * paid for in game_isEnableShoot(). Dialogs open from the callback of the run display's Pause()
 * and resume the run when they close. Flags keep the hints from repeating.
 */
#include "ui/hud/game_run_fish_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/fishing/fish_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/collection/ships/ui_ship_upgrade.h"
#include "ui/fish/ui_fish_game_introdution.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/store_manager.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/hud_state.h"

namespace {

const AdditionCount& noBonus() {
    // Shared and static, so that m_additionCount() can return a reference even for a level without
    // an entry.
    static const AdditionCount none;
    return none;
}

void setActive(const Ref<SceneObject>& target, bool on) {
    if (SceneObject* o = target.get()) o->setActive(on);
}

bool isActive(const Ref<SceneObject>& target) {
    const SceneObject* o = target.get();
    // An unset reference counts as inactive.
    return o && o->activeSelf();
}

/// Shows `target` and plays its display from the start.
void restart(const Ref<SceneObject>& target) {
    if (SceneObject* o = target.get()) {
        o->setActive(true);
        hud_state::play(o, "Appear");
    }
}

void setText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->setText(value);
}

}  // namespace

void GameRunFishUI::describe(Type<GameRunFishUI>& type) {
    type.field("m_animatorFishFinish", &GameRunFishUI::m_animatorFishFinish);
    type.field("m_objectNet", &GameRunFishUI::m_objectNet);
    type.field("m_transformParent", &GameRunFishUI::m_transformParent);
    type.field("m_objectCoins", &GameRunFishUI::m_objectCoins);
    type.field("m_objectCoinPosition", &GameRunFishUI::m_objectCoinPosition);
    type.field("m_vec3RangeCoins", &GameRunFishUI::m_vec3RangeCoins);
    type.field("m_coinsJumpPower", &GameRunFishUI::m_coinsJumpPower);
    type.field("m_coinsJumpNumJumpsMin", &GameRunFishUI::m_coinsJumpNumJumpsMin);
    type.field("m_coinsJumpNumjumpsMax", &GameRunFishUI::m_coinsJumpNumjumpsMax);
    type.field("m_coinsJumpDuration", &GameRunFishUI::m_coinsJumpDuration);
    type.field("m_coinMoveDurationMin", &GameRunFishUI::m_coinMoveDurationMin);
    type.field("m_coinMoveDurationMax", &GameRunFishUI::m_coinMoveDurationMax);
    type.field("m_coinMoveDelay", &GameRunFishUI::m_coinMoveDelay);
    type.field("m_coinSizeMin", &GameRunFishUI::m_coinSizeMin);
    type.field("m_coinSizeMax", &GameRunFishUI::m_coinSizeMax);
    type.field("m_textCoins", &GameRunFishUI::m_textCoins);
    type.field("m_textLevel", &GameRunFishUI::m_textLevel);
    type.field("m_objectPrevius", &GameRunFishUI::m_objectPrevius);
    type.field("m_objectNext", &GameRunFishUI::m_objectNext);
    type.field("m_animatorCrazy", &GameRunFishUI::m_animatorCrazy);
    type.field("m_FFirstTime", &GameRunFishUI::m_FFirstTime);
    type.field("m_animatorShip", &GameRunFishUI::m_animatorShip);
    type.field("m_FDurationUpgrade", &GameRunFishUI::m_FDurationUpgrade);
    type.field("m_FLoopUpgrade", &GameRunFishUI::m_FLoopUpgrade);
    type.field("m_objectEndless", &GameRunFishUI::m_objectEndless);
    type.field("m_textEndless", &GameRunFishUI::m_textEndless);
    type.field("m_objectDrop", &GameRunFishUI::m_objectDrop);
    type.field("m_textDrop", &GameRunFishUI::m_textDrop);
    type.field("m_objectGoldFish", &GameRunFishUI::m_objectGoldFish);
    // callback_firstTime, setUpgradeShow and hideUpgrade are also named as strings in invoke()
    // below, so a rename must change both places.
    type.method("OnClickShip", &GameRunFishUI::OnClickShip);
    type.method("OnClickNext", &GameRunFishUI::OnClickNext);
    type.method("OnClickPrevious", &GameRunFishUI::OnClickPrevious);
    type.method("ShowBuyCoins", &GameRunFishUI::ShowBuyCoins);
    type.method("PlayShipUpgradeButton", &GameRunFishUI::PlayShipUpgradeButton);
    type.method("HideObject", &GameRunFishUI::HideObject);
    type.method("showCoinNotEnough", &GameRunFishUI::showCoinNotEnough);
    type.method("setUpgradeShow", &GameRunFishUI::setUpgradeShow);
    type.method("hideUpgrade", &GameRunFishUI::hideUpgrade);
    type.method("callback_gameOver", &GameRunFishUI::callback_gameOver);
    type.method("callback_firstTime", &GameRunFishUI::callback_firstTime);
}
RIPPLE_TYPE(GameRunFishUI);

// Null while there is no run display, so callers must check the result.
GameRunFishUI* GameRunFishUI::current() {
    GameRunUI* hud = GameRunUI::instance.get();
    return hud ? hud->m_fishUI.get() : nullptr;
}

// Fills the table at creation, so that the bullet getters have figures before the first Show().
void GameRunFishUI::onCreated() { initAdditionCount(); }

void GameRunFishUI::onDisabled() {
    // The listeners point at this object and must not outlast its time on screen. The
    // introduction's timer goes too, or it would pause a run whose display is closed.
    listen(false);
    cancelInvoke("callback_firstTime");
}

void GameRunFishUI::listen(bool on) {
    // init() asks to listen at every Show(); without this test a second Show() would register the
    // listeners twice.
    if (on == listening_) return;
    listening_ = on;
    // Both delegates are built anew for each call, so removal relies on them comparing equal to
    // the ones added earlier.
    const OnGameEvent upgrade(this, &GameRunFishUI::onItemUpgrade);
    const OnGameEvent coins(this, &GameRunFishUI::onCoins);
    if (on) {
        GameEventDispatcher::addListener<ItemUpgradeEvent>(upgrade);
        GameEventDispatcher::addListener<G_CollectionCoinEvent>(coins);
    } else {
        GameEventDispatcher::removeListener<ItemUpgradeEvent>(upgrade);
        GameEventDispatcher::removeListener<G_CollectionCoinEvent>(coins);
    }
}

// ---------------------------------------------------------------- the ship

std::shared_ptr<ShipConfig> GameRunFishUI::m_shipConfig() const {
    // Ship_ID counts ships from 0 while item ids start at kFirstShip, so a Ship_ID of 2 is item
    // kFirstShip + 2. The config is looked up again when that item changes, or as long as no
    // config was found.
    const int item = GameDataManager::getVali(G_DataType::Ship_ID) + ShipConfig::kFirstShip;
    if (!_shipConfig || item != shipItem_) {
        shipItem_ = item;
        _shipConfig = ShipManager::instance().getShipConfigByItemID(item);
    }
    return _shipConfig;
}

int GameRunFishUI::shipMin() const {
    std::shared_ptr<ShipConfig> ship = m_shipConfig();
    // With no ship both limits are 1, which leaves the display a single level to work with.
    return ship ? ship->getMinLevel() : 1;
}

int GameRunFishUI::shipMax() const {
    std::shared_ptr<ShipConfig> ship = m_shipConfig();
    return ship ? ship->getMaxLevel() : 1;
}

int GameRunFishUI::ownedLevel() const {
    std::shared_ptr<ShipConfig> ship = m_shipConfig();
    // Keeps the stored level within the ship's range: for a range of 1 to 10, a level of 0 becomes
    // 1 and one of 12 becomes 10.
    return ship ? std::clamp(GameHelper::getLevel(*ship), shipMin(), shipMax()) : 1;
}

int GameRunFishUI::game_getShipID() const {
    std::shared_ptr<ShipConfig> ship = m_shipConfig();
    return ship ? ship->itemID - ShipConfig::kFirstShip : 0;
}

void GameRunFishUI::initAdditionCount() {
    // Rebuilt as a whole, since an upgrade can change any row. References handed out by
    // m_additionCount() end here and must not be kept across this call.
    _additionCount.clear();
    const AdditionManager& bonuses = AdditionManager::instance();
    for (int level = 1; level <= shipMax(); ++level)
        _additionCount[level] = bonuses.CalcCountShipByLevel(level);
}

const AdditionCount& GameRunFishUI::m_additionCount() const {
    // The lookup is made anew on each call, so the getters below follow m_currentLevel without any
    // refresh.
    auto found = _additionCount.find(m_currentLevel);
    return found == _additionCount.end() ? noBonus() : found->second;
}

// The cast drops the fraction, so a bonus of 2.9 counts as 2.
int GameRunFishUI::game_getBulletSpeed() const { return int(m_additionCount().bulletSpeeds); }
int GameRunFishUI::game_getBulletNumber() const { return int(m_additionCount().bulletNumbers); }
int GameRunFishUI::game_getBulletType() const { return m_additionCount().bulletType; }
int GameRunFishUI::game_getBulletAngles() const { return int(m_additionCount().bulletAngles); }
int GameRunFishUI::game_getBulletEffect() const { return m_additionCount().bulletEffect; }
// This is the price of one shot, and also the number that Refresh() shows in m_textLevel.
int GameRunFishUI::game_getBulletCoins() const { return int(m_additionCount().fishCostCoinValue); }
float GameRunFishUI::game_getBulletInterval() const { return m_additionCount().bulletInterval; }
float GameRunFishUI::game_getBullectCrazyTime() const { return m_additionCount().bulletCrazy; }

int GameRunFishUI::game_getCoinNumberShow(const FishConfig* fc) const {
    return fc ? fc->getCoinNumberShowByLevel(m_currentLevel) : 0;
}

int GameRunFishUI::game_getcoinNumber(const FishConfig* fc) const {
    return fc ? fc->getCoinNumberByLevel(m_currentLevel) : 0;
}

// ---------------------------------------------------------------- showing

void GameRunFishUI::Show() {
    // The order matters: init() sets the level that Refresh() draws.
    init();
    Refresh();
}

void GameRunFishUI::Hide() { object().setActive(false); }

void GameRunFishUI::init() {
    setActive(m_objectGoldFish, false);
    setActive(m_animatorShip, false);
    // Lets RefreshUpgrade() show its hint again; a hint in the last run may have left this false.
    m_isShowUpgrade = true;
    initAdditionCount();
    setActive(m_animatorFishFinish, false);
    // A Game_Level of -1 is the endless run, the one that shows the clock.
    const bool timed = GameDataManager::getVali(G_DataType::Game_Level) == -1;
    setActive(m_objectEndless, timed);
    setText(m_textEndless, "");
    setActive(m_objectDrop, false);
    // Arms the countdown notice that ShowTime() opens once per run.
    m_isDrop = true;
    object().setActive(true);
    listen(true);
    // A run starts at the highest level the player owns, whatever was chosen in the run before.
    m_currentLevel = ownedLevel();
    m_isShowEnough = true;
    setActive(m_animatorCrazy, false);
    // The introduction waits m_FFirstTime seconds and comes only in an endless run, until its
    // saved key is no longer 0.
    if (timed && PlayerUtils::GetInt(kFirstTimeKey, 0) == 0) invoke("callback_firstTime", m_FFirstTime);
}

void GameRunFishUI::Refresh() {
    setText(m_textCoins, std::to_string(GameDataManager::getVali(G_DataType::Coin_Collection)));
    setActive(m_objectPrevius, m_currentLevel != shipMin());
    // The next button stays visible at the owned level as long as the ship has higher ones,
    // because OnClickNext() offers the upgrade there.
    setActive(m_objectNext, m_currentLevel != shipMax());
    // The label never falls below 1, though the cost that game_isEnableShoot() takes has no such
    // floor.
    setText(m_textLevel, std::to_string(std::max(1, game_getBulletCoins())));
}

void GameRunFishUI::initBufferPoor() {
    const bool fishing = GameDataManager::getVali(G_DataType::Game_Mode) == 4;
    for (const TemplateRef* pool : {&m_objectCoins, &m_objectNet})
        if (*pool) GameHelper::initPoor(*pool, kPoolSize, !fishing);
}

void GameRunFishUI::releaseBufferPoor() {
    // Asks for a size of 0 for the same two templates that initBufferPoor() fills, again skipping
    // unset ones.
    for (const TemplateRef* pool : {&m_objectCoins, &m_objectNet})
        if (*pool) GameHelper::initPoor(*pool, 0, true);
}

void GameRunFishUI::callback_firstTime() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    // If the game cannot be paused now, nothing is shown and the key stays unsaved, so a later
    // endless run tries again.
    if (!facade || !facade->PauseGame()) return;
    UIFishGameIntrodution::Show([] {
        PlayerUtils::Save(kFirstTimeKey, 1);
        if (KqUIInterface* ui = KqUIInterface::instance.get()) ui->ResumeGame();
    });
}

// ---------------------------------------------------------------- catching

bool GameRunFishUI::game_catchFish(int index, glm::vec3 position, int number, bool isCount) {
    return catchFish(index, position, number, isCount, true);
}

// A catch without a point on screen: the coins start at the coin counter and no net is drawn.
bool GameRunFishUI::game_catchFish(int index, int number, bool isCount) {
    const SceneObject* counter = m_objectCoinPosition.get();
    return catchFish(index, counter ? counter->position() : glm::vec3(0), number, isCount, false);
}

bool GameRunFishUI::catchFish(int index, glm::vec3 position, int number, bool isCount, bool net) {
    // A screen point from the run, or already a point of the display (the counter's).
    const glm::vec3 at = net ? GameRunUI::screenToDisplay(position) : position;
    // An index below 1 stands for no fish: the coins fly without a roll, and there is no success
    // sound, record or net.
    if (index < 1) {
        catchFish_coins(number, at);
        return true;
    }
    // A fish the table lacks (an update may have replaced it) cannot be caught.
    const FishConfig* fc = FishManager::instance().getFishConfigByFishID(index);
    if (!fc) return false;
    // The fish's own chance and the ship's bonus add up: 0.3 and 0.1 give 0.4, so a draw of 0.35
    // catches the fish and one of 0.5 misses. A draw equal to the chance still catches.
    const float chance = fc->getProbalityByShipLevel(m_currentLevel) + m_additionCount().hitAddRateValue;
    if (chance < Random::value()) return false;
    if (MusicManager* music = MusicManager::instance.get()) music->PlayFishSuccess();
    // Only a counted catch goes into the player's fish records; the coins fly either way.
    if (isCount) FishManager::instance().addFishData(index);
    catchFish_coins(number, at);
    if (net) showNet(at);
    return true;
}

// This is display only: `number` sets how many coins fly, and the stored coin total is not
// touched. A number of 0 or less makes none.
void GameRunFishUI::catchFish_coins(int number, glm::vec3 position) {
    SceneObject* parent = m_transformParent.get();
    const SceneObject* counter = m_objectCoinPosition.get();
    if (!m_objectCoins || !parent) return;
    for (int i = 0; i < number; ++i) {
        SceneObject& coin = GameHelper::InstantiateObject(m_objectCoins);
        coin.setParent(parent, false);
        coin.setLocalScale(glm::vec3(Random::range(m_coinSizeMin, m_coinSizeMax)));
        // The coin is placed after it has its parent, so the spread added below is in the parent's
        // units. A range of 100 on an axis scatters coins up to 50 to either side.
        coin.setPosition(position);
        const glm::vec3 spread{m_vec3RangeCoins.x * Random::range(-0.5f, 0.5f),
                               m_vec3RangeCoins.y * Random::range(-0.5f, 0.5f),
                               m_vec3RangeCoins.z * Random::range(-0.5f, 0.5f)};
        coin.setLocalPosition(coin.localPosition() + spread);
        Ref<SceneObject> flying = &coin;
        // Without a counter the target is the coin's own place, so it hops and then ends where it
        // stands.
        const glm::vec3 target = counter ? counter->position() : coin.position();
        // The + 1 is for an integer range that leaves out its upper end: limits of 1 and 3 give 1,
        // 2 or 3 jumps.
        const int jumps = Random::range(m_coinsJumpNumJumpsMin, m_coinsJumpNumjumpsMax + 1);
        // The callback keeps its own copy of the template, so returning the coin to its pool does
        // not need this display to be alive.
        const TemplateRef key = m_objectCoins;
        // Only the first coin plays the sound; otherwise a catch of 20 coins would play it 20
        // times.
        const bool first = i == 0;
        Sequence s = tween::sequence();
        // The jump's target is the place the coin already has, so it hops on the spot before it
        // flies off.
        s.append(
            tween::jumpLocal(flying, coin.localPosition(), m_coinsJumpPower, jumps, m_coinsJumpDuration));
        // The random wait, up to m_coinMoveDelay, makes the coins leave one after another instead
        // of as a block.
        s.appendInterval(m_coinMoveDelay * Random::value());
        s.append(tween::move(flying, target, Random::range(m_coinMoveDurationMin, m_coinMoveDurationMax)));
        s.link(coin).onComplete([flying, key, first] {
            if (first)
                if (MusicManager* music = MusicManager::instance.get()) music->PlayFishCoin();
            GameHelper::DestroyObject(flying.get(), key);
        });
    }
}

void GameRunFishUI::showNet(glm::vec3 position) {
    SceneObject* parent = m_transformParent.get();
    if (!m_objectNet || !parent) return;
    SceneObject& net = GameHelper::InstantiateObject(m_objectNet);
    net.setParent(parent, false);
    const int ui = layers::index("UI");
    // Each object carries its own layer, so the whole tree is walked; setting only the root would
    // leave the net's children on theirs. The std::function gives the lambda a name by which to
    // call itself.
    const std::function<void(SceneObject&)> layer = [&](SceneObject& o) {
        o.setLayer(ui);
        for (SceneObject* c : o.children()) layer(*c);
    };
    layer(net);
    net.setPosition(position);
    // Used when the net has no particle system; otherwise the net stays for as long as its burst
    // lasts.
    float duration = 1;
    if (ParticleSystem* burst = net.getComponentInChildren<ParticleSystem>()) {
        burst->play();
        duration = burst->duration;
    }
    GameHelper::DestroyObject(&net, m_objectNet, duration);
}

// ---------------------------------------------------------------- the upgrade hint

float GameRunFishUI::upgradeChance(int coins) {
    // The highest threshold met decides, so the tests must stay in falling order: 120 coins give
    // 0.75, and 4 coins give 0.
    if (coins >= 200) return 0.8f;
    if (coins >= 100) return 0.75f;
    if (coins >= 50) return 0.6f;
    if (coins >= 20) return 0.5f;
    if (coins >= 5) return 0.3f;
    return 0;
}

// No number is drawn and the position is ignored; the amount only feeds the chance of the upgrade
// hint.
void GameRunFishUI::ShowNumberFlying(int showNumber, glm::vec3) { RefreshUpgrade(showNumber); }

void GameRunFishUI::RefreshUpgrade(int coins) {
    std::shared_ptr<ShipConfig> ship = m_shipConfig();
    // No hint while one is held back, without a ship, or once the ship has nothing left to
    // upgrade.
    if (!m_isShowUpgrade || !ship || GameHelper::isMaxLevel(*ship)) return;
    // The comparison is strict, so a chance of 0 never passes, not even on a draw of 0.
    if (!(Random::value() < upgradeChance(coins))) return;
    // Blocks further hints, so that another large catch does not restart the one on screen.
    m_isShowUpgrade = false;
    invoke("setUpgradeShow", m_FLoopUpgrade);
    // Hides the ship hint after m_FDurationUpgrade seconds; this timer is separate from the one
    // above it.
    invoke("hideUpgrade", m_FDurationUpgrade);
    restart(m_animatorShip);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayShipUpgrade();
}

void GameRunFishUI::hideUpgrade() { setActive(m_animatorShip, false); }

void GameRunFishUI::PlayShipUpgradeButton() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayShipUpgrade();
}

void GameRunFishUI::HideObject(SceneObject* target) {
    if (target) target->setActive(false);
}

// ---------------------------------------------------------------- crazy mode and golden fish

void GameRunFishUI::game_fishCrazyStart() { setActive(m_animatorCrazy, true); }
void GameRunFishUI::game_fishCrazyStop() { setActive(m_animatorCrazy, false); }

void GameRunFishUI::game_showUpgradeTips(bool isShow) {
    // Both signs go on and off together, also for a ship at its top level, which then skips the
    // upgrade hint below.
    setActive(m_objectGoldFish, isShow);
    setActive(m_animatorCrazy, isShow);
    std::shared_ptr<ShipConfig> ship = m_shipConfig();
    if (ship && GameHelper::isMaxLevel(*ship)) return;
    if (isShow) {
        // Keeps the random hint of RefreshUpgrade() from restarting this one, which stays up until
        // the call with false.
        m_isShowUpgrade = false;
        restart(m_animatorShip);
        PlayShipUpgradeButton();
    } else {
        m_isShowUpgrade = true;
        setActive(m_animatorShip, false);
    }
}

// ---------------------------------------------------------------- paying

bool GameRunFishUI::game_isEnableShoot() {
    // Whether these two objects are active is itself the state: shots are free while either is
    // shown, so hiding them brings back the price.
    if (isActive(m_animatorCrazy) || isActive(m_objectGoldFish)) return true;
    const int cost = game_getBulletCoins();
    // Having exactly the cost is enough: at a cost of 12, 12 coins pay for the shot and leave 0,
    // while 11 are refused.
    if (GameDataManager::getVali(G_DataType::Coin_Collection) < cost) {
        // The notice appears on the first refused shot only. The flag it clears is set again by
        // init() and ShowBuyCoins().
        if (m_isShowEnough) callback_gameOver();
        return false;
    }
    GameDataManager::addVal(G_DataType::Coin_Collection, -cost);
    return true;
}

void GameRunFishUI::callback_gameOver() {
    m_isShowEnough = false;
    restart(m_animatorFishFinish);
}

void GameRunFishUI::showCoinNotEnough() { callback_gameOver(); }

int GameRunFishUI::levelAffordable(int coins) const {
    // Tries the dearest level first. With costs of 10, 20 and 40 for levels 1 to 3, 30 coins give
    // level 2. A level without an entry counts as free, and if no level can be paid for the lowest
    // is returned.
    for (int level = shipMax(); level >= shipMin(); --level) {
        auto found = _additionCount.find(level);
        const int cost = found == _additionCount.end() ? 0 : int(found->second.fishCostCoinValue);
        if (coins >= cost) return level;
    }
    return shipMin();
}

void GameRunFishUI::ShowBuyCoins() {
    m_isShowEnough = true;
    setActive(m_animatorFishFinish, false);
    GameRunUI* hud = GameRunUI::instance.get();
    if (!hud) return;
    // The callbacks below may run after this display is gone, so they hold a reference they can
    // test and not a bare pointer.
    Ref<GameRunFishUI> self = this;
    hud->Pause([self] {
        std::shared_ptr<StoreItemModel> item = StoreManager::instance().getStoreItemByFish();
        if (!item) return;
        // The confirm icon is optional; the item's ordinary icon takes its place.
        const std::string icon = item->iconConfirm().value_or(item->iconName);
        // The view's second button is its close: with the one button alone the paused run had no
        // way on, since buying is not offered here.
        UIUniversalView::Show(
            "提 示", "是否花费" + item->price + "购买" + item->desc, icon, "购 买", "取 消",
            [self](bool confirm) {
                // Buying is not offered here: the view stays until it is closed.
                if (confirm) return;
                // Closing undoes the pause: the view goes first, then the game and the run display
                // resume. The level is then chosen by the coins at hand, and Refresh() shows it
                // with its cost.
                UIUniversalView::Hide();
                if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->ResumeGame();
                if (GameRunUI* run = GameRunUI::instance.get()) run->SetState(true);
                if (GameRunFishUI* fish = self.get()) {
                    fish->m_currentLevel =
                        fish->levelAffordable(GameDataManager::getVali(G_DataType::Coin_Collection));
                    fish->Refresh();
                }
            },
            false, false, -1);
    });
}

// ---------------------------------------------------------------- the level buttons

void GameRunFishUI::OnClickPrevious() {
    // At the lowest level the press changes nothing, so the level cannot leave the table from
    // below.
    if (m_currentLevel >= shipMin() + 1) --m_currentLevel;
    Refresh();
}

void GameRunFishUI::OnClickNext() {
    // With level 4 owned and 10 the ship's highest, a press at 3 moves to 4, a press at 4 opens
    // the upgrade view, and a press at 10 does nothing.
    if (m_currentLevel < ownedLevel())
        ++m_currentLevel;
    else if (m_currentLevel < shipMax())
        OnClickShip();
    Refresh();
}

void GameRunFishUI::OnClickShip() {
    SorvikLog::Log("OnClickShip");
    GameRunUI* hud = GameRunUI::instance.get();
    if (!hud) return;
    std::shared_ptr<ShipConfig> ship = m_shipConfig();
    // The callback shares ownership of the config, so the upgrade view gets the ship that was in
    // use at the click, even if the cache has changed since.
    hud->Pause([ship] {
        UIShipUpgrade::Show(ship, -1, [] {
            if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->ResumeGame();
            if (GameRunUI* run = GameRunUI::instance.get()) run->SetState(true);
        });
    });
}

// ---------------------------------------------------------------- events and time

void GameRunFishUI::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& upgrade) {
    std::shared_ptr<ShipConfig> ship = m_shipConfig();
    // Done for an upgrade of any item, not just the ship, as other items may add to the bonuses
    // too.
    initAdditionCount();
    // The level moves only when the ship in use was upgraded; after other upgrades the level the
    // player chose stays.
    if (ship && upgrade.itemId == ship->itemID) {
        m_currentLevel = ownedLevel();
        Refresh();
    }
}

void GameRunFishUI::onCoins(const EventSender&, const G_CollectionCoinEvent&) {
    // Reads the stored total and not the event, so several changes in a row still end on the right
    // number. The buttons and level do not depend on coins and are left alone.
    setText(m_textCoins, std::to_string(GameDataManager::getVali(G_DataType::Coin_Collection)));
}

void GameRunFishUI::ShowTime(float second) {
    // The fraction is dropped: 9.7 seconds left shows as "9秒".
    const std::string shown = fmt::format("{}秒", int(second));
    setText(m_textEndless, shown);
    setText(m_textDrop, shown);
    // The notice opens at the first call with 10 seconds or less. The flag stops later calls from
    // opening it again, and init() sets it for the next run.
    if (second <= 10 && m_isDrop) {
        m_isDrop = false;
        setActive(m_objectDrop, true);
    }
    // Tested after the opening above, so if the first late call already comes at 0, the notice is
    // closed within the same call.
    if (second <= 0 && isActive(m_objectDrop)) setActive(m_objectDrop, false);
}
