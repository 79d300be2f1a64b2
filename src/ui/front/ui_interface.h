// The one contract through which screens reach the run. The run module
// implements it and installs it at start-up and at every run scene; until
// then the screens hold `TestUIInterface`, whose answers let them work
// without a run. The operations are in slot order; both implementations
// keep it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/game_helper_enums.h"

class Item;
class SceneObject;
class SkillV2;

class UIInterface {
public:
    virtual ~UIInterface() = default;

    virtual int getPlayerItemDropAdd() = 0;
    virtual bool getIsPendra() = 0;
    virtual void setDoudouDistance(int distance) = 0;
    virtual std::string getStartTime() = 0;
    virtual bool isTutorial() = 0;
    virtual void addPet() = 0;
    virtual int getDistance() = 0;
    virtual bool isDoubleCoin() = 0;
    virtual bool isPowerUpShark() = 0;
    virtual bool isPowerUpDophin() = 0;
    virtual int getPowerUpItemNum() = 0;
    virtual int getRideSharkPropNum() = 0;
    virtual int getRideDolphinPropNum() = 0;
    /// Ends the opening sequence ("OverCG" to the object "Control").
    virtual void overCg() = 0;
    virtual std::string getObstacleName() = 0;
    virtual std::string getPlayerRunTime() = 0;
    virtual int getPlayerScore() = 0;
    /// Rebuilds the player's boat, role and mount models.
    virtual void createRoadAndRole(bool bl) = 0;
    virtual void Resurrection() = 0;
    /// 0..1.
    virtual float getLoadAssetPercent() = 0;
    virtual bool isAssetLoading() = 0;
    virtual void PlayHumanAnima(SceneObject* player) = 0;
    virtual void playHumanHello(SceneObject* player) = 0;
    virtual int getSingleRoundCoin() = 0;
    virtual int getPlayerSingleRoundCurrencyWithoutEncode() = 0;
    virtual void addCoin(int num) = 0;
    virtual void setDoubleCoin(bool bl) = 0;
    virtual int acquiredToyCardDistance() = 0;
    virtual void setAcquiredToyCardDistance(int value) = 0;
    /// Null for none.
    virtual std::shared_ptr<std::map<int, Item>> costItem() = 0;
    virtual void setAcquiredToyCard(std::shared_ptr<Item> value) = 0;
    /// Null for none.
    virtual std::shared_ptr<Item> acquiredToyCard() = 0;
    virtual int disCheck() = 0;
    virtual void setDisCheck(int value) = 0;
    virtual void setIsPre1000(bool value) = 0;
    virtual bool isPre1000() = 0;
    virtual void OnRide() = 0;
    /// True when a running run paused; false, and nothing changes, otherwise.
    virtual bool PauseGame() = 0;
    /// The level goal's current number.
    virtual float getCurNum() = 0;
    virtual void ReverseGameState() = 0;
    virtual void SaveGameStateAndPause() = 0;
    virtual bool IsGameRunState() = 0;
    virtual void ResumeGame() = 0;
    /// `duration` in seconds, may be changed by the callee.
    virtual bool UseProp(FishRewardType type, float& duration) = 0;
    virtual bool UseSkill(int skillId, int skillLevel, float& duration) = 0;
    virtual bool UseSkill(SkillV2& skill) = 0;
    virtual bool UseRoleSkill(int skillID, bool release) = 0;
    virtual void PlayChoiceAnima(int petId) = 0;
    virtual void PlayRoleChoiceAnima(int aniId) = 0;
    virtual void PlayNeedPetAni() = 0;
    /// −1 for skillId below 1.
    virtual int getSkillItemId(int skillId) = 0;
    /// Seconds; 0 for petid below 1.
    virtual float GetSkillCDTime(int petid, int evoLevel) = 0;
    virtual void PlayRoleFailAnim() = 0;
    virtual void UseBufferProp() = 0;
    virtual void UseRedPaperProp() = 0;
    virtual bool UseDriverSkill(int skillID) = 0;
    /// Restarts the run in place.
    virtual void OnClickRetreat() = 0;
    virtual void setCallsAndDistance(int count, int money) = 0;
    /// The rival racers' rank table; empty for none.
    virtual std::vector<std::vector<int>> getRankInfo() = 0;
    virtual bool setRelay(bool bl) = 0;
    virtual bool IsIdlePlaying(SceneObject* pet) = 0;
    virtual void playIdleAni(SceneObject* obj, int idle) = 0;
    /// False when the model carries a child "xx_hb".
    virtual bool isTouchPetAvilable(SceneObject* obj) = 0;
    virtual bool isShoot(int levelType) = 0;
    virtual int GetGroundId() = 0;
};

