/*
 * Carries a camera framing between stored records and a live CameraFollow rig. load reads the
 * records and find picks one by id; Deserialize writes it onto the rig, its target and the camera
 * below animTrans, and Serialize reads it back from the same places. A missing target or camera is
 * skipped, and its part of the framing stays as it was. Deserialize poses the target and sets the
 * lens directly, so CameraFollow::Init has to run afterwards to take them over as the rig's goals.
 */
#include "run/core/camera/camera_adjust_data.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "road/format/xml_reader.h"
#include "run/core/camera/camera_follow.h"

namespace {

constexpr const char* kFile = "data/CameraAdjust";

// The search goes through animTrans, not through the rig's own cam, so the camera has to hang
// there under exactly this name; null when a link of that chain is missing.
Camera* mainCameraOf(const CameraFollow& rig) {
    SceneObject* carrier = rig.animTrans.get();
    SceneObject* main = carrier ? carrier->findChild("Main Camera") : nullptr;
    return main ? main->getComponent<Camera>() : nullptr;
}

}  // namespace

void CameraAdjustData::describe(Type<CameraAdjustData>& type) {
    type.field("id", &CameraAdjustData::id);
    type.field("MaxFOV", &CameraAdjustData::MaxFOV);
    type.field("targetPos", &CameraAdjustData::targetPos);
    type.field("targetRot", &CameraAdjustData::targetRot);
    type.field("distance", &CameraAdjustData::distance);
    type.field("height", &CameraAdjustData::height);
    type.field("shiftAngle", &CameraAdjustData::shiftAngle);
    type.field("lookHeight", &CameraAdjustData::lookHeight);
    type.field("targetLookHeight", &CameraAdjustData::targetLookHeight);
    type.field("heightDamping", &CameraAdjustData::heightDamping);
    type.field("shiftDamping", &CameraAdjustData::shiftDamping);
    type.field("distanceDamping", &CameraAdjustData::distanceDamping);
    type.field("isFollowTarget", &CameraAdjustData::isFollowTarget);
    type.field("lerpDamping", &CameraAdjustData::lerpDamping);
    type.field("isAutoRotate", &CameraAdjustData::isAutoRotate);
    type.field("fieldOfView", &CameraAdjustData::fieldOfView);
    type.field("farClipPlane", &CameraAdjustData::farClipPlane);
}
RIPPLE_TYPE(CameraAdjustData);

std::vector<CameraAdjustData> CameraAdjustData::load() {
    auto records = XMLReader<std::vector<CameraAdjustData>>::ImportXMLDataInPlayingMode(kFile);
    return records ? *records : std::vector<CameraAdjustData>{};
}

// The result points into records, so it is valid only while that vector lives and is not changed
// in size.
const CameraAdjustData* CameraAdjustData::find(const std::vector<CameraAdjustData>& records, int id) {
    for (const CameraAdjustData& record : records)
        if (record.id == id) return &record;
    return nullptr;
}

void CameraAdjustData::Deserialize(CameraFollow& camera) const {
    camera.MaxFOV = MaxFOV;
    if (SceneObject* target = camera.target.get()) {
        if (targetPos.size() == 3) target->setLocalPosition({targetPos[0], targetPos[1], targetPos[2]});
        // glm's constructor takes w first, while the record keeps it last: {0, 0, 0, 1} becomes
        // quat(1, 0, 0, 0), which is no rotation.
        if (targetRot.size() == 4)
            target->setLocalRotation(glm::quat(targetRot[3], targetRot[0], targetRot[1], targetRot[2]));
    }
    camera.distance = distance;
    camera.height = height;
    camera.targetLookHeight = targetLookHeight;
    camera.shiftAngle = shiftAngle;
    camera.lookHeight = lookHeight;
    camera.heightDamping = heightDamping;
    camera.shiftDamping = shiftDamping;
    camera.distanceDamping = distanceDamping;
    camera.isFollowTarget = isFollowTarget;
    camera.lerpDamping = lerpDamping;
    camera.isAutoRotate = isAutoRotate;
    if (Camera* main = mainCameraOf(camera)) {
        // These go to the camera, not to the rig's own goals of the same kind; until Init copies
        // them there, onLateUpdate eases the lens back towards the old goals.
        main->fieldOfView = fieldOfView;
        main->farClip = farClipPlane;
    }
}

// The id is not taken from the rig, so the caller has to set it. Without a target the two lists
// keep their former content, and without a camera so do the lens values.
void CameraAdjustData::Serialize(const CameraFollow& camera) {
    MaxFOV = camera.MaxFOV;
    if (const SceneObject* target = camera.target.get()) {
        const glm::vec3 p = target->localPosition();
        const glm::quat q = target->localRotation();
        targetPos = {p.x, p.y, p.z};
        targetRot = {q.x, q.y, q.z, q.w};
    }
    distance = camera.distance;
    height = camera.height;
    shiftAngle = camera.shiftAngle;
    lookHeight = camera.lookHeight;
    targetLookHeight = camera.targetLookHeight;
    heightDamping = camera.heightDamping;
    shiftDamping = camera.shiftDamping;
    distanceDamping = camera.distanceDamping;
    isFollowTarget = camera.isFollowTarget;
    lerpDamping = camera.lerpDamping;
    isAutoRotate = camera.isAutoRotate;
    if (const Camera* main = mainCameraOf(camera)) {
        fieldOfView = main->fieldOfView;
        farClipPlane = main->farClip;
    }
}
