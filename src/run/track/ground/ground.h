// A road piece: one laid section of road built from one segment, carrying
// one or more paths of track nodes that runners follow. The ground manager
// joins pieces end to start and asks them where a point lies; a piece the
// player has left takes itself out of the road once the player is more than
// 10 units past its end point.
//
// A path is an ordered list of node objects (their world position and right
// axis matter); segment k runs from node k to node k+1; paths are numbered
// from 1 (the road id).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

struct TrackInfo;
template <class T>
class Type;

/// The nodes of one path in driving order.
struct GroundTrackNode {
    static void describe(Type<GroundTrackNode>& type);
    std::vector<Ref<SceneObject>> nodes;
};

/// How a piece's scenery may load: 0 dynamically, 1 statically only.
enum class GroundBuildLoad : int { Dynamic = 0, StaticOnly = 1 };

class Ground : public Component {
public:
    static void describe(Type<Ground>& type);

    /// Half-width of the first and last segment's quad in the position test.
    static inline float RoadWidth = 5;
    /// Half-width of every other segment's quad.
    static constexpr float kInnerHalfWidth = 5;
    /// A left piece hides once the player is farther than this from its end point.
    static constexpr float kOutOfSceneDistance = 10;
    /// Seconds between out-of-scene checks.
    static constexpr float kOutOfSceneInterval = 0.1f;

    bool isSpline = false;   ///< run along a spline path
    int buildLoadType = 0;   ///< `GroundBuildLoad`, copied from the segment
    float moveSpeed = 0;     ///< run speed of this piece, set when laid
    Ref<SceneObject> start;  ///< optional start point for start-position laying; may be empty
    std::vector<Ref<SceneObject>> trackNode;  ///< the active path
    std::vector<GroundTrackNode> trackNodes;  ///< all paths; index = road id - 1
    bool isOld = false;                       ///< the player has moved on; the out-of-scene check runs
    bool isInScene = false;                   ///< laid in the current road
    Ref<Ground> preGround, nextGround;
    int startNodeId = 0;  ///< position searches start at this segment
    int roadID = 1;
    int preRoadID = 1;                 ///< active road id of the piece before when joined
    int defaultRoadID = 1;             ///< the path whose ends are the piece's joints
    std::vector<bool> roadBreakPoint;  ///< per node of the active path: a sharp level turn starts here
    int curRoadID = -1;                ///< -1 until a path is selected
    bool keepRoadID = false;           ///< take the previous piece's road id when laid
    int sceneID = 1;
    int obstacleID = 0;
    int buildID = 0;
    bool isDefaultChanged = false;     ///< selecting a path makes it the default one too
    bool isStartPos = false;           ///< laid with `start` at the joint
    float roadWidth = 0;               ///< lane spacing of the piece's scene
    int SceneID = 0;                   ///< map sequence scene when laid
    int SceneMapId = 0;                ///< map sequence index after the piece was chosen
    std::string key;                   ///< settings key of a story road; empty otherwise
    std::vector<float> trackDistance;  ///< length of each segment of the active path

    // Joints: the first and last node of path `defaultRoadID`, or the
    // children "Point_A" and "Point_B" for a piece without paths. Null when missing.
    SceneObject* StartPoint() const;
    SceneObject* EndPoint() const;
    void setStartPoint(SceneObject* node);
    void setEndPoint(SceneObject* node);
    SceneObject* DefaultStartPoint() const;
    SceneObject* DefaultEndPoint() const;

    /// Lays the piece on a path (`preRoadID` with `keepRoadID`).
    void Reset(int defaultRoadID);
    /// Selects the active path; an invalid id falls back to "Point_A" -> "Point_B" and logs.
    void SetTrackNode(int roadID);
    /// A turn of more than 85 degrees whose legs both climb less than 1.
    static bool IsBreakPoint(glm::vec3 A, glm::vec3 B, glm::vec3 C);
    bool IsSpline() const { return isSpline; }
    /// Marks the piece old and starts the out-of-scene check; nothing when already old.
    void SetOldFlag(bool old);
    void CheckOutScene();
    /// Takes the piece out of the road and back to its pool.
    void HideGround();
    /// Finds the segment from `startNodeId` on that holds `pos` and fills `trackInfo`.
    bool MoveDirection(glm::vec3 pos, TrackInfo& trackInfo, bool changeStartNode);
    void SetTrackInfo(int id, glm::vec3 pos, TrackInfo& trackInfo, bool changeStartNode);
    /// Puts the player's runner in the lane `pos` lies in.
    void ResetTrackID(glm::vec3 pos, const TrackInfo& trackInfo);
    /// The lane of `pos` on a segment, for lane spacing `spacing`: -1, 0 or 1.
    static int LaneAt(glm::vec3 pos, const TrackInfo& trackInfo, float spacing);
    /// Editing: the active path remade from the piece's curve, one node "point"1 … N per whole unit
    /// of curve time under the child "SplinePoints", evenly in time from its start to its end; the
    /// curve is started without following rotations. Fewer than two nodes make no path: the old
    /// one stays, and that is logged.
    void CreateSplineNode();
    /// The editor's marks of the piece: every path as lines (path i of m in (i/m, 0.5, 0.5)), a
    /// yellow line of 4 up from each node, the start and end icons and each segment's quad of
    /// half-width 5; without nodes, a magenta line and quad from the start point to the end
    /// point; nothing without paths.
    void DrawGizmos() const;

private:
    void onCreated() override;
    SceneObject* pathEnd(bool first, bool defaultPath) const;
};
