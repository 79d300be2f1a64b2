// The screens' one door to the run: holds the installed screen-to-game
// contract and forwards to it, loads the menu, level and endless scenes behind
// the loading panel, prices a resurrection, keeps the mute flag and passes the
// run's display requests on to the run display. Lives on an object of the
// first scene that is kept across loads, so its loading routines outlive the
// scene they start in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class UIInterface;
class GameRunUI;
enum class ItemID : int;

class KqUIInterface : public Component {
public:
    static void describe(Type<KqUIInterface>& type);
    static inline Ref<KqUIInterface> instance;

    /// Kinds of the last scene load.
    static constexpr int kLoadMenu = 1, kLoadEndless = 2, kLoadLevel = 3;
    /// Scenes by build index.
    static constexpr int kMenuScene = 1, kEndlessScene = 2, kLevelScene = 3, kBossLevelScene = 4;
    static constexpr const char* kMenuSceneName = "Menu";
    static constexpr const char* kLoadingPanel = "GetLoadingPanel_new";

    // Loadout flags set before a run.
    bool isTestPet = false;
    bool IsTestPet() const { return isTestPet; }
    void SetIsTestPet(bool value) { isTestPet = value; }
    int SelectRoleId = 0;  ///< Role item id chosen for the run.
    int loadScene = kLoadMenu;
    int acquiredToyCardDistance = -1;
    int AcquriedToyCardDistance() const { return acquiredToyCardDistance; }
    void SetAcquriedToyCardDistance(int distance) { acquiredToyCardDistance = distance; }
    int disCheck = 1;
    int DisCheck() const { return disCheck; }
    void SetDisCheck(int value) { disCheck = value; }
    bool isPre1000 = true;
    bool IsPre1000() const { return isPre1000; }
    void SetIsPre1000(bool value) { isPre1000 = value; }

    // ---- the contract
    /// Never null after creation: the stub until the run installs its own.
    UIInterface& inf() const { return *mInf; }
    void SetUIInterface(std::shared_ptr<UIInterface> implementation);
    bool IsGameRunState();
    bool PauseGame();
    void ResumeGame();
    void ReverseGameState();
    void SaveGameStateAndPause();
    /// A payment request pauses a running run.
    static void OnPayEvent(bool isReq);
    void PlayerResurrection();
    void PayPlayerResurrection(bool force);
    int GetPlayerSingleRoundCurrencyWithoutEncode(ItemID type);
    /// Doubled while the run's double coins are on.
    void AddPlayerSingleRoundCurrency(ItemID type, int num);
    /// 0..1: the menu load's progress, else the run's asset loading.
    float GetLevelLoadProgress();

    // ---- run values
    int GetPlayerSingleRoundCurrency(ItemID type);
    int GetPlayerSingleRoundCurrencyWithAdd(ItemID type);
    int GetPlayerSingleRoundCurrencyAdd(ItemID type);
    int GetPlayerRunScore();
    int GetPlayerRunScoreWithAdd();
    int GetPlayerRunScoreAdd();
    /// "hh:mm:ss" of the whole seconds run.
    static std::string GetPlayerRunTime();
    int GetPlayerDebris();
    int GetSkillCake();
    int GetItemTotalCount();
    int GetTopDepth();

    // ---- scene loading
    void GotoGameScene();
    void GoToLevelModelScene();
    /// The level entry: loadout, loading panel for at least 2 real seconds, scene 3 (4 for level type 10).
    Routine LoadLevelModelScene();
    /// 0 the hub, 1 the building page, 2 the activity page, other values nothing.
    void GotoMenuScene(int menu_map_activity);

    // ---- resurrection price, in diamonds
    bool CanFreeResurrect();
    bool isFirstFreeResurrect();
    int getResurrectCost();

    // ---- mute flag ("IsMute", 1 muted)
    bool IsMute();
    void SetMute(bool mute);

