/*
 * Carries a runner along a curve by elapsed time. Reset looks up the components, lays the curve
 * and clears a fall; Move then adds the frame time and places the object until the time is used
 * up, when OnPathComplete hands the runner on. Init has to come before InitTween, which needs the
 * controller and the spline it finds.
 */
#include "run/track/splines/path_run.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/pleb_data.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/rivals/pleb_control.h"
#include "run/rivals/pleb_manager.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/splines/hermite_spline.h"

void PathRun::describe(Type<PathRun>& type) { type.base<CharacterState>(); }
RIPPLE_TYPE(PathRun);

void PathRun::Init() {
    if (pathInit) return;
    CharacterState::Init();
    playerCtrl = getComponent<CharacterControl>();
    playerTransform = object();
    // Reusing an existing component keeps repeated resets from adding a second curve.
    HermiteSpline* own = getComponent<HermiteSpline>();
    spline = own ? own : &object().addComponent<HermiteSpline>();
}

void PathRun::Reset(const PlebData& plebData) {
    Init();
    InitTween(plebData);
    Character& c = *character;
    if (c.isFall) {
        c.isFall = false;
        if (playerCtrl) playerCtrl->OnFall();
    }
    if (c.isJump && c.jumpTime > 0) c.jumpTime = std::max(0.0f, c.jumpTime - float(Time::kStep));
}

void PathRun::InitTween(const PlebData& plebData) {
    plebId = plebData.plebId;
    isOut = plebData.isOut;
    timeCurr = 0;
    timeTotal = plebData.splineTime;
    // The placement lays its curve on the runner's interpolator.
    auto* runner = dynamic_cast<PlebControl*>(playerCtrl.get());
    // The cast gives null for a controller that is not a PlebControl, and the interpolator is then
    // left as it was.
    const PlebObstacle* point = runner ? runner->pathPoint.get() : nullptr;
    HermiteSpline* curve = spline.get();
    if (!point || !curve) return;
    if (plebData.isIn)
        point->InitSpline(curve->interpolator);
    else
        point->InitSplineSelf(curve->interpolator);
}

void PathRun::Move() {
    HermiteSpline* curve = spline.get();
    if (!curve) return;
    SceneObject& self = object();
    timeCurr += Time::delta();
    if (timeCurr < timeTotal) {
        const glm::vec3 at = curve->interpolator.getHermiteAtTime(timeCurr);
        self.setPosition(at);
        // The heading is the step from now to 0.02 s ahead; where the curve stands still that step
        // is zero and the old rotation stays.
        const glm::vec3 ahead = curve->interpolator.getHermiteAtTime(timeCurr + kLookAhead) - at;
        if (glm::dot(ahead, ahead) > 0) self.setRotation(math::lookRotation(ahead, self.up()));
        return;
    }
    // The last step is cut to the end: at 2.99 of 3 s, a frame of 0.02 s samples 3, not 3.01. A
    // total of zero ends on the first call.
    self.setPosition(curve->interpolator.getHermiteAtTime(timeTotal));
    OnPathComplete();
}

void PathRun::OnPathComplete() {
    if (!isOut) {
        if (CharacterControl* runner = playerCtrl.get()) runner->ResetRunning();
        return;
    }
    if (PlebManager* manager = PlebManager::Instance()) manager->HidePleb(plebId);
}
