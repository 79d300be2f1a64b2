// Where something is on the road. `TrackInfo` is the answer of a position
// query on a road piece; `EnemyTrackInfo` is a cursor along the node chain of
// the laid road, and the difference of two cursors is the signed road
// distance between them.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

class Ground;
class SceneObject;

/// The segment a point lies on. Every field zero when made.
struct TrackInfo {
    glm::vec3 start{0};       ///< world position of the segment's first node
    glm::vec3 end{0};         ///< world position of its second node
    glm::vec3 direct{0};      ///< end - start, not normalised
    glm::vec3 nextDirect{0};  ///< direction of the following segment, not normalised
    float percent = 0;  ///< projection along the segment, 0 at start, 1 at end (may lie a little outside)
    int id = 0;         ///< segment index = index of its first node in the piece's active path

    /// The world's origin moved to `offset`.
    void shiftOrigin(glm::vec3 offset) {
        start -= offset;
        end -= offset;
    }
};

/// A cursor: a segment index of a node list and a distance past its first node.
struct TrackIndexAndOffset {
    int curIndex = 0;
    float deltaDistance = 0;  ///< world units, 0 .. segment length
};

/// A cursor on the laid road. Whoever moves it keeps `start`, `moveDir` and
/// `wayPointDis` in step with the index.
class EnemyTrackInfo {
public:
    TrackIndexAndOffset trackPoint;
    Ref<Ground> curGround;  ///< empty once the cursor ran off the laid road
    /// The node list of that piece (the piece's own list, shared, not copied).
    std::vector<Ref<SceneObject>> curGroundNodes;
    glm::vec3 start{0};     ///< world position of node `curIndex`
    glm::vec3 moveDir{0};   ///< unit direction to the next node
    float wayPointDis = 0;  ///< length of the current segment

    /// The world's origin moved to `offset`.
    void shiftOrigin(glm::vec3 offset) { start -= offset; }
    /// Copies every value of `other`; the cursor record stays this one's own.
    void Clone(const EnemyTrackInfo& other);
};

/// Signed road distance from `t2` to `t1`, positive when `t1` is ahead. NaN
/// (and an error line) unless both are on the same or adjacent pieces.
float operator-(const EnemyTrackInfo& t1, const EnemyTrackInfo& t2);
