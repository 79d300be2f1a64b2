// Track queries of the ground manager: where a point lies on the road, and
// moving the run on from one road piece to the next.
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/ground/track_runner.h"

namespace {

constexpr float kRayHeight = 10;  ///< the ground test starts this far above the point
constexpr float kRayLength = 100;

}  // namespace

// The current piece answers first, then the piece after it, then the one before; the first hit
// ends the search. The runner is stored before anything is tested, because
// GetMoveDirectionByGround and ChangeCurGroundFromSpline read it from `characterCtrl`.
TrackInfo& GroundManager::GetMoveDirection(glm::vec3 position, bool changeCurGround, TrackRunner* runner) {
    characterCtrl = runner;
    Ground* current = curGround.get();
    if (!current) return trackInfo;
    if (current->MoveDirection(position, trackInfo, changeCurGround)) return trackInfo;
    if (!GetMoveDirectionByGround(position, current->nextGround.get(), changeCurGround))
        GetMoveDirectionByGround(position, current->preGround.get(), changeCurGround);
    return trackInfo;
}

bool GroundManager::GetMoveDirectionByGround(glm::vec3 position, Ground* ground, bool changeCurGround) {
    // The ray test comes before MoveDirection, so a neighbour is not asked about a point with no
    // ground below it.
    if (!ground || ground->isOld || !InGround(ground, position)) return false;
    if (!ground->MoveDirection(position, trackInfo, changeCurGround)) return false;
    TrackRunner* runner = characterCtrl.get();
    // Scene numbers start at 1: scene 3 reads roadWidth[2]. A scene outside the list leaves the
    // runner's spacing as it was.
    if (runner && ground->sceneID >= 1 && ground->sceneID <= int(roadWidth.size()))
        runner->setLaneSpacing(roadWidth[ground->sceneID - 1]);
    // With `changeCurGround` false this returns at once, so a query can be answered by a neighbour
    // while `curGround` stays.
    ChangeCurGround(ground, changeCurGround);
    // Only the player's own position may set the player's lane.
    if (ground->isStartPos && runner && runner->isPlayer())
        ground->ResetTrackID(runner->object().position(), trackInfo);
    return true;
}

bool GroundManager::InGround(const Ground*, glm::vec3 pos) {
    const int layer = layers::find("Ground");
    if (layer < 0) return false;
    // The ray runs from 10 above the point to 90 below it: for a point at height 2, from 12 down
    // to -88.
    return Physics::raycast(pos + glm::vec3(0, kRayHeight, 0), glm::vec3(0, -1, 0), kRayLength,
                            layers::bit(layer))
        .has_value();
}

void GroundManager::afterPieceSwitch(Ground& piece) {
    if (!track_run::keepsSpeedOnNewPiece())
        if (TrackRunner* runner = TrackRunner::player()) runner->setMoveSpeed(runner->globalRunSpeed());
    track_run::changeRunnerState(piece.isSpline);
    IsSpline = piece.isSpline;
    // Called for other scenes too, since a false argument is what takes the player out of the
    // submarine.
    DiveReef(piece.sceneID == ReefScene);
}

void GroundManager::ChangeCurGround(Ground* ground, bool changeCurGround) {
    if (!changeCurGround || !ground) return;
    if (Ground* old = curGround.get()) old->SetOldFlag(true);
    curGround = ground;
    const int scene = GetCurMapSecenId();
    Console::debug("当前场景编号:{}", scene);
    track_run::enterSceneEffects(scene);
    afterPieceSwitch(*ground);
}

// Steps to the next piece without testing a position, and does nothing when none is joined. The
// lane spacing comes from the runner of the last track query.
void GroundManager::ChangeCurGroundFromSpline() {
    Ground* current = curGround.get();
    Ground* next = current ? current->nextGround.get() : nullptr;
    if (!next) return;
    if (TrackRunner* runner = characterCtrl.get();
        runner && next->sceneID >= 1 && next->sceneID <= int(roadWidth.size()))
        runner->setLaneSpacing(roadWidth[next->sceneID - 1]);
    current->SetOldFlag(true);
    curGround = next;
    afterPieceSwitch(*next);
}
