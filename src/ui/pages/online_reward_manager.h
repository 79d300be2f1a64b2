// Diamonds for time with the game open: a list of steps worked through once
// a calendar day. Each step asks for seconds of online time, counted by the
// step clock (so setting the calendar gives or takes none) from the
// collection of the previous step (or the day's first start), and pays its
// diamonds once, or three times over after a video. The day is
// `calendar_day`'s: a calendar set back starts no new day.
//
// Keys: "OnlineRewardStartTime" (plain text, `TimeManager::dateTimeText`; a
// text that does not read counts as another day), "SaveOnlineRewardDiamonds"
// (plain int: seconds carried from earlier runs of the day, written every
// minute, at focus loss and at quit)
// and "OnlineRewardIndex" (scrambled, saved at once).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class OnlineRewardManager : public Component {
public:
    static inline Ref<OnlineRewardManager> Instance;  ///< The first created; kept across scene loads.
    /// The instance, made on a new object when none exists.
    static OnlineRewardManager& Get();
    /// One step.
    struct OnlineRewardConfig {
        static void describe(Type<OnlineRewardConfig>& type);
        int MaxOnlineTime = 0;  ///< s of online time the step needs
        int rewardCount = 0;    ///< diamonds
    };

    static void describe(Type<OnlineRewardManager>& type);
    static constexpr std::string_view kStartKey = "OnlineRewardStartTime";
    static constexpr std::string_view kSavedKey = "SaveOnlineRewardDiamonds";
    static constexpr std::string_view kIndexKey = "OnlineRewardIndex";
    static constexpr int kDoubleFactor = 3;   ///< The "double" reward pays three times.
    static constexpr double kSaveEvery = 60;  ///< s of step clock between stores of the online time

    std::vector<OnlineRewardConfig> _onlineRewards;  ///< In order; the default steps when empty.

    static std::vector<OnlineRewardConfig> defaultSteps();

    /// Seconds counted toward the current step, at most its time.
    int OnlineTime() const;
    int CurMaxOnlineTime() const;
    int CurMaxOnlineTimeReward() const;
    bool BeHasOnlineReward() const;
    int OnlineRewardIndex() const { return _onlineRewardIndex; }
    void setOnlineRewardIndex(int index);
    /// Diamonds collectable now; 0 until the step's time has passed.
    int OnlineRewardDiamonds() const { return _onlineRewardDiamonds; }

    void Load();
    void Save();
    /// Pays the current step (three times over with `beDouble`) and starts the next.
    void GetOnlineReward(bool beDouble);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    void onPause(bool paused) override;
    void onQuit() override;
    /// Stores the seconds counted so far today, as at quit.
    void saveOnlineTime();
    double lastSave_ = 0;  ///< step clock of the last store
    const OnlineRewardConfig& current() const;

    int _onlineRewardIndex = 0;
    int64_t _startDate = 0;             ///< local calendar seconds
    double _startClock = 0;             ///< unscaled seconds (`Time::realNow`) at the same moment
    int _saveOnlineRewardDiamonds = 0;  ///< s (a time, despite its name)
    int _onlineRewardDiamonds = 0;
};
