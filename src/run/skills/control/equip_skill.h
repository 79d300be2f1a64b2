// The equipment skill's cut-in: while the run pauses, the camera swings half
// a circle about the player in front of a backdrop and a light, particles
// burst, and the camera swings back. `EquipSkill` holds the cut-in's objects
// and computes the camera's path; the skill runner times it and the run
// camera follows `GetCameraPosition` while the player's `isSkillEquip` is set.
// `EquipModeInfo` names the two looks of a role's skill equipment.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

/// One piece of skill equipment and its bit in a set of pieces.
struct EquipInfo {
    static void describe(Type<EquipInfo>& type);
    Ref<SceneObject> equip;
    int equipId = 0;
};

/// The two looks of a role model's skill equipment: the screens' (also the cut-in's) and the run's.
class EquipModeInfo : public Component {
public:
    static void describe(Type<EquipModeInfo>& type);
    std::vector<EquipInfo> equip_UI, equip_Game;
};

/// What the cut-in changes of the main camera.
struct CameraAttribute {
    static void describe(Type<CameraAttribute>& type);
    glm::vec4 backgroundColor{0, 0, 0, 1};
    int cullingMask = -1;
    float fieldOfView = 60;
};

class EquipSkill : public Component {
public:
    static void describe(Type<EquipSkill>& type);
    static inline Ref<EquipSkill> instance;

    Ref<SceneObject> target;  ///< what the camera circles (the player)
    Ref<SceneObject> particle, bg, lightEffect;
    float height = 1.5f;   ///< camera height above the target
    float radius = 5;      ///< camera distance from the target
    float timeIn = 0.5f;   ///< seconds of the swing in; above 0
    float timeOut = 0.5f;  ///< seconds of the swing back; above 0
    float curTime = 0;
    CameraAttribute cameraAttribute;
    CameraAttribute tmpAttribute;
    bool startGame = false;
    bool isRotateIn = false;

    void RotateIn();
    void RotateOut();
    void OnClose();
    glm::vec3 GetCameraPosition() const;
    float GetPercent() const;
    static CameraAttribute GetCameraAttribute();
    static void SetCameraAttribute(const CameraAttribute& look);
    void ChangeCameraAttribute();
    void ResetCameraAttribute();
    void PlayParticles();
    void StopParticles();

protected:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;

private:
    bool played_ = false;  ///< the particles of this swing in have played
};
