// The run result ("ResultPanel_new") after a death without resurrection. It
// books the run (best score, the score task, coins with bonus, diamonds,
// treasure boxes, sea cards), reveals itself in timed steps (role, score,
// coins, the double-coins video, the bottom buttons), then leads into the sea
// report when cards were found, or into the next teaching step, and back to
// the menu scene.
//
// Input is refused until the report step has run, and during the sea report.
// All step delays are real seconds, set on the template.
#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Button;
class NumAniContent;

class GameResultPanel : public Component {
public:
    static void describe(Type<GameResultPanel>& type);
    static constexpr const char* c_name = "ResultPanel_new";
    static constexpr int kTreasureBox = 6001;
    static constexpr int kCoin = 2;
    static constexpr int kDiamond = 1;
    static constexpr float kVideoDelay = 0.4f;    ///< real seconds
    static constexpr float kReportDelay = 0.3f;   ///< real seconds
    static constexpr float kReportWait = 1.5f;    ///< real seconds
    static constexpr float kButtonSpacing = 200;  ///< design units between the bottom buttons' middles
    static inline Ref<GameResultPanel> Instance;

    bool m_isSuccess = false;
    Ref<NumAniContent> coinNumContent;
    Ref<NumAniContent> scoreNumContent;
    Ref<SceneObject> roleModel;
    Ref<Button> btnStart;
    Ref<SceneObject> btnBuild;
    Ref<SceneObject> btnSeaReport;
    Ref<SceneObject> btnTreasureBox;
    Ref<SceneObject> middleContent;
    Ref<SceneObject> bottomContent;
    Ref<SceneObject> btnVideo;
    float startAniTime = 0.2f;
    float delayRoleAniTime = 0.2f;
    float delayScoreAniTime = 0.2f;
    float delayCoinAniTime = 0.3f;
    float delayBottomAniTime = 0.3f;
    bool beShowSeaReport = false;
    int cardNum = 0;
    bool canClick = false;

    static void Show(bool isSuccess);
    static void Hide();
    /// Banks the run that just ended: its sea cards, coins, diamonds and boxes,
    /// its score (with the homes' bonus) and the best. Whatever a death leads
    /// to, this runs once for it.
    static void SettleRun();
    void Init(bool isSuccess);

    void OnClose();
    void OnClickClose();
    void OnClickToStart();
    void OnClickToBuild();
    void OnClickToReport();
    void OnClickToTreasure();
    void OnClickToWatchVideo();

private:
    void onCreated() override;
    void onDestroyed() override;
    Routine reveal();
    Routine reportStep();
    void showSeaReport();
    bool ready() const { return canClick && !beShowSeaReport; }
    static bool doubleOffered();
    /// Stands the bottom buttons shown side by side about the middle, so that one
    /// left out (the treasure before its story, the build before its teaching)
    /// leaves no gap. A button lent to a teaching stays where it is.
    void spaceButtons();
    /// Shows the build button beside the others and teaches it.
    void teachBuild();
};
