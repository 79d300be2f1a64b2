#include "run/core/tutorial/tutorial_manager.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/values/game_data_manager.h"
#include "meta/music_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/player_control.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/goals/random_mission_manager.h"
#include "ui/teach/tutorial_ui.h"

void TutorialManager::describe(Type<TutorialManager>& type) {
    type.field("isTutorial", &TutorialManager::isTutorial);
    type.method("EndTutorial", &TutorialManager::EndTutorial);
    type.method("EndTutorialNotSave", &TutorialManager::EndTutorialNotSave);
    type.method("hideCurTutorialTip", &TutorialManager::hideCurTutorialTip);
}
RIPPLE_TYPE(TutorialManager);

void TutorialManager::onCreated() { instance = this; }

void TutorialManager::onDestroyed() {
    if (instance == this) instance.reset();
}

bool TutorialManager::normalGame() { return KqUIInterface::HasPanels(); }

void TutorialManager::Init() {
    if (normalGame()) {
        isTutorial = false;
        GameDataManager::setVal(G_DataType::Tutorial, 0);
    } else {
        GameDataManager::setVal(G_DataType::Tutorial, isTutorial ? 1 : 0);
    }
}

void TutorialManager::setIsTutorial(bool value) {
    SaveStore& store = SaveStore::current();
    store.setInt(kDoneKey, value ? 1 : 0);
    store.save();
}

bool TutorialManager::IsEnemyTutorial() {
    GameControl* control = GameControl::instance.get();
    LevelModelManager* level = LevelModelManager::Instance.get();
    return control && control->isLevelMode && level && level->levelID == kEnemyTutorialLevel;
}

namespace {
/// The run's hint overlay, when the panel manager holds it.
TutorialUI* overlay() {
    SceneObject* panel = KqUIInterface::GetPanel(TutorialUI::PanelName);
    return panel ? panel->getComponent<TutorialUI>() : nullptr;
}
}  // namespace

void TutorialManager::hideOverlay() {
    if (TutorialUI* hints = overlay()) hints->Hide();
}

void TutorialManager::ShowTutorial(Gesture gesture, SceneObject* target) {
    if (!normalGame()) return;
    if (MusicManager* music = MusicManager::instance.get()) {
        if (gesture == Gesture::Left) music->PlayerScrollLeft();
        if (gesture == Gesture::Right) music->PlayerScrollRight();
        if (gesture == Gesture::Up) music->PlayerScrollUp();
        if (gesture == Gesture::Down) music->PlayerScrollDown();
    }
    curGesture = gesture;
    inputGesture = Gesture::None;
    // Outside the scene's own tutorial the overlay is not open yet: a teaching opens it.
    if (!overlay()) KqUIInterface::ShowPanel(TutorialUI::PanelName, 0);
    if (TutorialUI* hints = overlay()) hints->ShowWithDuration(gesture, target, kHintTime);
    isShowUI = isEnableInput = true;
    if (PlayerControl* player = PlayerControl::Instance()) playerSpeed = player->currentSpeed();
}

void TutorialManager::Logic() {
    if (!isShowUI || curGesture != inputGesture) return;
    isShowUI = false;
    inputGesture = Gesture::None;
    isEnableInput = false;
    if (PlayerControl* player = PlayerControl::Instance()) player->setCurrentSpeed(playerSpeed);
    hideOverlay();
}

void TutorialManager::hideCurTutorialTip() {
    isShowUI = false;
    hideOverlay();
    isEnableInput = false;
}

// The overlay shows the tip text for `time` seconds.
void TutorialManager::ShowTutorialTip(const std::string& tip, float time) {
    if (!normalGame()) return;
    if (TutorialUI* hints = overlay()) hints->ShowTip(tip, time);
}

void TutorialManager::EndTutorial() {
    isEnableInput = true;
    isTutorial = false;
    setIsTutorial(false);
    hideOverlay();
    GameDataManager::setVal(G_DataType::Tutorial, 0);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayEndTutorial();
    if (RandomMissionManager* mission = RandomMissionManager::instance.get()) mission->Initialize();
    if (GameRunUI* hud = GameRunUI::instance.get(); hud && normalGame())
        hud->object().sendMessage("UpdateTargetPet");
    GameControl* control = GameControl::instance.get();
    if (control && control->isLevelMode)
        if (LevelModelManager* level = LevelModelManager::Instance.get()) level->StartLevelAfterTutorial();
}

void TutorialManager::EndTutorialNotSave() { hideOverlay(); }
