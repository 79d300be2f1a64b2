/*
 * Turns a tap into shots and steps those shots until they can be put away. A tap is cast as a ray
 * from the camera; what it meets decides between a homing bullet, a scatter volley and a free
 * shot, and CreateBullet supplies the object from a pool or a template. UpdateBullet then advances
 * the live bullets first and the lightning chains after them, since a chain waits for its bolt's
 * strike. Gun bullets go back to this manager's pool and skill bullets to the spawn manager, so
 * the list a bullet sits in settles who takes it back. Target refs can die at any time, so code
 * that dereferences enemyList prunes it first.
 */
#include "run/enemies/bullet_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/music_manager.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/carrot_boss.h"
#include "run/enemies/enemy.h"
#include "run/enemies/fly_enemy.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {

/// A carrot boss is hit at any range.
bool unlimitedRange(const SceneObject& target) { return target.getComponent<CarrotBoss>() != nullptr; }

Collider* firstCollider(const SceneObject& target) { return target.getComponentInChildren<Collider>(); }

// Aims at the middle of the first collider; a target without one is measured at its object's
// position.
glm::vec3 colliderCentre(const SceneObject& target) {
    const Collider* c = firstCollider(target);
    return c ? c->bounds().center() : target.position();
}

// Looks on the object itself and not on its parents, so an entry of enemyList must be the object
// that carries the enemy component.
EnemyBase* enemyOf(const SceneObject& target) { return target.getComponent<EnemyBase>(); }
}  // namespace

void ScatteredRandomAngleRange::describe(Type<ScatteredRandomAngleRange>& type) {
    type.field("minAngle", &ScatteredRandomAngleRange::minAngle);
    type.field("maxAngle", &ScatteredRandomAngleRange::maxAngle);
}

void ScatteredRandomAngle::describe(Type<ScatteredRandomAngle>& type) {
    type.field("rotate_x", &ScatteredRandomAngle::rotate_x);
    type.field("rotate_y", &ScatteredRandomAngle::rotate_y);
}

void ScatteredRandomAngleArray::describe(Type<ScatteredRandomAngleArray>& type) {
    type.field("scatteredRangeArray", &ScatteredRandomAngleArray::scatteredRangeArray);
}

// Each counted strike costs one of maxCount, and the next bolt is made only while some are left.
// With maxCount 3 the first strike leaves 2 and makes a second bolt, the next leaves 1 and makes a
// third, and the third strike leaves 0 and ends the chain.
bool BulletShootRepeat::Update() {
    // Forgetting dead and inactive enemies keeps the list short and lets an enemy object that
    // comes back into play be struck again.
    std::erase_if(closeList, [](const Ref<EnemyBase>& e) {
        return !e || e->CheckDead() || !e->object().activeInHierarchy();
    });
    Bullet* bolt = curBullet.get();
    if (bolt && bolt->isFlyEnd && create) {
        --maxCount;
        bolt->isFlyEnd = false;  // this strike is counted
        if (maxCount > 0) {
            Bullet* next = create(*this);
            // A null result, when no further target is found, is stored too and ends the chain at
            // the return below.
            curBullet = next;
            bolt = next;
        }
    }
    // After a jump this looks at the new bolt, not the one that struck. A bolt whose flight ended
    // without a counted strike ends the chain here.
    return maxCount <= 0 || !bolt || bolt->isEffectHit;
}

bool BulletShootRepeat::CheckEnemyUsed(const EnemyBase& enemy) const {
    return std::any_of(closeList.begin(), closeList.end(),
                       [&](const Ref<EnemyBase>& e) { return e.get() == &enemy; });
}

void BulletManager::describe(Type<BulletManager>& type) {
    type.field("shootPoint", &BulletManager::shootPoint);
    type.field("minShootDistance", &BulletManager::minShootDistance);
    type.field("minShiftDistance", &BulletManager::minShiftDistance);
    type.field("depth", &BulletManager::depth);
    type.field("resurrectionDis", &BulletManager::resurrectionDis);
    type.field("maxRepeatBulletCount", &BulletManager::maxRepeatBulletCount);
    type.field("scatteredRangeConfig", &BulletManager::scatteredRangeConfig);
    type.method("Resurrection", &BulletManager::Resurrection);
    type.method("UpdateBullet", &BulletManager::UpdateBullet);
}
RIPPLE_TYPE(BulletManager);

