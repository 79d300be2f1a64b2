/*
 * Connects the option buttons to the music manager, the server data, the gift-code request and the
 * help panel. onEnabled puts the panel into its starting state on each opening, and the click
 * handlers play a sound before they act. The music state is not stored here: showMusic reads it
 * from MusicManager whenever it has to be drawn.
 */
#include "ui/result/options/game_option_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/select_model_ui.h"
#include "ui/result/options/game_help_and_about_panel.h"
#include "ui/result/run_links.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/host/server_data.h"

void GameOptionPanel::describe(Type<GameOptionPanel>& type) {
    type.field("uid", &GameOptionPanel::uid);
    type.field("mussicOn", &GameOptionPanel::mussicOn);
    type.field("musicOff", &GameOptionPanel::musicOff);
    type.field("btnKF", &GameOptionPanel::btnKF).required();
    type.field("btnAbout", &GameOptionPanel::btnAbout).required();
    type.field("cdKeyContent", &GameOptionPanel::cdKeyContent).required();
    type.field("cdKeyInputField", &GameOptionPanel::cdKeyInputField).required();
    type.method("OnClickToCloset", &GameOptionPanel::OnClickToCloset);
    type.method("Show", &GameOptionPanel::Show);
    type.method("OnClose", &GameOptionPanel::OnClose);
    type.method("OnClickToMusic", &GameOptionPanel::OnClickToMusic);
    type.method("OnClickToMore", &GameOptionPanel::OnClickToMore);
    type.method("OnClickToKF", &GameOptionPanel::OnClickToKF);
    type.method("OnCLickToHelp", &GameOptionPanel::OnCLickToHelp);
    type.method("OnClickToAbout", &GameOptionPanel::OnClickToAbout);
    type.method("OnClickToCDKey", &GameOptionPanel::OnClickToCDKey);
}
RIPPLE_TYPE(GameOptionPanel);

void GameOptionPanel::Show() { pooled_panels::show(PanelName, 0); }

void GameOptionPanel::onEnabled() {
    // The label reads "player number:" followed by the UID.
    if (Text* t = uid.get()) t->setText("玩家编号:" + ServerData::GetUID());
    showMusic();
    run_links::playPanelOpen();
    cdKeyContent->setActive(true);
    btnAbout->setActive(false);
    btnKF->setActive(false);
    cdKeyInputField->setText("");
}

// Without a music manager the music counts as on, so musicOff is the object shown. Either object
// may be absent from the layout.
void GameOptionPanel::showMusic() {
    MusicManager* music = MusicManager::instance.get();
    const bool on = !music || music->IsMusicOn();
    if (SceneObject* o = mussicOn.get()) o->setActive(!on);
    if (SceneObject* o = musicOff.get()) o->setActive(on);
}

void GameOptionPanel::OnClickToCloset() {
    pooled_panels::hide(PanelName, false);
    run_links::playPanelClose();
}

void GameOptionPanel::OnClickToMusic() {
    run_links::playClick();
    if (MusicManager* music = MusicManager::instance.get()) {
        music->Toogle();
        // Has to follow the toggle: IsMusicOn now gives the new state, and mute is its opposite.
        // Music just switched off therefore sets mute to true.
        if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->SetMute(!music->IsMusicOn());
    }
    showMusic();
    // The model selection view shows the music state too and has to be redrawn with it.
    SelectModelUI::RefreshMusic();
}

void GameOptionPanel::OnClickToMore() {
    run_links::playClick();
    // Without further games to offer, the click only makes its sound.
    if (!ServerData::HasMoverGame()) return;
    if (ServerData* server = ServerData::Instance.get()) server->EnterMoveGame();
}

void GameOptionPanel::OnClickToKF() {
    run_links::playClick();
    // Page 2 is customer service; the handlers below open 0 for help and 1 for about.
    GameHelpAndAboutPanel::Show(2);
}

void GameOptionPanel::OnCLickToHelp() {
    run_links::playClick();
    GameHelpAndAboutPanel::Show(0);
}

void GameOptionPanel::OnClickToAbout() {
    run_links::playClick();
    GameHelpAndAboutPanel::Show(1);
}

void GameOptionPanel::OnClickToCDKey() {
    run_links::playClick();
    // Sends the field's text as it stands; onEnabled has emptied the field on opening, so a code
    // from an earlier visit is not sent again.
    IAPRequest::SendZbCDKeyRequest(cdKeyInputField->text);
}
