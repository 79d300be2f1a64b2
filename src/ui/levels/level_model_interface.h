// The game's implementation of the level-mode contract: what each of level
// mode's calls into the screens, the managers and the run does. Created once
// at start-up by the interface-side root and installed in
// `ModelLevelUIController`; lives as long as the application.
#pragma once

#include <string>
#include <string_view>

#include "meta/levels/model_level_interface.h"

/// A level's success and failure tip; nothing fills one.
struct LevelModelTipAttribute {
    int m_LevelId = 0;
    int IsRandom = 0;
    int m_SuccessTipModel = 0;
    int m_FailTipModel = 0;
    int m_PetId = 0;
    int m_RoleId = 0;
    std::string m_SuccessTipInfo;
    std::string m_FailTipInfo;
    int m_ItemId = 0;
    float m_sendRoleRate = 0;
};

/// Page and button ids of level mode's usage log.
enum class ModelLevelPageID : int { 大地图 = 7, 关卡描述界面 = 20, 关卡结算界面 = 21, 翻牌界面 = 22 };
enum class ModelLevelButtonID : int {
    选关界面无尽按钮 = 13,
    星级奖励按钮 = 14,
    选关界面十连抽按钮 = 15,
    关卡描述领取VIP按钮 = 17,
    关卡描述我要变强按钮 = 18,
    关卡结算领取VIP按钮 = 28,
    关卡结算升级按钮 = 29,
    关卡按钮 = 38,
    VIP卡牌 = 40,
    领取全部按钮 = 41,
};

/// The usage log; nothing is sent.
class ModelLeveLDebugLog {
public:
    static void SendPageLog(ModelLevelPageID) {}
    static void SendButtonLog(ModelLevelButtonID) {}
};

/// A one-entry cache of item sprite names.
class MethodHelper {
public:
    /// Riders and weapons show their record's small logo; other items their sprite.
    static std::string getItemSpriteName(int itemID);
    /// How many lookups the cache has missed; for tests.
    static int lookups() { return lookups_; }

private:
    static inline int s_itemID = -2;
    static inline std::string s_spriteName;
    static inline int lookups_ = 0;
};

class LevelModelInterface : public ModelLevelInterface {
public:
    static constexpr std::string_view kGameBuyShowKey = "game_buy_show";
    static constexpr std::string_view kGameBuyIdKey = "game_buy_id";
    /// Level type whose run is scene 4; the others run in scene 3.
    static constexpr int kBossWarType = 10, kBossWarScene = 4, kLevelScene = 3;

    void PurchaseDiamond() override;
    void PurchaseCoin() override;
    void EnterModelLevel() override;
    void EndEndless() override;
    void GameOver() override { OnGameOver(1); }
    void OnGameOver(int onGameOver) override;
    void UpdatePlayer(bool isFirstTime) override;
    void ContinueGame() override;
    void ChallengeZeroStar() override;
    void BuyPermanentPhysical(ItemID id, int num, CallBack_Void_B buyResult) override;
    bool shouldShowHelp() override { return false; }
    void GamePanelOnClose() override;
    void SendGameOverLog(bool result) override;
    void StopBGMWhenModelLevelGameOver() override;
    void BackModelLevelListAndShow() override;
    void PlayGameResultVoice() override;
    void PlayMusic(PlayMusicID type) override;
    void OnReachStar(int star) override;
    void ShowPropUI() override {}
    int GetCoinAdd(bool withAdd) override;
    void BackToMenu() override;
    bool ShowFingerInButton() override;
    bool ShowUpgradeBtnInLevelDesc(int level) override { return level > 4 && level % 2 == 0; }
    void ShowUpgradeAll() override { UpdatePlayer(false); }
    bool DropBox() override;
    std::string GetDropBoxRate() override { return {}; }
    float getRewardNumic() override;
    float getRewardRate() override;
    float getLettryFreeNumic() override;
    ItemID getRoleItemID() override;
    void setRoleItemID(ItemID v) override;
    bool startSpeak(int speakId, CallBack_Void c) override;
    bool isSpeak(int speakId) override;
    std::string getSpriteName(int st) override { return MethodHelper::getItemSpriteName(st); }
    void clearAllStar() override;
    void ShowNotice(const std::string& message, const std::string& payAnnotate,
                    CallBack_Void_B onPageResult) override;
    Item GetCardVipReward() override;
    std::string GetPayItemAnnotate(const PayConfigItem& payItem) override;
    CardType GetRewardShowType(CardType defaultVal) override;
    void showSecondGame() override {}
    int getCurRoleID() override;
    void setGameBuyShow(bool bl) override;
    bool isGameBuyShow() override;
    void ShowGameBuy(int, int) override {}
    int getGameBuyID() override;
    void setGameBuyID(int id) override;
    void ShowGameBuyRole(int, int) override {}
    bool ShowBallonPackage(CallBack_Void_B) override { return false; }
    void ShowUIMain() override;
    void ShowVIP(PayPosCustom payPos, int l, int d) override;
    void ShowCompanion(bool isGame, CallBack_Void callback) override;
    void HideGameRun() override;
    void RefreshResultButton(ButtonPayConfig* b1, ButtonPayConfig* b2, glm::vec3 b1Start, glm::vec3 b1One,
                             const std::string& b2S) override;
    float CalcRewardResult(float rewardNum) override;
    float CalcScoreResult() override;
    int CalcLuckyResult() override;
    void treasureOpen(SceneObject* obj, CallBack_Void callback, bool isStop, bool isParticle) override;
    void tresureInit(SceneObject* obj) override;
    float CalcDropPrababityResult(float v) override;
    int CalcDropAddResult(int v) override;
    bool isShowFragment(const std::vector<Item>& items, SceneObject* normal, SceneObject* fragment) override;
    void PlayGameFishAudio(bool isSuccess) override;
    bool isGuiding(SceneObject* obj) override;
    void showPackage(SceneObject* obj, float f) override;
    void clearFishData() override;
    void RefreshModelButton(SceneObject* mb) override;
    bool isShoot(int level) override;
    void ShowFishGame() override;
    void ShowResultUnlockUpgrade(int index) override;
    void ShowRoleCompaionPet(const ModelLevelReward* reward, int level) override;
    bool isShowStrenth() override;
    void ShowStrenth(CallBack_Void callback1, CallBack_Void callback2) override;

    // Outside the contract; nothing calls them.
    void UpdatePlayer() { UpdatePlayer(false); }
    void ContinueResult(bool isPayOk, int cid, int num);
    void OnMenuLoaded();
    void OnPayResult(int, int, int, bool) {}
    glm::vec3 CalculateConstrainOffset(SceneObject*, glm::vec3, glm::vec3) { return glm::vec3(0); }
    void OnClickPackageCompanion() {}
    void OnClickPackageRole() {}
    void OnClickPackagePet() {}

    /// Kept by `BuyPermanentPhysical`; never run.
    CallBack_Void_B payCallBack;
};
