/*
 * Turns a recorder's stored values into a `CameraParam` and hands it to the current `CameraFollow`
 * rig, either as a new framing or as the speeds for returning to the initial one. A player trigger
 * and a direct `TriggerResult` call pass the same level and rig checks, after which
 * `restorePreParam` chooses the path. The set is built afresh each time, so changed fields count
 * from the next trigger.
 */
#include "run/core/camera/camera_parameter_recorder.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_param.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/obstacles/obstacle_component.h"

// The labels mean "only the current obstacle scheme" and "all obstacle schemes"; their order must
// match the enumerators.
void describe(Enum<CameraRecorderType>& e) { e.sequence({"仅适用当前障碍方案", "适用于所有障碍方案"}); }

void CameraParameterRecorder::describe(Type<CameraParameterRecorder>& type) {
    using R = CameraParameterRecorder;
    type.field("type", &R::type);
    type.field("distance", &R::distance);
    type.field("height", &R::height);
    type.field("shiftAngle", &R::shiftAngle);
    type.field("distanceDamping", &R::distanceDamping);
    type.field("heightDamping", &R::heightDamping);
    type.field("shiftDamping", &R::shiftDamping);
    type.field("isFollowTarget", &R::isFollowTarget);
    type.field("lerpDamping", &R::lerpDamping);
    type.field("fileOfView", &R::fileOfView);
    type.field("farClipPlane", &R::farClipPlane);
    type.field("targetPos", &R::targetPos);
    type.field("targetRot", &R::targetRot);
    type.field("targetPosDamping", &R::targetPosDamping);
    type.field("targetRotDamping", &R::targetRotDamping);
    type.field("fieldOfViewDamping", &R::fieldOfViewDamping);
    type.field("farDamping", &R::farDamping);
    type.field("isAutoRotate", &R::isAutoRotate);
    type.field("restorePreParam", &R::restorePreParam);
    type.field("restoreDemping", &R::restoreDemping);
}
RIPPLE_TYPE(CameraParameterRecorder);

CameraParam CameraParameterRecorder::toParam() const {
    // A field left out here would keep the default of `CameraParam`: without its line, a distance
    // of 8.99 would arrive as 0.
    CameraParam set;
    set.distance = distance;
    set.height = height;
    set.shiftAngle = shiftAngle;
    set.distanceDamping = distanceDamping;
    set.shiftDamping = shiftDamping;
    set.heightDamping = heightDamping;
    set.isFollowTarget = isFollowTarget;
    set.lerpDamping = lerpDamping;
    set.isAutoRotate = isAutoRotate;
    set.fileOfView = fileOfView;
    set.farClipPlane = farClipPlane;
    set.targetPos = targetPos;
    set.targetRot = targetRot;
    set.targetPosDamping = targetPosDamping;
    set.targetRotDamping = targetRotDamping;
    set.fieldOfViewDamping = fieldOfViewDamping;
    set.farDamping = farDamping;
    return set;
}

void CameraParameterRecorder::onTriggerEnter(Collider& other) {
    // An obstacle's recorder is triggered by the obstacle itself.
    if (object().getComponent<ObstacleComponent>()) return;
    // Tag and object name must both match, so a tagged collider on an object with another name
    // does not fire the recorder.
    if (!other.hasTag("Player") || other.object().name() != "Player") return;
    TriggerResult();
}

void CameraParameterRecorder::TriggerResult() {
    GameControl* control = GameControl::instance.get();
    LevelModelManager* level = LevelModelManager::Instance.get();
    // Only a completed run in level mode blocks the change; without a game control or level
    // manager it goes ahead.
    if (control && control->isLevelMode && level && level->isComplete) return;
    CameraFollow* rig = CameraFollow::Instance.get();
    if (!rig) return;
    if (restorePreParam) {
        RestoreCameraParam();
        return;
    }
    rig->replaceCameraParam(toParam(), true, 0);
}

void CameraParameterRecorder::RestoreCameraParam() {
    CameraFollow* rig = CameraFollow::Instance.get();
    // Checked here too because this method is public and can be called without `TriggerResult`.
    if (!rig) return;
    CameraParam speeds;
    // Only the catch-up rates are filled in; distance, angles and targets stay at the struct's
    // defaults and are no framing to apply. The rig gets a pointer to this local, valid only
    // during the call.
    speeds.takeSpeeds(toParam());
    rig->RestoreCameraParam(&speeds, restoreDemping);
}
