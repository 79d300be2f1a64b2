/*
 * Runs a loading panel from frame to frame: a circle grows, and after a delay the tip and bar
 * appear and start to fill. Enabling the panel resets its state and starts `showTips`, which then
 * starts `switchPool`. `onUpdate` moves the circle and, once the tip and bar are active, raises
 * the bar. `SetExitCircle` reverses the circle and shrinks the tip and bar under a named tween,
 * which the next enabling has to kill.
 */
#include "ui/front/load_game_scene_ui.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/kq_ui_interface.h"

namespace {
constexpr const char* kFirstKey = "LoadingGameSceneFirst";
constexpr const char* kFreePrivilegeKey = "game_layer_free_privilege_";
constexpr const char* kExitTween = "LoadingExit";
constexpr float kExitSeconds = 0.2f;
constexpr int kFirstTips = 2;
}  // namespace

void LoadGameSceneUI::describe(Type<LoadGameSceneUI>& type) {
    type.field("MaxThickness", &LoadGameSceneUI::MaxThickness);
    type.field("intervalT", &LoadGameSceneUI::intervalT);
    type.field("circleImage", &LoadGameSceneUI::circleImage);
    type.field("loadingShow", &LoadGameSceneUI::loadingShow).required();
    type.field("delayShow", &LoadGameSceneUI::delayShow);
    type.field("m_stringTips", &LoadGameSceneUI::m_stringTips);
    type.field("progressBar", &LoadGameSceneUI::progressBar).required();
    type.field("m_labelTips", &LoadGameSceneUI::m_labelTips).required();
}
RIPPLE_TYPE(LoadGameSceneUI);

void LoadGameSceneUI::onCreated() { Instance = this; }

void LoadGameSceneUI::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

// Everything is reset here and not in `onCreated`, because the same panel can be enabled again
// with the values of its last run.
void LoadGameSceneUI::onEnabled() {
    PlayerUtils::Save(kFreePrivilegeKey + std::to_string(GameDataManager::getVali(G_DataType::Game_Level)),
                      0);
    // The last menu load shrank the tip and bar away; each showing starts whole.
    tween::kill(kExitTween);
    beExitCircle = false;
    // Hiding the tip and bar also holds the progress back, since `onUpdate` returns early while
    // they are inactive.
    if (SceneObject* show = loadingShow.get()) {
        show->setLocalScale(glm::vec3(1));
        show->setActive(false);
    }
    beEnterCircle = true;
    thickness = 0;
    applyThickness();
    SetProgress(0);
    uptime = targetProgress = progress = 0;
    if (MusicManager* music = MusicManager::instance.get()) music->StopBGM();
    start(showTips(), "showTips");
}

void LoadGameSceneUI::onDisabled() { SetProgress(1); }

Routine LoadGameSceneUI::showTips() {
    co_await realSeconds(delayShow);
    if (SceneObject* show = loadingShow.get()) show->setActive(true);
    SetProgress(0);
    if (!m_stringTips.empty()) {
        SaveStore& store = SaveStore::current();
        int choices = static_cast<int>(m_stringTips.size());
        // Until the flag is stored, the choice is limited to the first two tips, or to one if the
        // list has just one. The flag is set only when there is a tip to show.
        if (store.getString(kFirstKey, "") != "true") {
            choices = std::min(choices, kFirstTips);
            store.setString(kFirstKey, "true");
        }
        if (Text* label = m_labelTips.get()) label->setText(m_stringTips[Random::range(0, choices)]);
    }
    start(switchPool(), "switchPool");
}

Routine LoadGameSceneUI::switchPool() {
    // Waits a frame so that the tip and bar just activated are not held up by the pool switch.
    co_await nextFrame();
    if (PanelPoor != "UI")
        if (UIManager* panels = UIManager::instance.get()) GameHelper::initPoor(*panels, PanelPoor);
}

// Maps `thickness` to a scale of 0 to 1; a `MaxThickness` of zero would divide by zero, so the
// circle then takes full scale.
void LoadGameSceneUI::applyThickness() {
    if (SceneObject* circle = circleImage.get())
        circle->setLocalScale(glm::vec3(MaxThickness > 0 ? thickness / MaxThickness : 1));
}

void LoadGameSceneUI::onUpdate() {
    if (beEnterCircle) {
        // With the defaults the circle gains 0.05 a frame and is full after about 20 frames,
        // whatever the frame time.
        thickness = std::min(thickness + intervalT, MaxThickness);
        beEnterCircle = thickness < MaxThickness;
        applyThickness();
    } else if (beExitCircle) {
        thickness = std::max(thickness - intervalT, 0.0f);
        beExitCircle = thickness > 0;
        applyThickness();
    }
    SceneObject* show = loadingShow.get();
    if (!show || !show->activeSelf()) return;
    KqUIInterface* facade = KqUIInterface::instance.get();
    float real = facade ? facade->GetLevelLoadProgress() : 0;
    // The larger of the creep and the real progress wins. With `uptime` 0.3 and a real 0.5 the bar
    // goes to 0.5, and stays there until one of them passes it.
    targetProgress = std::clamp(std::max(uptime, real), 0.0f, 1.0f);
    // At 0.1 a second the creep takes about 8 seconds to reach 0.8; beyond that only the real
    // progress moves the bar.
    if (uptime < kCreepCeiling) uptime += kCreepPerSecond * Time::delta();
    if (targetProgress > progress) progress = targetProgress;
    SetProgress(progress);
}

void LoadGameSceneUI::SetProgress(float p) {
    if (Slider* bar = progressBar.get()) bar->setValue(p);
}

void LoadGameSceneUI::SetExitCircle() {
    beExitCircle = true;
    // `onUpdate` tests the entering flag first, so leaving it set would let the circle finish
    // growing before it shrinks.
    beEnterCircle = false;
    if (loadingShow) tween::scale(loadingShow, 0.0f, kExitSeconds).id(kExitTween);
}
