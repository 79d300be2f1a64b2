/*
 * A road piece follows its path here and retires itself once the player is far past it. `Reset`
 * picks a road through `SetTrackNode`, which fills the node list, the corner flags and the leg
 * lengths. `MoveDirection` then finds the leg under a position and reports it through
 * `SetTrackInfo`, so a road must be set first. After `SetOldFlag`, a repeated distance check ends
 * in `HideGround`, which destroys the piece or gives it back for reuse.
 */
#include "run/track/ground/ground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/ground_util.h"
#include "run/track/ground/track_info.h"
#include "run/track/ground/track_runner.h"
#include "run/track/obstacle_groups/obstacles.h"

namespace {

constexpr float kBreakTurnDegrees = 85;  ///< sharper level turns are corners
constexpr float kBreakClimb = 1;         ///< a leg climbing this much or more is no corner
// `SetOldFlag` starts the repeating check under this name and `CheckOutScene` cancels it by the
// same one, so the two must match.
constexpr const char* kCheckOutScene = "CheckOutScene";

}  // namespace

void GroundTrackNode::describe(Type<GroundTrackNode>& type) { type.field("nodes", &GroundTrackNode::nodes); }
RIPPLE_TYPE(GroundTrackNode);

void Ground::describe(Type<Ground>& type) {
    type.field("isSpline", &Ground::isSpline);
    type.field("buildLoadType", &Ground::buildLoadType);
    type.field("start", &Ground::start);
    type.field("trackNode", &Ground::trackNode);
    type.field("trackNodes", &Ground::trackNodes);
    type.field("defaultRoadID", &Ground::defaultRoadID);
    type.field("keepRoadID", &Ground::keepRoadID);
    type.field("isDefaultChanged", &Ground::isDefaultChanged);
    type.field("sceneID", &Ground::sceneID);
    type.method("CheckOutScene", &Ground::CheckOutScene);
}
RIPPLE_TYPE(Ground);

void Ground::onCreated() {
    // No valid road id is -1, so the first `SetTrackNode` with a valid id always loads its nodes.
    curRoadID = -1;
    // Pieces are named "Road_<scene>_<map>": the scene picks the lane spacing.
    const std::string& n = name();
    if (!n.starts_with("Road_")) return;
    auto parts = text::split(n, '_');
    GroundManager* manager = GroundManager::Instance();
    if (parts.size() < 2 || !manager) return;
    // "Road_2_5" takes `roadWidth[1]`. A scene outside the list leaves the piece's own width as it
    // was.
    if (auto scene = text::parseInt(parts[1]);
        scene && *scene >= 1 && *scene <= int(manager->roadWidth.size()))
        roadWidth = manager->roadWidth[*scene - 1];
}

// Two paths are possible: the current one in `trackNode`, or the default one, which is road
// `defaultRoadID` (from 1) or the children Point_A and Point_B when no roads are listed. Null
// means the path or the node is missing.
SceneObject* Ground::pathEnd(bool first, bool defaultPath) const {
    if (defaultPath) {
        if (trackNodes.empty()) return object().findChild(first ? "Point_A" : "Point_B");
        if (defaultRoadID < 1 || defaultRoadID > int(trackNodes.size())) return nullptr;
        const auto& nodes = trackNodes[defaultRoadID - 1].nodes;
        if (nodes.empty()) return nullptr;
        return (first ? nodes.front() : nodes.back()).get();
    }
    if (trackNode.empty()) return nullptr;
    return (first ? trackNode.front() : trackNode.back()).get();
}

SceneObject* Ground::StartPoint() const { return pathEnd(true, false); }
SceneObject* Ground::EndPoint() const { return pathEnd(false, false); }
SceneObject* Ground::DefaultStartPoint() const { return pathEnd(true, true); }
SceneObject* Ground::DefaultEndPoint() const { return pathEnd(false, true); }
void Ground::setStartPoint(SceneObject* node) {
    if (!trackNode.empty()) trackNode.front() = node;
}
void Ground::setEndPoint(SceneObject* node) {
    if (!trackNode.empty()) trackNode.back() = node;
}

void Ground::Reset(int defaultRoad) {
    // The leg search only goes forward from here, so a reused piece has to start again at its
    // first leg.
    startNodeId = 0;
    isInScene = true;
    roadID = keepRoadID ? preRoadID : defaultRoad;
    SetTrackNode(roadID);
}

