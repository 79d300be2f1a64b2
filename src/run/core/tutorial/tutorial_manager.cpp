/*
 * Runs the wait for a swipe. ShowTutorial puts a hint on the overlay and records the awaited
 * gesture and the player's speed; Logic ends the wait when inputGesture matches, and onUpdate
 * restores a lost hint or gives up through releaseHint. These methods share isShowUI,
 * isEnableInput, the two gestures and playerSpeed, so a change to one affects the others.
 * EndTutorial closes the whole lesson and hands over to missions, HUD and level.
 */
#include "run/core/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/values/game_data_manager.h"
#include "meta/music_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/skills/control/skill_control.h"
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
    // Clears the reference only if it is still this one, so a late destruction cannot wipe out a
    // newer manager.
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
    // EndTutorial passes false, so a finished tutorial is stored as 0.
    store.setInt(kDoneKey, value ? 1 : 0);
    store.save();
}

bool TutorialManager::IsEnemyTutorial() {
    GameControl* control = GameControl::instance.get();
    LevelModelManager* level = LevelModelManager::Instance.get();
    return control && control->isLevelMode && level && level->levelID == kEnemyTutorialLevel;
}

namespace {
/// The run's hint overlay, when the panel manager holds it, shown or not.
TutorialUI* overlay() {
    SceneObject* panel = KqUIInterface::GetPanel(TutorialUI::PanelName);
    return panel ? panel->getComponent<TutorialUI>() : nullptr;
}

/// The overlay on screen: opened, or opened again when the last run or another
/// screen closed it (the panel manager keeps it, hidden). None when it cannot be.
TutorialUI* openOverlay() {
    TutorialUI* hints = overlay();
    if (!hints || !hints->object().activeInHierarchy()) KqUIInterface::ShowPanel(TutorialUI::PanelName, 0);
    // Fetched again because the first lookup may have found nothing before the panel was opened.
    hints = overlay();
    return hints && hints->object().activeInHierarchy() ? hints : nullptr;
}
}  // namespace

void TutorialManager::hideOverlay() {
    if (TutorialUI* hints = overlay()) hints->Hide();
}

bool TutorialManager::ShowTutorial(Gesture gesture, SceneObject* target) {
    if (!normalGame()) return false;
    // Opened before any state changes, so a failure returns with no wait begun and the speed
    // untouched.
    TutorialUI* hints = openOverlay();
    if (!hints) {
        Console::warning("tutorial: no overlay for the hint of gesture {}; the run does not wait",
                         int(gesture));
        return false;
    }
    if (MusicManager* music = MusicManager::instance.get()) {
        if (gesture == Gesture::Left) music->PlayerScrollLeft();
        if (gesture == Gesture::Right) music->PlayerScrollRight();
        if (gesture == Gesture::Up) music->PlayerScrollUp();
        if (gesture == Gesture::Down) music->PlayerScrollDown();
    }
    curGesture = gesture;
    // Clears any earlier swipe. Both gestures start as Left, so without this a first Left hint
    // would already match in Logic.
    inputGesture = Gesture::None;
    hints->ShowWithDuration(gesture, target, kHintTime);
    isShowUI = isEnableInput = true;
    // Logic and releaseHint give this speed back to the player.
    if (PlayerControl* player = PlayerControl::Instance()) playerSpeed = player->currentSpeed();
    return true;
}

bool TutorialManager::hintShown() const {
    const TutorialUI* hints = overlay();
    if (!hints || !hints->object().activeInHierarchy()) return false;
    const SceneObject* group = hints->cur.get();
    // An overlay with no current group counts as shown; otherwise the group itself must be active
    // too.
    return !group || group->activeInHierarchy();
}

void TutorialManager::onUpdate() {
    // A hint lost while the game is not running is left alone until it runs again.
    if (!isShowUI || !normalGame() || !Master::IsGameRun() || hintShown()) return;
    if (TutorialUI* hints = openOverlay()) {
        // The original target is not stored, so the restored hint has none.
        hints->ShowWithDuration(curGesture, nullptr, kHintTime);
        // Opening the panel is not proof enough: the hint's own group must be active as well, or
        // the wait is released.
        if (hintShown()) return;
    }
    releaseHint();
}

void TutorialManager::releaseHint() {
    Console::warning("tutorial: the hint of gesture {} left the screen; the run goes on", int(curGesture));
    // Read before the flags are cleared, since isWaiting depends on isEnableInput. With isTutorial
    // false it is false, and the speed is not touched.
    const bool slowed = isWaiting();
    isShowUI = isEnableInput = false;
    inputGesture = Gesture::None;
    if (PlayerControl* player = PlayerControl::Instance(); player && slowed)
        player->setCurrentSpeed(playerSpeed);
    if (SkillControl* skills = SkillControl::player()) skills->AbandonTeach();
}

void TutorialManager::Logic() {
    // A different swipe changes nothing: the hint stays up and the wait goes on.
    if (!isShowUI || curGesture != inputGesture) return;
    isShowUI = false;
    inputGesture = Gesture::None;
    isEnableInput = false;
    if (PlayerControl* player = PlayerControl::Instance()) player->setCurrentSpeed(playerSpeed);
    hideOverlay();
}

// Drops the wait without accepting a swipe; unlike Logic it leaves the player's speed and both
// gestures as they are.
void TutorialManager::hideCurTutorialTip() {
    isShowUI = false;
    hideOverlay();
    isEnableInput = false;
}

// The overlay shows the tip text for `time` seconds.
void TutorialManager::ShowTutorialTip(const std::string& tip, float time) {
    if (!normalGame()) return;
    if (TutorialUI* hints = openOverlay()) hints->ShowTip(tip, time);
}

void TutorialManager::EndTutorial() {
    isEnableInput = true;
    // With this false, isWaiting is false even though isEnableInput was just set.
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
