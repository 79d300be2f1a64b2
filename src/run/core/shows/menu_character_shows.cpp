#include "run/core/shows/menu_character_shows.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "meta/collection/game_model_helper.h"
#include "run/skills/bodies/player_model_controller.h"

namespace {
constexpr const char* kJump = "JumpFromWater";
constexpr const char* kIdle = "AwaitLocal";
constexpr const char* kFly = "fly";
}  // namespace

// ---------------------------------------------------------------- the frog

void StartSceneFlog::describe(Type<StartSceneFlog>& type) {
    type.field("ani", &StartSceneFlog::ani);
    type.field("child", &StartSceneFlog::child);
}
RIPPLE_TYPE(StartSceneFlog);

void StartSceneFlog::onStart() {
    // The routine starts on the first frame only: enabling again does not replay the jump.
    started_ = true;
    start(playAnim(), "playAnim");
}

void StartSceneFlog::onUpdate() {
    SceneObject* model = child.get();
    if (!started_ || isJump || !model) return;
    // A clip of a second or more puts the frog at its resting place at once.
    float share = std::min(ani ? ani->length(kJump) : 1.f, 1.f);
    glm::vec3 at = model->localPosition() * (1 - share);
    model->setLocalPosition(at);
    if (at == glm::vec3(0)) isJump = true;
}

void StartSceneFlog::onDisabled() {
    if (SceneObject* model = child.get()) model->setLocalPosition(kUnderWater);
}

Routine StartSceneFlog::playAnim() {
    Animation* clips = ani.get();
    if (!clips) co_return;
    clips->play(kJump);
    co_await seconds(clips->length(kJump));
    if (AnimationState* idle = clips->state(kIdle)) idle->wrapMode = WrapMode::Loop;
    if (Animation* again = ani.get()) again->play(kIdle);
}

// ---------------------------------------------------------------- the monkey

void StartSceneMonkey::describe(Type<StartSceneMonkey>& type) { type.field("ani", &StartSceneMonkey::ani); }
RIPPLE_TYPE(StartSceneMonkey);

void StartSceneMonkey::onEnabled() { start(playAnim(), "playAnim"); }

Routine StartSceneMonkey::playAnim() {
    co_await seconds(kDelay);
    Animation* clips = ani.get();
    if (!clips) co_return;
    clips->object().setActive(true);
    if (AnimationState* fly = clips->state(kFly)) fly->wrapMode = WrapMode::Once;
    clips->play(kFly);
}

// ---------------------------------------------------------------- the walking role

void BearShowControl::describe(Type<BearShowControl>& type) {
    type.field("startPoint", &BearShowControl::startPoint);
    type.field("endPoint", &BearShowControl::endPoint);
    type.field("totalTime", &BearShowControl::totalTime);
    type.field("roleModels", &BearShowControl::roleModels);
}
RIPPLE_TYPE(BearShowControl);

void BearShowControl::onEnabled() {
    isStartMove = false;
    startBearShow();
}

void BearShowControl::onStart() {
    // A scene's own loader readies its models at its start, after this show was enabled in the
    // same load: the first walk gets its second chance on the first frame.
    started_ = true;
    if (!isStartMove && !curBear) startBearShow();
}

void BearShowControl::startBearShow() {
    if (SceneObject* old = curBear.get()) destroy(*old);
    curBear.reset();
    bearModelControl.reset();
    SceneObject* from = startPoint.get();
    SceneObject* to = endPoint.get();
    if (!from || !to) return;
    totalDistance = glm::distance(from->localPosition(), to->localPosition());
    int index = draw(0, 2);
    draw(1, 3);  // drawn and not used, as the show always has
    GameModelHelper* roles =
        roleModels ? roleModels.get() : GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Role1);
    SceneObject* model = roles ? roles->loadModle(index).modelObj.get() : nullptr;
    if (!model) {
        // A menu without the role models shows no walk; said once. (A loader that is there
        // but not ready yet gets its second chance on the first frame.)
        if ((!roles || started_) && Console::once("BearShowControl: no role model"))
            Console::warning("BearShowControl: no role model to walk (role {})", index);
        return;
    }
    curBear = model;
    bearModelControl = model->getComponentInChildren<PlayerModelController>();
    model->setParent(&object());
    model->setLocalRotation(math::euler(0, 180, 0));
    model->setLocalPosition(from->localPosition());
    model->setLocalScale(glm::vec3(1));
    curTime = 0;
    isStartMove = true;
}

int BearShowControl::draw(int low, int high) {
    ownState_ ^= ownState_ << 13;
    ownState_ ^= ownState_ >> 17;
    ownState_ ^= ownState_ << 5;
    return high <= low ? low : low + static_cast<int>(ownState_ % static_cast<uint32_t>(high - low));
}

void BearShowControl::onUpdate() {
    SceneObject* model = curBear.get();
    SceneObject* from = startPoint.get();
    SceneObject* to = endPoint.get();
    if (!isStartMove || !model || !from || !to) return;
    glm::vec3 ahead = to->position() - model->position();
    if (glm::length(ahead) > 1e-6f) model->setRotation(math::lookRotation(ahead));
    // The walk speeds up from once to twice its pace over its course.
    curTime += Time::delta() * (curTime / totalTime + 1);
    glm::vec3 start = from->localPosition(), end = to->localPosition();
    model->setLocalPosition(start + curTime * (end - start) / totalTime);
    if (curTime < totalTime) return;
    isStartMove = false;
    std::swap(startPoint, endPoint);
    startBearShow();
}
