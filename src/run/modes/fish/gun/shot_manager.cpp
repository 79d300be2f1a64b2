/*
 * Turns a touch into a paid volley and recycles the shots. SetTouchDown stores the touch and
 * raises shotDown; each update then aims, follows the player and, once shotTime has run out, tries
 * a volley. Any step that fails lowers shotDown, which ends the attempt and also hides lasers.
 * Shots move between activeList and poolList through takeShot and HidePoolShot.
 */
#include "run/modes/fish/gun/shot_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/game/master.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/modes/fish/gun/shot_ui_test.h"
#include "ui/hud/game_run_fish_ui.h"

namespace {
constexpr const char* kSurfaceLayer = "ShotSurface";
}  // namespace

void ShotObjectVO::describe(Type<ShotObjectVO>& type) {
    type.field("type", &ShotObjectVO::type);
    type.field("templatePath", &ShotObjectVO::templatePath);
}
RIPPLE_TYPE(ShotObjectVO);

void ShotManager::describe(Type<ShotManager>& type) {
    type.field("templateList", &ShotManager::templateList);
    type.field("shotSharkInterval", &ShotManager::shotSharkInterval);
    type.field("poolParent", &ShotManager::poolParent);
    type.field("shotSurface", &ShotManager::shotSurface);
    type.field("riverHalfWidth", &ShotManager::riverHalfWidth);
    type.field("riverHeight", &ShotManager::riverHeight);
    type.field("playerGap", &ShotManager::playerGap);
    type.method("AddTestData", &ShotManager::AddTestData);
    type.method("RemoveTestData", &ShotManager::RemoveTestData);
}
RIPPLE_TYPE(ShotManager);

void ShotManager::onCreated() {
    instance = this;
    trans = &object();
    // surfacePoint casts its ray against this layer alone, so the surface must be on it for a
    // touch to hit.
    if (SceneObject* surface = shotSurface.get()) surface->setLayer(layers::index(kSurfaceLayer));
}

void ShotManager::onDestroyed() {
    // A manager created later may have taken over the instance, and that one must stay registered.
    if (instance == this) instance.reset();
}

void ShotManager::SetTouchDown(glm::vec3 touchPosVal, int fingerId) {
    // A touch on a button of the interface is the button's.
    if (CharacterControl::CheckUIEventSystem(touchPosVal, fingerId)) return;
    // A touch outside a run or during a payment wait also clears an earlier one, whereas a touch
    // on the interface leaves the flags as they were.
    const bool wanted = Master::IsGameRun() && !isWaitPay;
    touchDown = shotDown = wanted;
    if (wanted) touchPos = touchPosVal;
}

void ShotManager::SetTouchUp() { touchDown = shotDown = false; }

void ShotManager::onUpdate() {
    if (shotDown) aim();
    // The gun sails with the player along the river.
    if (const PlayerControl* player = PlayerControl::Instance()) {
        glm::vec3 at = object().position();
        at.z = player->object().position().z;
        object().setPosition(at);
    }
    // The timer stops at 0 while nothing is fired, so the first touch after a pause fires without
    // waiting.
    if (shotTime >= 0) shotTime -= Time::delta();
    if (shotTime <= 0) {
        shotTime = 0;
        tryVolley();
    }
    if (shotDown && !touchDown) shotDown = false;
}

std::optional<glm::vec3> ShotManager::surfacePoint(glm::vec3 screen) const {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    // The ray starts on the near plane and runs through the point one unit deeper under the same
    // pixel, which gives its direction under any camera projection.
    const glm::vec3 eye = camera->screenToWorldPoint({screen.x, screen.y, camera->nearClip});
    const glm::vec3 through =
        math::normalize(camera->screenToWorldPoint({screen.x, screen.y, camera->nearClip + 1}) - eye);
    const std::optional<RaycastHit> hit =
        Physics::raycast(eye, through, camera->farClip, layers::mask({kSurfaceLayer}));
    if (!hit) return std::nullopt;
    return hit->point;
}

void ShotManager::aim() {
    const std::optional<glm::vec3> at = surfacePoint(touchPos);
    if (!at) {
        shotDown = false;
        // The surface lies under every point of the water and shore in view: this was a touch on the sky.
        SorvikLog::Error("点击屏幕出错,超出范围！");
        return;
    }
    // Kept relative to the manager so that the aim travels along the river with the gun; readers
    // add the manager's position back.
    shotDownPos = *at - object().position();
}