void Ground::SetTrackNode(int road) {
    // Road ids count from 1. An unusable id still leaves a straight path of two points, either of
    // which may be null.
    if (trackNodes.empty() || road < 1 || road > int(trackNodes.size())) {
        trackNode = {object().findChild("Point_A"), object().findChild("Point_B")};
        SorvikLog::Error("路径点配置错误或路径ID无效！ RoadID:" + std::to_string(road));
    } else if (road != curRoadID) {
        // Asking for the road already set skips this block, and only the leg lengths below are
        // measured again.
        curRoadID = road;
        if (isDefaultChanged) defaultRoadID = road;
        trackNode = trackNodes[road - 1].nodes;
        const int n = int(trackNode.size());
        roadBreakPoint.assign(n, false);
        // Flag k describes the turn at node k + 1, between legs k and k + 1. The last two entries
        // stay false, since no turn follows them.
        for (int k = 0; k + 2 < n; ++k)
            if (trackNode[k] && trackNode[k + 1] && trackNode[k + 2])
                roadBreakPoint[k] = IsBreakPoint(trackNode[k]->position(), trackNode[k + 1]->position(),
                                                 trackNode[k + 2]->position());
    }
    trackDistance.clear();
    // A leg with a missing node gets length 0 instead of being left out, so entry k always belongs
    // to leg k.
    for (size_t k = 0; k + 1 < trackNode.size(); ++k)
        trackDistance.push_back(trackNode[k] && trackNode[k + 1]
                                    ? glm::distance(trackNode[k]->position(), trackNode[k + 1]->position())
                                    : 0.f);
}

// From (0,0,0) over (0,0,10) to (10,0,10) is a 90 degree turn and counts as a corner. Raise the
// last point to y = 2 and it does not, because that leg climbs more than 1. Descending legs are
// not excluded.
bool Ground::IsBreakPoint(glm::vec3 A, glm::vec3 B, glm::vec3 C) {
    return B.y - A.y < kBreakClimb && C.y - B.y < kBreakClimb &&
           math::angle(B - A, C - B) > kBreakTurnDegrees;
}

void Ground::SetOldFlag(bool old) {
    // Once set, the flag is cleared only by `HideGround`, so passing false to an old piece does
    // nothing.
    if (isOld) return;
    isOld = old;
    if (!old) return;
    CheckOutScene();
    // The check just made may already have hidden the piece and cleared the flag, in which case no
    // repeating check may be started.
    if (isOld)
        every(
            kOutOfSceneInterval, kOutOfSceneInterval, [this] { CheckOutScene(); }, kCheckOutScene);
}

void Ground::CheckOutScene() {
    TrackRunner* runner = TrackRunner::player();
    SceneObject* end = EndPoint();
    if (!runner || !end) return;
    const glm::vec3 d = runner->object().position() - end->position();
    // Compares squares, which spares the root. A player exactly at the limit still keeps the
    // piece.
    if (glm::dot(d, d) <= kOutOfSceneDistance * kOutOfSceneDistance) return;
    // A pooled piece stays live, so the repeating check would carry on after hiding if it were not
    // cancelled.
    cancelInvoke(kCheckOutScene);
    HideGround();
}

void Ground::HideGround() {
    // Both directions of the link are cut, so the next piece does not keep pointing at one that is
    // destroyed or pooled.
    if (Ground* next = nextGround.get()) {
        next->preGround = nullptr;
        nextGround = nullptr;
    }
    GroundManager* manager = GroundManager::Instance();
    if (manager && manager->FirstPlace.get() == &object()) {
        destroy(object());
    } else {
        isInScene = false;
        // A piece with schemes goes back to the pool through its holder, once
        // its obstacle group has returned what it borrowed.
        if (Obstacles* holder = object().getComponent<Obstacles>())
            holder->OnDisableObstacle();
        else if (AssetManager* assets = AssetManager::instance())
            assets->addObject(object(), true);
    }
    // Lets `SetOldFlag` work again when the piece is reused.
    isOld = false;
}

