// The weapon a road-boss fight hangs on the player's model: once armed it
// fires a bullet straight ahead every `bulletGap` seconds while the run goes
// on. Bullets are pooled per kind under one "bulletParent" object and carry
// only their flight; the weapon does not aim.
#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class WeaponControl : public Component {
public:
    static void describe(Type<WeaponControl>& type);
    static inline Ref<WeaponControl> instance;

    Ref<SceneObject> playerModelTrans;  ///< the player's vehicle model
    Ref<SceneObject> playerTrans;
    Ref<SceneObject> weaponObj;
    int weaponInd = -1;
    bool hasWeapon = false;
    Ref<SceneObject> bulletParent;
    Ref<SceneObject> bulletStartPoint;  ///< the muzzle
    int bulletInd = -1;
    bool hasBullet = false;  ///< firing is on
    float bulletGap = 1;     ///< seconds between shots
    float bulletSpeed = 40;  ///< units a second
    float bulletTime = 4;    ///< seconds a bullet lives
    float bulletTimeCurr = 0;
    /// Kind -> template; a kind whose template is unusable maps to an empty one and fires nothing.
    std::map<int, TemplateRef> bulletPrefabDic;
    std::map<int, std::vector<Ref<SceneObject>>> bulletDic;

    /// Arms the weapon for a boss fight: weapon 0, bullet kind 0, firing on.
    void Init();
    void CreatWeapon(int weaponIndVal);
    void HideWeapon();
    void SetHasBullet(bool val) { hasBullet = val; }
    void SetBullet(int bulletIndVal);
    /// Fires one bullet of the present kind, when it can.
    void Fire();

protected:
    void onCreated() override { instance = this; }
    void onStart() override;
    void onUpdate() override;

private:
    void takePlayer();
    void makeBulletParent();
    void findMuzzle();
    /// The template of `kind`, loaded and checked on first use; empty when unusable.
    const TemplateRef& bulletPrefab(int kind);
    void UpdateBullet(float dt);
};

/// A boss-fight bullet: flies forward until its life runs out, then waits to be reused.
class WeaponBulletControl : public Component {
public:
    static void describe(Type<WeaponBulletControl>& type);
    float bulletSpeed = 40;
    float bulletTime = 4;  ///< seconds left

protected:
    void onUpdate() override;
};
