// How a frame's work goes to a software driver's rasterizer threads. Handed over in
// pieces while the frame is set up, they draw meanwhile; but every piece makes all of
// them meet twice, and where the cores are shared each meeting waits for the thread
// scheduled last. Which way is faster depends on what else the machine runs, so the
// renderer tries the other way now and then and keeps the faster.
#pragma once

#include <vector>

class HandOverChooser {
public:
    static constexpr int kWindow = 30;       ///< frames timed in each window of a trial
    static constexpr int kSettled = 600;     ///< frames between trials
    static constexpr int kFirstTrial = 60;   ///< frames before the first
    static constexpr int kRecheck = 120;     ///< frames before the trial after a turn
    static constexpr double kMargin = 0.95;  ///< the other way is kept below this share of the way in use

    /// Whether the frame being set up goes over in pieces (at first it goes over whole).
    bool inPieces() const { return inPieces_; }

    /// The time from the submission of the frame before to this frame's, once it is submitted.
    /// A trial times a window the way in use, one the other way and one more the way in use;
    /// the other way wins when its median frame is shorter by the margin than both medians
    /// about it, and is kept when it wins the trial that follows at once too (a busy machine's
    /// frames drift enough for one win by chance now and then). A way just taken is tried
    /// again soon, in case the frames it won on were not the game's usual ones (a run's
    /// start). A frame that began under the way before is not timed.
    void framed(double seconds);

private:
    enum class Phase { Settled, Before, Other, After };
    void turn();
    double median();

    bool inPieces_ = false;
    Phase phase_ = Phase::Settled;
    int untilTrial_ = kFirstTrial;
    bool skipNext_ = false;
    bool wonOnce_ = false;
    std::vector<double> window_;
    double before_ = 0, other_ = 0;
};
