/*
 * Answers any touch by switching the treat off, not destroying it, so the object pointer handed to
 * the coin burst afterwards still refers to a live object.
 */
#include "run/obstacles/pickups/road_treat.h"

#include <string>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "ui/hud/game_run_ui.h"

RIPPLE_TYPE(BingGanHe);
RIPPLE_TYPE(HanBao);
RIPPLE_TYPE(XueGao);

void RoadTreat::onTriggerEnter(Collider&) {
    object().setActive(false);
    GameRunUI* hud = GameRunUI::instance.get();
    if (hud) hud->PlayBingGanAni(std::to_string(number_));
    if (MusicManager* music = MusicManager::instance.get()) music->PlayCoin();
    if (hud) hud->ShowGold50(&object());
}
