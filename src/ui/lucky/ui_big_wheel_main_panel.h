// The lucky wheel ("UIBigWheelMainPanel"): eight segments, each marked with a
// star change, a row of star slots, the prize, the spin button with its free
// or price label, and the big-win, buy-star and free-item hint panels.
//
// A spin is decided and kept when it is tapped: the landing segment, the new
// star count and a completed prize are stored and granted at once, and the
// turning wheel, the flying stars and the big-win panel only show it, so a
// back press or a kill during the animation loses nothing and a second tap
// pays nothing twice.
//
// Keys, scrambled: "BigWheel.curlevel", "BigWheel.curIndex",
// "BigWheelManager." + version + ".Free" and ".Hint", and
// "BigWheelReward." + prize id (the grant a `fromserver` wheel waits for).
#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "ui/lucky/lucky_common.h"

class Text;
class UiImage;
struct BigWheelConfig;
struct PayConfigItem;
class UIBigWheelManager;

enum class BigWheelState : int { Wheelstart = 0, Wheeling = 1, Wheelend = 2, Refreshing = 3 };
void describe(Enum<BigWheelState>& e);

/// One segment: its star (where flying stars start and end), the sign and the number of its change.
struct Wheel {
    static void describe(Type<Wheel>& type);
    Ref<UiImage> starsprite, signsprite, numsprite;
};

struct RewardInfo {
    static void describe(Type<RewardInfo>& type);
    Ref<UiImage> RewardItem;
    Ref<Text> RewardName, NumLabel;
    Ref<SceneObject> Effects;  ///< carries the prize glow
};

struct CostInfo {
    static void describe(Type<CostInfo>& type);
    Ref<Text> daibi_num;
    Ref<UiImage> daibi_sprite;
    Ref<Text> FreeLabel, CostLabel;
};

struct BigWinPanel {
    static void describe(Type<BigWinPanel>& type);
    Ref<SceneObject> BigWinPanelObj;
    Ref<UiImage> rewardItemSprite;
    Ref<Text> rewardItemName, HintLabel;
};

struct BigWheelHintPanel {
    static void describe(Type<BigWheelHintPanel>& type);
    Ref<SceneObject> HintPanelObj;
    Ref<Text> FreeItemName1, FreeItemName2;
    Ref<UiImage> FreeItemSprite1, FreeItemSprite2;
};

struct RefreshLine {
    static void describe(Type<RefreshLine>& type);
    Ref<SceneObject> RefreshLineObj;
    Ref<Text> refreshNum;
};

class UIBigWheelMainPanel : public Component {
public:
    static void describe(Type<UIBigWheelMainPanel>& type);
    static constexpr const char* Name = "UIBigWheelMainPanel";
    static inline Ref<UIBigWheelMainPanel> instance;
    static constexpr float kRestSpeedChange = 0.6f;
    static constexpr float kSlotDegrees = 45;
    static constexpr double kRestAngle = 337.5;
    static constexpr int kCoin = 2;
    static constexpr int kExchangeTicket = 2007;

    /// Clips of the music manager's wheel list.
    enum BigWheelAudios {
        BigWheelWheeling = 0,
        BigWheelGetStar,
        BigWheelShowReward,
        BigWheelReduceStar,
        BigWheelClickStart
    };

    // Template settings.
    Ref<SceneObject> fivestarObj;
    FivestarsDir fivestarsDir = FivestarsDir::Horizontally;
    Ref<SceneObject> HadThisItemLabel, StartButtonObj;
    RewardInfo m_RewardInfo;
    CostInfo m_CostInfo;
    TopInfo m_TopInfo;  ///< not filled by the wheel
    BigWinPanel m_BigWinPanel;
    RefreshLine m_RefreshLine;
    BigWheelHintPanel m_BigWheelHintPanel;
    BroadCastPanel m_BroadCastPanel;  ///< not filled by the wheel
    int rewarditemshowimgsize = 200;
    bool isUseRefresh = false;
    int RefreshCostNum = 0;
    std::vector<Wheel> WheelList;
    Ref<SceneObject> WheelsObj, BigWheelObj;
    float RotMaxSpeed = 0;
    float deltaTime = 0;  ///< the wheel's time step a frame (a constant)
    bool useShakeScreen = false;
    float ShakeScreenConfig_x = 0, ShakeScreenConfig_y = 0, ShakeScreenConfig_time = 0;
    int BigWheelDengSpeed = 0;  ///< lamp blink period during a spin, frames
    Ref<SceneObject> FlyStarEffectPanel;
    int buyStarChance = 0;  ///< percent
    int SetShowChanceNeedPlayTimes = 0;
    Ref<SceneObject> BuyStarPanelObj, ChanceComeEffectObj, BuyStarFiveStarsObj;
    Ref<Text> AlertTipLabel;
    Ref<SceneObject> HintButtonObj, guideFinger;
    std::string starpath = "UI/";

