// One level's framing of the run camera, from "data/CameraAdjust": level mode
// applies the record whose `id` is the level's camera id, then initialises
// the camera again so that restores return to this framing.
#pragma once

#include <memory>
#include <vector>

template <class T>
class Type;
class CameraFollow;

struct CameraAdjustData {
    static void describe(Type<CameraAdjustData>& type);
    /// The packaged records, in file order; empty when the file is missing or unreadable.
    static std::vector<CameraAdjustData> load();
    /// The first record with `id`, or null.
    static const CameraAdjustData* find(const std::vector<CameraAdjustData>& records, int id);

    int id = 0;
    int MaxFOV = 70;
    std::vector<float> targetPos;  ///< x, y, z; used only with exactly 3
    std::vector<float> targetRot;  ///< quaternion x, y, z, w; used only with exactly 4, not normalised
    float distance = 10, height = 5, shiftAngle = 0, lookHeight = 0, targetLookHeight = 0;
    float heightDamping = 2, shiftDamping = 3, distanceDamping = 10;
    bool isFollowTarget = true;
    float lerpDamping = 1;
    bool isAutoRotate = true;
    float fieldOfView = 0;   ///< applied as it stands: records must carry it
    float farClipPlane = 0;  ///< likewise

    void Deserialize(CameraFollow& camera) const;
    void Serialize(const CameraFollow& camera);
};
