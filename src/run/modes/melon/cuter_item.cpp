/*
 * Runs one thrown melon from init to clean-up. init locks the runner's control and starts the
 * flight routine, which moves the melon each frame, sets the time scale and from it decides
 * whether cutting is open. onUpdate reads that flag, adds up the cutting time and turns finger
 * passes into onCut. The endings hand over to the station's destroyObjs. destroyThis, onDisabled
 * and onDestroyed share cleaned_, so whichever comes first hands back the coins.
 */
#include "run/modes/melon/cuter_item.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/music_manager.h"
#include "run/core/camera/tap_ray.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/teach/gesture.h"

void CuterItem::describe(Type<CuterItem>& type) {
    type.field("cutEffect", &CuterItem::cutEffect);
    type.method("destroyThis", &CuterItem::destroyThis);
}
RIPPLE_TYPE(CuterItem);

namespace {
constexpr float kTapReach = 1000;
constexpr int kCoinSpawnId = 1;
}  // namespace

void CuterItem::setControl(bool on) {
    PlayerControl* control = PlayerControl::Instance();
    if (!control) return;
    if (CharacterState* state = control->characterState.get()) state->canControl = on;
    if (Character* body = control->character.get()) body->isCanControl = on;
}

void CuterItem::init(CutMelonControl& station, const CuterProperty& property) {
    if (!thrown_) {
        thrown_ = true;
        ++thrownCount_;
    }
    target = station;
    cuterProperty = property;
    PlayerControl* control = PlayerControl::Instance();
    player = control ? Ref<SceneObject>(control->object()) : Ref<SceneObject>();
    // A non-null list also marks a game in progress: onDisabled and dropCoins test it.
    coinList = std::make_unique<std::vector<Ref<SceneObject>>>();
    isShowToturial = false;
    isCanMove = true;
    isCanCut = false;
    cleaned_ = false;
    setControl(false);
    start(flight(), "flight");
}

Routine CuterItem::flight() {
    SceneObject* p = player.get();
    // The starting distance is the yardstick for tilt and slowdown; its floor of 0.001 keeps the
    // divisions by d0 valid when the melon starts on the runner.
    const float d0 = p ? std::max(glm::distance(object().position(), p->position()), 0.001f) : 1;
    while (isCanMove && player) {
        SceneObject& self = object();
        PlayerControl* control = PlayerControl::Instance();
        const float v = control ? control->currentSpeed() : 0;
        const glm::vec3 at = player->position();
        self.setRotation(math::lookRotation(at - self.position()));
        const float a = 45 * std::max(1.0f, glm::distance(self.position(), at) / d0);
        // a is at least 45, so with throwHeight 17 the clamp yields -17, a steady upward pitch on
        // top of the fresh aim at the runner.
        const float tilt = std::clamp(-a, -cuterProperty.throwHeight, cuterProperty.throwHeight);
        self.setRotation(self.rotation() * math::euler(tilt, 0, 0));
        const float d = glm::distance(self.position(), at);
        if (d < cuterProperty.slowEndDistance) {
            Time::setScale(1);
        } else if (d < cuterProperty.slowStartDistance) {
            if (!isShowToturial) {
                isShowToturial = true;
                if (TutorialManager* tutorial = TutorialManager::instance.get())
                    tutorial->ShowTutorial(Gesture::Dark, nullptr);
            }
            // With d0 = 70, a distance of 20 gives 1 - 1.2 * 50 / 70, about 0.14; at 12 the result
            // of about 0.006 is raised to kSlowFloor.
            Time::setScale(std::max(1 - 1.2f * (d0 - d) / d0, kSlowFloor));
        }
        // Read after the scale is set, so cutting closes in the same pass in which slowEndDistance
        // brings time back to normal.
        isCanCut = Time::scale() <= 0.5f;
        if (d < kHitDistance) {
            Time::setScale(1);
            if (CutMelonControl* station = target.get()) station->destroyObjs();
            co_return;
        }
        // The step is capped at the remaining distance, so a long frame cannot carry the melon
        // further than the runner is away.
        self.setPosition(self.position() + self.forward() * std::min(v * Time::delta(), d));
        co_await nextFrame();
    }
}

