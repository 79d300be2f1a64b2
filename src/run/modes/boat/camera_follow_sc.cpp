/*
 * Drives a camera rig behind a target. SetCameraAttri picks a preset by copying it into
 * `curAttribute`; onLateUpdate eases the running values toward that copy, places the rig and then
 * turns it to the look point. onUpdate moves the `Cam` object sideways by lane, apart from the
 * rig's own path. The speed particles and the enemy close-up are named routines, so a new start or
 * a stop can cancel the one in progress. While the close-up is on, `openEnemy` makes
 * SetCameraAttri refuse presets other than 3.
 */
#include "run/modes/boat/camera_follow_sc.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/enemy_parts.h"

void CamareAttribute::describe(Type<CamareAttribute>& type) {
    type.field("info", &CamareAttribute::info);
    type.field("distance", &CamareAttribute::distance);
    type.field("height", &CamareAttribute::height);
    type.field("lookAtHeight", &CamareAttribute::lookAtHeight);
    type.field("shiftAngle", &CamareAttribute::shiftAngle);
}
RIPPLE_TYPE(CamareAttribute);

void CameraFollowSc::describe(Type<CameraFollowSc>& type) {
    type.field("attributes", &CameraFollowSc::attributes);
    type.field("target", &CameraFollowSc::target);
    type.field("positionTransform", &CameraFollowSc::positionTransform);
    type.field("Cam", &CameraFollowSc::Cam);
    type.field("SkyBox", &CameraFollowSc::SkyBox);
    type.field("AccParticle", &CameraFollowSc::AccParticle);
    type.field("Enemy", &CameraFollowSc::Enemy);
    type.field("enemyAnim", &CameraFollowSc::enemyAnim);
    type.field("healthy", &CameraFollowSc::healthy);
    type.field("PingPong", &CameraFollowSc::PingPong);
    type.field("distance", &CameraFollowSc::distance);
    type.field("height", &CameraFollowSc::height);
    type.field("lookAtHeight", &CameraFollowSc::lookAtHeight);
    type.field("shiftAngle", &CameraFollowSc::shiftAngle);
    type.field("heightDamping", &CameraFollowSc::heightDamping);
    type.field("rotationDamping", &CameraFollowSc::rotationDamping);
    type.field("shiftDamping", &CameraFollowSc::shiftDamping);
    type.field("distanceDamping", &CameraFollowSc::distanceDamping);
    type.field("maxShift", &CameraFollowSc::maxShift);
    type.method("StartSpeedEffect", &CameraFollowSc::StartSpeedEffect);
    type.method("StopSpeedEffect", &CameraFollowSc::StopSpeedEffect);
    type.method("SetCameraAttri", &CameraFollowSc::SetCameraAttri);
    type.method("SetCameraAttriDirect", &CameraFollowSc::SetCameraAttriDirect);
    type.method("SetSmoothLook", &CameraFollowSc::SetSmoothLook);
    type.method("HideEnemy", &CameraFollowSc::HideEnemy);
    type.order(100);  // after what it follows has moved
}
RIPPLE_TYPE(CameraFollowSc);

// The sine gives the keys (0, 0), (0.25, 0.5), (0.75, −0.5) and (1, 0). With no key at 0.5 the
// curve goes from its high to its low point in one sweep.
Curve CameraFollowSc::GetCurve() {
    std::vector<CurveKey> keys;
    for (int i = 0; i < 5; ++i) {
        if (i == 2) continue;  // the middle key goes
        keys.push_back({0.25f * static_cast<float>(i),
                        0.5f * std::sin(static_cast<float>(i) * glm::half_pi<float>()), 0, 0});
    }
    Curve curve(keys);
    curve.before = curve.after = CurveWrap::PingPong;
    return curve;
}

// Clears the shared reference only while it still points here, so a camera destroyed after its
// successor was created does not wipe the new one's entry.
void CameraFollowSc::onDestroyed() {
    if (self == this) self = nullptr;
}

