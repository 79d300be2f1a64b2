// Whether a runner can get through an obstacle scheme at a given speed. A
// scheme is rows of three lanes; in each lane a row is free, to be jumped, to
// be rolled under or blocked. The runner swipes: one lane change, jump or roll
// a swipe, swipes a reaction time apart; a lane change takes the lane spacing
// over the lateral speed, a jump keeps it above a low obstacle only for part
// of its flight and lets it jump again only once it has landed, and a roll
// can be begun in the air (it drives the runner down) and must last while the
// row passes. The content check asks this of every scheme a run scene lays, at
// the top speed the run can reach.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace road_source {
struct Piece;
}

namespace road_reach {

enum class Need : char { Free, Jump, Roll, Blocked };

struct Row {
    float distance = 0;                                             ///< along the piece, units
    int line = 0;                                                   ///< of the road source
    std::array<Need, 3> lanes{Need::Free, Need::Free, Need::Free};  ///< left, middle, right
};

/// What the runner can do; the defaults are the player's own settings.
struct Reach {
    float verticalSpeed = 12;  ///< jump take-off speed, units a second
    float gravity = 30;        ///< units a second squared
    float rollSeconds = 1;     ///< how long a roll keeps the runner down
    float shiftSpeed = 20;     ///< lateral speed of a lane change, units a second
    float laneSpacing = 3;
    float swipeGap = 0.3f;  ///< seconds between two swipes of a player reacting to what comes
    float lowTop = 1.4f;    ///< a low obstacle stands at most this high, units
    float rowDepth = 2;     ///< obstacle and runner together, along the road, units
};

/// The index of the first row that no way through reaches at `speed` from any lane the
/// runner may come in on; none when the scheme can be run through.
std::optional<size_t> firstUnreachableRow(const std::vector<Row>& rows, const Reach& reach, float speed);

/// The rows of each obstacle scheme (`group`) of a road source, in order along the piece.
/// Coin symbols are free, a way `up` is a jump, `down` a roll; any other obstacle blocks its lane.
std::vector<std::vector<Row>> schemesOf(const road_source::Piece& piece);

}  // namespace road_reach
