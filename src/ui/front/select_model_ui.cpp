/*
 * Runs the title screen, from its opening to the way into the hub. `Show` opens the panel and
 * hands over to `InitAni`, which either starts the timed sequence or puts every part up at once.
 * The static functions reach the live screen through `s_instance`, set on creation and cleared on
 * destruction, and leave the title alone when it is empty. Sound settings live in `MusicManager`;
 * the icon here only mirrors them.
 */
#include "ui/front/select_model_ui.h"

#include "engine/animation/animator.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/hud/item_drop_mgr.h"
#include "ui/lucky/ui_big_wheel_main_panel.h"
#include "ui/lucky/ui_big_wheel_manager.h"
#include "ui/pages/seven_day_reward_ui.h"
#include "ui/result/options/game_option_panel.h"
#include "ui/shop/host/iap_request.h"

void SelectModelUI::describe(Type<SelectModelUI>& type) {
    type.field("labPlayerID", &SelectModelUI::labPlayerID);
    type.field("m_obejctEffect", &SelectModelUI::m_obejctEffect);
    type.field("roleShow", &SelectModelUI::roleShow);
    type.field("roleShowAni", &SelectModelUI::roleShowAni);
    type.field("delayLogoShow", &SelectModelUI::delayLogoShow);
    type.field("logoShowAni", &SelectModelUI::logoShowAni).required();
    type.field("delayStartShow", &SelectModelUI::delayStartShow);
    type.field("m_btnStart", &SelectModelUI::m_btnStart).required();
    type.field("m_btnExit", &SelectModelUI::m_btnExit);
    type.field("musicIcon", &SelectModelUI::musicIcon);
    type.field("musicOnSprite", &SelectModelUI::musicOnSprite);
    type.field("musicOffSprite", &SelectModelUI::musicOffSprite);
    type.method("OnClickStart", &SelectModelUI::OnClickStart);
    type.method("StartGame", &SelectModelUI::StartGame);
    type.method("StarExcting", &SelectModelUI::StarExcting);
    type.method("StartNormal", &SelectModelUI::StartNormal);
    type.method("OnClickMusic", &SelectModelUI::OnClickMusic);
    type.method("OnClickToOption", &SelectModelUI::OnClickToOption);
    type.method("OnClickToSevenDay", &SelectModelUI::OnClickToSevenDay);
    type.method("onClickWheels", &SelectModelUI::onClickWheels);
    type.method("OnClose", &SelectModelUI::OnClose);
}
RIPPLE_TYPE(SelectModelUI);

void SelectModelUI::playMenuMusic() {
    MusicManager* music = MusicManager::instance.get();
    // Menu music that is already current is left alone, so passing from the title to the hub does
    // not start it over.
    if (!music || music->isMenuBGM()) return;
    music->PauseBGM();
    music->PlayMenuBGM();
}

void SelectModelUI::onCreated() {
    s_instance = this;
    ItemDropMgr::IsDropProp();  // a first roll of the drops; its answer is not needed here
    playMenuMusic();
    if (SceneObject* exit = m_btnExit.get()) exit->setActive(false);
    IAPRequest::SetZbVersion();
}

void SelectModelUI::onDestroyed() {
    // Clears the shared reference only if it still points here; a newer title that has taken it
    // over stays registered.
    if (s_instance == this) s_instance = nullptr;
}

void SelectModelUI::onEnabled() {
    if (Text* id = labPlayerID.get()) id->setText("");
    if (MusicManager* music = MusicManager::instance.get()) music->PlayMenuStart();
    // Runs on every enabling, so a switch flipped while the title was hidden shows correctly when
    // it returns.
    showMusic();
}

void SelectModelUI::showMusic() {
    const MusicManager* music = MusicManager::instance.get();
    if (UiImage* icon = musicIcon.get(); icon && music)
        icon->setSprite(music->IsMusicOn() ? musicOnSprite : musicOffSprite);
}

void SelectModelUI::RefreshMusic() {
    if (SelectModelUI* title = s_instance.get()) title->showMusic();
}

void SelectModelUI::Show(bool appear) {
    // The panel is opened before `s_instance` is read, since opening it may be what creates the
    // title.
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, c_name, 0);
    SelectModelUI* title = s_instance.get();
    if (!title) return;
    // Must be set before `InitAni`, which picks its branch from it.
    title->beAppear = appear;
    title->InitAni();
}

void SelectModelUI::InitAni() {
    // Ends a sequence left from an earlier `Show`; otherwise its remaining steps would still
    // switch parts on in the middle of the new one.
    stop("appear");
    if (beAppear) {
        // Logo and button start hidden because `appear` brings them back one at a time; the role
        // is there from the start.
        if (SceneObject* button = m_btnStart.get()) button->setActive(false);
        if (SceneObject* logo = logoShowAni.get()) logo->setActive(false);
        if (SceneObject* role = roleShow.get()) role->setActive(true);
        start(appear(), "appear");
        return;
    }
    // Without the sequence everything must be switched on here, as an interrupted one may have
    // left the logo or the button hidden.
    for (const Ref<SceneObject>& part : {m_btnStart, roleShow, logoShowAni})
        if (SceneObject* shown = part.get()) shown->setActive(true);
    if (Animator* role = roleShowAni.get()) role->setTrigger("Idle");
}

Routine SelectModelUI::appear() {
    // The second wait begins when the first ends: with the defaults the logo comes at 0.4 s and
    // the button at about 0.9 s. Real seconds keep the sequence independent of the game's time
    // scale.
    co_await realSeconds(delayLogoShow);
    if (SceneObject* logo = logoShowAni.get()) logo->setActive(true);
    co_await realSeconds(delayStartShow);
    if (SceneObject* button = m_btnStart.get()) button->setActive(true);
}

void SelectModelUI::ShowEffect(bool isShow) {
    SelectModelUI* title = s_instance.get();
    if (!title || !title->activeAndEnabled()) return;
    if (SceneObject* effect = title->m_obejctEffect.get()) effect->setActive(isShow);
}

void SelectModelUI::OnClickStart() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    StartGame();
}

void SelectModelUI::StartGame() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, c_name, false);
    SelectScreenPanel::Show(0, false);
    playMenuMusic();
}

void SelectModelUI::StarExcting() { StartGame(); }

void SelectModelUI::StartNormal() { StartGame(); }

void SelectModelUI::OnClickMusic() {
    MusicManager* music = MusicManager::instance.get();
    if (!music) return;
    music->Toogle();
    // Reads the switch after the toggle: music just turned off gives false from `IsMusicOn` and so
    // a mute of true. The icon is redrawn last for the same reason.
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->SetMute(!music->IsMusicOn());
    showMusic();
}

void SelectModelUI::OnClickToOption() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    GameOptionPanel::Show();
}

void SelectModelUI::OnClickToSevenDay() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    SevenDayRewardUI::Show(false);
}

void SelectModelUI::onClickWheels() {
    UIBigWheelManager* wheel = UIBigWheelManager::instance.get();
    // The wheel panel opens only if the manager exists and its `init` accepts the version;
    // otherwise the click does nothing.
    if (!wheel || !wheel->init(kWheelVersion, 1, false)) return;
    if (UIManager* panels = UIManager::instance.get())
        GameHelper::ShowPanelPoor(*panels, UIBigWheelMainPanel::Name, kWheelDepth);
}

void SelectModelUI::OnClose() { IAPRequest::ExiGame(); }