// The first entry wins when a type is listed twice. The pointer leads into templateList and holds
// only until that list changes.
ShotObjectVO* ShotManager::entryOf(ShotType t) {
    auto it = std::find_if(templateList.begin(), templateList.end(),
                           [t](const ShotObjectVO& e) { return e.type == t; });
    return it == templateList.end() ? nullptr : &*it;
}

bool ShotManager::configure() {
    ShotUITest* test = ShotUITest::instance.get();
    GameRunFishUI* hud = GameRunFishUI::current();
    // The test settings take precedence over the display; with neither, the type is -1 and no
    // entry is looked up.
    const int type = test ? test->game_getBulletType() : hud ? hud->game_getBulletType() : -1;
    // −1 is the bonus rows' "no bullet type": there is nothing to configure a volley from.
    ShotObjectVO* entry = type > 0 ? entryOf(static_cast<ShotType>(type)) : nullptr;
    if (!entry || entry->templatePath.empty()) {
        if (reported_.insert(type).second)
            SorvikLog::Error(fmt::format("不能发射！子弹类型 {} 没有配置或模板", type));
        return false;
    }
    if (!configVO || int(configVO->type) != type) shotTime = 0;
    // Reaching this point means type is above 0, which only the test settings or the display can
    // supply, so hud is set whenever test is not.
    ShotConfigVO& config = configVO ? *configVO : configVO.emplace();
    config.type = static_cast<ShotType>(type);
    config.count = test ? test->game_getBulletNumber() : hud->game_getBulletNumber();
    config.speed = test ? test->game_getBulletSpeed() : float(hud->game_getBulletSpeed());
    config.sendTime = test ? test->game_getBulletInterval() : hud->game_getBulletInterval();
    // The class is the type's high four bits: 34 / 16 = 2, a dart.
    config.shotClass = static_cast<ShotClass>(type / 16);
    return true;
}

void ShotManager::tryVolley() {
    if (!shotDown) return;
    ShotUITest* test = ShotUITest::instance.get();
    GameRunFishUI* hud = GameRunFishUI::current();
    if (!test && !hud) {
        shotDown = false;
        SorvikLog::Log("不能发射！条件不成立！");
        return;
    }
    // The configuration first: a volley that cannot fly is not paid for.
    if (!configure()) {
        shotDown = false;
        return;
    }
    const bool paid = test ? test->game_isEnableShoot() : hud->game_isEnableShoot();
    if (!paid) {
        shotDown = false;
        SorvikLog::Log("不能发射！金币不足！");
        return;
    }
    const ShotConfigVO& config = *configVO;
    const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
    // Set before any shot is made, so the interval runs even if the volley breaks off. While the
    // award shark is on, the manager's own interval replaces the configured one.
    shotTime = award && award->IsRewardShark() ? shotSharkInterval : config.sendTime;
    const glm::vec3 right = object().right();
    glm::vec3 start = launchPoint() + playerGap;
    glm::vec3 aimAt = shotDownPos;
    for (int i = 0; i < config.count; ++i) {
        ShotBase* shot = takeShot(config.type);
        if (!shot) break;
        // Centres the volley on the aim line, using the first shot's gap since none is known
        // earlier. With 3 shots and gap 4 the shift is 4, putting them at -4, 0 and 4; with 2
        // shots they sit at -2 and 2. Start and aim shift alike, which keeps the flights parallel.
        if (i == 0 && config.count > 1) {
            const glm::vec3 shift = right * shot->gap * float(config.count - 1) / 2.0f;
            start -= shift;
            aimAt -= shift;
        }
        shot->speed = config.speed;
        SceneObject& s = shot->object();
        const glm::vec3 offset = right * shot->gap * float(i);
        // The position must be set before the target, because the height and the direction below
        // are read from where the shot now stands.
        s.setLocalPosition(start + offset);
        glm::vec3 target = object().position() + aimAt + offset;
        target.y = s.position().y;
        s.setRotation(math::lookRotation(target - s.position()));
        // A launched shot uses up the touch, so another volley needs a new SetTouchDown call.
        touchDown = shotDown = false;
    }
}

