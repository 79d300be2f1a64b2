// A short quick-time sequence of swipes held by a runner's `Character`: the
// rescue (a random run of directions; the partner is saved when the last one
// is right) and the teaching (one direction, shown by the gesture hint). While
// `active`, every swipe of the player goes to `CheckQTE` and nothing else; a
// wrong swipe changes nothing, and there is no time limit.
#pragma once

#include <string>
#include <vector>

#include "run/core/runner/run_types.h"

enum class SavePartnerStateEnum : int { None = 0, QTE = 1, Success = 2, Fault = 3, Ready = 4 };

struct SavePartnerSkillInfo {
    bool active = false;  ///< a sequence runs: every swipe goes to `CheckQTE`
    SavePartnerStateEnum state = SavePartnerStateEnum::None;
    std::vector<SwipeDir> qteTargetsList;  ///< the directions to swipe, in order; empty: none made
    int qteCompleteNum = 0;                ///< targets already swiped right; index of the current one
    int maxQTECount = 1;                   ///< the length is drawn from 1 up to this bound, excluded

    /// A random rescue sequence of Up, Down, Left and Right, shown at once.
    void GenerateQTETargets();
    /// A sequence whose first target is `dir`; a teaching shows the gesture hint.
    /// False when a teaching's hint cannot be put on screen.
    bool GenerateTeachQTE(int dir, bool isTeach);
    /// The current target's tip ("向上滑动", ...); empty without a running sequence.
    std::string SwipeTypeToString() const;
    /// The current target; None without a list.
    SwipeDir GetNextQTEAction() const;
    /// Checks one swipe of the player against the current target.
    void CheckQTE(SwipeDir action);

private:
    int drawLength() const;
    SwipeDir current() const;
    void showTip() const;
    void logNext() const;
};
