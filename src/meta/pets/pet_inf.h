// What the pet module asks of the game's interface, which lies above it:
// payments, the shop, notices, skill names and cool-downs, weapon pages and
// draw effects. The interface side hands its implementation to
// `PetManager::Initialize`; without one the module uses `DefaultPetInfImpl`,
// whose members only log.
#pragma once

#include <string>

#include "foundation/events/callbacks.h"
#include "meta/pets/pet_types.h"

class SceneObject;

class PetInf {
public:
    virtual ~PetInf() = default;
    virtual void AddCoin() = 0;
    virtual void AddDiamond() = 0;
    /// Pays `num` of `itemId`; `callBack` runs on success.
    virtual void StartPay(PetPayReason reason, int itemId, int num, CallBack_Void callBack) = 0;
    virtual void ShowNoticeUI(const std::string& message, int itemId, int depth) = 0;
    /// The name of skill `petId` (the pet system passes a pet's skill id).
    virtual std::string GetSkillName(int petId) = 0;
    /// Seconds of the skill's cool-down at `evoLevel`.
    virtual float GetSkillCDTime(int petid, int evoLevel) = 0;
    virtual bool GetShowFinger() = 0;
    virtual void OpenShop() = 0;
    virtual int getWeaponId(int itemID) = 0;
    virtual void PlaySelectPet(int petId) = 0;
    virtual int getWeaponIndex(int roleId) = 0;
    virtual bool isWeaponMax() = 0;
    virtual void PlayDanChouEnd() = 0;
    virtual void PlayTenChouStart() = 0;
    virtual void showWeapon(int roleId, SceneObject* parent) = 0;
    virtual void refreshWeaponPage() = 0;
    virtual void UpdateBeforeWeapon(int weaponId) = 0;
};

/// The stand-in when the interface gives none: logs, answers neutral values.
class DefaultPetInfImpl : public PetInf {
public:
    void AddCoin() override;
    void AddDiamond() override;
    void StartPay(PetPayReason reason, int itemId, int num, CallBack_Void callBack) override;
    void ShowNoticeUI(const std::string&, int, int) override {}
    std::string GetSkillName(int petId) override;
    float GetSkillCDTime(int petid, int evoLevel) override;
    bool GetShowFinger() override { return true; }
    void OpenShop() override;
    int getWeaponId(int) override { return -1; }
    void PlaySelectPet(int) override {}
    int getWeaponIndex(int) override { return -1; }
    bool isWeaponMax() override { return false; }
    void PlayDanChouEnd() override {}
    void PlayTenChouStart() override {}
    void showWeapon(int, SceneObject*) override {}
    void refreshWeaponPage() override {}
    void UpdateBeforeWeapon(int) override {}
};
