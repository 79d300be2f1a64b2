// The treasure box screen built by hand: videos toward the special box are
// kept one by one, the third earns a started box, speed-up videos end a
// count-down at nothing, and a sea card from a box is presented as new only
// when the box brought the first one; a box opened before the first box's
// teaching shows ends that teaching.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "ui/pages/treasure_box_context.h"
#include "ui/pages/treasure_box_open_controll.h"
#include "ui/pages/treasure_box_panel.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/shop_fixture.h"
#include "ui/teach/teach_manager.h"

namespace {

class TreasureBoxScreenTest : public ShopTest {
protected:
    TreasureBoxScreenTest() {
        Time::setCalendar(CalendarTime{2027, 2, 1, 9, 0, 0});
        packTable("items", R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>4001</itemId><name>小海马</name><tag>seacard</tag></Item>
  <Item><itemId>4002</itemId><name>小海星</name><tag>seacard</tag></Item>
</ArrayOfItem>)");
        relaunch();
        SceneObject& screen = SceneObject::create("TreasureBoxPanel_new");
        screen.setActive(false);
        panel = &screen.addComponent<TreasureBoxPanel>();
        panel->treasureBoxPanelTF = &SceneObject::create("Slide", &screen);
        panel->nomalBoxContext = &SceneObject::create("Normal", &screen).addComponent<TreasureBoxContext>();
        panel->specialBoxContext =
            &SceneObject::create("Special", &screen).addComponent<TreasureBoxContext>();
        SceneObject& opening = SceneObject::create("Opening", &screen);
        opening.setActive(false);
        TreasureBoxOpenControll& control = opening.addComponent<TreasureBoxOpenControll>();
        control.boxObj = &SceneObject::create("Box", &opening);
        control.rewardRect = &SceneObject::create("Reward", &opening);
        panel->boxOpenControl = &control;
        screen.setActive(true);
    }
    BoxData& special() { return TreasureBoxManager::Instance()->specialBoxData; }

    TreasureBoxPanel* panel = nullptr;
};

TEST_F(TreasureBoxScreenTest, EveryCountedVideoIsKeptAndTheLastEarnsAStartedBox) {
    const int needed = special().MaxWatchVideo;
    ASSERT_GE(needed, 2);
    panel->CallBackByWatchVideo();

    // Leave the game and come back: the video still counts.
    TreasureBoxManager::DestorySingleton();
    world.step();
    relaunch();
    EXPECT_EQ(special().watchVideoTime, 1);

    panel->specialBoxContext->Init(special(), false);
    for (int i = 1; i < needed; ++i) panel->CallBackByWatchVideo();
    EXPECT_EQ(special().Count, 1);
    EXPECT_EQ(special().boxState, BoxOpenState::宝箱加速) << "its count-down starts at once";
    EXPECT_EQ(special().watchVideoTime, 0);
    EXPECT_EQ(TreasureBoxManager::Instance()->WatchVideoToGetSpecialBoxNum(), 1);
}

TEST_F(TreasureBoxScreenTest, SpeedUpsBeyondTheCountDownEndItAtNothing) {
    BoxData& box = TreasureBoxManager::Instance()->nomalBoxData;
    ASSERT_GT(box.MaxWatchToQuickTime, 0);
    TreasureBoxManager::Instance()->SetBoxState(box, BoxOpenState::宝箱加速);
    panel->nomalBoxContext->Init(box, false);
    const int videos = box.CurOpenMaxTime / box.MaxWatchToQuickTime + 2;
    for (int i = 0; i < videos; ++i) panel->CallBackByWatchVideoByQuick(0);
    EXPECT_EQ(box.CurOpenMaxTime, 0);
    EXPECT_LE(box.remainingSeconds(), 0);

    TreasureBoxManager::DestorySingleton();
    world.step();
    relaunch();
    const BoxData& kept = TreasureBoxManager::Instance()->nomalBoxData;
    EXPECT_EQ(kept.CurOpenMaxTime, 0);
    EXPECT_EQ(kept.boxState, BoxOpenState::获得宝箱) << "the box is ready to open";
}

TEST_F(TreasureBoxScreenTest, ASeaCardIsNewOnlyWhenTheBoxBroughtTheFirst) {
    TreasureBoxOpenControll& control = *panel->boxOpenControl;
    items().AddItem(4001, 1);  // as the collection granted it: the player had none
    items().AddItem(4002, 2);  // one owned before, one from the box
    control.InitData(1, {ItemData(2, 500), ItemData(4001, 1), ItemData(4002, 1)}, false);
    EXPECT_EQ(control.newSeaCards, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(count(4001), 1) << "presenting a card adds none";
}

TEST_F(TreasureBoxScreenTest, ABoxOpenedBeforeItsTeachingShowsEndsTheTeaching) {
    // The first box's teaching shows a moment after the page opens; a quick tap opens the
    // box first. Shown after that, the step would cover the opening's taps for good.
    SceneObject& teachObject = SceneObject::create("Teach");
    teachObject.setActive(false);
    TeachManager& teach = teachObject.addComponent<TeachManager>();
    teach.teachControlList.push_back({.teachType = TeachType::普通宝箱打开});
    teachObject.setActive(true);
    world.step();
    BoxData& box = TreasureBoxManager::Instance()->nomalBoxData;
    box.Count = 1;
    TreasureBoxManager::Instance()->SetBoxState(box, BoxOpenState::获得宝箱);
    panel->object().setActive(false);
    panel->object().setActive(true);  // the page opens: its teaching is on its way
    ASSERT_FALSE(TeachManager::isOver(TeachType::普通宝箱打开));

    panel->OnClickToRewardNomalBox();
    EXPECT_TRUE(TeachManager::isOver(TeachType::普通宝箱打开)) << "the box that the teaching gives is open";
    for (int i = 0; i < 50; ++i) world.step();  // past the moment the step would have shown
    EXPECT_TRUE(TeachManager::isOver(TeachType::普通宝箱打开));
}

}  // namespace
