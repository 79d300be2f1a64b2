/*
 * Steps a trial along by one frame time per call; its two turns cancel out, so the verdict starts
 * from the way in use.
 */
#include "engine/render/backend/hand_over.h"

#include <algorithm>

void HandOverChooser::turn() {
    inPieces_ = !inPieces_;
    skipNext_ = true;
}

double HandOverChooser::median() {
    auto middle = window_.begin() + long(window_.size() / 2);
    // Needs a non-empty window; of 30 times it picks the sixteenth smallest.
    std::nth_element(window_.begin(), middle, window_.end());
    double m = *middle;
    window_.clear();
    return m;
}

void HandOverChooser::framed(double seconds) {
    if (phase_ == Phase::Settled) {
        // From 60, 59 calls return here and the sixtieth opens the trial, its own time unused.
        if (--untilTrial_ > 0) return;
        phase_ = Phase::Before;
        window_.clear();
        return;
    }
    if (skipNext_) {
        skipNext_ = false;
        return;
    }
    window_.push_back(seconds);
    if (int(window_.size()) < kWindow) return;
    switch (phase_) {
        case Phase::Before:
            before_ = median();
            phase_ = Phase::Other;
            turn();
            break;
        case Phase::Other:
            other_ = median();
            phase_ = Phase::After;
            turn();
            break;
        case Phase::After: {
            // With medians of 20 and 21 ms about it, the other way must stay under 19 ms.
            const bool won = other_ < kMargin * std::min(before_, median());
            if (won && !wonOnce_) {
                wonOnce_ = true;
                phase_ = Phase::Before;  // once more, straight away
                break;
            }
            // No frame need be skipped, since settled frames go untimed.
            if (won) inPieces_ = !inPieces_;
            wonOnce_ = false;
            phase_ = Phase::Settled;
            untilTrial_ = won ? kRecheck : kSettled;
            break;
        }
        case Phase::Settled:
            break;
    }
}
