// The screens the run opens, reached through the screens' interface so that
// the run includes none of their headers.
#include "ui/front/kq_ui_interface.h"

#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "ui/fish/game_fish_continue_ui.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/data_controller.h"
#include "ui/result/end/game_over_ui.h"
#include "ui/result/end/game_relive_panel.h"
#include "ui/result/end/game_retreat_panel.h"
#include "ui/result/rewards/ui_companion_upgrade.h"
#include "ui/shop/offers/push_ui.h"
#include "ui/tasks/ui_speak.h"

// The panel calls below test for the manager themselves, so a caller needs this only to take
// another course when there is none.
bool KqUIInterface::HasPanels() { return UIManager::instance.get() != nullptr; }

void KqUIInterface::ShowPanel(const std::string& name, int priority) {
    if (UIManager* panels = UIManager::instance.get()) panels->ShowPanel(name, priority);
}

void KqUIInterface::HidePanel(const std::string& name, bool isDestroy) {
    if (UIManager* panels = UIManager::instance.get()) panels->HidePanel(name, isDestroy);
}

// Null has two meanings here: there is no manager, or the manager does not hold the panel.
// HasPanels tells them apart.
SceneObject* KqUIInterface::GetPanel(const std::string& name) {
    UIManager* panels = UIManager::instance.get();
    return panels ? panels->GetPanel(name) : nullptr;
}

void KqUIInterface::ShowAlertTip(const std::string& tip) {
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(tip);
}

// Unlike the panel calls above, this and the other screen openers below call their screen's class
// directly, with no test for a panel manager here.
void KqUIInterface::ShowGameOver() { GameOverUI::Show(false); }

void KqUIInterface::ShowResurrectPush() {
    PushUI::Show(PushPageType::Resurrect, PushType::Random, -1, false, -1);
}

void KqUIInterface::BackFromResurrect() { GameRelivePanel::BackFromResurrect(); }

void KqUIInterface::ShowRetreat() { GameRetreatPanel::Show(); }

void KqUIInterface::ShowCompanionUpgrade(CallBack_Void_B callback) {
    // The pet offered is the first one.
    PetManager* pets = PetManager::SharedPetManager();
    // Without a pet manager the offer is still requested, with a null attribute. `callback` is
    // moved away, so it must not be used after this call.
    UICompanionUpgrade::Show(pets ? pets->getPetAttributeByItemID(PetManager::kFirstPet) : nullptr, true,
                             std::move(callback), true);
}

void KqUIInterface::ShowFishContinue(int rewardType) { GameFishContinueUI::Show(rewardType); }

// Only forwards: whether and when `callback` runs, and what the result is, is decided by
// UISpeak::Show.
bool KqUIInterface::ShowSpeak(int speakId, CallBack_Void callback, const std::string& key) {
    return UISpeak::Show(speakId, std::move(callback), key);
}

// Without the root object nothing is set up, and the caller is not told.
void KqUIInterface::InitGameData() {
    if (DataController* root = DataController::instance.get()) root->initGameData();
}
