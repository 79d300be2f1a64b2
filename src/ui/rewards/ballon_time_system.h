// A balloon reward's timer: a waiting phase of 150 s, then a ready phase of
// 300 s, again and again, kept in the settings store ("ballonTime": the
// phase's start as a tick count, 100 ns since year 1; "ballonTime0": 1 while
// ready). At most one phase change per call, however long the game was shut.
#pragma once

#include <cstdint>
#include <string>

class Text;

class BallonTimeSystem {
public:
    static BallonTimeSystem& instance();

    static constexpr int kWaitSeconds = 150;
    static constexpr int kReadySeconds = 300;

    /// The time left in the current phase, "mm:ss".
    void showAllTime(Text& label);
    /// "可领取" while ready, else the waiting time left.
    void showReadyTime(Text& label);
    std::string allTimeText();
    std::string readyTimeText();

    bool m_isReady() const;
    /// The stored start of the current phase, as its tick count; empty before the first phase.
    std::string m_lastTime() const;

private:
    /// Advances the phase; the whole seconds elapsed in the current one.
    int64_t advance();
    void startPhase(bool ready);
};
