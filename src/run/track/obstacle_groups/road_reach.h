// Whether a runner can get through an obstacle scheme at a given speed. A
// scheme is rows of three lanes; in each lane a row is free, to be jumped, to
// be rolled under or blocked. The runner swipes: one lane change, jump or roll
// a swipe, swipes a reaction time apart; a lane change takes the lane spacing
// over the lateral speed, a jump keeps it above a low obstacle only for part
// of its flight and lets it jump again only once it has landed, and a roll
// can be begun in the air (it drives the runner down) and must last while the
// row passes. The content check asks this of every scheme a run scene lays, at
// the top speed the run can reach.
//
// A depth piece is ridden in the vehicle: the runner keeps its lane and swipes
// up or down a depth level at a time, and a row leaves some levels of each lane
// open. A level change settles a second after its last swipe.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace road_source {
struct Piece;
}

namespace road_reach {

enum class Need : char { Free, Jump, Roll, Blocked };

/// The depth levels a lane of a row leaves open, a bit a level from the bottom (bit 0).
using Depths = uint8_t;
constexpr Depths kEveryDepth = 0xff;

struct Row {
    float distance = 0;                                                   ///< along the piece, units
    int line = 0;                                                         ///< of the road source
    std::array<Need, 3> lanes{Need::Free, Need::Free, Need::Free};        ///< left, middle, right
    std::array<Depths, 3> depths{kEveryDepth, kEveryDepth, kEveryDepth};  ///< in a depth piece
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

/// What the runner can do in the vehicle.
struct DepthReach {
    int levels = 3;          ///< depth levels 0 .. levels - 1
    float levelSeconds = 1;  ///< from the last swipe of a level change until the runner is there
    float swipeGap = 0.3f;
    float rowDepth = 2;
};

/// The index of the first row that no way through reaches at `speed` from any lane the
/// runner may come in on; none when the scheme can be run through.
std::optional<size_t> firstUnreachableRow(const std::vector<Row>& rows, const Reach& reach, float speed);

/// The same for a depth piece: in every lane, from every level the runner may come in on,
/// some path of depth levels must pass every row.
std::optional<size_t> firstUnreachableDepthRow(const std::vector<Row>& rows, const DepthReach& reach,
                                               float speed);

/// The first row of a scheme that `piece` cannot be run through at `speed`, by lanes or, in a
/// depth piece, by depth levels.
std::optional<size_t> firstUnreachableRow(const road_source::Piece& piece, const std::vector<Row>& rows,
                                          const Reach& reach, float speed);

/// The rows of each obstacle scheme (`group`) of a road source, in order along the piece.
/// Coin symbols are free, a way `up` is a jump, `down` a roll; any other obstacle blocks its lane.
/// In a depth piece a lane leaves open the levels of its `pass=depthN` ways (every level for
/// coins and `through`), and rows at one distance are met as one.
std::vector<std::vector<Row>> schemesOf(const road_source::Piece& piece);

}  // namespace road_reach