void BulletManager::onCreated() {
    // The muzzle's own local position is kept as the base for every gun's offset, so
    // SetBulletPrefab can place the muzzle afresh each time.
    instance = this;
    if (SceneObject* muzzle = shootPoint.get()) localShootPos = muzzle->localPosition();
}

void BulletManager::onDestroyed() {
    // Clears the shared reference only if it still points here, so a manager created later keeps
    // its place.
    if (instance == this) instance.reset();
}

void BulletManager::onEnabled() {
    // The holder is looked up by name before one is made, so an existing "Bullet" object is reused
    // where it stands; only a new one is put at the origin.
    if (!bulletObj) {
        SceneObject* holder = SceneObject::find("Bullet");
        if (!holder) {
            holder = &SceneObject::create("Bullet");
            holder->setPosition(glm::vec3(0));
        }
        bulletObj = holder;
    }
}

// Returns null when there is neither a muzzle nor a player, so callers must check.
SceneObject* BulletManager::Muzzle() const {
    if (SceneObject* muzzle = shootPoint.get()) return muzzle;
    PlayerControl* player = PlayerControl::Instance();
    return player ? &player->object() : nullptr;
}

float BulletManager::AttackDistance() const { return GameRunUI::s_equipmentProperty().attackDistance; }

void BulletManager::SetBulletPrefab(int type, int count) {
    // Stored before the early return, so the same gun with a new count still takes the new count.
    maxRepeatBulletCount = count;
    if (type < 1 || type == bulletID) return;
    bulletID = type;
    // Bullets of the former gun leave the books here, along with their chains and volleys.
    // skillBulletList stays, because its bullets don't depend on the gun.
    bulletList.clear();
    bulletPool.clear();
    repeatBulletList.clear();
    scatteredBulletList.clear();
    const std::string name = "Bullet_" + std::to_string(type);
    auto cached = bulletPrefabList.find(name);
    if (cached == bulletPrefabList.end()) {
        const std::string path = "Bullet/" + name;
        TemplateRef loaded;
        if (content::templateExists(path))
            loaded = TemplateRef(path);
        else
            Console::warning("shooting: no bullet template {}; this gun fires nothing", path);
        // An empty reference is cached as well, so a template that doesn't exist is looked up and
        // warned about once per type.
        cached = bulletPrefabList.emplace(name, loaded).first;
    }
    bulletPrefab = cached->second;
    if (bulletPrefab) {
        // The template's own settings: read from a copy made once and kept in the pool.
        SceneObject& probe = bulletPrefab.instantiate(bulletObj.get());
        // The probe ends up in the pool, where bullets wait inactive.
        probe.setActive(false);
        if (const Bullet* shape = probe.getComponent<Bullet>()) {
            shootType = shape->shootType;
            if (SceneObject* muzzle = shootPoint.get())
                muzzle->setLocalPosition(localShootPos + shape->shootOffset);
        }
        // Clears out the former gun's bullets, which live under the holder. The children are
        // copied first because detaching one changes the list being walked.
        if (SceneObject* holder = bulletObj.get())
            for (SceneObject* old :
                 std::vector<SceneObject*>(holder->children().begin(), holder->children().end()))
                if (old != &probe) {
                    // Detached before destroy, so the holder stops listing it at once.
                    old->setParent(nullptr);
                    destroy(*old);
                }
        // The pool takes only objects with a Bullet, because CreateBullet hands out the first live
        // entry and gives up if that has none.
        if (probe.getComponent<Bullet>())
            bulletPool.emplace_back(&probe);
        else
            destroy(probe);
    }
}

bool BulletManager::CanShootEnemy(EnemyBase& enemy) const {
    return enemy.CanShoot() && InShootingCone(enemy.object());
}

