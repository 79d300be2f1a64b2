/*
 * Answers the exit question: OnSure quits the current world, if there is one, and OnCancel hides
 * the pooled panel and leaves the game running.
 */
#include "ui/result/pause/exit_ui.h"

#include "engine/data/type.h"
#include "engine/scene/world.h"
#include "ui/framework/dialogs/pooled_panels.h"

void ExitUI::describe(Type<ExitUI>& type) {
    type.method("OnSure", &ExitUI::OnSure);
    type.method("OnCancel", &ExitUI::OnCancel);
    type.method("OnClose", &ExitUI::OnClose);
}
RIPPLE_TYPE(ExitUI);

void ExitUI::OnSure() {
    if (World* world = World::currentOrNull()) world->quit();
}

void ExitUI::OnCancel() { pooled_panels::hide(c_name, false); }
