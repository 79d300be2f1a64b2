// The guess-big-or-small game ("UIGuessMainPanel"): a row of stars, a big and
// a small button, a flickering card and a ring of marquee lamps. Each press
// stakes an item and wins with the current star's chance, whichever button;
// every win lights a star, all stars win the configuration's reward, and a
// loss stops the run until the continue price is paid or the player leaves.
//
// The outcome is drawn, granted and paid at the press; the resolve routine
// only shows it. Keys, scrambled, only when the configuration saves stars:
// "GuessManager." + id (stars lit) and "GuessManager." + id + "." + star
// ("Lose" once a press at that star was lost).
#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "ui/lucky/lucky_common.h"

class Text;
class UiImage;
struct GuessConfig;
class UIGuessManager;

enum class GuessState : int { ChooseStart = 0, Choosing = 1, Choosed = 2, Refreshing = 3 };
void describe(Enum<GuessState>& e);
enum class GuessResult : int { Win = 0, Lose = 1, BigWin = 2 };
void describe(Enum<GuessResult>& e);

struct BigOrSmallButton {
    static void describe(Type<BigOrSmallButton>& type);
    Ref<SceneObject> ButtonObj;
    Ref<UiImage> MainSprite, EdgeSprite;
};

struct GuessRewardInfo {
    static void describe(Type<GuessRewardInfo>& type);
    Ref<UiImage> RewardItem;
    Ref<Text> RewardName, NumLabel;
};

/// A count with its item picture, as the wheel's.
struct GuessDaiBiInfo : DaiBiInfo {
    static void describe(Type<GuessDaiBiInfo>& type);
};

/// The stake per press.
using GuessCostInfo = GuessDaiBiInfo;
/// The refresh price.
using GuessRefreshLine = GuessDaiBiInfo;

struct GuessTopInfo {
    static void describe(Type<GuessTopInfo>& type);
    GuessDaiBiInfo daibiInfo_1;  ///< coins held
    GuessDaiBiInfo daibiInfo_2;  ///< stake item held
};

struct AlertPanel_FirstLine {
    static void describe(Type<AlertPanel_FirstLine>& type);
    Ref<Text> NeedStarNum, RewardItemName;
};

struct AlertPanel_HintLine {
    static void describe(Type<AlertPanel_HintLine>& type);
    Ref<SceneObject> NotSaveLabel, SaveLabel;
};

struct AlertPanel_SecondLine_Lose {
    static void describe(Type<AlertPanel_SecondLine_Lose>& type);
    Ref<SceneObject> SecondLine_LoseObj;
    Ref<Text> ContinueNum;
    Ref<UiImage> daibi_Sprite;
};

struct GuessAlertPanel {
    static void describe(Type<GuessAlertPanel>& type);
    Ref<SceneObject> AlertPanelObj;
    AlertPanel_FirstLine FirstLine;
    AlertPanel_HintLine HintLine;
    Ref<SceneObject> SecondLine_Exit;
    AlertPanel_SecondLine_Lose SecondLine_Lose;
};

struct GuessWinPanel {
    static void describe(Type<GuessWinPanel>& type);
    Ref<SceneObject> BigWinPanelObj;
    Ref<UiImage> RewardItem_sprite;
    Ref<Text> RewardItemName;
};

class UIGuessMainPanel : public Component {
public:
    static void describe(Type<UIGuessMainPanel>& type);
    static constexpr const char* Name = "UIGuessMainPanel";
    static inline Ref<UIGuessMainPanel> instance;
    static constexpr int kCoin = 2;

    // Template settings.
    Ref<SceneObject> fivestarObj;
    FivestarsDir fivestarsDir = FivestarsDir::Horizontally;
    BigOrSmallButton m_BigButton, m_SmallButton;
    Ref<SceneObject> StartButtonObj;
    int EdgeFlashSpeed = 20;  ///< frames
    Ref<SceneObject> JiangLiFanBeiObj, DeFenQingLingObj;
    GuessRewardInfo m_RewardInfo;
    GuessCostInfo m_CostInfo;
    GuessTopInfo m_TopInfo;
    GuessAlertPanel m_AlertPanel;
    GuessWinPanel m_BigWinPanel;
    GuessRefreshLine m_RefreshLine;
    GuessBroadCastPanel m_BroadCastPanel;  ///< not filled by the game
    int rewarditemshowimgsize = 200;
    int RefreshCostNum = 0;
    int PaoMaDengSpeed = 10, PuKePaiSpeed = 6;  ///< frames
    bool UseHitwave = false, useShakeScreen = false;
    float ShakeScreenConfig_x = 0, ShakeScreenConfig_y = 0, ShakeScreenConfig_time = 0;

    // Working state.
    int guessConfigId = 0;
    std::vector<int> guesschanceList;
    int curlevel = 0;
    int flashcount = 0;
    bool gamePause = false;
    GuessState guessState = GuessState::ChooseStart;
    GuessResult guessResult = GuessResult::Win;
    int paomadengcount = 0, pukepaicount = 0;
    int randNumber = 0;
    bool pressedBig = false;  ///< the button pressed last (`curbtn`)
    float BroadCastDaoJiShi = 0;

    static UIGuessMainPanel* SharedGuessTheSizeMain() { return instance.get(); }
    void init();
    void ChangeGuessState(GuessState newState);
    void ReSetButtons();
    /// Rebuilds the star row: `fCount` stars along `dir`, centred, none lit.
    void CreateFiveStars(int fCount, FivestarsDir dir);
    void RefreshFiveStars(int clevel);
    void RefreshRewardInfo();
    void RefreshTopInfo();
    void ShowAlertPanelObj(const std::string& type);
    void ShowBigWinPanelObj();
    void RefreshRewardItem();
    void ShutDownAllPaoMaDeng();
    void DoEdgeFlash();
    void DoBroadCast() {}
    void ShakeScreen();
    void OnStartClick();
    void OnBigClick() { OnBigOrSmallClick(true); }
    void OnSmallClick() { OnBigOrSmallClick(false); }
    void OnBigOrSmallClick(bool big);
    void OnRefreshClick();
    void OnCloseClick();
    void OnClose();
    void OnAlertExitClick();
    void OnAlertContinueClick();
    void OnBigWinOKClick();

    const GuessConfig* config() const;
    int thresholds() const { return static_cast<int>(guesschanceList.size()); }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onStart() override;
    void onUpdate() override;
    bool saves() const;
    std::string starsKey() const;
    std::string loseKey(int star) const;
    void advanceCounters();
    void lightEdges(bool bigLit);
    BigOrSmallButton& pressed() { return pressedBig ? m_BigButton : m_SmallButton; }
    BigOrSmallButton& other() { return pressedBig ? m_SmallButton : m_BigButton; }
    Routine resolve(GuessResult result);
    Routine hitWave();
    Routine refresh();
    bool continueLineShown = false;  ///< the open alert is the loss alert, with its price
};
