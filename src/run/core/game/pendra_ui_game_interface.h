// The run's side of the contract through which the screens reach the run:
// pause and resume, resurrection, skill and prop buttons, the choice
// animations of the selection screens, the HUD's rank and progress queries
// and the end of the opening show, each passed on to the run's managers.
// Many answers are fixed; the screens call them all the same.
//
// A plain object without state of its own; the run scene installs one.
#pragma once

#include "ui/front/ui_interface.h"

class PendraUIGameInterface : public UIInterface {
public:
    /// Map scenes where the speed-up and surf buttons are refused.
    static bool refusesSpeedSkills(int sceneId) { return sceneId == 2 || sceneId == 5 || sceneId == 6; }
    static constexpr int kSpeedUpSkill = 1, kSurfSkill = 2;

    int getPlayerItemDropAdd() override { return 1; }
    bool getIsPendra() override { return true; }
    void setDoudouDistance(int) override {}
    std::string getStartTime() override { return "0"; }
    bool isTutorial() override;
    void addPet() override {}
    int getDistance() override { return 1111; }
    bool isDoubleCoin() override;
    bool isPowerUpShark() override { return false; }
    bool isPowerUpDophin() override { return false; }
    int getPowerUpItemNum() override { return 0; }
    int getRideSharkPropNum() override { return 0; }
    int getRideDolphinPropNum() override { return 0; }
    void overCg() override;
    std::string getObstacleName() override { return "ObstacleName"; }
    std::string getPlayerRunTime() override { return {}; }
    int getPlayerScore() override { return 2000; }
    void createRoadAndRole(bool bl) override;
    void Resurrection() override;
    float getLoadAssetPercent() override;
    bool isAssetLoading() override { return false; }
    void PlayHumanAnima(SceneObject*) override {}
    void playHumanHello(SceneObject*) override {}
    int getSingleRoundCoin() override { return 100; }
    int getPlayerSingleRoundCurrencyWithoutEncode() override { return 100; }
    void addCoin(int) override {}
    void setDoubleCoin(bool) override {}
    int acquiredToyCardDistance() override { return 100; }
    void setAcquiredToyCardDistance(int) override {}
    std::shared_ptr<std::map<int, Item>> costItem() override { return nullptr; }
    void setAcquiredToyCard(std::shared_ptr<Item>) override {}
    std::shared_ptr<Item> acquiredToyCard() override { return nullptr; }
    int disCheck() override { return 1000; }
    void setDisCheck(int) override {}
    void setIsPre1000(bool) override {}
    bool isPre1000() override { return false; }
    void OnRide() override {}
    bool PauseGame() override;
    float getCurNum() override;
    void ReverseGameState() override;
    void SaveGameStateAndPause() override;
    bool IsGameRunState() override;
    void ResumeGame() override;
    bool UseProp(FishRewardType type, float& duration) override;
    /// The speed-up (1) and surf (2) buttons; `duration` in seconds.
    bool UseSkill(int skillId, int skillLevel, float& duration) override;
    bool UseSkill(SkillV2& skill) override;
    bool UseRoleSkill(int, bool) override { return false; }
    void PlayChoiceAnima(int petId) override;
    void PlayRoleChoiceAnima(int aniId) override;
    void PlayNeedPetAni() override;
    int getSkillItemId(int skillId) override;
    float GetSkillCDTime(int skillId, int skillLevel) override;
    void PlayRoleFailAnim() override;
    void UseBufferProp() override;
    void UseRedPaperProp() override;
    bool UseDriverSkill(int skillID) override;
    void OnClickRetreat() override;
    void setCallsAndDistance(int count, int money) override;
    std::vector<std::vector<int>> getRankInfo() override;
    bool setRelay(bool flag) override;
    bool IsIdlePlaying(SceneObject* pet) override;
    void playIdleAni(SceneObject* obj, int idle) override;
    bool isTouchPetAvilable(SceneObject* obj) override;
    bool isShoot(int levelType) override;
    int GetGroundId() override;

    /// Seats rider `driverId` on the player's boat (a negative id keeps the
    /// boat's); false without a boat or when a rider sits there already.
    bool UseDriver(int driverId);
};
