// The daily sign-in: a cycle of seven numbered days, one reward a calendar
// day. A day moves on only after its reward was collected, so a player who
// skips days resumes at the day that was next. The days are set on the
// component (`loginDataList`); the default week is used when none are.
//
// State lives in three plain settings keys: "TodayLoginIndex" (the day
// offered, 1..7, default 1), "SaveHasLoginRewardIndex" (the day last
// collected, 0 for none) and "LoginDaySaving" (the `calendar_day` of the
// last collection or move; older saves hold a day of the year there). A
// calendar set back starts no new day.
#pragma once

#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

/// One day of the cycle.
struct LoginData {
    static void describe(Type<LoginData>& type);
    int Day = 0;  ///< 1..7
    std::vector<ItemData> rewardData;
};

class LoginDataManager : public Component {
public:
    static inline Ref<LoginDataManager> Instance;  ///< The first created; kept across scene loads.
    /// The instance, made on a new object when none exists.
    static LoginDataManager& Get();
    static void describe(Type<LoginDataManager>& type);

    static constexpr std::string_view kTodayKey = "TodayLoginIndex";
    static constexpr std::string_view kCollectedKey = "SaveHasLoginRewardIndex";
    static constexpr std::string_view kDayKey = "LoginDaySaving";
    static constexpr int kWeek = 7;

    std::vector<LoginData> loginDataList;  ///< In display order; the default week when empty.

    static std::vector<LoginData> defaultWeek();

    int TodayLoginIndex() const;
    void setTodayLoginIndex(int day);
    int SaveHasLoginRewardIndex() const;
    void setSaveHasLoginRewardIndex(int day);
    int LoginDaySaving() const;
    void setLoginDaySaving(int day);

    /// Moves the cycle on when today is a new day and the offered day was collected.
    void ReadData();
    void ClearDaily();
    /// Today's reward is collected.
    bool CheckHasLogin() const;
    /// The first day numbered `day`; null when none.
    const LoginData* GetLoginDay(int day) const;
    /// Collects `data` (twice over with `beDouble`) and answers what was granted.
    std::vector<ItemData> SetLogin(const LoginData& data, bool beDouble);

private:
    void onCreated() override;
    void onDestroyed() override;
};
