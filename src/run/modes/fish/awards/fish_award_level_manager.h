// The award phases of the fishing run. A phase starts from one of the three
// fishing props of the display (a shoal, a shark or a second shoal) or when
// the ship crosses an award trigger: the ship stops, the fish ahead are told
// to leave, and after `inLeaveTime` award fish are placed round the ship from
// an award map, or a shark is placed ahead and chased for a while. A chase
// that reaches its catch time opens the continue-fishing offer. Run time
// stands still for the whole phase, and road fish wait until it is over.
//
// An award map is the list file `pathStr` + its name + ".xml" of
// `FishAwardSingleData` groups. A missing or empty map, or an empty entry
// list, places nothing and the phase ends by its time; an empty shark list
// ends a shark phase at once. At most one pass over a map's groups is placed
// in one frame, so a map whose gaps are all 0 cannot place without end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/game_event.h"
#include "foundation/sorvik/sorvik_xml_loader.h"
#include "meta/game_helper_enums.h"  // FishRewardType: a fishing prop button passes its item id
#include "run/modes/fish/fish/fish_species_data.h"

class FishSplineControl;
class GameRunFishUI;

/// 空 before the run starts the component; 检测 no phase; 进入逃离 the ship has
/// stopped and waits; 生成 the phase runs; 离开逃离 the wait after it.
enum class FishAwardState : int { 空 = 0, 检测 = 1, 进入逃离 = 2, 生成 = 3, 离开逃离 = 4 };
void describe(Enum<FishAwardState>& e);

/// One award map a phase may load.
struct FishAwardProbVO {
    static void describe(Type<FishAwardProbVO>& type);
    std::string mapName;
    float time = 0;    ///< phase length without the display, or for a trigger-started phase
    float weight = 1;  ///< relative chance
    float prob = 0;    ///< share of the total weight in percent, set at every choice
};

/// One shark of the shark phase.
struct FishAwardShark {
    static void describe(Type<FishAwardShark>& type);
    int fishId = 7;
    int curveId = 0;
    float catchTime = 20;    ///< seconds of chase before the offer
    float restoreTime = 15;  ///< the phase time a paid continue rewinds to
    glm::vec3 offset{0, 0, 30};
    int probability = 100;  ///< cumulative threshold in percent
};

/// One group of an award map.
struct FishAwardSingleData : SorvikXMLItemInfo {
    static void describe(Type<FishAwardSingleData>& type);
    float showGapTime = 0;  ///< seconds after the group before it
    glm::vec3 pos{0};       ///< from the player's position
    std::vector<FishSpeciesData> fishData;
};

class FishAwardLevelManager : public Component {
public:
    static void describe(Type<FishAwardLevelManager>& type);
    static inline Ref<FishAwardLevelManager> instance;

    bool canUseProp = true;
    FishAwardState state = FishAwardState::空;
    float testTime = 5;
    float curTestTime = 0;
    float awardGold = 0;
    std::vector<float> awardTime;
    float delFishDistance = 140;
    float checkTimeCurr = 0;
    int awardCount = 0;
    bool isRecycle = false;
    float loseDistance = 0;
    float inLeaveTime = 0;
    float outLeaveTime = 0;
    float leaveTimeCurr = 0;
    bool isGameAward = false;
    FishRewardType rewardType = FishRewardType::鱼群;
    std::vector<FishAwardProbVO> probList, prob2List, goldSharkList;
    std::vector<FishAwardShark> sharkList;
    float awardTotalTime = 0, awardCurrTime = 0;
    std::vector<FishAwardSingleData> dataList;
    int awardDataInd = 0;
    float awardDataTimeCurr = 0;
    std::optional<FishAwardShark> curAwardShark;
    Ref<FishSplineControl> splineControl;
    std::string mapName;
    std::string pathStr = "fishAward/";

    bool CanUseProp() const { return canUseProp; }
    void setCanUseProp(bool value) { canUseProp = value; }

    bool StartAward(FishRewardType type);
    bool StartGameAward();
    /// True whenever no phase is being checked for (so also before the start).
    bool CheckAward() const { return state != FishAwardState::检测; }
    bool IsRewardShark() const;
    bool isAward() const { return state == FishAwardState::生成; }
    bool IsAwardState() const { return state != FishAwardState::检测; }
    bool IsRewardProb2() const { return rewardType == FishRewardType::鱼群2; }
    bool IsRewardSharkRestore(bool recycle) const { return IsRewardShark() && isRecycle == recycle; }
    /// A phase started by a prop of kind `type` runs or waits (not a trigger-started one).
    bool propPhaseIs(FishRewardType type) const { return !isGameAward && rewardType == type; }
    void AwardEnd();

    /// The entry of `list` a uniform `v` in [0, 1] chooses, each entry's `prob`
    /// set on the way; null for an empty list.
    static FishAwardProbVO* chooseMap(std::vector<FishAwardProbVO>& list, float v);
    /// The shark a roll `r` in 0..99 chooses; null for an empty list.
    static const FishAwardShark* chooseShark(const std::vector<FishAwardShark>& list, int r);

    // Level editor.
    void LoadMapHandler();
    void SaveMapHandler();
    void ClearChildTrans();
    void RenameTrans();
    void AddFishMapHandler();

    /// The automatic start; the run does not call it.
    void UpdateCheckAward(float dt);
    void ResetCheckAward();
    void UpdateShark() {}
    void InitRewardType() {}
    void ShowFishSingle() {}

protected:
    void onCreated() override;
    void onEnabled() override { canUseProp = true; }
    void onStart() override;
    void onUpdate() override;
    void onDestroyed() override;

private:
    bool refused() const;
    void begin(float leaveDistance);
    void enterSpawning();
    void loadMap(std::vector<FishAwardProbVO>& list);
    void UpdateAwardData(float dt);
    void LoadShark();
    void checkEnd(float dt);
    void placeGroup(int index);
    void onContinue(const EventSender& sender, const GameContinueFish& evt);
    GameRunFishUI* hud() const;
    bool showsProp() const;
    /// The prop bar's countdown of the running phase.
    static void showCountdown(float seconds);
    /// Names `prop` over that countdown.
    static void announce(FishRewardType prop);
};