// Measures along the muzzle's axes in units: distance ahead and distance to either side, with
// height ignored. With the default limits of 0.5 and 20, a target 30 ahead and 12 to the right
// passes, while one 25 to the right or 0.3 ahead does not.
bool BulletManager::InShootingCone(const SceneObject& target) const {
    const SceneObject* muzzle = Muzzle();
    if (!muzzle) return false;
    const glm::vec3 offset = colliderCentre(target) - muzzle->position();
    return glm::dot(muzzle->forward(), offset) >= minShootDistance &&
           std::abs(glm::dot(muzzle->right(), offset)) <= minShiftDistance;
}

bool BulletManager::CanShootTarget(const SceneObject& hit) {
    // A road enemy settles the answer by itself; the flying enemy is looked for only when there is
    // none.
    if (EnemyBase* enemy = hit.getComponentInParent<EnemyBase>()) return enemy->CanShoot();
    const FlyEnemy* flier = hit.getComponentInParent<FlyEnemy>();
    return flier && flier->CanShoot();
}

bool BulletManager::HurtTarget(SceneObject& hit) {
    if (EnemyBase* enemy = hit.getComponentInParent<EnemyBase>()) {
        if (!enemy->CanShoot()) return false;
        enemy->OnHurt();
        return true;
    }
    FlyEnemy* flier = hit.getComponentInParent<FlyEnemy>();
    if (!flier || !flier->CanShoot()) return false;
    flier->OnColliderResult();
    return true;
}

bool BulletManager::CheckDirectionWithPlayer(glm::vec3 dir) const {
    const SceneObject* muzzle = Muzzle();
    return muzzle && glm::dot(muzzle->forward(), dir) > minShootDistance;
}

int BulletManager::SideOfOffset(float offset, float roadWidth) {
    if (offset <= -roadWidth) return -1;
    if (offset >= roadWidth) return 1;
    return 0;
}

int BulletManager::SideOfAngle(float degrees) {
    if (degrees <= -kSideAngle) return -1;
    if (degrees >= kSideAngle) return 1;
    return 0;
}

void BulletManager::RaiseShoot(int side) {
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    AnimatorEvent evt(AnimatorEventType::Shoot, side);
    GameEventDispatcher::dispatcherEvent(player, evt);
}

