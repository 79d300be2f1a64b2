#include "run/track/obstacle_groups/road_reach.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "road/format/records/vehicle_data.h"
#include "road/source/road_source.h"

namespace road_reach {
namespace {

constexpr int kLanes = 3;
constexpr float kNever = -1e9f;
/// A roll begun in the air needs this long to bring the runner down, seconds.
constexpr float kRollDrop = 0.1f;
/// A roll may cut the end of a jump this short, seconds before its landing.
constexpr float kRollCutsJump = 0.3f;

/// Where a runner can be after a row: its lane, its last swipe, when its jump lands and whether it
/// jumped or rolled that row.
struct State {
    int lane = 0;
    float swipe = kNever;
    float landing = kNever;
    bool acted = false;  ///< it jumped or rolled the row before
    bool dominates(const State& o) const {
        return lane == o.lane && swipe <= o.swipe && landing <= o.landing && acted <= o.acted;
    }
};

/// The times a runner's moves take at one speed, seconds.
struct Timing {
    Reach reach;
    float airTime;   ///< a whole jump
    bool canClear;   ///< a jump rises above a low obstacle at all
    float above;     ///< from take-off until the runner is above a low obstacle's top
    float below;     ///< from take-off until it comes down past it again
    float laneTime;  ///< a lane change
    float half;      ///< a row takes this long to pass, either side of it

