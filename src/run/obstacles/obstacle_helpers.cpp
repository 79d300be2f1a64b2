/*
 * Implements small components that work independently of one another on the object they sit on.
 * Most look up their partner component once, when created, enabled or started, keep a reference
 * and test it for null at each use. The timed ones gather frame time in a counter and set it back
 * to zero when they act. Enabling matters for reuse: it rearms the spawned effect and puts a
 * kicked body back to rest.
 */
#include "run/obstacles/obstacle_helpers.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/free_body.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/models/mesh_data.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/obstacle_component.h"

void OnAnimationEnd::describe(Type<OnAnimationEnd>& type) {
    type.field("animClip", &OnAnimationEnd::animClip);
    type.field("particle", &OnAnimationEnd::particle);
    type.field("particleTr", &OnAnimationEnd::particleTr);
    type.field("createTime", &OnAnimationEnd::createTime);
}
RIPPLE_TYPE(OnAnimationEnd);

void ParticleSystemControl::describe(Type<ParticleSystemControl>& type) {
    type.field("autoDestroy", &ParticleSystemControl::autoDestroy);
}
RIPPLE_TYPE(ParticleSystemControl);

void RandomAnimation::describe(Type<RandomAnimation>& type) {
    type.field("anims", &RandomAnimation::anims);
    type.field("p", &RandomAnimation::p);
}
RIPPLE_TYPE(RandomAnimation);

void RealTimeMeshCollider::describe(Type<RealTimeMeshCollider>& type) {
    type.field("refreshStep", &RealTimeMeshCollider::refreshStep);
}
RIPPLE_TYPE(RealTimeMeshCollider);

RIPPLE_TYPE(BounceObstacleFixCollider);

RIPPLE_TYPE(CanbeKick);
RIPPLE_TYPE(Troublemaker);

void OnAnimationEnd::onEnabled() {
    anim_ = getComponent<Animation>();
    isCreate = false;
}

void OnAnimationEnd::onUpdate() {
    // `isCreate` holds the spawn to one copy until onEnabled clears it.
    if (!particle || isCreate) return;
    Animation* anim = anim_.get();
    const AnimationState* state = anim ? anim->state(animClip) : nullptr;
    // The comparison is strict: with `createTime` 0.6 the copy appears in the first frame that
    // finds the clip beyond 60% of its length.
    if (!state || state->normalizedTime() <= createTime) return;
    isCreate = true;
    const SceneObject& at = particleTr ? *particleTr : object();
    SceneObject& copy = particle.instantiate();
    copy.setPosition(at.position());
    copy.setRotation(at.rotation());
}

void ParticleSystemControl::onCreated() { sys_ = getComponent<ParticleSystem>(); }

void ParticleSystemControl::onLateUpdate() {
    ParticleSystem* sys = sys_.get();
    if (isEnable && autoDestroy && sys && !sys->isAlive()) destroy(object());
}

// Needs `totalP` summed beforehand. With weights 1, 1 and 2 the total is 4: a roll of 60 gives c =
// 2.4, which lies in the third band (2 to 4), so the result is 2. A roll of 50 gives c = 2,
// exactly on a band's edge, so no band matches and the result is 0.
int RandomAnimation::Draw(int r) const {
    const float c = float(r) * 0.01f * float(totalP);
    float s = 0;
    for (int i = 0; i < int(p.size()); ++i) {
        if (s < c && c < s + float(p[i])) return i;
        s += float(p[i]);
    }
    return 0;
}

void RandomAnimation::onStart() {
    totalP = 0;
    for (int weight : p) totalP += weight;
    const int i = Draw(Random::range(0, 100));
    // There may be more weights than clips; a draw past the last clip leaves the name empty and
    // nothing is played.
    curAnim = i < int(anims.size()) ? anims[i] : std::string();
    ani_ = getComponent<Animation>();
    if (Animation* ani = ani_.get(); ani && !curAnim.empty()) ani->play(curAnim);
}

void RandomAnimation::onUpdate() {
    Animation* ani = ani_.get();
    if (!ani) return;
    upTime += Time::delta();
    if (upTime <= ani->length(curAnim)) return;
    // Cleared before the range check, so a draw that hits no clip waits for another length of the
    // current one before the next draw.
    upTime = 0;
    const int i = Draw(Random::range(0, 100));
    if (i >= int(anims.size())) return;
    curAnim = anims[i];
    ani->playQueued(curAnim);
}

void Troublemaker::onEnabled() {
    // A body that is already there keeps its own settings; this also stops a second one being
    // added when the object is enabled again.
    if (getComponent<FreeBody>()) return;
    // Moved by whatever carries it, never by its own step.
    object().addComponent<FreeBody>().useGravity = false;
}

void Troublemaker::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Obstacle")) return;
    // The collider may sit on a child of the obstacle, hence the search up through the parents.
    if (ObstacleComponent* obstacle = other.object().getComponentInParent<ObstacleComponent>())
        obstacle->OnDestroy();
}

void CanbeKick::onCreated() {
    // Has to be read before the first touch, because onTriggerEnter switches gravity on and
    // onEnabled restores the setting from here.
    if (const FreeBody* body = getComponent<FreeBody>()) fallsAtRest_ = body->useGravity;
}

void CanbeKick::onEnabled() {
    if (FreeBody* body = getComponent<FreeBody>()) {
        body->useGravity = fallsAtRest_;
        // Without this a reused copy would carry on with the speed of its last kick.
        body->velocity = glm::vec3(0);
    }
}

void CanbeKick::onTriggerEnter(Collider&) {
    FreeBody* body = getComponent<FreeBody>();
    if (!body) return;
    body->useGravity = true;
    body->addForce(object().forward() + object().up());
}

void RealTimeMeshCollider::onStart() {
    meshRender = getComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
    MeshCollider& trigger = object().addComponent<MeshCollider>();
    trigger.isTrigger = true;
    collider = trigger;
    // One mesh object serves all refreshes; Refresh overwrites its contents and gives up while it
    // is null.
    colliderMesh = std::make_shared<MeshData>();
}

void RealTimeMeshCollider::onUpdate() {
    if (!isStart) return;
    stepTime += Time::delta();
    if (stepTime < refreshStep) return;
    // Set to zero rather than reduced by the step, so overshoot is dropped: with a step of 0.7 and
    // frames of 0.5 seconds, refreshes come 1.0 second apart.
    stepTime = 0;
    Refresh();
}

void RealTimeMeshCollider::Refresh() {
    const SkinnedMeshRenderer* skinned = meshRender.get();
    MeshCollider* trigger = collider.get();
    if (!skinned || !trigger || !colliderMesh) return;
    *colliderMesh = skinned->bakeMesh();
    // The baked pose is in the renderer's space; the collider stands on this object.
    const glm::mat4 toHere = object().worldToLocal() * skinned->object().localToWorld();
    // The w of 1 makes the matrix apply its translation as well as its rotation and scale, as
    // points need.
    for (glm::vec3& p : colliderMesh->positions) p = glm::vec3(toHere * glm::vec4(p, 1));
    // Normals and tangents are still in the renderer's space once the positions have been moved,
    // so they are dropped rather than left out of step.
    colliderMesh->normals.clear();
    colliderMesh->tangents.clear();
    // The collider already holds this same pointer after the first refresh; passing null in
    // between makes the next call a change of mesh instead of a repeat.
    trigger->setMesh(nullptr);
    trigger->setMesh(colliderMesh);
}