void CuterItem::onUpdate() {
    if (isCanCut) {
        fixTime += Time::delta();
        if (fixTime >= kCutSeconds) {
            // The cutting window is over: the station ends the throw, as a melon that arrives does.
            if (CutMelonControl* station = target.get())
                station->destroyObjs();
            else
                destroyThis();
            return;
        }
        const bool held = Input::pointerHeld() || Input::pointerPressed();
        if (held && !isPress) SorvikLog::Log("MouseDown:", 0, ",", 0);
        if (!held && isPress) SorvikLog::Log("MouseUp");
        isPress = held;
    }
    const bool over = isPress && tapRayHit(Camera::main(), kTapReach) == &object();
    // Only the frame in which the finger comes onto the melon counts; holding it there adds no
    // cuts, while leaving and returning makes another.
    if (over && !pointerOver_) onCut();
    pointerOver_ = over;
}

void CuterItem::onCut() {
    ++curCutCount;
    if (MusicManager* music = MusicManager::instance.get(); music && !cuterProperty.cutSound.path.empty())
        music->Play(cuterProperty.cutSound);
    if (cutEffect)
        destroy(cutEffect.instantiate(object().position(), glm::quat(1, 0, 0, 0)), kCutEffectSeconds);
    // With cutCount 10, cuts 1 to 10 drop coins and number 11 ends the game, after its sound and
    // effect were started.
    if (curCutCount > cuterProperty.cutCount) {
        Time::setScale(1);
        if (CutMelonControl* station = target.get()) station->destroyObjs();
        return;
    }
    dropCoins();
}

void CuterItem::dropCoins() {
    SpawnManager* pool = SpawnManager::Instance();
    const int n = cuterProperty.dropCoinPerCut;
    if (!pool || n <= 0) return;
    const int base = Random::range(0, 360);
    // Integer division: 5 coins give 72, so with a base of 100 each coin is turned by a random yaw
    // between about 28 and 172 degrees. The check above keeps n from being zero here.
    const int spread = 360 / n;
    ObstacleGroup* group = nullptr;
    if (GroundManager* grounds = GroundManager::Instance())
        if (Ground* ground = grounds->curGround.get())
            if (Obstacles* obstacles = ground->getComponent<Obstacles>())
                group = obstacles->obstacleGroup.get();
    for (int i = 0; i < n && coinList; ++i) {
        SceneObject* coin = pool->GetSpawnObject(static_cast<SpawnType>(55), kCoinSpawnId);
        if (!coin) continue;
        if (PickupSpawn* pickup = coin->getComponent<PickupSpawn>()) pickup->Init(true, nullptr);
        coin->setPosition(object().position());
        coin->setRotation(coin->rotation() *
                          math::euler(0, static_cast<float>(base + Random::range(-spread, spread)), 0));
        coin->setActive(true);
        if (group) group->addPickupSpawnToList(*coin, false);
        coinList->emplace_back(*coin);
    }
}

void CuterItem::collectAllCoin() {
    if (!coinList) return;
    for (const Ref<SceneObject>& coin : *coinList)
        if (SceneObject* c = coin.get())
            if (PickupSpawn* pickup = c->getComponent<PickupSpawn>()) pickup->startMagnet = true;
    coinList.reset();
}

void CuterItem::destroyThis() {
    if (cleaned_) return;
    // Set before anything else, since destroying the object leads to the other clean-up hooks.
    cleaned_ = true;
    setControl(true);
    collectAllCoin();
    stop("flight");
    isCanMove = false;
    isCanCut = false;
    target = nullptr;
    player = nullptr;
    Time::setScale(1);
    destroy(object());
}

// init has to come after this, as its lock on control would otherwise be undone.
void CuterItem::onEnabled() { setControl(true); }

void CuterItem::onDisabled() {
    // Put away with its road piece before the game ended: the slowed time must not stay.
    if (!cleaned_ && coinList) {
        cleaned_ = true;
        setControl(true);
        collectAllCoin();
        isCanMove = isCanCut = false;
        Time::setScale(1);
    }
}

void CuterItem::onDestroyed() {
    if (!cleaned_) {
        cleaned_ = true;
        collectAllCoin();
        Time::setScale(1);
    }
    // Outside the check, so control comes back even when the clean-up already ran.
    setControl(true);
}
