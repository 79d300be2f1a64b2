/*
 * Lets the pet module run without a game interface: the calls here log a line, and values come
 * back empty or 0.
 */
#include "meta/pets/pet_inf.h"

#include "foundation/sorvik/sorvik_log.h"

void DefaultPetInfImpl::AddCoin() { SorvikLog::Warning("默认实现添加金币"); }

void DefaultPetInfImpl::AddDiamond() { SorvikLog::Warning("默认实现添加钻石"); }

// The callback is dropped, so nothing bought this way is granted.
void DefaultPetInfImpl::StartPay(PetPayReason, int, int, CallBack_Void) {
    SorvikLog::Warning("默认实现计费");
}

std::string DefaultPetInfImpl::GetSkillName(int) {
    SorvikLog::Warning("默认实现");
    return {};
}

float DefaultPetInfImpl::GetSkillCDTime(int, int) {
    SorvikLog::Warning("默认实现");
    return 0;
}

void DefaultPetInfImpl::OpenShop() { SorvikLog::Log("OpenShop"); }