    // ---- run display requests; dropped without a display
    void OnPlayerHurt(int health);
    void SetEnemyPosition(glm::vec3 enemyPosition, int distance);
    void SetEnemyPosition(int distance);
    void SetIsShowEnemy(bool isShow);
    /// The world point as a point of the 720 x 1280 canvas centred on 0.
    static glm::vec3 canvasPointOf(glm::vec2 screenPoint, glm::vec2 screenSize);
    void CreateClickItem(glm::vec3 createPosition, int id, float lifeTime);
    void TapClickItem(int id);
    void ShowBlankView(float time);
    void ShowBlackView(float time);
    void ShowWaterView(float time);
    void HidePropInGameRun();
    void ShowTrail(glm::vec3 position, int trailId);
    void SetPropInfo(const std::string& spriteName);
    void UsePrivilege();
    void UpdateSkillCD(float cur, float max);
    glm::vec3 GetEnemyPosition() { return glm::vec3(0); }
    bool ShowTipUI(bool IsWin);

    // ---- the screens the run opens (kq_ui_screens.cpp); without the panel
    // manager (a run scene opened on its own) the panel calls do nothing
    static bool HasPanels();
    static void ShowPanel(const std::string& name, int priority);
    static void HidePanel(const std::string& name, bool isDestroy);
    /// The panel's object while the manager holds it, else null.
    static SceneObject* GetPanel(const std::string& name);
    static void ShowAlertTip(const std::string& tip);
    /// The run's result (`GameOverUI`), not paused.
    static void ShowGameOver();
    /// The push panel's resurrect page, which hands over to the resurrect offer.
    static void ShowResurrectPush();
    /// Back from a declined resurrection to the run's result.
    static void BackFromResurrect();
    /// The level's retreat offer.
    static void ShowRetreat();
    /// The companion purchase offered at a death; `callback` gets whether one was bought.
    static void ShowCompanionUpgrade(CallBack_Void_B callback);
    /// The fishing run's continue offer for a reward kind.
    static void ShowFishContinue(int rewardType);
    /// The dialogue `speakId` (dialogues are off: runs `callback` at once and answers false).
    static bool ShowSpeak(int speakId, CallBack_Void callback, const std::string& key = {});
    /// Lets the screens' root set the run's values up from the meta game.
    static void InitGameData();

    // ---- roles; ids below 100 are taken as item id + 100
    static int roleItemId(int roleId);
    void UnlockRole(int roleId, bool sendLog);
    bool IsRoleUnlock(int roleId);
    /// At least 1.
    int GetRoleLevel(int roleId);
    int GetPlayerMaxHealth(int roleId) { return GetRoleLevel(roleId); }
    int GetRoleMaxLevel() { return kRoleMaxLevel; }
    int GetRolesNum() { return kRoleCount; }
    void UpgradeRole(int roleId);
    void UpgradeMax(int roleId);
    /// True outside the menu scene.
    /// Whether a run scene is loaded: any scene but the one named "Menu".
    bool IsPendra();
    /// Metres to the next toy card: drawn in the drop manager's [min, max).
    static int GetNextCardDistance();
    /// The home scenes unlocked so far; empty without the home manager.
    static std::vector<int> GetUnlockSceneIDs();
    bool IsAllRoleUnlock();
    bool IsAllRoleUpgradeToMax();
    void SelectRole(int roleId) { SelectRoleId = roleId; }
    int GetSelectedRoleId() const { return SelectRoleId; }
    void PayUnlockRole(int, bool) {}
    void OnPayResult(int, int, int, bool) {}

    // ---- display models of the legacy holder (`KqUITest`); null without one
    SceneObject* GetMaxRoleModel() const;
    /// `level` counts from 1.
    SceneObject* GetBoatModelByLevel(int level) const;

    // ---- choice animations
    void PlayPlayerAni();
    void PlayPetAnim(int petId);
    Routine PlayNeedPetAnim();
    void ShowTestPetPanl();

private:
    static constexpr int kRoleMaxLevel = 5, kRoleCount = 5;
    void onCreated() override;
    void onDestroyed() override;
    /// The run display when its object is active, else null.
    static GameRunUI* activeDisplay();
    Routine loadMenu(int menuMapActivity);
    Routine loadEndless();
    Routine playPlayerAni();
    Routine playPetAnim(int petId);
    void showLoadingPanel();

    std::shared_ptr<UIInterface> mInf;
    SceneLoad async;
};