// A tap on an enemy or flier fires at it or, if it can't be shot, fires nothing; a tap on the
// ground or on nothing becomes a free shot. The shoot event goes out before the bullet is made.
void BulletManager::EnemySelected(glm::vec3 position) {
    Camera* camera = Camera::main();
    if (!camera || !camera->object().activeInHierarchy()) return;
    SceneObject* muzzle = Muzzle();
    PlayerControl* player = PlayerControl::Instance();
    if (!muzzle || !player) return;
    const SceneObject& runner = player->object();
    const glm::vec3 eye = camera->screenToWorldPoint({position.x, position.y, camera->nearClip});
    // A second point one unit deeper under the same pixel gives the direction of the ray through
    // the tap.
    const glm::vec3 through =
        math::normalize(camera->screenToWorldPoint({position.x, position.y, camera->nearClip + 1}) - eye);
    // Only the enemy and ground layers are tested, so colliders on other layers can't swallow the
    // tap.
    const std::optional<RaycastHit> hit =
        Physics::raycast(eye, through, kRayLength, layers::mask({"Enemy", "Ground"}));
    const float attack = AttackDistance();
    const glm::vec3 from = muzzle->position();
    auto freeShot = [&](glm::vec3 point, float range) {
        const glm::vec3 dir = math::normalize(point - from);
        // Checked before the event, so a tap too far off the forward axis neither animates the
        // player nor fires.
        if (!CheckDirectionWithPlayer(dir)) return;
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
        // The angle comes out unsigned and takes its sign from the right axis below: a dot of 0.9
        // is about 25.8 degrees, and to the left it becomes -25.8, which is side -1.
        float degrees = glm::degrees(
            std::acos(std::clamp(glm::dot(math::normalize(runner.forward()), dir), -1.0f, 1.0f)));
        if (glm::dot(runner.right(), point - from) < 0) degrees = -degrees;
        RaiseShoot(SideOfAngle(degrees));
        if (CheckScatteredBulletType())
            ShootScatter(dir, range);
        else
            CreateBulletDirection(from, dir, range);
    };
    EnemyBase* enemy = hit ? hit->collider->object().getComponentInParent<EnemyBase>() : nullptr;
    FlyEnemy* flier = hit && !enemy ? hit->collider->object().getComponentInParent<FlyEnemy>() : nullptr;
    SceneObject* aimedAt = enemy ? &enemy->object() : (flier ? &flier->object() : nullptr);
    if (hit && aimedAt) {
        // CanShootEnemy covers the position test for a road enemy; a flier needs both tests
        // spelled out. When this fails the tap is spent, with no free shot in its place.
        if (enemy ? CanShootEnemy(*enemy) : flier->CanShoot() && InShootingCone(*aimedAt)) {
            const float offset = glm::dot(runner.right(), aimedAt->position() - runner.position());
            RaiseShoot(SideOfOffset(offset, player->roadWidth));
            // A range of -1 means unlimited; ShootScatter swaps it for a finite one.
            const float range = unlimitedRange(*aimedAt) ? -1 : attack;
            Collider& aimed = *hit->collider;
            if (!CheckScatteredBulletType()) {
                Bullet* bullet = CreateBulletTarget(from, aimed, range);
                if (bullet && shootType == GunShootType::闪电链) {
                    auto chain = std::make_shared<BulletShootRepeat>();
                    // The count includes the bolt just fired.
                    chain->maxCount = maxRepeatBulletCount;
                    chain->curBullet = bullet;
                    // The chain jumps on among road enemies; a bird it starts on is struck once.
                    if (enemy) chain->closeList.emplace_back(enemy);
                    // The callback reaches the manager through a Ref and checks it at each jump;
                    // if the manager is gone it returns null, which ends the chain.
                    Ref<BulletManager> self(this);
                    chain->CreateBulletEvent([self](BulletShootRepeat& sender) -> Bullet* {
                        BulletManager* shots = self.get();
                        return shots ? shots->CreateRepeatBullet(sender) : nullptr;
                    });
                    repeatBulletList.push_back(chain);
                }
            } else {
                ShootScatter(math::normalize(aimed.bounds().center() - from), range);
            }
        }
    } else if (hit && hit->collider->object().layer() == layers::index("Ground")) {
        // The bullet stops at the tapped point or at the attack distance, whichever is nearer:
        // with an attack distance of 60, a point 40 away gives 40 and one 80 away gives 60. A hit
        // on another layer with no enemy component fires nothing.
        freeShot(hit->point, std::min(glm::distance(from, hit->point), attack));
    } else if (!hit) {
        // With nothing hit there is no point to aim at, so one is taken `depth` in front of the
        // camera under the tap.
        freeShot(camera->screenToWorldPoint({position.x, position.y, depth}), attack);
    }
    // The click mark shows whether or not a shot was fired.
    GameRunUI* hud = GameRunUI::instance.get();
    if (GameRunTipsUI* tips = hud ? hud->m_tipsUI.get() : nullptr) tips->ShowClick(position);
}

// The pattern is picked by pellet count, and without one of exactly maxRepeatBulletCount entries
// no pellet flies. The volley is recorded so that DestroyScatteredBullet can end its pellets
// together.
void BulletManager::ShootScatter(glm::vec3 aim, float range) {
    const ScatteredRandomAngleArray* pattern = GetScatteredRandomRange(maxRepeatBulletCount);
    SceneObject* muzzle = Muzzle();
    if (!pattern || !muzzle) return;
    // Pellets need a finite range: for an unlimited target, an attack distance of 60 gives 130 and
    // one of 200 stays 200.
    if (range < 0) range = std::max(kScatterBossRange, AttackDistance());
    auto volley = std::make_shared<BulletShootScattered>();
    for (const ScatteredRandomAngle& pellet : pattern->scatteredRangeArray) {
        // Each pellet draws its own two angles. The aim is first tilted about the muzzle's right
        // axis, and the tilted direction is then turned about the muzzle's up axis.
        glm::vec3 dir =
            math::rotate(math::angleAxis(Random::range(pellet.rotate_x.minAngle, pellet.rotate_x.maxAngle),
                                         muzzle->right()),
                         aim);
        dir = math::rotate(
            math::angleAxis(Random::range(pellet.rotate_y.minAngle, pellet.rotate_y.maxAngle), muzzle->up()),
            dir);
        if (Bullet* bullet = CreateBulletDirection(muzzle->position(), dir, range))
            volley->bulletList.emplace_back(bullet);
    }
    scatteredBulletList.push_back(volley);
}

