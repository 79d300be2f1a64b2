// The fishing part of the run display (`GameRunUI::m_fishUI`): the coins of
// the run, the coin cost of one volley at the chosen ship level with buttons
// to step that level within the owned one, the time left of the timed run,
// the crazy and golden-fish states and a hint to upgrade the ship now and
// then. It is also the fishing run's source for everything that depends on
// the ship level: catch chances, fish coins and the bullet settings, from the
// ship's bonus rows per level. A volley costs coins unless crazy mode or
// golden-fish time is on.
//
// Settings (scrambled): "game_run_fish_ui_first_time" (1 once the fishing
// introduction has been shown).
#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/collection/addition_manager.h"

class ShipConfig;
class Text;
struct FishConfig;
struct EventSender;
class GameEvent;
struct ItemUpgradeEvent;
struct G_CollectionCoinEvent;

class GameRunFishUI : public Component {
public:
    static void describe(Type<GameRunFishUI>& type);
    static constexpr const char* kFirstTimeKey = "game_run_fish_ui_first_time";
    /// Idle copies the coin and net pools keep.
    static constexpr int kPoolSize = 10;

    /// The display of the current run display; null outside fishing runs' displays.
    static GameRunFishUI* current();

    Ref<SceneObject> m_animatorFishFinish;  ///< out of coins
    TemplateRef m_objectNet;                ///< the net a catch shows
    Ref<SceneObject> m_transformParent;     ///< parent of flying coins and nets
    TemplateRef m_objectCoins;              ///< a flying coin
    Ref<SceneObject> m_objectCoinPosition;  ///< the coin counter, where every coin lands
    glm::vec3 m_vec3RangeCoins{60, 60, 0};
    float m_coinsJumpPower = 60;
    int m_coinsJumpNumJumpsMin = 1, m_coinsJumpNumjumpsMax = 1;
    float m_coinsJumpDuration = 0.3f;
    float m_coinMoveDurationMin = 0.4f, m_coinMoveDurationMax = 0.6f;
    float m_coinMoveDelay = 0.2f;
    float m_coinSizeMin = 0.8f, m_coinSizeMax = 1.1f;
    Ref<Text> m_textCoins;
    Ref<Text> m_textLevel;
    int m_currentLevel = 1;
    Ref<SceneObject> m_objectPrevius, m_objectNext;
    bool m_isShowEnough = true;
    Ref<SceneObject> m_animatorCrazy;  ///< active while crazy mode is on
    float m_FFirstTime = 1;
    Ref<SceneObject> m_animatorShip;  ///< the ship-upgrade hint
    bool m_isShowUpgrade = true;
    float m_FDurationUpgrade = 5;
    float m_FLoopUpgrade = 30;
    Ref<SceneObject> m_objectEndless;
    Ref<Text> m_textEndless;
    bool m_isDrop = true;
    Ref<SceneObject> m_objectDrop;
    Ref<Text> m_textDrop;
    Ref<SceneObject> m_objectGoldFish;  ///< active while golden-fish time is on

    // -- called by the run
    void Show();
    void Hide();
    void initBufferPoor();
    /// Destroys every coin and net waiting in the pools.
    void releaseBufferPoor();
    /// `index` below 1: flies `number` coins from the screen point; else rolls
    /// the catch of fish `index` and, on success, flies them and shows a net.
    bool game_catchFish(int index, glm::vec3 position, int number, bool isCount);
    /// A catch in a shoal: from the coin counter, without a net.
    bool game_catchFish(int index, int number, bool isCount);
    void ShowNumberFlying(int showNumber, glm::vec3 positon);
    void ShowTime(float second);
    void game_fishCrazyStart();
    void game_fishCrazyStop();
    void game_showUpgradeTips(bool isShow);
    /// Pays a volley, or refuses it.
    bool game_isEnableShoot();
    int game_getShipLevel() const { return m_currentLevel; }
    int game_getShipID() const;
    int game_getBulletSpeed() const;
    int game_getBulletNumber() const;
    int game_getBulletType() const;
    int game_getBulletAngles() const;
    int game_getBulletEffect() const;
    int game_getBulletCoins() const;
    float game_getBulletInterval() const;
    float game_getBullectCrazyTime() const;
    /// 0 for a fish without a row.
    int game_getCoinNumberShow(const FishConfig* fc) const;
    int game_getcoinNumber(const FishConfig* fc) const;

    // -- bound in the template
    void OnClickShip();
    void OnClickNext();
    void OnClickPrevious();
    void ShowBuyCoins();
    void PlayShipUpgradeButton();
    void HideObject(SceneObject* target);
    void showCoinNotEnough();
    void setUpgradeShow() { m_isShowUpgrade = true; }
    void hideUpgrade();
    void callback_gameOver();
    void callback_firstTime();

    /// The bonus record of the current level; the defaults outside the ship's levels.
    const AdditionCount& m_additionCount() const;
    std::shared_ptr<ShipConfig> m_shipConfig() const;
    void Refresh();
    /// Chance of the upgrade hint after a catch of `coins`.
    static float upgradeChance(int coins);
    /// The highest level from `max` down to `min` whose volley `coins` can pay; `min` when none.
    int levelAffordable(int coins) const;

protected:
    void onCreated() override;
    void onDisabled() override;

private:
    void init();
    void initAdditionCount();
    bool catchFish(int index, glm::vec3 position, int number, bool isCount, bool net);
    void catchFish_coins(int number, glm::vec3 position);
    void showNet(glm::vec3 position);
    void RefreshUpgrade(int coins);
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onCoins(const EventSender& sender, const G_CollectionCoinEvent& evt);
    void listen(bool on);
    int shipMin() const;
    int shipMax() const;
    int ownedLevel() const;

    mutable std::shared_ptr<ShipConfig> _shipConfig;
    mutable int shipItem_ = -1;
    std::map<int, AdditionCount> _additionCount;
    bool listening_ = false;
};
