/*
 * Plays a card's sea report in a 3D hall and reports back when it is over. The overlay panel's
 * Show stops the music, opens the overlay and hands SetSeaHall an end action that undoes both.
 * SetSeaHall dresses the board and starts the first shot; from then on onUpdate watches the
 * current animator and moves to the next shot through SetCamera. The step after the last shot
 * hides the hall and runs the end action.
 */
#include "ui/cards/sea_report_scene.h"

#include "engine/animation/animator.h"
#include "engine/canvas/graphics/material_assets.h"
#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"

void CameraAni::describe(Type<CameraAni>& type) {
    type.field("roleAni", &CameraAni::roleAni);
    type.field("cameraAni", &CameraAni::cameraAni);
}
RIPPLE_TYPE(CameraAni);

void SeaReportScene::describe(Type<SeaReportScene>& type) {
    type.field("seaHallObj", &SeaReportScene::seaHallObj).required();
    type.field("seaCamera", &SeaReportScene::seaCamera);
    type.field("seaCardMesh", &SeaReportScene::seaCardMesh);
    type.field("materialList", &SeaReportScene::materialList);
    type.field("cameraAniList", &SeaReportScene::cameraAniList);
}
RIPPLE_TYPE(SeaReportScene);

void SeaReportScene::onCreated() {
    Instance = this;
    object().keepAcrossLoads();
    // An asset that does not load is skipped here; SetSeaHall tries the card's own picture again
    // when it is wanted.
    for (const std::string& asset : materialList)
        if (std::shared_ptr<Material> material = material_assets::load(asset))
            seaCardMatList[material->name] = material;
    HideHall();
}

void SeaReportScene::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

// The end action and the playing flag are set before SetCamera(0), because with no shots listed
// that call finishes the report at once and needs both.
void SeaReportScene::SetSeaHall(int itemId, std::function<void()> _endAC) {
    const std::string picture =
        ItemManager::instance ? ItemManager::instance->GetItem(itemId).spriteName : "";
    auto known = seaCardMatList.find(picture);
    // A failed load is stored as null, so showing the same card again does not repeat the load.
    if (known == seaCardMatList.end())
        known = seaCardMatList.emplace(picture, material_assets::load(kMaterialFolder + picture)).first;
    // A picture without a material leaves the board bare.
    if (MeshRenderer* board = seaCardMesh.get()) board->setSharedMaterial(known->second);
    if (SceneObject* hall = seaHallObj.get()) hall->setActive(true);
    if (SceneObject* camera = seaCamera.get()) camera->setActive(true);
    endAction = std::move(_endAC);
    playing = true;
    SetCamera(0);
    if (MusicManager* music = MusicManager::instance.get()) {
        music->StopUIAudio();
        music->Play(music->m_uiSeareport);
    }
}

// Switches off all shots, not just the last one, so SetCamera can go to any step and leave a
// single camera on.
void SeaReportScene::HideCamera() {
    for (CameraAni& shot : cameraAniList) {
        if (SceneObject* camera = shot.cameraAni.get()) camera->setActive(false);
        if (Animator* animator = shot.roleAni.get()) animator->setEnabled(false);
    }
}

void SeaReportScene::HideHall() {
    if (SceneObject* hall = seaHallObj.get()) hall->setActive(false);
    if (SceneObject* camera = seaCamera.get()) camera->setActive(false);
    HideCamera();
    roleAni = nullptr;
}

// With three shots, steps 0, 1 and 2 play and step 3 ends the report; a negative step ends it too.
void SeaReportScene::SetCamera(int step) {
    if (step < 0 || step >= static_cast<int>(cameraAniList.size())) {
        HideHall();
        playing = false;
        // Moved out and cleared before the call, so an end action that starts another report does
        // not have its new endAction wiped.
        std::function<void()> end = std::move(endAction);
        endAction = nullptr;
        if (end) end();
        return;
    }
    HideCamera();
    cameraStep = step;
    CameraAni& shot = cameraAniList[static_cast<size_t>(step)];
    if (SceneObject* camera = shot.cameraAni.get()) camera->setActive(true);
    roleAni = shot.roleAni;
    if (Animator* animator = roleAni.get()) {
        animator->setEnabled(true);
        // From the start of its state, or a shot shown before would end at once.
        const AnimatorStateInfo state = animator->currentState();
        if (!state.name.empty()) animator->play(state.name, 0);
    }
}

void SeaReportScene::onUpdate() {
    // The flag is needed because an empty roleAni means a finished shot below, not an idle hall.
    if (!playing) return;
    Animator* animator = roleAni.get();
    // A shot without an animator ends at once: a report must never stall.
    if (!animator || animator->currentState().normalizedTime >= 1) SetCamera(cameraStep + 1);
}

void SeaReportScenePanel::describe(Type<SeaReportScenePanel>&) {}
RIPPLE_TYPE(SeaReportScenePanel);

void SeaReportScenePanel::onCreated() { Instance = this; }

void SeaReportScenePanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void SeaReportScenePanel::Show(int itemId, std::function<void()> back) {
    if (MusicManager* music = MusicManager::instance.get()) music->StopBGM();
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, c_name, 0);
    // The overlay goes and the music returns before the caller's action runs, so that action may
    // open a screen or start other music. Nothing of the panel itself is captured.
    auto end = [back = std::move(back)] {
        if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, c_name, false);
        if (MusicManager* music = MusicManager::instance.get()) music->PlayBGM();
        if (back) back();
    };
    SeaReportScene* hall = SeaReportScene::Instance.get();
    if (!hall) {
        end();  // no hall in this build of the game: nothing to watch, nothing to wait for
        return;
    }
    hall->SetSeaHall(itemId, std::move(end));
}