/// The answers the screens get before the run installs its implementation.
class TestUIInterface : public UIInterface {
public:
    int cardDistance = 100;

    int getPlayerItemDropAdd() override { return 0; }
    bool getIsPendra() override { return true; }
    void setDoudouDistance(int) override {}
    std::string getStartTime() override { return "0"; }
    bool isTutorial() override { return false; }
    void addPet() override {}
    int getDistance() override;
    bool isDoubleCoin() override { return false; }
    bool isPowerUpShark() override { return false; }
    bool isPowerUpDophin() override { return false; }
    int getPowerUpItemNum() override { return 0; }
    int getRideSharkPropNum() override { return 0; }
    int getRideDolphinPropNum() override { return 0; }
    void overCg() override;
    std::string getObstacleName() override { return "ObstacleName"; }
    std::string getPlayerRunTime() override { return {}; }
    int getPlayerScore() override;
    void createRoadAndRole(bool) override {}
    void Resurrection() override {}
    float getLoadAssetPercent() override { return 0.6f; }
    bool isAssetLoading() override { return true; }
    void PlayHumanAnima(SceneObject*) override {}
    void playHumanHello(SceneObject*) override {}
    int getSingleRoundCoin() override { return 100; }
    int getPlayerSingleRoundCurrencyWithoutEncode() override { return 100; }
    void addCoin(int) override {}
    void setDoubleCoin(bool) override {}
    int acquiredToyCardDistance() override { return cardDistance; }
    void setAcquiredToyCardDistance(int value) override { cardDistance = value; }
    std::shared_ptr<std::map<int, Item>> costItem() override { return nullptr; }
    void setAcquiredToyCard(std::shared_ptr<Item>) override {}
    std::shared_ptr<Item> acquiredToyCard() override { return nullptr; }
    int disCheck() override { return 1000; }
    void setDisCheck(int) override {}
    void setIsPre1000(bool) override {}
    bool isPre1000() override { return false; }
    void OnRide() override {}
    bool PauseGame() override { return true; }
    /// Not implemented: throws `NotImplementedError`.
    float getCurNum() override;
    void ReverseGameState() override {}
    void SaveGameStateAndPause() override {}
    bool IsGameRunState() override { return true; }
    void ResumeGame() override {}
    bool UseProp(FishRewardType, float& duration) override {
        duration = 10;
        return true;
    }
    bool UseSkill(int, int, float& duration) override {
        duration = 20;
        return true;
    }
    bool UseSkill(SkillV2&) override { return true; }
    bool UseRoleSkill(int, bool) override { return false; }
    void PlayChoiceAnima(int petId) override;
    void PlayRoleChoiceAnima(int aniId) override;
    void PlayNeedPetAni() override {}
    int getSkillItemId(int) override { return 11; }
    float GetSkillCDTime(int, int) override { return 0; }
    void PlayRoleFailAnim() override {}
    void UseBufferProp() override;
    void UseRedPaperProp() override {}
    bool UseDriverSkill(int) override { return false; }
    void OnClickRetreat() override {}
    void setCallsAndDistance(int, int) override {}
    std::vector<std::vector<int>> getRankInfo() override { return {}; }
    bool setRelay(bool) override { return false; }
    bool IsIdlePlaying(SceneObject*) override { return false; }
    void playIdleAni(SceneObject*, int) override {}
    bool isTouchPetAvilable(SceneObject*) override { return true; }
    /// Not implemented: throws `NotImplementedError`.
    bool isShoot(int levelType) override;
    int GetGroundId() override { return 0; }

    // Outside the contract.
    int getResurrectCount() { return 1; }
    void equipMagnet() {}
    void equipShield() {}
    void rideShark() {}
    void ConsumeGame() {}
    std::optional<std::string> GetSkillName(int) { return std::nullopt; }
    bool UseSkill(int, float) { return true; }
    void SetGamePauseBtnEnable(bool _enable);
};
