// The screens' answer to what the pet module asks of them: the shop for coins
// and diamonds, the notice popup, skill names and cool-downs from the run's
// interface, and the guiding-finger switch. The draw and weapon-page effects
// ask nothing of the screens here.
#pragma once

#include <string>

#include "meta/pets/pet_inf.h"

class PetInfImpl : public PetInf {
public:
    /// The callback of the last `StartPay`; kept, never called: a pet payment
    /// is never started on this side.
    CallBack_Void callback;

    void AddCoin() override;
    void AddDiamond() override;
    void StartPay(PetPayReason reason, int itemId, int num, CallBack_Void callBack) override;
    /// A notice of `message` closing after `depth` seconds (open while not
    /// positive); nothing for a message about an item (`itemId` > 0).
    void ShowNoticeUI(const std::string& message, int itemId, int depth) override;
    /// The name of the skill's item; empty when the run knows no item for it.
    std::string GetSkillName(int petId) override;
    float GetSkillCDTime(int petid, int evoLevel) override;
    bool GetShowFinger() override;
    void OpenShop() override;
    int getWeaponId(int) override { return -1; }
    void PlaySelectPet(int) override {}
    int getWeaponIndex(int) override { return 1; }
    bool isWeaponMax() override { return false; }
    void PlayDanChouEnd() override {}
    void PlayTenChouStart() override {}
    void showWeapon(int, SceneObject*) override {}
    void refreshWeaponPage() override {}
    void UpdateBeforeWeapon(int) override {}
    /// The host's answer to a pet payment: nothing to do, see `callback`.
    void OnPayResult(int requestCode, int resultCode, int chargeId, bool alreadyAddToUserData);
};
