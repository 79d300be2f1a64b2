/*
 * Answers UI interface calls locally. Distance and score come from the run's `DynamicData`, the
 * end of the cutscene goes to a scene object as a message, and the rest only log, throw or have no
 * visible effect.
 */
#include <string>

#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/dynamic_data.h"
#include "meta/collection/collectible_contracts.h"
#include "ui/front/legacy/kq_ui_manager.h"
#include "ui/front/ui_interface.h"

// The cast drops the fraction, so 12.9 reads as 12.
int TestUIInterface::getDistance() { return static_cast<int>(DynamicData::RunDistance()); }

int TestUIInterface::getPlayerScore() { return static_cast<int>(DynamicData::RunScore()); }

void TestUIInterface::overCg() {
    if (SceneObject* control = SceneObject::find("Control")) control->sendMessage("OverCG");
}

// Throws instead of returning a made-up number, so a caller that reaches it must expect the
// exception.
float TestUIInterface::getCurNum() { throw NotImplementedError("TestUIInterface::getCurNum"); }

bool TestUIInterface::isShoot(int) { throw NotImplementedError("TestUIInterface::isShoot"); }

void TestUIInterface::PlayChoiceAnima(int) { SorvikLog::Log(" call local PlayChoiceAnima"); }

void TestUIInterface::PlayRoleChoiceAnima(int) { SorvikLog::Log(" call local PlayRoleChoiceAnima"); }

void TestUIInterface::UseBufferProp() { SorvikLog::Error("Use default bufferprop"); }

void TestUIInterface::SetGamePauseBtnEnable(bool) {
    // The legacy manager's panel of no name: none, and nothing is done with it.
    if (KqUIManager* legacy = KqUIManager::instance.get()) (void)legacy->GetPanel("");
}