// Returns an active bullet already listed for stepping but not yet aimed, so the caller must give
// it a target or direction straight away. Null means no bullet could be had.
Bullet* BulletManager::CreateBullet(glm::vec3 position) {
    SceneObject* shot = nullptr;
    Bullet* bullet = nullptr;
    SkillManager* skills = SkillManager::Instance();
    // While the light effect is on, shots come from the spawn manager and are listed in
    // skillBulletList, so that UpdateBullet returns them there and not to bulletPool. If that
    // fails, no gun bullet is fired instead.
    if (skills && skills->isLightEffect) {
        SpawnManager* pool = SpawnManager::Instance();
        shot = pool && skills->bulletEffect ? pool->GetSpawnObjectByPrefab(skills->bulletEffect) : nullptr;
        bullet = shot ? shot->getComponent<Bullet>() : nullptr;
        if (bullet) skillBulletList.emplace_back(bullet);
    } else {
        // Pool entries whose object has been destroyed are dropped until a live one turns up.
        while (!bulletPool.empty() && !shot) {
            shot = bulletPool.front().get();
            bulletPool.erase(bulletPool.begin());
        }
        if (!shot && bulletPrefab) shot = &bulletPrefab.instantiate(bulletObj.get());
        bullet = shot ? shot->getComponent<Bullet>() : nullptr;
        if (bullet) bulletList.emplace_back(bullet);
    }
    if (!bullet) return nullptr;
    // Position and rotation are set before activation, so a pooled bullet's onEnabled already
    // finds it at the muzzle and not where it last flew.
    shot->setPosition(position);
    if (const SceneObject* muzzle = Muzzle()) shot->setRotation(muzzle->rotation());
    shot->setActive(true);
    return bullet;
}

Bullet* BulletManager::CreateBulletTarget(glm::vec3 position, Collider& target, float distance) {
    Bullet* bullet = CreateBullet(position);
    if (!bullet) return nullptr;
    bullet->SetForwardTarget(target, distance);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBullet();
    return bullet;
}

Bullet* BulletManager::CreateBulletDirection(glm::vec3 position, glm::vec3 direct, float distance) {
    Bullet* bullet = CreateBullet(position);
    if (!bullet) return nullptr;
    bullet->SetForwardDirection(direct, distance);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBullet();
    return bullet;
}

// Picks the target nearest to the current bolt among those this chain hasn't struck, and fires
// from where the bolt is now. Null, for want of a bolt, a player or a target, ends the chain.
Bullet* BulletManager::CreateRepeatBullet(BulletShootRepeat& sender) {
    Bullet* current = sender.curBullet.get();
    PlayerControl* player = PlayerControl::Instance();
    if (!current || !player) return nullptr;
    const glm::vec3 at = current->object().position();
    const float attack = AttackDistance();
    // The loop dereferences each entry unchecked, so dead refs must go first.
    prune();
    SceneObject* best = nullptr;
    float bestGap = 0;
    for (const Ref<SceneObject>& entry : enemyList) {
        SceneObject* target = entry.get();
        // A target without an enemy component cannot say whether it can be shot.
        EnemyBase* enemy = enemyOf(*target);
        if (!enemy || sender.CheckEnemyUsed(*enemy)) continue;
        const bool unlimited = unlimitedRange(*target);
        // Range is measured from the player, not from the bolt: with an attack distance of 60, an
        // enemy 5 from the bolt but 65 from the player is passed over.
        if (!unlimited && glm::distance(player->object().position(), target->position()) >= attack) continue;
        if (!CanShootEnemy(*enemy) || !enemy->CanShoot()) continue;
        const float gap = glm::distance(at, target->position());
        if (!best || gap < bestGap) best = target, bestGap = gap;
    }
    Collider* aim = best ? firstCollider(*best) : nullptr;
    if (!aim) return nullptr;
    Bullet* bolt = CreateBulletTarget(at, *aim, unlimitedRange(*best) ? -1 : attack);
    // Marked as struck only once a bolt is really on its way, which keeps the chain from jumping
    // back to it.
    if (bolt) sender.closeList.emplace_back(enemyOf(*best));
    return bolt;
}

