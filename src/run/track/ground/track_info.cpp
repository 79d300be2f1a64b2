/*
 * Computes the signed road distance between two cursors from the straight lengths between
 * neighbouring nodes, read from their current world positions. The subtraction handles cursors on
 * one piece or on directly linked pieces, and each case adds the rest of the rear segment, the
 * whole segments between and the front cursor's offset.
 */
#include "run/track/ground/track_info.h"

#include <cmath>
#include <limits>

#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/track/ground/ground.h"

namespace {

/// Length of segment k of `nodes`; 0 for a missing node.
float seg(const std::vector<Ref<SceneObject>>& nodes, int k) {
    // An index outside the list also counts as 0, so sums may run past either end.
    if (k < 0 || k + 1 >= static_cast<int>(nodes.size()) || !nodes[k] || !nodes[k + 1]) return 0;
    return glm::distance(nodes[k]->position(), nodes[k + 1]->position());
}

/// Sum of segments first .. last of `nodes`; 0 for an empty range.
float segs(const std::vector<Ref<SceneObject>>& nodes, int first, int last) {
    float sum = 0;
    for (int k = first; k <= last; ++k) sum += seg(nodes, k);
    return sum;
}

std::string pieceName(const Ref<Ground>& ground) { return ground ? ground->name() : std::string("Null"); }

}  // namespace

void EnemyTrackInfo::Clone(const EnemyTrackInfo& other) {
    trackPoint.curIndex = other.trackPoint.curIndex;
    trackPoint.deltaDistance = other.trackPoint.deltaDistance;
    curGround = other.curGround;
    curGroundNodes = other.curGroundNodes;
    start = other.start;
    moveDir = other.moveDir;
    wayPointDis = other.wayPointDis;
}

float operator-(const EnemyTrackInfo& t1, const EnemyTrackInfo& t2) {
    const int i = t1.trackPoint.curIndex, j = t2.trackPoint.curIndex;
    const float d1 = t1.trackPoint.deltaDistance, d2 = t2.trackPoint.deltaDistance;
    const float W1 = t1.wayPointDis, W2 = t2.wayPointDis;
    Ground* g1 = t1.curGround.get();
    Ground* g2 = t2.curGround.get();

    // Two cursors without a piece also compare equal here and are measured on t1's node list.
    if (g1 == g2) {
        const auto& nodes = t1.curGroundNodes;
        if (i == j) return d1 - d2;
        if (i < j) return -((W1 - d1) + segs(nodes, i + 1, j - 1) + d2);
        // With segments of 10, t1 at index 3 plus 2 and t2 at index 1 plus 4 give (10 - 4) + 10 +
        // 2 = 18.
        return (W2 - d2) + segs(nodes, j + 1, i - 1) + d1;
    }
    if (g1 && g2 && g1->preGround.get() == g2) {
        // M nodes make M - 1 segments, so the last index is M - 2. The joint between the pieces
        // adds no length.
        const int M = static_cast<int>(t2.curGroundNodes.size());
        return (W2 - d2) + segs(t2.curGroundNodes, j + 1, M - 2) + segs(t1.curGroundNodes, 0, i - 1) + d1;
    }
    if (g1 && g2 && g1->nextGround.get() == g2) {
        const int N = static_cast<int>(t1.curGroundNodes.size());
        return -((W1 - d1) + segs(t1.curGroundNodes, i + 1, N - 2) + segs(t2.curGroundNodes, 0, j - 1) + d2);
    }
    SorvikLog::Error("错误: t1(" + pieceName(t1.curGround) + ")和t2(" + pieceName(t2.curGround) +
                     ")道路不相连");
    // Every ordered comparison with NaN is false, so a caller testing for ahead or behind gets
    // neither.
    return std::numeric_limits<float>::quiet_NaN();
}
