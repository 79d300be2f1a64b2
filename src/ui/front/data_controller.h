// The root of the screen side. At start-up it initialises the meta game's
// managers in one fixed order, grants the first-run items and registers the
// pool states; before each run it copies the chosen loadout into the game
// values; in the menus it equips a newly gained pet, rider, weapon or
// backpack. Also small services: price texts, reward texts, tuning getters.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/game_event_dispatcher.h"

template <class T>
class Type;
class Camera;
struct PayConfigItem;
struct ItemData;

class DataController : public Component {
public:
    static void describe(Type<DataController>& type);
    static inline Ref<DataController> instance;

    static constexpr int CurVerCode = 2;  ///< settings version under "current_version"

    Ref<Camera> uiCamera;
    int gameTimes = 0;  ///< runs that went back to the menu since start-up
    int defaultRandomSkinRate = 30;
    int defaultRandomPackageRateInMain = 50;
    /// Paid and video resurrections taken since the last run entry.
    int ReliveNum = 0;

    int GameTimes() const { return gameTimes; }
    /// Best score ("ScoreHighestHistory", plain).
    static int ScoreHighestHistory();
    static void SetScoreHighestHistory(int score);
    /// Score bonus rate bought with home buildings ("ScoreAddRate", plain), percent.
    static int ScoreAddRate();
    static void SetScoreAddRate(int rate);

    void SaveGameData();
    void OnItmeAdded(const EventSender& sender, GameEvent& evt);
    /// "花费300金币或6元"; empty without a price.
    static std::string GetAnnotateText(const PayConfigItem* payItem, bool simple);
    /// "1_20" is 20 of item 1; a text without "_" is item 0, count 0.
    static ItemData GetItemData(const std::string& data);
    /// Clears the run statics of the run display; the run scene calls it when it starts.
    void initGameData();
    void OnConfirmBuyBulletResult(bool result);
    void OnBuyPropResult(bool result, int param1, int param2);
    /// Adds 1 of ship 1300 when none is owned; on a first start also role 100 at
    /// level 1, 2000 coins and 20 diamonds.
    static void initItemCount();
    static void initPoorUI();

    // Tuning getters: fixed answers.
    static bool IsPushSDK(int) { return true; }
    static int GetResurrectMax(int defaultValue) { return defaultValue; }
    static bool isShowFinger() { return false; }
    static int GetFishCount() { return kFishCount; }
    static bool GetIsTryShowButtonInLevelDescPanel(int level) { return level > 4 && level % 2 == 0; }
    static int GetRandomRoleRate(int defaultVal);
    int GetRandomSkinRateInMain() const { return defaultRandomSkinRate; }
    int GetRandomRatePackageInMain() const { return defaultRandomPackageRateInMain; }

private:
    static constexpr int kFishCount = 5;
    void onCreated() override;
    void onStart() override;
    void onDestroyed() override;
};
