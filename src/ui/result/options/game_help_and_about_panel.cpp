/*
 * Switches one panel between three pages. Show opens the pooled panel, stores the page number in
 * the live instance and lets Init turn the matching title and text on. The instance registers
 * itself in onCreated and clears the pointer only if it is still the current one.
 */
#include "ui/result/options/game_help_and_about_panel.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/result/run_links.h"

void GameHelpAndAboutPanel::describe(Type<GameHelpAndAboutPanel>& type) {
    type.field("helpTitile", &GameHelpAndAboutPanel::helpTitile).required();
    type.field("aboutitile", &GameHelpAndAboutPanel::aboutitile).required();
    type.field("kefuTitle", &GameHelpAndAboutPanel::kefuTitle).required();
    type.field("helpText", &GameHelpAndAboutPanel::helpText).required();
    type.field("aboutText", &GameHelpAndAboutPanel::aboutText).required();
    type.field("kefuText", &GameHelpAndAboutPanel::kefuText).required();
    type.method("OnClickToClose", &GameHelpAndAboutPanel::OnClickToClose);
    type.method("OnClose", &GameHelpAndAboutPanel::OnClose);
}
RIPPLE_TYPE(GameHelpAndAboutPanel);

void GameHelpAndAboutPanel::onCreated() { Instance = this; }

void GameHelpAndAboutPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void GameHelpAndAboutPanel::Show(int page) {
    pooled_panels::show(c_name, 0);
    // Read after the show call, because a panel created by it registers itself in onCreated.
    if (GameHelpAndAboutPanel* panel = Instance.get()) {
        panel->type = page;
        panel->Init();
    }
}

// Sets all six objects every time, since a reused panel still has its last page on: type 2 turns
// on kefuTitle and kefuText and turns the other four off.
void GameHelpAndAboutPanel::Init() {
    helpTitile->setActive(type == 0);
    helpText->setActive(type == 0);
    aboutitile->setActive(type == 1);
    aboutText->setActive(type == 1);
    kefuTitle->setActive(type == 2);
    kefuText->setActive(type == 2);
    run_links::playPanelOpen();
}

void GameHelpAndAboutPanel::OnClickToClose() {
    pooled_panels::hide(c_name, false);
    run_links::playPanelClose();
}