    // Working state.
    int bigWheelConfigId = 0;
    std::vector<int> bigWheelResultList, bigWheelChanceIdList, bigWheelchanceList, usepaycfgidList;
    BigWheelState bigWheelState = BigWheelState::Wheelstart;
    float rotSpeed = 0, rotAccSpeed = kRestSpeedChange, rotAngle = 0;
    int curBigWheelDengSpeed = 0, bigwheeldengcount = 0;
    int curResult = 0;
    int curCostItemId = 0, curCostItemNum = 0;
    bool ChanceCome = false;
    int playtimes = 0;
    bool hadThisSingleItem = false, thisTimeNeedFree = false, dontComeChance = false, tweenFinished = false;

    static UIBigWheelMainPanel* SharedBigWheelMain() { return instance.get(); }
    void ShakeScreen();
    void TweenFinished();
    void OnBigWheelStartClick();
    void DoBigWheelStartClick(int setResult, bool CostItem);
    void OnRefreshClick();
    void OnBackClick();
    void OnClose();
    void OnBigWinOKClick();
    void OnBuyStarCancelClick();
    void OnBuyStarOKClick() {}
    void OnHintButtonClick();
    void OnHintOKClick();
    void OnPayStarResult(bool result, int param1, int param2);
    void OnGotResult(bool give);
    void HideAlertTip();
    /// Opens the guess game of this version.
    void OnGuessClick();
    /// The mail's answer: only written to the log.
    void OnGetEmail(bool param);
    /// The wheel prices nothing through pay points.
    bool dealPay(const PayConfigItem& paycfg) const;
    // The wheel has no reward list, no currency shop and no broadcast of its own.
    void OnOpenMyReward() {}
    void OnAddCoinClick() {}
    void OnAddDaiBiClick() {}
    void OnPayDaiBiResult(bool, int, int) {}
    void RefreshTopInfo() {}
    void DoBroadCast() {}

    int curlevel() const;
    void setCurlevel(int level) const;
    int curIndex() const;
    void setCurIndex(int index) const;
    /// The star count n of the shown wheel.
    int starCount() const { return static_cast<int>(bigWheelChanceIdList.size()); }
    /// Stars shown in the row (they trail the stored count during a spin).
    int shownLevel = 0;

private:
    /// What a tapped spin decided and already stored.
    struct Spin {
        int index = 0;
        int change = 0;
        int level = 0;  ///< stars after the spin, clamped to 0..n
        bool won = false;
    };

    void onCreated() override;
    void onDestroyed() override;
    void onStart() override;
    void onUpdate() override;

    void ChangeState(BigWheelState state);
    void init();
    void CreateFiveStars(SceneObject* row);
    /// The buy-star offer's row, as the wheel's own.
    void CreateBuyStarPanelFiveStars() { CreateFiveStars(BuyStarFiveStarsObj.get()); }
    void ResetChances(int level);
    void RefreshResults();
    void RefreshFiveStars(int clevel, bool useFlyAnim);
    void RefreshCostInfo();
    void TryToShowHintPanel();
    int GetWheelResultIndex(int setResult) const;
    int landing(int drawn) const;
    Spin decide(int setResult);
    void keep(const Spin& spin);
    bool fromServer() const;
    bool singlePrize() const;
    int prizeId() const;
    const BigWheelConfig* config() const;
    std::string versionKey(const char* suffix) const;
    void showOwned(bool owned);
    void playAudio(int clip);
    Routine DoBigWheel(Spin spin);
    Routine RefreshReward(bool paid);
    Routine DoFlyStarAnim(Ref<SceneObject> from, Ref<SceneObject> to, float delay);
    void flyStar(SceneObject& from, SceneObject& to, float delay, glm::vec3 scale);
    void setWheelAngle();

    UIBigWheelManager* manager() const;
};