// Returns an active shot of the type, pooled if possible and new otherwise, or null when the type
// has no entry or its template carries no ShotBase.
ShotBase* ShotManager::takeShot(ShotType t) {
    ShotObjectVO* entry = entryOf(t);
    if (!entry) return nullptr;
    if (!entry->loaded) {
        // Marked first, so the templates are looked up once per entry, including a trail that does
        // not exist.
        entry->loaded = true;
        entry->template_ = TemplateRef(entry->templatePath);
        const std::string trail = entry->templatePath + "_Trail";
        if (content::templateExists(trail)) entry->trailTemplate = TemplateRef(trail);
    }
    ShotBase* shot = nullptr;
    for (auto it = poolList.rbegin(); it != poolList.rend(); ++it)
        if (ShotBase* pooled = it->get(); pooled && pooled->type == t) {
            shot = pooled;
            // A reverse iterator's base is one past its element, so stepping on before base()
            // names the element itself. The erase invalidates the iterator, hence the break.
            poolList.erase(std::next(it).base());
            break;
        }
    if (!shot) {
        SceneObject& made = entry->template_.instantiate(poolParent.get() ? poolParent.get() : &object());
        shot = made.getComponent<ShotBase>();
        if (!shot) {
            destroy(made);
            return nullptr;
        }
        shot->type = t;
        // The number counts the listed shots before this one joins: 2 pooled and 3 active give
        // Shot_5.
        made.setName(fmt::format("Shot_{}", poolList.size() + activeList.size()));
        shot->shotClass = configVO ? configVO->shotClass : static_cast<ShotClass>(int(t) / 16);
        shot->riverHalfWidth = riverHalfWidth;
        shot->riverHeight = riverHeight;
        made.setLocalScale(glm::vec3(1));
    }
    shot->object().setActive(true);
    if (entry->trailTemplate) {
        if (SceneObject* holder = shot->trailParent.get()) {
            // A reused shot still holds the trail of its last flight; removing it at once leaves
            // room for a fresh one.
            if (holder->childCount() > 0) destroyImmediate(*holder->child(0));
            SceneObject& trail = entry->trailTemplate.instantiate(holder);
            trail.setLocalPosition(glm::vec3(0));
            trail.setLocalRotation(glm::quat(1, 0, 0, 0));
            trail.setLocalScale(glm::vec3(1));
            trail.setActive(true);
        }
    }
    activeList.emplace_back(shot);
    return shot;
}

void ShotManager::HidePoolShot(ShotBase* shot) {
    if (!shot) return;
    // Also drops entries whose shot no longer exists.
    std::erase_if(activeList, [shot](const Ref<ShotBase>& s) { return s.get() == shot || !s; });
    shot->object().setLocalPosition(kParked);
    // Hiding a shot twice must not list it twice, or takeShot could hand the same object to two
    // launches.
    if (std::find_if(poolList.begin(), poolList.end(),
                     [shot](const Ref<ShotBase>& s) { return s.get() == shot; }) == poolList.end())
        poolList.emplace_back(shot);
    shot->object().setActive(false);
}

void ShotManager::blowNone(glm::vec3 worldPosition) {
    // Reports a miss to the display as a catch of 0 at the shot's screen position; nothing is
    // reported while test settings exist.
    if (ShotUITest::instance) return;
    GameRunFishUI* hud = GameRunFishUI::current();
    const Camera* camera = Camera::main();
    if (hud && camera) hud->game_catchFish(0, camera->worldToScreenPoint(worldPosition), 0, false);
}

void ShotManager::AddTestData() {
    if (!getComponent<ShotUITest>()) object().addComponent<ShotUITest>();
}

void ShotManager::RemoveTestData() {
    if (ShotUITest* test = getComponent<ShotUITest>()) destroyImmediate(*test);
}

// Measured from the manager, as tryVolley's local positions need. Without a gun the player's
// position serves, and without a player the volley starts at the manager itself, plus playerGap.
glm::vec3 ShotManager::launchPoint() const {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return glm::vec3(0);
    const SceneObject* gun = player->sendShotTrans.get();
    const glm::vec3 at = gun ? gun->position() : player->object().position();
    return at - object().position();
}
