/*
 * While enabled, tests on each update whether a runner or the player has come within hitDistance,
 * then applies plebData to the runner named by plebId. CheckHit() picks the positions to test;
 * CheckHit(targetVec) finds or brings in the runner, turns the point off and applies the settings.
 * The path methods turn the record's local points into timed spline points, and both spline
 * starters go through StartSpline.
 */
#include "run/track/obstacle_groups/pleb_obstacle.h"

#include "engine/data/type.h"
#include "engine/math/spline_interpolator.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/pleb_control.h"
#include "run/rivals/pleb_manager.h"

void PlebObstacle::describe(Type<PlebObstacle>& type) {
    type.field("color", &PlebObstacle::color);
    type.method("PathPointStart", &PlebObstacle::PathPointStart);
    type.method("PathPointAdd", &PlebObstacle::PathPointAdd);
    type.method("PathPointRemove", &PlebObstacle::PathPointRemove);
    type.method("ShowTemp", &PlebObstacle::ShowTemp);
    type.method("HideTemp", &PlebObstacle::HideTemp);
}
RIPPLE_TYPE(PlebObstacle);

void PlebObstacle::SetData(const PlebData& dataVal) {
    plebData.SetData(dataVal);
    SceneObject& self = object();
    self.setLocalPosition(plebData.localPosition);
    self.setLocalRotation(plebData.localRotation);
    self.setLocalScale(plebData.localScale);
}

// Refreshes the placement in plebData as well, since the object may have moved after SetData; the
// caller gets a separate record.
std::shared_ptr<PlebData> PlebObstacle::GetData() {
    const SceneObject& self = object();
    plebData.localPosition = self.localPosition();
    plebData.localRotation = self.localRotation();
    plebData.localScale = self.localScale();
    auto copy = std::make_shared<PlebData>();
    copy->SetData(plebData);
    return copy;
}

void PlebObstacle::CheckHit() {
    PlebManager* manager = PlebManager::Instance();
    // HasPleb is asked first because plebId then serves as an index into plebList.
    if (plebData.isHitNpc && manager && manager->HasPleb(plebData.plebId)) {
        const PlebControl* pleb = manager->plebList[size_t(plebData.plebId)].get();
        if (pleb->object().activeInHierarchy() && !pleb->isHitFly) CheckHit(pleb->object().position());
    }
    // enabled() is asked again because the runner's check above may just have turned the point
    // off; without it the point could act twice in one update.
    if (enabled() && plebData.isHitPlayer)
        if (const PlayerControl* player = PlayerControl::Instance()) CheckHit(player->object().position());
}

void PlebObstacle::CheckHit(glm::vec3 targetVec) {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    const glm::vec3 at = object().position();
    // Passing is judged by the player, whichever target is tested. With the player at z 10 facing
    // +z and the point at z 8, the product is -2 and the point goes off without acting.
    if (glm::dot(player->object().forward(), at - player->object().position()) < 0) {
        setEnabled(false);
        return;
    }
    if (glm::distance(targetVec, at) >= plebData.hitDistance) return;
    PlebManager* manager = plebData.isIn ? PlebManager::InstanceForRoad() : PlebManager::Instance();
    PlebControl* pleb = nullptr;
    // A runner made here has been set up already: what it carries comes from what this point gives.
    const bool made = plebData.isIn && manager && !manager->HasPleb(plebData.plebId);
    if (plebData.isIn) {
        pleb = manager ? manager->ShowPleb(plebData.plebId) : nullptr;
        if (pleb) InitPlebControlSite(pleb->object());
    } else if (manager && manager->HasPleb(plebData.plebId)) {
        pleb = manager->GetPleb(plebData.plebId);
    }
    // Turned off before the runner is examined, so the point is spent even when no runner was
    // found.
    setEnabled(false);
    // A runner already knocked flying is on its way off the road.
    if (!pleb || (pleb->isHitFly && !plebData.isIn)) return;
    pleb->SetPlebRunState(int(plebData.runState));
    if (plebData.isChangeSpeed) pleb->SetSpeed(plebData.speedScale);
    if (plebData.isPlayAnim && !plebData.animName.empty()) pleb->PlayAnim(plebData.animName);
    if (plebData.isDropProp) pleb->SetDropProp(plebData);
    if (plebData.isSelfProp) pleb->SetSelfSpawn(plebData);
    if (plebData.isHitSpawn) pleb->SetHitSpawn(plebData);
    if (made) pleb->InitPickList();
    // A path takes precedence over isOut: with both set, the runner is sent along it and not
    // hidden here. manager needs no test below, since pleb came from it.
    if (plebData.isSpline && pathPointCount() >= 2)
        pleb->ResetPathRun(*this);
    else if (plebData.isOut)
        manager->HidePleb(plebData.plebId);
    else
        pleb->ResetRunning();
}

// With one stored point, a runner brought in here has a count of 1 and no path, while one already
// on the road has 2, its path leading from the point's origin to the stored point.
int PlebObstacle::pathPointCount() const {
    const int points = plebData.points ? int(plebData.points->size()) : 0;
    return plebData.isIn ? points : points + 1;
}

glm::vec3 PlebObstacle::startSite() const {
    const glm::vec3 at = object().position();
    // The first path point is added as it stands, not turned with the point.
    return plebData.points && !plebData.points->empty() ? at + plebData.points->front() : at;
}

void PlebObstacle::InitPlebControlSite(SceneObject& tr) const { tr.setPosition(startSite()); }

void PlebObstacle::InitSpline(SplineInterpolator& interp) const {
    static const std::vector<glm::vec3> none;
    StartSpline(interp, plebData.points ? *plebData.points : none, plebData.splineTime, startSite());
}

void PlebObstacle::InitSplineSelf(SplineInterpolator& interp) const {
    // The local origin goes in front, so the path begins at the point's own position.
    std::vector<glm::vec3> path{glm::vec3(0)};
    if (plebData.points) path.insert(path.end(), plebData.points->begin(), plebData.points->end());
    StartSpline(interp, path, plebData.splineTime, object().position());
}

// Each point's time is its share of the path's length. Local points at z 0, 4 and 12 with a
// totalTime of 3 give along 0, 4, 12 and scale 0.25, hence times 0, 1 and 3.
void PlebObstacle::StartSpline(SplineInterpolator& interp, const std::vector<glm::vec3>& pointList,
                               float totalTime, glm::vec3 stay) const {
    interp.reset();
    float total = 0;
    std::vector<float> along{0};
    for (size_t k = 1; k < pointList.size(); ++k)
        along.push_back(total += glm::distance(pointList[k], pointList[k - 1]));
    const SceneObject& self = object();
    // Catches a total of zero before it becomes a divisor, as when all points coincide.
    if (pointList.size() < 2 || total <= 0) {
        // A path of no length: the runner waits where it stands for the path's time.
        interp.addPoint(stay, glm::quat(1, 0, 0, 0), 0);
        // A negative time is raised to 0, so the second point never comes before the first.
        interp.addPoint(stay, glm::quat(1, 0, 0, 0), std::max(totalTime, 0.0f));
    } else {
        const float scale = totalTime / total;
        for (size_t k = 0; k < pointList.size(); ++k)
            interp.addPoint(self.transformPoint(pointList[k]), glm::quat(1, 0, 0, 0), scale * along[k],
                            {0, 1});
    }
    interp.startInterpolation(false, SplineWrap::Once);
}