const ScatteredRandomAngleArray* BulletManager::GetScatteredRandomRange(int length) const {
    for (const ScatteredRandomAngleArray& pattern : scatteredRangeConfig)
        if (int(pattern.scatteredRangeArray.size()) == length) return &pattern;
    return nullptr;
}

// Null for a bullet that belongs to no volley. The pointer holds only while the volley stays in
// scatteredBulletList; RecycleBullet may remove it.
BulletShootScattered* BulletManager::GetCurrentScatteredBullet(const Bullet& bullet) {
    for (const auto& volley : scatteredBulletList)
        for (const Ref<Bullet>& pellet : volley->bulletList)
            if (pellet.get() == &bullet) return volley.get();
    return nullptr;
}

void BulletManager::DestroyScatteredBullet(const Bullet& bullet) {
    BulletShootScattered* volley = GetCurrentScatteredBullet(bullet);
    if (!volley) return;
    // Walks a copy, so a change to the volley during PlayHitEffect can't upset the loop. The
    // bullet passed in is among those ended.
    for (const Ref<Bullet>& pellet : std::vector<Ref<Bullet>>(volley->bulletList))
        if (Bullet* b = pellet.get()) b->PlayHitEffect();
}

// The index moves on only when an entry stays, since removing one brings the next into its place.
void BulletManager::UpdateBullet() {
    for (size_t i = 0; i < bulletList.size();) {
        Bullet* bullet = bulletList[i].get();
        if (!bullet) {
            bulletList.erase(bulletList.begin() + long(i));
            continue;
        }
        if (bullet->Logic())
            RecycleBullet(*bullet);
        else
            ++i;
    }
    for (size_t i = 0; i < skillBulletList.size();) {
        Bullet* bullet = skillBulletList[i].get();
        if (!bullet || bullet->Logic()) {
            // Skill bullets were borrowed from the spawn manager, so they go back there and never
            // through RecycleBullet.
            if (bullet) SpawnManager::PutbackSpawnObject(&bullet->object());
            skillBulletList.erase(skillBulletList.begin() + long(i));
            continue;
        }
        ++i;
    }
    // Chains run after the bullets, so a strike made in this call is answered in this call; the
    // bolt it creates takes its first step in the next one.
    std::erase_if(repeatBulletList,
                  [](const std::shared_ptr<BulletShootRepeat>& chain) { return chain->Update(); });
}

void BulletManager::RecycleBullet(Bullet& bullet) {
    std::erase_if(bulletList, [&](const Ref<Bullet>& b) { return !b || b.get() == &bullet; });
    // A recycled pellet leaves its volley, and a volley left empty goes: a pooled pellet
    // must not end the pellets of a volley it no longer belongs to.
    for (const auto& volley : scatteredBulletList)
        std::erase_if(volley->bulletList, [&](const Ref<Bullet>& b) { return !b || b.get() == &bullet; });
    std::erase_if(scatteredBulletList, [](const auto& volley) { return volley->bulletList.empty(); });
    // Switched off before it is pooled, as CreateBullet switches on whatever it takes out.
    bullet.object().setActive(false);
    bulletPool.emplace_back(&bullet.object());
}

void BulletManager::prune() {
    std::erase_if(enemyList, [](const Ref<SceneObject>& e) { return !e; });
}

