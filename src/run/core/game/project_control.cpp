/*
 * Keeps its object across scene loads and hands the screens' facade a new run interface at start.
 */
#include "run/core/game/project_control.h"

#include <memory>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/pendra_ui_game_interface.h"
#include "ui/front/kq_ui_interface.h"

void ProjectControl::describe(Type<ProjectControl>&) {}
RIPPLE_TYPE(ProjectControl);

void GameData::describe(Type<GameData>& type) { type.field("playerTrans", &GameData::playerTrans); }
RIPPLE_TYPE(GameData);

void ProjectControl::onCreated() {
    // Only a root object asks to be kept; a child stays with its parent.
    if (!object().parent()) object().keepAcrossLoads();
}

void ProjectControl::onStart() {
    // Without a facade nothing is installed.
    if (KqUIInterface* facade = KqUIInterface::instance.get())
        facade->SetUIInterface(std::make_shared<PendraUIGameInterface>());
}
