#include "meta/pets/pet_inf.h"

#include "foundation/logs/log.h"

void DefaultPetInfImpl::AddCoin() { Log::w("默认实现添加金币"); }

void DefaultPetInfImpl::AddDiamond() { Log::w("默认实现添加钻石"); }

void DefaultPetInfImpl::StartPay(PetPayReason, int, int, CallBack_Void) { Log::w("默认实现计费"); }

std::string DefaultPetInfImpl::GetSkillName(int) {
    Log::w("默认实现");
    return {};
}

float DefaultPetInfImpl::GetSkillCDTime(int, int) {
    Log::w("默认实现");
    return 0;
}

void DefaultPetInfImpl::OpenShop() { Log::d("OpenShop"); }