// Adding a target twice leaves one entry, so a single RemoveEnemy is enough to take it out.
void BulletManager::AddEnemy(SceneObject& enemy) {
    prune();
    if (std::none_of(enemyList.begin(), enemyList.end(),
                     [&](const Ref<SceneObject>& e) { return e.get() == &enemy; }))
        enemyList.emplace_back(&enemy);
}

void BulletManager::RemoveEnemy(SceneObject& enemy) {
    std::erase_if(enemyList, [&](const Ref<SceneObject>& e) { return !e || e.get() == &enemy; });
}

bool BulletManager::CheckEnemyExist(const EnemyBase& enemy) const {
    return std::any_of(enemyList.begin(), enemyList.end(),
                       [&](const Ref<SceneObject>& e) { return e.get() == &enemy.object(); });
}

// From here on UpdateBullet steps the bullet and hands it to the spawn manager at its end. There
// is no check for duplicates: a bullet added twice would be stepped twice a call.
void BulletManager::AddSkillBullet(Bullet& bullet) { skillBulletList.emplace_back(&bullet); }

void BulletManager::SkillSortEnemy() {
    prune();
    if (!PlayerControl::Instance()) return;
    // The comparison dereferences both refs, which is why the list is pruned above. Targets at
    // equal distance keep their order.
    std::stable_sort(enemyList.begin(), enemyList.end(),
                     [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
                         return GetComparisonDistance(*a, *b) < 0;
                     });
}

namespace {
int order(float x, float y) { return x < y ? -1 : (x > y ? 1 : 0); }
}  // namespace

int BulletManager::GetComparisonDistance(const SceneObject& a, const SceneObject& b) {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return 0;
    const glm::vec3 at = player->object().position();
    return order(glm::distance(at, colliderCentre(a)), glm::distance(at, colliderCentre(b)));
}

int BulletManager::GetComparisonHeight(const SceneObject& a, const SceneObject& b) {
    return order(a.position().y, b.position().y);
}

// The distance is signed, so a target behind the player sorts before one ahead: -5 comes before
// 10.
int BulletManager::GetComparisonForward(const SceneObject& a, const SceneObject& b) {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return 0;
    const SceneObject& runner = player->object();
    const glm::vec3 at = runner.position();
    return order(glm::dot(runner.forward(), colliderCentre(a) - at),
                 glm::dot(runner.forward(), colliderCentre(b) - at));
}

int BulletManager::GetComparisonShift(const SceneObject& a, const SceneObject& b) {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return 0;
    const SceneObject& runner = player->object();
    const glm::vec3 at = runner.position();
    return order(glm::dot(runner.right(), a.position() - at), glm::dot(runner.right(), b.position() - at));
}

int BulletManager::comparison(SceneObject& a, SceneObject& b) {
    const EnemyBase* ea = enemyOf(a);
    const EnemyBase* eb = enemyOf(b);
    // An object without an enemy component counts as unmarked.
    const bool fa = ea && ea->isFirstShoot, fb = eb && eb->isFirstShoot;
    if (fa != fb) return fa ? -1 : 1;
    // Each later test speaks only when the one before is an exact tie: at equal heights, a target
    // 20 ahead beats one 35 ahead, and the sideways offset matters only if those match too.
    if (int h = GetComparisonHeight(a, b)) return h;
    if (int f = GetComparisonForward(a, b)) return f;
    return GetComparisonShift(a, b);
}

// Kills rather than revives: every listed Enemy that can be shot and lies within resurrectionDis
// of the player, in any direction and with the limit included, gets OnDead.
void BulletManager::Resurrection() {
    prune();
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    const glm::vec3 at = player->object().position();
    // A death recycles the enemy, which edits the list: walk a copy.
    const std::vector<Ref<SceneObject>> targets = enemyList;
    for (const Ref<SceneObject>& entry : targets) {
        // Looked up again for each entry, because an earlier death may have destroyed a later
        // target.
        SceneObject* target = entry.get();
        Enemy* enemy = target ? target->getComponent<Enemy>() : nullptr;
        if (enemy && enemy->CanShoot() && glm::distance(at, target->position()) <= resurrectionDis)
            enemy->OnDead();
    }
}
