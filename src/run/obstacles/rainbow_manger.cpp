/*
 * Switches the run between the normal road and two bonus variants, each change played out by a
 * timed routine. Entering or leaving sets the flags at once, and the routine then covers the
 * change with the blank view and a flash. Where a routine tells the ground manager, it does so
 * when the flash ends and passes `openSpc` as it stands at that moment. `CanDrop` and the exit
 * calls go by `isInRainbow`, which changes before the road does.
 */
#include "run/obstacles/rainbow_manger.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/graphics/screen_effects.h"
#include "run/core/runner/character.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/sequence/map_random.h"
#include "ui/front/kq_ui_interface.h"

namespace {
constexpr float kFlashTime = 1;            ///< seconds from the flash to the new road
constexpr float kRewardChangeTime = 1.5f;  ///< seconds of each half of the reward change
constexpr float kRewardRestTime = 1;

void showBlank() {
    if (KqUIInterface* facade = KqUIInterface::instance.get())
        facade->ShowBlankView(RainbowManger::kBlankTime);
}

// Any link of the chain may be missing, so callers must check for null.
ScreenEffects* cameraEffects() {
    CameraFollow* follow = CameraFollow::Instance.get();
    Camera* cam = follow ? follow->cam.get() : nullptr;
    return cam ? cam->getComponent<ScreenEffects>() : nullptr;
}

void relay(bool enter) {
    if (GroundManager* ground = GroundManager::Instance()) ground->EnterRainbowRoad(enter);
}
}  // namespace

void RainbowManger::describe(Type<RainbowManger>& type) {
    type.field("RainbowRoadID", &RainbowManger::RainbowRoadID);
    type.field("GoldLevels", &RainbowManger::GoldLevels);
    type.field("rainbowDuration", &RainbowManger::rainbowDuration);
    type.method("EnterRainbowRoad", &RainbowManger::EnterRainbowRoad);
    type.method("ExitRainbowRoad", &RainbowManger::ExitRainbowRoad);
}
RIPPLE_TYPE(RainbowManger);

void RainbowManger::onCreated() { instance = this; }

void RainbowManger::onDestroyed() {
    // Cleared only if it still points here, so a manager that has since taken over stays
    // registered.
    if (instance == this) instance = nullptr;
}

bool RainbowManger::CanDrop() {
    const RainbowManger* m = instance.get();
    // Without a manager the answer is false, the same as on the rainbow road.
    return m && !m->isInRainbow;
}

void RainbowManger::resetShow() {
    showTime = alpha = 0;
    Tempshow = false;
}

void RainbowManger::EnterRainbowRoad(int rainbowId) {
    RainbowRoadID = rainbowId;
    resetShow();
    // Set before the routine starts, which reads `openSpc` only after its wait.
    isInRainbow = openSpc = true;
    start(ShowWhiteFlash(), "ShowWhiteFlash");
}

void RainbowManger::EnterRewradRoad(int rewardRoadID) {
    RainbowRoadID = rewardRoadID;
    resetShow();
    isInRainbow = openSpc = true;
    start(DoInRewardRoad(), "DoInRewardRoad");
}

// The part both exits share. It clears `isInRainbow`, so a second exit call returns early and
// cannot renew the invincibility. The ground type turns normal here at once, ahead of the flash.
void RainbowManger::leave() {
    openSpc = isInRainbow = false;
    resetShow();
    if (PlayerControl* player = PlayerControl::Instance()) {
        Character* character = player->character.get();
        if (Healthy* health = character ? character->healthy.get() : nullptr)
            health->SetInvincible(kExitInvincible, true);
    }
    if (GroundManager* ground = GroundManager::Instance()) ground->groundType = GroundType::Normal;
}

void RainbowManger::ExitRainbowRoad() {
    if (!isInRainbow) return;
    leave();
    start(ShowWhiteFlash(), "ShowWhiteFlash");
}

void RainbowManger::ExitRewradRoad() {
    if (!isInRainbow) return;
    leave();
    start(DoOutRewardRoad(), "DoOutRewardRoad");
}

Routine RainbowManger::ShowWhiteFlash() {
    showBlank();
    showFlash = Enabled = true;
    co_await seconds(kFlashTime);
    showFlash = false;
    // The flag is read now, not when the routine began. If the road is entered at 0 seconds and
    // left at 0.5, the entry's routine passes false at 1 second and the exit's passes false again
    // at 1.5.
    relay(openSpc);
}

// Holds the runner for 1.5 + 1.5 + 1 = 4 seconds. The road changes after the first 1.5, the screen
// effect turns to fading out after 3, and control comes back at the end.
Routine RainbowManger::DoInRewardRoad() {
    showBlank();
    if (ScreenEffects* effects = cameraEffects()) effects->StartIn();
    PlayerControl* player = PlayerControl::Instance();
    Character* character = player ? player->character.get() : nullptr;
    // The minimum speed is noted before it is zeroed, so that it can be put back after the last
    // wait.
    const float minSpeed = character ? character->MinSpeed : 0;
    if (character) character->MinSpeed = 0;
    if (player) {
        player->setCurrentSpeed(0);
        player->speed = 0;
        player->setEnabled(false);
    }
    showFlash = Enabled = true;
    co_await seconds(kRewardChangeTime);
    showFlash = false;
    relay(openSpc);
    co_await seconds(kRewardChangeTime);
    if (ScreenEffects* effects = cameraEffects()) effects->StartOut();
    co_await seconds(kRewardRestTime);
    // The runner may have been rebuilt meanwhile: look it up again.
    if (PlayerControl* now = PlayerControl::Instance()) {
        if (Character* c = now->character.get()) c->MinSpeed = minSpeed;
        now->setEnabled(true);
    }
}

Routine RainbowManger::DoOutRewardRoad() {
    showBlank();
    if (ScreenEffects* effects = cameraEffects()) effects->StartIn();
    showFlash = Enabled = true;
    co_await seconds(kRewardChangeTime);
    showFlash = false;
    // Looked up again after the wait, since the camera or its effects may have gone in the
    // meantime.
    if (ScreenEffects* effects = cameraEffects()) effects->StartOut();
    co_await seconds(kRewardRestTime);
}

// Scene ids count from 1. For scene 2 with the entry "3_12,4_7," the trailing comma's empty piece
// is dropped and one of two pairs is drawn; "4_7" gives map 4, obstacle 7. A scene out of range,
// an empty entry or a pair without "_" leaves both at 0, as does a number that cannot be read, so
// callers should check `mapID`.
MapConfig RainbowManger::GetGoldLevelMapConfig(int sceneID) const {
    SorvikLog::Log("GetGoldLevelMapConfig");
    int mapID = 0, obstacleID = 0;
    if (sceneID >= 1 && sceneID <= int(GoldLevels.size())) {
        std::vector<std::string_view> entries;
        for (std::string_view entry : text::split(GoldLevels[sceneID - 1], ','))
            if (!entry.empty()) entries.push_back(entry);
        if (!entries.empty()) {
            const auto parts = text::split(entries[Random::range(0, int(entries.size()))], '_');
            if (parts.size() >= 2) {
                mapID = text::parseInt(parts[0]).value_or(0);
                obstacleID = text::parseInt(parts[1]).value_or(0);
            }
        }
    }
    return MapConfig(MapType::指定, sceneID, mapID, obstacleID, 0, 0, 1, 1);
}
