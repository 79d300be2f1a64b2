// The renderer keeps the faster way of handing a frame to a software driver's threads:
// it goes over whole until a trial shows pieces clearly faster, and back when the
// machine changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/backend/hand_over.h"

namespace {

// Runs `frames` frames, each taking what `frameTime` says for the way in use and its
// number; returns the share of them that went over in pieces.
double ride(HandOverChooser& chooser, int frames, const std::function<double(bool, int)>& frameTime) {
    int inPieces = 0;
    for (int i = 0; i < frames; ++i) {
        inPieces += chooser.inPieces();
        chooser.framed(frameTime(chooser.inPieces(), i));
    }
    return double(inPieces) / frames;
}

// A trial's frames: three windows and the frame after each turn, which is not timed.
constexpr int kTrial = 3 * HandOverChooser::kWindow + 2;
// Up to the end of a first trial won and the one that confirms it.
constexpr int kTrialFrames = HandOverChooser::kFirstTrial + 2 * kTrial + 2;

TEST(HandOverChooserTest, TheWayKeptIsTheFasterOneByTheMargin) {
    struct Case {
        const char* name;
        double whole, pieces;  // ms a frame
        bool keptInPieces;
    } cases[] = {
        {"pieces 10 % faster (an idle machine)", 8.0, 7.2, true},
        {"pieces slower (a busy machine)", 14.0, 19.0, false},
        {"the same (frames held to the display)", 16.7, 16.7, false},
        {"pieces faster within the margin", 10.0, 9.7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandOverChooser chooser;
        EXPECT_FALSE(chooser.inPieces());
        ride(chooser, kTrialFrames, [&](bool pieces, int) { return pieces ? c.pieces : c.whole; });
        EXPECT_EQ(chooser.inPieces(), c.keptInPieces);
        // Nothing changes before the next trial.
        const double share = ride(chooser, HandOverChooser::kRecheck - 10,
                                  [&](bool pieces, int) { return pieces ? c.pieces : c.whole; });
        EXPECT_EQ(share, c.keptInPieces ? 1.0 : 0.0);
    }
}

TEST(HandOverChooserTest, AWinByChanceKeepsTheWayInUse) {
    // Pieces look faster through the first trial only (a quiet moment), then are slower.
    auto machine = [](bool pieces, int i) {
        const bool firstTrial = i < HandOverChooser::kFirstTrial + kTrial;
        return pieces ? (firstTrial ? 0.010 : 0.020) : 0.015;
    };
    HandOverChooser chooser;
    // Only the trials' windows in pieces, and whole again after each.
    EXPECT_LT(ride(chooser, kTrialFrames + HandOverChooser::kSettled - 10, machine), 0.1);
    EXPECT_FALSE(chooser.inPieces());
}

TEST(HandOverChooserTest, ItGoesBackWhenTheMachineChangesAndALongFrameDecidesNothing) {
    HandOverChooser chooser;
    bool busy = false;
    auto machine = [&](bool pieces, int i) {
        // A scene's load now and then: one frame of half a second, whichever way.
        if (i % 25 == 7) return 0.5;
        return busy ? (pieces ? 0.030 : 0.020) : (pieces ? 0.007 : 0.008);
    };
    ride(chooser, kTrialFrames, machine);
    EXPECT_TRUE(chooser.inPieces());
    busy = true;
    // The way just taken is tried again soon: the machine's change is met within two trials.
    ride(chooser, HandOverChooser::kRecheck + 2 * kTrial + 2, machine);
    EXPECT_FALSE(chooser.inPieces());
    // And the busy machine keeps it whole, but for the trials' own windows.
    EXPECT_LT(ride(chooser, 4 * HandOverChooser::kSettled, machine), 0.08);
    EXPECT_FALSE(chooser.inPieces());
}

}  // namespace
