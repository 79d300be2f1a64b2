#include "run/track/road_reach.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

std::optional<size_t> firstUnreachableRow(const std::vector<Row>& rows, const Reach& reach, float speed) {
    if (speed <= 0) return rows.empty() ? std::nullopt : std::optional<size_t>(0);
    const float airTime = 2 * reach.verticalSpeed / reach.gravity;
    // The stretch of the flight spent above a low obstacle's top.
    const float lift = reach.verticalSpeed * reach.verticalSpeed - 2 * reach.gravity * reach.lowTop;
    const bool canClear = lift > 0;
    const float root = canClear ? std::sqrt(lift) : 0;
    const float above = (reach.verticalSpeed - root) / reach.gravity;
    const float below = (reach.verticalSpeed + root) / reach.gravity;
    const float laneTime = reach.laneSpacing / reach.shiftSpeed;
    const float half = reach.rowDepth / 2 / speed;  // seconds a row takes to pass, either side of it

    // The runner may come in on any lane: each must find a way.
    std::optional<size_t> stuck;
    for (int start = 0; start < kLanes; ++start) {
        std::vector<State> states{State{start}};
        float passed = 0;  // when the row before has gone by; the piece's start at first
        for (size_t r = 0; r < rows.size() && (!stuck || r < *stuck); ++r) {
            const float t = rows[r].distance / speed;
            std::vector<State> next;
            for (const State& from : states) {
                for (int lane = 0; lane < kLanes; ++lane) {
                    const Need need = rows[r].lanes[size_t(lane)];
                    if (need == Need::Blocked) continue;
                    State to{lane, from.swipe, from.landing};
                    // Lane changes begin once the row before has gone by, one swipe each.
                    for (int step = 0; step < std::abs(lane - from.lane); ++step)
                        to.swipe = std::max(to.swipe + reach.swipeGap, passed);
                    if (lane != from.lane && to.swipe + laneTime > t - half) continue;
                    // A jump ends a roll and a roll ends a jump: neither may begin while the row
                    // before is still being jumped or rolled.
                    const float free = from.acted ? passed : kNever;
                    if (need == Need::Jump) {
                        if (!canClear) continue;
                        const float takeOff =
                            std::max({to.swipe + reach.swipeGap, to.landing, free, t + half - below});
                        if (takeOff > t - half - above) continue;
                        to.swipe = takeOff;
                        to.landing = takeOff + airTime;
                    } else if (need == Need::Roll) {
                        const float roll = std::max({to.swipe + reach.swipeGap, to.landing - kRollCutsJump,
                                                     free, t + half - reach.rollSeconds});
                        if (roll > t - half - kRollDrop) continue;
                        to.swipe = roll;
                        to.landing = std::min(to.landing, roll);
                    }
                    to.acted = need == Need::Jump || need == Need::Roll;
                    next.push_back(to);
                }
            }
            if (next.empty()) {
                stuck = r;
                break;
            }
            // Keep only the states no other is at least as early in.
            states.clear();
            for (size_t i = 0; i < next.size(); ++i) {
                bool beaten = false;
                for (size_t j = 0; j < next.size() && !beaten; ++j)
                    beaten = j != i && next[j].dominates(next[i]) && (!next[i].dominates(next[j]) || j < i);
                if (!beaten) states.push_back(next[i]);
            }
            passed = t + half;
        }
    }
    return stuck;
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
                    const std::string ways = pass == options.end() ? "" : "," + pass->second + ",";
                    row.lanes[lane] = ways.find(",up,") != std::string::npos     ? Need::Jump
                                      : ways.find(",down,") != std::string::npos ? Need::Roll
                                                                                 : Need::Blocked;
                }
                rows.push_back(row);
            }
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.distance < b.distance; });
    }
    return schemes;
}

}  // namespace road_reach