// The pointer reaches into `attributes`, so callers copy what they need at once. An id outside the
// list gives null, and the callers then keep the present view.
const CamareAttribute* CameraFollowSc::preset(int id) const {
    return id >= 0 && id < static_cast<int>(attributes.size()) ? &attributes[static_cast<size_t>(id)]
                                                               : nullptr;
}

// With no presets listed, `curAttribute` keeps its built-in values, distance 10 and height 5.
void CameraFollowSc::Init() {
    if (const CamareAttribute* first = preset(0)) curAttribute = *first;
    currentDistance = curAttribute.distance;
    currentHeight = curAttribute.height;
    shiftAngle = curAttribute.shiftAngle;
    lookAtHeight = curAttribute.lookAtHeight;
    currentRotationAngle = 0;
    isSmoothLook = false;
}

bool CameraFollowSc::stopped() {
    return Master::gameState == GameState::Pause || Master::gameState == GameState::Die;
}

// Needs a target; both callers test for one first.
glm::vec3 CameraFollowSc::lookPoint() const {
    const SceneObject& t = *target;
    return t.position() + t.up() * currentLookatHeight;
}

void CameraFollowSc::onUpdate() {
    if (stopped()) return;
    const float dt = Time::delta();
    SceneObject& rig = positionTransform ? *positionTransform : object();
    if (EnabledPingPong) {
        h = PingPong.evaluate(static_cast<float>(Time::now()) * 50) * 0.2f;
        rig.setPosition(rig.position() + glm::vec3(0, h, 0));
        // The timer returns to 0 together with the flag, so the next request gets its full half
        // second. Setting the flag again midway does not extend the current one.
        time += dt;
        if (time > kShakeSeconds) {
            time = 0;
            EnabledPingPong = false;
        }
    }
    if (SceneObject* cam = Cam.get()) {
        // With the default `maxShift`, lane 1 eases the object to x = −1.5 and lane −1 to +1.5.
        // Without a player or character it goes to the middle.
        PlayerControl* player = PlayerControl::Instance();
        const int lane = player && player->character ? player->character->trackId : 0;
        cam->setLocalPosition(
            math::lerp(cam->localPosition(), glm::vec3(-maxShift * static_cast<float>(lane), 0, 0), dt * 5));
    }
}

void CameraFollowSc::onLateUpdate() {
    if (stopped() || !target) return;
    const float dt = Time::delta();
    const CamareAttribute& c = curAttribute;
    const SceneObject& t = *target;
    currentHeight = math::lerp(currentHeight, t.position().y + c.height, heightDamping * dt);
    currentShift = math::lerp(currentShift, c.shiftAngle, rotationDamping * dt);
    currentDistance = math::lerp(currentDistance, c.distance, distanceDamping * dt);
    currentLookatHeight = math::lerp(currentLookatHeight, c.lookAtHeight, heightDamping * dt);
    glm::vec3 p = t.position() - t.forward() * currentDistance + t.right() * currentShift;
    // Replaces the y that came from the forward and right vectors, so a target pitching on a slope
    // does not lift or drop the camera; the eased height alone decides.
    p.y = currentHeight;
    // The z is eased a second time, against its own value from the last frame, while x and y are
    // taken as computed.
    camPos = {p.x, p.y, math::lerp(camPos.z, p.z, dt * 3)};
    SceneObject& rig = positionTransform ? *positionTransform : object();
    rig.setPosition(camPos);
    const glm::vec3 q = lookPoint();
    glm::vec3 look = q;
    if (isSmoothLook) {
        lookPosition = math::lerp(lookPosition, q, dt * 10);
        look = lookPosition;
    }
    // Aims from the position just set; turning before moving would aim from the last frame's
    // place.
    rig.setRotation(math::lookRotation(look - rig.position()));
    if (SceneObject* sky = SkyBox.get()) sky->setPosition(rig.position());
}

