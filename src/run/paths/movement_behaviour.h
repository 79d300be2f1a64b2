// Everything that travels along the road by itself rather than by lane
// steering keeps its place as a cursor on the road's centre line (an
// `EnemyTrackInfo`) and walks it forwards or backwards by a distance.
// `MovementBehaviour` holds those walks; `RoadMoveBase` is a small mover on
// top that keeps a sideways and vertical offset from the centre line and
// flies ahead for a while.
//
//     glm::vec3 moved = MoveForward(cursor, player->GetDeltaDistance());
//     object().setPosition(cursor.start + cursor.moveDir * cursor.trackPoint.deltaDistance);
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "run/track/ground/track_info.h"

template <class T>
class Type;

/// Base of the road travellers. No state of its own: every walk takes the cursor.
class MovementBehaviour : public Component {
public:
    static void describe(Type<MovementBehaviour>& type);

    /// Recomputes `start`, `moveDir` and `wayPointDis` from the cursor's segment.
    static void RefreshGroundNode(EnemyTrackInfo& trackInfo);
    /// Walks `distance` ahead, over nodes and pieces; returns the displacement
    /// covered. Past the last laid piece the cursor rests on its end with no piece.
    static glm::vec3 MoveForward(EnemyTrackInfo& trackInfo, float distance);
    /// Walks `distance` (positive) back. Returns the stretch covered as the
    /// forward-pointing vector: callers wanting the backward displacement negate it.
    static glm::vec3 MoveBack(EnemyTrackInfo& trackInfo, float distance);
    /// The travel direction at the cursor, blended towards the next segment's (not normalised).
    static glm::vec3 GetDirectionLerp(const EnemyTrackInfo& trackInfo);
    static glm::vec3 GetNextDirection(const EnemyTrackInfo& trackInfo);
    /// The road's rotation at the cursor, blended between the segment's nodes.
    static glm::quat GetQuaternionLerp(const EnemyTrackInfo& trackInfo);
    static glm::quat GetNextQuaternoin(const EnemyTrackInfo& trackInfo);
    /// The point on the centre line at the cursor.
    static glm::vec3 RoadPoint(const EnemyTrackInfo& trackInfo) {
        return trackInfo.start + trackInfo.moveDir * trackInfo.trackPoint.deltaDistance;
    }
};

/// Flies along the road ahead of (or behind) the player for `duration`
/// seconds, keeping its offset from the centre line through turns and slopes,
/// then switches itself off so a pool can take it back.
class RoadMoveBase : public MovementBehaviour {
public:
    static void describe(Type<RoadMoveBase>& type);

    /// The unit of the two gaps.
    static constexpr float roadW = 32;
    float rightGap = 1;  ///< sideways offset in `roadW`
    float upGap = 1;     ///< vertical offset in `roadW`
    float duration = 2;  ///< seconds left
    float speed = 40;    ///< road units a second
    EnemyTrackInfo trackInfo;

    /// Starts at `initPos` from the player (x right, y up, z along the road).
    void Init(float durationVal, float speedVal, glm::vec3 initPos);
    /// Moves the cursor by `dis` (back when negative) and places the object.
    void Move(float dis);
    void UpdateFire(float dt);

protected:
    virtual void OnInit() {}
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override;
};
