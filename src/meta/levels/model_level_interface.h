// The one contract through which level mode (the level table, its manager,
// map, stamina, result and reward screens) reaches the rest of the game: the
// screens, the managers and the run. The interface-side root installs the
// game's implementation in `ModelLevelUIController` at start-up, right after
// the level manager has loaded its table; nothing of level mode may call it
// before that. The operations are in slot order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "foundation/events/callbacks.h"
#include "foundation/items/item.h"

class ButtonPayConfig;
class PayConfigItem;
class SceneObject;
struct ModelLevelReward;
enum class ItemID : int;
enum class PayPosCustom : int;

/// Sound cues of level mode.
enum class PlayMusicID : int { 获得奖励 = 0, 切换界面 = 1, 按钮点击 = 2, 返回按钮 = 3 };

/// The reward mode of the card flip.
enum class CardType : int { 最后一张VIP卡牌 = 1, 全普通卡牌 = 2, 关闭 = 3 };

class ModelLevelInterface {
public:
    virtual ~ModelLevelInterface() = default;

    virtual void PurchaseDiamond() = 0;
    virtual void PurchaseCoin() = 0;
    /// Loads the current level's run scene.
    virtual void EnterModelLevel() = 0;
    virtual void EndEndless() = 0;
    virtual void GameOver() = 0;
    /// Leaves the run for the menu: 0 the select screen, 1 scene building, 2 activities.
    virtual void OnGameOver(int onGameOver) = 0;
    virtual void UpdatePlayer(bool isFirstTime) = 0;
    virtual void ContinueGame() = 0;
    virtual void ChallengeZeroStar() = 0;
    virtual void BuyPermanentPhysical(ItemID id, int num, CallBack_Void_B buyResult) = 0;
    virtual bool shouldShowHelp() = 0;
    virtual void GamePanelOnClose() = 0;
    virtual void SendGameOverLog(bool result) = 0;
    virtual void StopBGMWhenModelLevelGameOver() = 0;
    virtual void BackModelLevelListAndShow() = 0;
    virtual void PlayGameResultVoice() = 0;
    virtual void PlayMusic(PlayMusicID type) = 0;
    virtual void OnReachStar(int star) = 0;
    virtual void ShowPropUI() = 0;
    /// The run's coins with bonus, or only the bonus part.
    virtual int GetCoinAdd(bool withAdd) = 0;
    virtual void BackToMenu() = 0;
    virtual bool ShowFingerInButton() = 0;
    virtual bool ShowUpgradeBtnInLevelDesc(int level) = 0;
    virtual void ShowUpgradeAll() = 0;
    virtual bool DropBox() = 0;
    virtual std::string GetDropBoxRate() = 0;
    virtual float getRewardNumic() = 0;
    virtual float getRewardRate() = 0;
    virtual float getLettryFreeNumic() = 0;
    virtual ItemID getRoleItemID() = 0;
    virtual void setRoleItemID(ItemID v) = 0;
    virtual bool startSpeak(int speakId, CallBack_Void c) = 0;
    virtual bool isSpeak(int speakId) = 0;
    virtual std::string getSpriteName(int st) = 0;
    virtual void clearAllStar() = 0;
    virtual void ShowNotice(const std::string& message, const std::string& payAnnotate,
                            CallBack_Void_B onPageResult) = 0;
    virtual Item GetCardVipReward() = 0;
    virtual std::string GetPayItemAnnotate(const PayConfigItem& payItem) = 0;
    virtual CardType GetRewardShowType(CardType defaultVal) = 0;
    virtual void showSecondGame() = 0;
    virtual int getCurRoleID() = 0;
    virtual void setGameBuyShow(bool bl) = 0;
    virtual bool isGameBuyShow() = 0;
    virtual void ShowGameBuy(int id, int type) = 0;
    virtual int getGameBuyID() = 0;
    virtual void setGameBuyID(int id) = 0;
    virtual void ShowGameBuyRole(int id, int type) = 0;
    virtual bool ShowBallonPackage(CallBack_Void_B c) = 0;
    virtual void ShowUIMain() = 0;
    virtual void ShowVIP(PayPosCustom payPos, int l, int d) = 0;
    virtual void ShowCompanion(bool isGame, CallBack_Void callback) = 0;
    virtual void HideGameRun() = 0;
    virtual void RefreshResultButton(ButtonPayConfig* b1, ButtonPayConfig* b2, glm::vec3 b1Start,
                                     glm::vec3 b1One, const std::string& b2S) = 0;
    /// `rewardNum` with the reward bonus.
    virtual float CalcRewardResult(float rewardNum) = 0;
    virtual float CalcScoreResult() = 0;
    virtual int CalcLuckyResult() = 0;
    virtual void treasureOpen(SceneObject* obj, CallBack_Void callback, bool isStop, bool isParticle) = 0;
    virtual void tresureInit(SceneObject* obj) = 0;
    virtual float CalcDropPrababityResult(float v) = 0;
    virtual int CalcDropAddResult(int v) = 0;
    virtual bool isShowFragment(const std::vector<Item>& items, SceneObject* normal,
                                SceneObject* fragment) = 0;
    virtual void PlayGameFishAudio(bool isSuccess) = 0;
    virtual bool isGuiding(SceneObject* obj) = 0;
    /// Shows `obj` with chance `f` while a gift package can be bought.
    virtual void showPackage(SceneObject* obj, float f) = 0;
    virtual void clearFishData() = 0;
    virtual void RefreshModelButton(SceneObject* mb) = 0;
    virtual bool isShoot(int level) = 0;
    virtual void ShowFishGame() = 0;
    virtual void ShowResultUnlockUpgrade(int index) = 0;
    virtual void ShowRoleCompaionPet(const ModelLevelReward* reward, int level) = 0;
    virtual bool isShowStrenth() = 0;
    virtual void ShowStrenth(CallBack_Void callback1, CallBack_Void callback2) = 0;
};

/// Holds the installed implementation; set once at start-up.
class ModelLevelUIController {
public:
    /// Null until the root installs one.
    static ModelLevelInterface* ModelLevelImpl() { return impl_.get(); }
    static void setModelLevelImpl(std::shared_ptr<ModelLevelInterface> impl) { impl_ = std::move(impl); }

private:
    static inline std::shared_ptr<ModelLevelInterface> impl_;
};