// Stopping the old routine first keeps its ending from hiding the particles while the new duration
// still runs.
void CameraFollowSc::StartSpeedEffect(float duration) {
    stop("speedEffect");
    start(speedEffect(duration), "speedEffect");
}

Routine CameraFollowSc::speedEffect(float duration) {
    openEffect = true;
    if (SceneObject* particles = AccParticle.get()) particles->setActive(true);
    co_await seconds(duration);
    openEffect = false;
    if (SceneObject* particles = AccParticle.get()) particles->setActive(false);
}

// A cancelled routine never reaches its own clean-up after the wait, so the same steps are done
// here.
void CameraFollowSc::StopSpeedEffect() {
    if (!openEffect) return;
    stop("speedEffect");
    openEffect = false;
    if (SceneObject* particles = AccParticle.get()) particles->setActive(false);
}

void CameraFollowSc::StartEnemyClose() {
    stop("EnemyClose");
    start(EnemyClose(), "EnemyClose");
}

// Preset 1 is chosen before `openEnemy` goes up and preset 0 after it comes down, because
// SetCameraAttri refuses both ids while the flag is set. The flag lasts 6 s; the enemy stays
// visible one second longer, while the view eases back.
Routine CameraFollowSc::EnemyClose() {
    SetCameraAttri(1);
    openEnemy = true;
    if (SceneObject* enemy = Enemy.get()) {
        enemy->setActive(true);
        if (EnemyAnimSc* animation = enemyAnim.get()) {
            const Healthy* life = healthy.get();
            animation->PlayID = life && life->HealthyValue() < 1 ? EnemyAnimSc::kEat : EnemyAnimSc::kSwim;
        }
    }
    co_await seconds(kCloseUpSeconds);
    openEnemy = false;
    SetCameraAttri(0);
    co_await seconds(1);
    if (SceneObject* enemy = Enemy.get()) enemy->setActive(false);
}

// The cancelled routine can no longer lower `openEnemy`, so it is lowered here; left up, it would
// keep blocking SetCameraAttri.
void CameraFollowSc::HideEnemy() {
    stop("EnemyClose");
    openEnemy = false;
    if (SceneObject* enemy = Enemy.get()) enemy->setActive(false);
}

void CameraFollowSc::SetCameraAttri(int id) {
    if (openEnemy && id != 3) return;
    const CamareAttribute* chosen = preset(id);
    if (!chosen) return;
    curAttribute = *chosen;
    // This damping eases both the height and the look height, and it overwrites the value set in
    // the scene: 2 for preset 2, 1 for preset 3, which is the slowest, and 4 for the rest.
    heightDamping = id == 2 ? 2.0f : id == 3 ? 1.0f : 4.0f;
}

// Jumps where SetCameraAttri eases: the running distance and shift take the preset's values at
// once, so onLateUpdate has no gap left to close in them. It is not held back by `openEnemy`.
void CameraFollowSc::SetCameraAttriDirect(int id) {
    const CamareAttribute* chosen = preset(id);
    if (!chosen) return;
    curAttribute = *chosen;
    currentDistance = chosen->distance;
    currentHeight = chosen->height;
    currentShift = chosen->shiftAngle;
    lookAtHeight = chosen->lookAtHeight;
    if (!target) return;
    const SceneObject& t = *target;
    glm::vec3 p = t.position() - t.forward() * chosen->distance + t.right() * chosen->shiftAngle;
    p.y = chosen->height;
    (positionTransform ? *positionTransform : object()).setPosition(p);
}

void CameraFollowSc::SetSmoothLook(int sceneId) {
    isSmoothLook = sceneId == 2;
    // Starting from the present look point keeps the aim from swinging over from wherever
    // `lookPosition` was last left.
    if (isSmoothLook && target) lookPosition = lookPoint();
}