bool Ground::MoveDirection(glm::vec3 pos, TrackInfo& info, bool changeStartNode) {
    const int n = int(trackNode.size());
    // Legs before `startNodeId` are not tested, and the first leg that contains the point wins.
    for (int id = std::max(startNodeId, 0); id < n - 1; ++id) {
        SceneObject* a = trackNode[id].get();
        SceneObject* b = trackNode[id + 1].get();
        if (!a || !b) continue;
        bool inside = false;
        // The first leg gets an extra test with its start node passed as an object. If that fails,
        // the ordinary test for its position in the path still follows.
        if (id == 0) inside = GroundUtil::IsPointInQuad(pos, *a, *b, RoadWidth);
        if (!inside && id == n - 2) {
            inside = GroundUtil::IsPointInQuad(pos, a->position(), *b, RoadWidth);
        } else if (!inside && id < n - 2) {
            // Two corners in a row, at the end of this leg and of the next, limit the test to this
            // leg. Otherwise the node after next takes part as well.
            const bool corner =
                id + 1 < int(roadBreakPoint.size()) && roadBreakPoint[id] && roadBreakPoint[id + 1];
            if (corner) {
                inside = GroundUtil::IsPointInQuad(pos, a->position(), *b, kInnerHalfWidth);
            } else if (SceneObject* c = trackNode[id + 2].get()) {
                inside = GroundUtil::IsPointInQuad(pos, a->position(), b->position(), c->position(),
                                                   kInnerHalfWidth);
            }
        }
        if (inside) {
            SetTrackInfo(id, pos, info, changeStartNode);
            return true;
        }
    }
    return false;
}

// Needs nodes `id` and `id + 1` to exist, which `MoveDirection` has checked.
void Ground::SetTrackInfo(int id, glm::vec3 pos, TrackInfo& info, bool changeStartNode) {
    const glm::vec3 a = trackNode[id]->position();
    const glm::vec3 b = trackNode[id + 1]->position();
    info.direct = b - a;
    info.start = a;
    info.end = b;
    info.id = id;
    // The following direction comes from the next leg, else from the first leg of the next piece,
    // else it repeats the current one, so it is always filled in.
    if (id + 2 < int(trackNode.size()) && trackNode[id + 2]) {
        info.nextDirect = trackNode[id + 2]->position() - b;
    } else if (Ground* next = nextGround.get();
               next && next->trackNode.size() > 1 && next->trackNode[0] && next->trackNode[1]) {
        info.nextDirect = next->trackNode[1]->position() - next->trackNode[0]->position();
    } else {
        info.nextDirect = info.direct;
    }
    const float length = glm::length(b - a);
    // The share of the leg covered, measured along it: on a leg from (0,0,0) to (0,0,10), the
    // point (3,0,4) gives 0.4. It is not clamped, so points beyond either end fall outside 0 to 1.
    info.percent = length > 0 ? glm::dot(math::normalize(info.direct), pos - a) / length : 0;
    if (changeStartNode && id != startNodeId) {
        // Tests the flag of the leg being left, so `startNodeId` may change only afterwards.
        if (startNodeId >= 0 && startNodeId < int(roadBreakPoint.size()) && roadBreakPoint[startNodeId])
            ResetTrackID(pos, info);
        startNodeId = id;
    }
}

// Height is ignored. With spacing 3 and a leg along +z, an offset of x = 2 gives 2 / 1.5, cut to
// lane 1, while x = 1 gives 0 and x = -2 gives -1. Larger offsets are held to the outer lanes.
int Ground::LaneAt(glm::vec3 pos, const TrackInfo& info, float spacing) {
    glm::vec3 v = pos - info.start;
    v.y = 0;
    const glm::vec3 d(info.direct.x, 0, info.direct.z);
    const int side = glm::cross(v, info.direct).y > 0 ? -1 : 1;
    const float lateral = glm::length(v) * std::sin(glm::radians(math::angle(v, d)));
    if (spacing <= 0) return 0;
    const float lane = std::trunc(side * lateral / (spacing * 0.5f));
    return int(std::clamp(lane, -1.f, 1.f));
}

// Past a corner the sideways direction is a different one, so the lane is measured afresh against
// the new leg.
void Ground::ResetTrackID(glm::vec3 pos, const TrackInfo& info) {
    if (TrackRunner* runner = TrackRunner::player())
        runner->setLane(LaneAt(pos, info, runner->laneSpacing()));
}
