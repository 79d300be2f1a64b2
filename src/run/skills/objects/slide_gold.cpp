/*
 * Moves a slide coin up and down, and collects it when a stroke crosses it during the fall.
 * onUpdate ages, spins and moves the coin, then asks strokedOver, and a hit leads to OnSlided,
 * which pays the coin and hops it back to the pool. The actived flag guards all of this: once it
 * is down, by collection, time-out or disabling, onUpdate does nothing.
 */
#include "run/skills/objects/slide_gold.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "meta/music_manager.h"
#include "run/core/graphics/quality_manager.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/game_run_ui.h"

namespace {
constexpr float kSpinRate = 180;              ///< degrees per second about the coin's up axis
constexpr float kStrokeReach = 99;            ///< world units of the stroke's ray
constexpr float kHopPower = 2, kHopTime = 1;  ///< the collected coin's hop: height, seconds
constexpr float kSparkleLift = 0.5f, kSparkleBack = -0.3f;
}  // namespace

void SlideGold::describe(Type<SlideGold>& type) {
    type.field("rotateTarget", &SlideGold::rotateTarget);
    type.field("gravy", &SlideGold::gravy);
    type.field("accMinY", &SlideGold::accMinY);
    type.field("accMaxY", &SlideGold::accMaxY);
    type.field("collectTime", &SlideGold::collectTime);
}
RIPPLE_TYPE(SlideGold);
RIPPLE_TYPE(SeaSurfGold);

// The coin is pooled, so each enabling has to undo the last use: age, scale, model turn and speed
// all start afresh.
void SlideGold::onEnabled() {
    actived = true;
    curSpeedY = Random::range(accMinY, accMaxY);
    object().setLocalScale(glm::vec3(1));
    if (SceneObject* model = rotateTarget.get()) model->setLocalEulerAngles(glm::vec3(0));
    overTime = 0;
}

void SlideGold::onDisabled() { actived = false; }

void SlideGold::onUpdate() {
    if (!actived) return;
    const float dt = Time::delta();
    if ((overTime += dt) >= collectTime) {
        // Lowered before the coin is handed back, so no further update can return it a second
        // time.
        actived = false;
        SpawnManager::PutbackSpawnObject(&object());
        return;
    }
    if (SceneObject* model = rotateTarget.get())
        model->setLocalRotation(model->localRotation() *
                                glm::angleAxis(glm::radians(kSpinRate * dt), glm::vec3(0, 1, 0)));
    // The fall speed is capped at gravy. With gravy 13 and a launch at 13, the coin turns after
    // about 1 s, some 6.5 units up, and reaches the cap of -13 about 1 s later.
    curSpeedY = std::max(curSpeedY - gravy * dt, -gravy);
    object().setLocalPosition(object().localPosition() + glm::vec3(0, curSpeedY * dt, 0));
    if (curSpeedY > 0) return;  // rising: out of reach
    if (strokedOver()) OnSlided();
}

bool SlideGold::strokeAt(glm::vec2& screen) {
    // The mouse is a finger: a stroke is a held finger that moved this step.
    if (!Input::pointerHeld()) return false;
    bool moved = false;
    for (const InputEvent& e : Input::events()) moved |= e.kind == InputEventKind::PointerMove;
    if (!moved) return false;
    screen = Input::pointerPosition();
    return true;
}

bool SlideGold::strokedOver() const {
    glm::vec2 pointer;
    Camera* camera = Camera::main();
    if (!camera || !strokeAt(pointer)) return false;
    const glm::vec2 size = RenderScene::screenSize();
    const glm::vec3 eye = camera->object().position();
    // The pointer's y is flipped for the camera: in a window 600 high, a y of 100 becomes 500.
    const glm::vec3 far = camera->screenToWorldPoint({pointer.x, size.y - pointer.y, kStrokeReach});
    auto hit = Physics::raycast(eye, far - eye, kStrokeReach);
    // The object hit must be this very coin; if the ray reports something else, the stroke does
    // not count for it.
    return hit && &hit->object() == &object();
}

void SlideGold::OnSlided() {
    // Comes first so that onUpdate stops moving the coin, cannot time it out during the hop, and
    // cannot collect it twice.
    actived = false;
    const bool low = QualityManager::isLow;
    if (MusicManager* music = MusicManager::instance.get(); music && !low) music->PlayCoin();
    PlayerControl* player = PlayerControl::Instance();
    // Low quality drops the sound and the sparkle only; the coin is still paid and shown on the
    // HUD.
    if (!low && player) {
        AssetManager* assets = AssetManager::instance();
        if (SceneObject* sparkle = assets ? assets->getPickupParticle() : nullptr) {
            const Character* c = player->character.get();
            sparkle->setParent(&player->object(), false);
            sparkle->setLocalPosition({0, (c ? c->surfHeight : 0) + kSparkleLift, kSparkleBack});
            sparkle->setActive(true);
        }
    }
    GameDataManager::addVal(G_DataType::Coin_Collection, 1);
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowCoinEffect(object().position());
    const glm::vec3 at = object().localPosition();
    // The hop outlives this call, so it holds a Ref and checks it at the end, in case the coin is
    // gone by then. It lands at local height 0, whatever height the coin was stroked at.
    Ref<SceneObject> self = object();
    tween::jumpLocal(self, {at.x, 0, at.z}, kHopPower, 1, kHopTime).onComplete([self] {
        if (SceneObject* coin = self.get()) SpawnManager::PutbackSpawnObject(coin);
    });
}