    Timing(const Reach& r, float speed) : reach(r) {
        airTime = 2 * r.verticalSpeed / r.gravity;
        // The stretch of the flight spent above a low obstacle's top.
        const float lift = r.verticalSpeed * r.verticalSpeed - 2 * r.gravity * r.lowTop;
        canClear = lift > 0;
        const float root = canClear ? std::sqrt(lift) : 0;
        above = (r.verticalSpeed - root) / r.gravity;
        below = (r.verticalSpeed + root) / r.gravity;
        laneTime = r.laneSpacing / r.shiftSpeed;
        half = r.rowDepth / 2 / speed;
    }
};

/// The state after taking lane `lane` of a row at time `t` that needs `need`
/// there, coming from `from`; none when that lane cannot be made. `passed` is
/// when the row before went by.
std::optional<State> takeLane(const State& from, int lane, Need need, float t, float passed,
                              const Timing& m) {
    const Reach& reach = m.reach;
    State to{lane, from.swipe, from.landing};
    // Lane changes begin once the row before has gone by, one swipe each.
    for (int step = 0; step < std::abs(lane - from.lane); ++step)
        to.swipe = std::max(to.swipe + reach.swipeGap, passed);
    if (lane != from.lane && to.swipe + m.laneTime > t - m.half) return std::nullopt;
    // A jump ends a roll and a roll ends a jump: neither may begin while the row
    // before is still being jumped or rolled.
    const float free = from.acted ? passed : kNever;
    if (need == Need::Jump) {
        if (!m.canClear) return std::nullopt;
        const float takeOff = std::max({to.swipe + reach.swipeGap, to.landing, free, t + m.half - m.below});
        if (takeOff > t - m.half - m.above) return std::nullopt;
        to.swipe = takeOff;
        to.landing = takeOff + m.airTime;
    } else if (need == Need::Roll) {
        const float roll = std::max(
            {to.swipe + reach.swipeGap, to.landing - kRollCutsJump, free, t + m.half - reach.rollSeconds});
        if (roll > t - m.half - kRollDrop) return std::nullopt;
        to.swipe = roll;
        to.landing = std::min(to.landing, roll);
    }
    to.acted = need == Need::Jump || need == Need::Roll;
    return to;
}

/// The states no other is at least as early in; of equal ones, the first.
std::vector<State> earliest(const std::vector<State>& next) {
    std::vector<State> kept;
    for (size_t i = 0; i < next.size(); ++i) {
        bool beaten = false;
        for (size_t j = 0; j < next.size() && !beaten; ++j)
            beaten = j != i && next[j].dominates(next[i]) && (!next[i].dominates(next[j]) || j < i);
        if (!beaten) kept.push_back(next[i]);
    }
    return kept;
}

}  // namespace

std::optional<size_t> firstUnreachableRow(const std::vector<Row>& rows, const Reach& reach, float speed) {
    if (speed <= 0) return rows.empty() ? std::nullopt : std::optional<size_t>(0);
    const Timing timing(reach, speed);
    // The runner may come in on any lane: each must find a way.
    std::optional<size_t> stuck;
    for (int start = 0; start < kLanes; ++start) {
        std::vector<State> states{State{start}};
        float passed = 0;  // when the row before has gone by; the piece's start at first
        for (size_t r = 0; r < rows.size() && (!stuck || r < *stuck); ++r) {
            const float t = rows[r].distance / speed;
            std::vector<State> next;
            for (const State& from : states)
                for (int lane = 0; lane < kLanes; ++lane) {
                    const Need need = rows[r].lanes[size_t(lane)];
                    if (need == Need::Blocked) continue;
                    if (std::optional<State> to = takeLane(from, lane, need, t, passed, timing))
                        next.push_back(*to);
                }
            if (next.empty()) {
                stuck = r;
                break;
            }
            states = earliest(next);
            passed = t + timing.half;
        }
    }
    return stuck;
}

std::optional<size_t> firstUnreachableDepthRow(const std::vector<Row>& rows, const DepthReach& reach,
                                               float speed) {
    if (speed <= 0) return rows.empty() ? std::nullopt : std::optional<size_t>(0);
    const float half = reach.rowDepth / 2 / speed;
    const int levels = std::clamp(reach.levels, 1, 8);
    std::optional<size_t> stuck;
    // The runner keeps the lane it came in on, at whichever level it came in at.
    for (size_t lane = 0; lane < size_t(kLanes); ++lane)
        for (int start = 0; start < levels; ++start) {
            // The earliest last swipe of a runner at each level; NaN: no runner there.
            std::vector<float> at(size_t(levels), std::nanf(""));
            at[size_t(start)] = kNever;
            float passed = 0;
            for (size_t r = 0; r < rows.size() && (!stuck || r < *stuck); ++r) {
                const float arrive = rows[r].distance / speed - half;
                std::vector<float> next(size_t(levels), std::nanf(""));
                for (int from = 0; from < levels; ++from) {
                    if (std::isnan(at[size_t(from)])) continue;
                    for (int to = 0; to < levels; ++to) {
                        if (!(rows[r].depths[lane] >> to & 1)) continue;
                        // One level a swipe, each once the row before has gone by.
                        float swipe = at[size_t(from)];
                        for (int step = 0; step < std::abs(to - from); ++step)
                            swipe = std::max(swipe + reach.swipeGap, passed);
                        if (to != from && swipe + reach.levelSeconds > arrive) continue;
                        float& best = next[size_t(to)];
                        if (std::isnan(best) || swipe < best) best = swipe;
                    }
                }
                if (std::all_of(next.begin(), next.end(), [](float f) { return std::isnan(f); })) {
                    stuck = r;
                    break;
                }
                at = next;
                passed = arrive + 2 * half;
            }
        }
    return stuck;
}

std::optional<size_t> firstUnreachableRow(const road_source::Piece& piece, const std::vector<Row>& rows,
                                          const Reach& reach, float speed) {
    if (!piece.depth) return firstUnreachableRow(rows, reach, speed);
    DepthReach depth;
    depth.levels = VehicleData().maxLevel;
    depth.swipeGap = reach.swipeGap;
    depth.rowDepth = reach.rowDepth;
    return firstUnreachableDepthRow(rows, depth, speed);
}

std::vector<std::vector<Row>> schemesOf(const road_source::Piece& piece) {
    std::vector<std::vector<Row>> schemes;
    for (const road_source::Group& group : piece.groups) {
        std::vector<Row>& rows = schemes.emplace_back();
        for (const road_source::Rows& block : group.rows) {
            for (size_t i = 0; i < block.cells.size(); ++i) {
                Row row;
                row.line = block.cells[i].first;
                row.distance = block.at + block.every * float(i);
                const std::string& cells = block.cells[i].second;
                for (size_t lane = 0; lane < row.lanes.size() && lane < cells.size(); ++lane) {
                    auto legend = group.legend.find(cells[lane]);
                    if (cells[lane] == '.' || legend == group.legend.end()) continue;
                    const auto& options = legend->second.options;
                    if (options.contains("coin")) continue;
                    auto pass = options.find("pass");
                    const std::vector<std::string> ways =
                        road_source::passWays(pass == options.end() ? "" : pass->second);
                    auto has = [&](const char* way) { return std::ranges::find(ways, way) != ways.end(); };
                    // Pads, ducks and the like are run over or knocked away: the lane stays open.
                    if (has("through")) continue;
                    row.lanes[lane] = has("up") ? Need::Jump : has("down") ? Need::Roll : Need::Blocked;
                    Depths open = 0;
                    for (const std::string& way : ways)
                        if (auto level = road_source::depthLevel(way); level && *level < 8)
                            open |= Depths(1 << *level);
                    row.depths[lane] = open;
                }
                rows.push_back(row);
            }
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.distance < b.distance; });
        if (!piece.depth) continue;
        // Rows at one distance stack their obstacles: the runner meets them as one.
        std::vector<Row> met;
        for (const Row& row : rows) {
            if (met.empty() || row.distance - met.back().distance > 0.5f) {
                met.push_back(row);
                continue;
            }
            for (size_t lane = 0; lane < row.depths.size(); ++lane) {
                met.back().depths[lane] &= row.depths[lane];
                if (row.lanes[lane] != Need::Free) met.back().lanes[lane] = Need::Blocked;
            }
        }
        rows = std::move(met);
    }
    return schemes;
}

}  // namespace road_reach
