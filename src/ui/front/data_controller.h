// The root of the screen side. At start-up it initialises the meta game's
// managers in one fixed order, grants the first-run items and registers the
// pool states; before each run it copies the chosen loadout into the game
// values; in the menus it equips a newly gained pet, rider, weapon or
// backpack. Also small services: price texts, reward texts, tuning getters.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/collection/collectible_contracts.h"

struct ItemCountChangeEvent;

template <class T>
class Type;
class Camera;
struct PayConfigItem;
struct ItemData;
class Item;
enum class CardType : int;

/// What the back key of a panel does.
enum class BackBtnType : int { Close = 0, Back_Trans = 1, Back = 2 };

class DataController : public Component, public UIInf {
public:
    static void describe(Type<DataController>& type);
    static inline Ref<DataController> instance;

    static constexpr int CurVerCode = 2;      ///< settings version under "current_version"
    static constexpr int kGameAppId = 1;      ///< the server's name for this game
    static constexpr int kConfigVersion = 1;  ///< the update list "updateConfig1" belongs to it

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
    void OnItmeAdded(const EventSender& sender, ItemCountChangeEvent& evt);
    /// "花费300金币或6元"; empty without a price.
    static std::string GetAnnotateText(const PayConfigItem* payItem, bool simple);
    /// "1_20" is 20 of item 1; a text without "_" is item 0, count 0.
    static ItemData GetItemData(const std::string& data);
    /// The interface camera's screen point of `worldPos`, z set to 0; zero without a camera.
    glm::vec3 GetUIPostionFromWorld(glm::vec3 worldPos) const;
    /// A new copy of `obj` (the caller owns it).
    static SceneObject& InitializeObj(const SceneObject& obj);
    /// Clears the run statics of the run display; the run scene calls it when it starts.
    void initGameData();
    // What the helper module asks of the screens.
    SceneObject* getPanel(const std::string& panelName) override;
    void ShowAlertTip(const std::string& message) override;
    /// Opens the pooled "NoNetworkAlertView" at depth 0, whatever the reason.
    void showNotePanel(NOTE_FROM from, NOTE_REASON reason, const std::string& data) override;
    void ShowPanel(const std::string& panelName, int depth) override;
    void OnConfirmBuyBulletResult(bool result);
    void OnBuyPropResult(bool result, int param1, int param2);
    /// Adds 1 of ship 1300 when none is owned; on a first start also role 100 at
    /// level 1, 2000 coins and 20 diamonds.
    static void initItemCount();
    static void initPoorUI();
    /// Sets the application id and the configuration version, then starts the
    /// online table update when a server address is configured.
    static void startConfigUpdate();
    /// Tells the money orders how to find the models they buy again.
    static void findOrderedModels();

    // Tuning getters: fixed answers; no setting feeds them.
    static bool IsPushSDK(int) { return true; }
    static int GetIntParam(const std::string&, int deaultVal) { return deaultVal; }
    static bool GetBoolParam(const std::string&, bool defaultVal) { return defaultVal; }
    static std::string GetStringParam(const std::string&, const std::string& defaultVal) {
        return defaultVal;
    }
    static int getMainPageJumpRate(int defaultVal) { return defaultVal; }
    static int GetShowCloseButtonTime(int defaultVal) { return defaultVal; }
    static int GetJumpPageShowTimes(int defaultVal) { return defaultVal; }
    static int GetResurrectMax(int defaultValue) { return defaultValue; }
    static int ChangeButtonAfterTimes(int defaultVal) { return defaultVal; }
    static bool GetIsShowCloseInJumpPage(bool defaultVal) { return defaultVal; }
    static bool GetShowFingerInButton(bool defaultVal) { return defaultVal; }
    static bool GetCloseAllColliderInVIPUI(bool defaultVal) { return defaultVal; }
    static bool ChangeButtonPosition(bool defaultVal) { return defaultVal; }
    static bool ShowPlayerLevelUp(bool defaultVal) { return defaultVal; }
    static bool ShowDropBox(bool defaultVal) { return defaultVal; }
    static CardType GetRewardShowType(CardType defaultVal) { return defaultVal; }
    static BackBtnType GetBackBtnType() { return BackBtnType::Close; }
    static bool isShowFinger() { return false; }
    static int GetFishCount() { return kFishCount; }
    /// The exchange coupon in use: 2001 when that item is tagged "invitation", else 2000.
    static int GetCountryInvitation();
    /// The coupons needed of coupon item `i` (2000 to 2006); 0 outside them.
    static int GetCountryInvitationCount(int i);
    /// A copy of item 2 (coins) with count 1000: the card flip's VIP reward.
    static Item GetCardVipReward();
    static std::string GetDropBoxRate() { return {}; }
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
