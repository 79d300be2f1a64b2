// Online-time rewards of the task screen: several times a calendar day a
// waiting time runs out and a reward can be taken, or a doubled reward for a
// price in items (the very first doubling is free). The wait is calendar time
// from the day's last claim, or from the day's first count-down, whether or
// not the game was open in between; a calendar set back never makes it read
// longer than the step's own wait.
//
// Keys, scrambled, per day text D (year, month and day run together):
// "OnlineReward" + D + "Get_Time" (rewards taken), + "Last_Get_Time" (the
// claim time in ticks of 100 ns since year 1), + "Get_Double_Reward" + n;
// and "online_first_time" (the free doubling used). A stored time that does
// not read, or whose date is another day that shares the text, starts the
// day afresh. The day is `calendar_day`'s: a calendar set back stays on the
// latest day seen, so an earlier day never offers its rewards again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"

class Text;

/// One reward step, a row of "Online_Reward_Config".
struct OnlineRewardData {
    static void describe(Type<OnlineRewardData>& type);
    int index = 0;        ///< not read: the row order counts
    int time = 0;         ///< minutes to wait before the step's reward
    std::string rewards;  ///< groups "id_count,id_count" joined by "#"; one is drawn
    std::string doubleRewards;
    int costItemID = 1;  ///< the doubled reward's price
    int costNumber = 10;

    void anaylseData();
    /// The groups of a reward text; a bad item is logged and left out, an empty text has none.
    static std::vector<std::vector<Item>> explainString(const std::string& rewards);
    /// One group drawn at random; empty without groups.
    std::vector<Item> getRewards() const;
    std::vector<Item> getDoubleRewards() const;

private:
    std::vector<std::vector<Item>> onlineRewards, onlineDoubleRewards;
};

class Online_Reward_Mananger : public Component {
public:
    static void describe(Type<Online_Reward_Mananger>& type);
    static constexpr const char* File_Name = "Online_Reward_Config";
    static constexpr const char* Online_Prefix = "OnlineReward";
    static constexpr const char* Online_Last_Get_Time = "Last_Get_Time";
    static constexpr const char* Online_Get_Time = "Get_Time";
    static constexpr const char* Online_Double_Reward = "Get_Double_Reward";
    static constexpr int kPassedLevels = 1150;
    static constexpr int kBalloonAfterLevels = 2;

    Ref<Text> remainTime;
    Ref<SceneObject> effect;
    std::vector<OnlineRewardData> rewardDatas;

    void LoadConfig();
    void RefreshTime();
    void OnGetReward();
    void OnGetReward1();
    void onGetReward2(bool bl);
    void TrueGetNormalReward();
    void TryeGetDoubleReward();
    bool isGetDouble() const;
    /// Rewards taken today.
    int taken() const;
    /// Today's step (after the last row, the last row repeats); null for an empty table.
    const OnlineRewardData* current() const;
    /// Whole seconds left before today's step can be taken (at most its wait).
    int64_t remaining();

    static std::string getToday();
    static std::string GetTime();
    static std::string LastGetTime();
    static std::string GetDouble(int number);
    /// The local calendar now, in ticks of 100 ns since the start of year 1.
    static int64_t nowTicks();

private:
    void onCreated() override;
    void onUpdate() override;
    /// Today's start of the wait in ticks, stored now when there is none that belongs to today
    /// or when it lies ahead of now.
    int64_t startTicks();
};
