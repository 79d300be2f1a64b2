// The hub: the screen after the title and after every run. It stands over the
// player's home with the current role in it, shows the best score and the
// score bonus, pages through the homes and opens the meta pages; its start
// button leads through the run-entry panel into a run. Buttons of pages that
// are not in the game stay hidden.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/events/game_event_dispatcher.h"

struct ItemUpgradeEvent;

template <class T>
class Type;
class Text;
class UiImage;
class UIPositionPoint;
class UIRoleModel;

class SelectScreenPanel : public Component {
public:
    static void describe(Type<SelectScreenPanel>& type);
    static constexpr const char* c_name = "SelectScreenPanel_new";
    /// What a press of the roles button says before the roles' story has been told.
    static constexpr const char* kRolesLockedTip = "多跑几局，就能认识伙伴们啦";
    static inline Ref<SelectScreenPanel> instance;
    /// The luxury gift: every part at once ("item_count").
    static inline const std::vector<std::string> kLuxuryGift = {"1_100", "2_5000", "10_15",
                                                                "11_15", "12_15",  "13_15"};
    /// The common gift: one of these, each as likely.
    static inline const std::vector<std::string> kCommonGifts = {"1_20",  "2_5000", "10_20",
                                                                 "11_20", "12_20",  "13_20"};

    /// Position of the shown home in the home list, from 1.
    int m_screenIndex = 1;
    int m_roleItemID = 0;
    /// 0 none, 1 next (the role runs in to the right), 2 previous.
    int changeSceneType = 0;
    Ref<Text> hightScoreText;
    Ref<Text> homeName;                         ///< The shown home's name with its role's; may be empty.
    Ref<SceneObject> lockShow;                  ///< may be empty
    Ref<Text> unLockTip;                        ///< may be empty
    Ref<UiImage> lockRoleIcon, lockScreenIcon;  ///< the locked home's role and picture; may be empty
    Ref<UIPositionPoint> m_postionPoint;        ///< may be empty
    Ref<SceneObject> btnRole;
    Ref<Text> scoreAddLabel;  ///< the score bonus, percent
    Ref<SceneObject> leftBtn, rightBtn;
    Ref<SceneObject> btnVIP, btnBuild, btnTreasureBox, btnSeaReport, taskTip, btnVideo, videoByCoins,
        videoByDiamonds, freeVideoTip, btnMoreGame, btnMoreAD, btnOnlineReward, luckyTip, treasureTip;
    Ref<UIRoleModel> roleTipModel;  ///< the neighbouring role that peeks in; may be empty
    /// Buttons of pages that are not in the game yet; kept hidden.
    std::vector<Ref<SceneObject>> unbuiltPages;
    float delaySpecialInterval = 5;  ///< real seconds between special idles
    float roleTipAppearInter = 8;    ///< seconds on top before a neighbouring role peeks in
    float roleTipShowTime = 3;       ///< seconds the role tip stays
    float tipLeftOffestX = 60, tipRightOffestX = -60;

    bool isShowUnlock = false;
    bool canClick = false;  ///< the entrance has ended; buttons work
    bool isLuxury = false;
    bool beShowRoleTip = false;
    float curTipDelayTime = 0;

    /// `sceneId` 0 keeps the current home; `isShowUnlock` presents a newly unlocked one.
    static void Show(int sceneId, bool isShowUnlock);
    void init(bool isShowUnlock);
    void Refresh(bool changeScene);
    void RefreshUI();
    void RepeatRefreshRoleModel(bool changeScene);
    void RefreshNodes();
    void RefreshRedTip();
    /// The end of the entrance animation: at most one teaching, then the buttons work.
    void EnterTweenEnd();
    void CheckSeaReportTeach();
    /// The back key: back to the title.
    void OnClose();
    void close(bool hideModel, bool backMenu);
    void DoMoveDrag(glm::vec2 offestPos);
    /// The role item id before or after the current role in display order, wrapping around.
    static int GetPreviousRole();
    static int GetNextRole();
    /// The number of homes; 1 until the home list is kept.
    int sceneCount() const;
    /// The home at `m_screenIndex`; 0 for none.
    int shownSceneID() const;

    void OnClickStartGame();
    void OnClickPreviousRole();
    void OnClickNextRole();
    void OnClickUnlock();
    /// Buys the role that unlocks the shown home, asking first; `call` (may be
    /// empty) runs once the role is owned, at once when it already was.
    void checkRoleAvailable(CallBack_Void call);
    void callback_buyRole(bool isOK);
    void OnClickToRole();
    void OnClickToTreasureBox();
    void OnClickToBuild();
    void OnClickToTask();
    /// The level map, at the page of the next level to play.
    void OnClickToLevelMap();
    /// The role main panel, on the current role.
    void OnClickToRoleMain();
    void OnClickToLucky();
    /// Asks, plays the hub's video and pays its coins or diamonds.
    void OnClickToWatchVideo();
    void OnFreeVideoWatched();
    /// Shows the coin or the diamond marker of the next free video.
    void RefreshVideoReward();
    void OnClickToShop(int type);
    /// The privilege pack; the hub's arrows are drawn afresh when it closes.
    void OnClickToVIP();
    /// The host's more-games and web pages; their buttons stay hidden.
    void OnClickToMoreGame();
    void OnClickToMoreAD();
    void OnClickToOnlineReward();
    void OnClickToSeaReport();
    /// Shows the cards of the last result, then the sea-report button.
    void ShowSeaReportScene();
    void OnClickToActivity();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onDisabled() override;
    void onUpdate() override;
    void onItemCount(const EventSender& sender, const ItemCountChangeEvent& evt);
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
    /// Plays the click and answers whether a button may act now.
    bool clickable(bool playClick = true);
    void SetShowIdleSpecial(bool beStop);
    Routine idleSpecial();
    Routine unlockPresentation();
    void UpdateRoleTip();
    /// Plays the entrance again, so its end lets the buttons work.
    void replayEntrance();
    /// Today's sign-in, else the luxury gift once, else by chance a common gift.
    void offerGift();
    /// A teaching starts as the hub settles on this visit, or one is on screen.
    static bool teachingDue();
    /// A run was finished but its result's build teaching was not (the game closed on it).
    static bool buildTeachingLeft();
    /// The hub's own teachings (the treasure box, the roles) are done.
    static bool hubTeachingOver();
};
