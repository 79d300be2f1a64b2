// The reward popup: cells pop in one after another, a click first finishes
// the pop, the popup closes itself, and its callback runs exactly once
// however it ends, an advert in between included.
#include "engine/scene/scene_object.h"
#include "ui/result/rewards/reward_show_label.h"
#include "ui/result/rewards/ui_game_item.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/result/run_end_fixture.h"

namespace {

class RewardPopupTest : public RunEndTest {
protected:
    UIGetRewardShow& popup() { return *UIGetRewardShow::Instance; }
    void open(std::vector<ItemData> list, bool video = false, AdType type = AdType::video) {
        UIGetRewardShow::Show(
            std::move(list), false, 0, [this] { ++closed; }, video, type);
    }
    /// Shows the video offer whatever the random switch draws.
    void offerVideo() {
        popup().btnWatchVideo->setActive(true);
        popup().beWatchVideo = true;
    }
    int closed = 0;
};

TEST_F(RewardPopupTest, CellsPopInTurnAndAKeptCellStillCounts) {
    open({ItemData(2, 100), ItemData(1, 5), ItemData(3, 1)});
    RewardShowLabel& row = *popup().rewardShowLabel;
    row.delayAppearTime = 0.1f;
    popup().Refresh();
    EXPECT_FLOAT_EQ(popup().appearAniTime, 0.25f + 3 * 0.1f);
    EXPECT_EQ(row.gameItemList.size(), 3u);

    open({ItemData(2, 1), ItemData(2, 2), ItemData(2, 3), ItemData(2, 4), ItemData(2, 5)});
    open({ItemData(2, 9)});
    EXPECT_FLOAT_EQ(popup().appearAniTime, 0.25f + 5 * 0.1f) << "hidden cells pop too";
    int active = 0;
    for (const Ref<UIGameItem>& c : row.gameItemList) active += c->object().activeSelf();
    EXPECT_EQ(active, 1);
}

TEST_F(RewardPopupTest, AClickFinishesThePopThenClosesOnceLateEnough) {
    open({ItemData(2, 100)});
    popup().OnClickToClose();
    EXPECT_EQ(top(), UIGetRewardShow::PanelName) << "the first click only completes the pop";
    EXPECT_FLOAT_EQ(popup().curTime, popup().appearAniTime);
    popup().OnClickToClose();
    EXPECT_EQ(top(), UIGetRewardShow::PanelName) << "too early to close";
    seconds(popup().delayCanClickClose);
    popup().OnClickToClose();
    popup().OnClickToClose();
    EXPECT_EQ(top(), "");
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardPopupTest, ItClosesItselfUnlessToldNever) {
    open({ItemData(2, 100)});
    EXPECT_EQ(popup().delayCloseSelf, -1) << "the game's card waits for its button";
    popup().delayCloseSelf = 3;
    seconds(popup().delayCloseSelf + 0.1);
    EXPECT_EQ(top(), "");
    EXPECT_EQ(closed, 1);

    open({ItemData(2, 100)});
    popup().delayCloseSelf = -1;
    seconds(10);
    EXPECT_EQ(top(), UIGetRewardShow::PanelName);
}

TEST_F(RewardPopupTest, ASeaCardShowsAloneAndOtherIdsAsItems) {
    for (int id : {3999, 4000, 4999, 5000}) {
        open({ItemData(id, 1), ItemData(2, 10)});
        const bool card = id >= 4000 && id <= 4999;
        EXPECT_EQ(popup().rewardCardShow->activeSelf(), card) << id;
        EXPECT_EQ(popup().gameItemsShow->activeSelf(), !card) << id;
    }
}

TEST_F(RewardPopupTest, TheAdvertHoldsTheCloseAndTheCallbackRunsOnce) {
    // A failed video: the popup closes and the callback runs, once.
    open({ItemData(2, 100)}, true);
    popup().delayCloseSelf = 3;  // a card that would close by itself holds while the advert plays
    offerVideo();
    seconds(1);
    popup().OnClickToWatchVideo();
    seconds(popup().delayCloseSelf + 1);
    popup().OnClickToClose();
    popup().OnClickToWatchVideo();
    EXPECT_EQ(top(), UIGetRewardShow::PanelName) << "nothing closes while the advert plays";
    EXPECT_EQ(closed, 0);
    answerVideo(false);
    EXPECT_EQ(top(), "");
    EXPECT_EQ(closed, 1);

    // A watched video: the extra reward in a second popup, then the callback.
    const int coins = count(2);
    open({ItemData(2, 100)}, true);
    offerVideo();
    seconds(1);
    popup().OnClickToWatchVideo();
    answerVideo(true);
    EXPECT_EQ(top(), UIGetRewardShow::PanelName);
    EXPECT_EQ(closed, 1) << "the callback waits for the second popup";
    EXPECT_EQ(count(2), coins + ads->GetRewardFreeReward().front().count);
    EXPECT_FALSE(popup().btnWatchVideo->activeSelf());
    seconds(popup().delayCloseSelf + 0.1);
    EXPECT_EQ(closed, 2);
}

}  // namespace
