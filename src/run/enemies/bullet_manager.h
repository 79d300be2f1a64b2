// The run's shooting: the list of shootable targets, a tap turned into a
// shot (a homing bullet, a scatter volley, a lightning chain), and the
// bullets pooled and stepped once a frame from the player's update. Road
// enemies, bosses and boxes add and remove themselves as targets; skills fire
// their own bullets through it too.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "run/enemies/bullet.h"

class Collider;
class EnemyBase;
template <class T>
class Type;

struct ScatteredRandomAngleRange {
    static void describe(Type<ScatteredRandomAngleRange>& type);
    float minAngle = 0, maxAngle = 0;  ///< degrees
};

/// The turn of one pellet away from the aim.
struct ScatteredRandomAngle {
    static void describe(Type<ScatteredRandomAngle>& type);
    ScatteredRandomAngleRange rotate_x, rotate_y;
};

/// A scatter pattern: one entry per pellet.
struct ScatteredRandomAngleArray {
    static void describe(Type<ScatteredRandomAngleArray>& type);
    std::vector<ScatteredRandomAngle> scatteredRangeArray;
};

class BulletShootRepeat;
using CreateRepeatBullet = std::function<Bullet*(BulletShootRepeat&)>;

/// One lightning chain: each bolt starts where the one before struck.
class BulletShootRepeat {
public:
    int maxCount = 0;  ///< bolts left
    Ref<Bullet> curBullet;
    CreateRepeatBullet create;
    std::vector<Ref<EnemyBase>> closeList;  ///< struck by this chain already

    void CreateBulletEvent(CreateRepeatBullet evt) { create = std::move(evt); }
    /// True when the chain is over.
    bool Update();
    bool CheckEnemyUsed(const EnemyBase& enemy) const;
};

/// One scatter volley.
class BulletShootScattered {
public:
    std::vector<Ref<Bullet>> bulletList;
};

class BulletManager : public Component {
public:
    static void describe(Type<BulletManager>& type);
    static inline Ref<BulletManager> instance;
    /// Length of a tap's ray, units.
    static constexpr float kRayLength = 300;
    /// Degrees off the player's forward axis at which a shot counts as to the side.
    static constexpr float kSideAngle = 10;
    /// The least range of a scatter pellet aimed at a boss.
    static constexpr float kScatterBossRange = 130;

    GunShootType shootType = GunShootType::单点追踪;
    std::vector<Ref<SceneObject>> enemyList;  ///< the shootable targets
    std::vector<Ref<Bullet>> bulletList, skillBulletList;
    std::vector<Ref<SceneObject>> bulletPool;
    std::vector<std::shared_ptr<BulletShootRepeat>> repeatBulletList;
    std::vector<std::shared_ptr<BulletShootScattered>> scatteredBulletList;
    Ref<SceneObject> shootPoint;    ///< the muzzle
    float minShootDistance = 0.5f;  ///< least distance of a target ahead, and least cosine of a free shot
    float minShiftDistance = 20;
    float depth = 50;
    float resurrectionDis = 50;
    int maxRepeatBulletCount = 3;
    std::vector<ScatteredRandomAngleArray> scatteredRangeConfig;
    Ref<SceneObject> bulletObj;
    TemplateRef bulletPrefab;
    int bulletID = -1;
    std::map<std::string, TemplateRef> bulletPrefabList;
    glm::vec3 localShootPos{0};

    void SetBulletPrefab(int type, int count);
    /// A tap at the screen point `screenPosition` (pixels from the bottom left).
    void EnemySelected(glm::vec3 screenPosition);
    bool CanShootEnemy(EnemyBase& enemy) const;
    /// `target` lies ahead of the muzzle and near enough to its line to be shot at.
    bool InShootingCone(const SceneObject& target) const;
    /// What the player's shots hit where `hit` is: a road enemy (or boss) or a flying enemy
    /// that can be shot now.
    static bool CanShootTarget(const SceneObject& hit);
    /// One hit of a shot on what `hit` belongs to: a road enemy is hurt, a flying enemy loses
    /// one of its bar. False when it is neither or cannot be shot now.
    static bool HurtTarget(SceneObject& hit);
    bool CheckDirectionWithPlayer(glm::vec3 dir) const;
    Bullet* CreateBullet(glm::vec3 position);
    Bullet* CreateBulletTarget(glm::vec3 position, Collider& target, float distance);
    Bullet* CreateBulletDirection(glm::vec3 position, glm::vec3 direct, float distance);
    Bullet* CreateRepeatBullet(BulletShootRepeat& sender);
    const ScatteredRandomAngleArray* GetScatteredRandomRange(int length) const;
    BulletShootScattered* GetCurrentScatteredBullet(const Bullet& bullet);
    void DestroyScatteredBullet(const Bullet& bullet);
    bool CheckScatteredBulletType() const { return shootType == GunShootType::散弹; }
    void UpdateBullet();
    void RecycleBullet(Bullet& bullet);
    void AddEnemy(SceneObject& enemy);
    void RemoveEnemy(SceneObject& enemy);
    bool CheckEnemyExist(const EnemyBase& enemy) const;
    void AddSkillBullet(Bullet& bullet);
    /// Nearest to the player first.
    void SkillSortEnemy();
    /// Marked first, then lower, then nearer ahead, then further left: -1, 0 or 1.
    static int comparison(SceneObject& a, SceneObject& b);
    /// The parts of the orderings, each -1, 0 or 1: the straight distance from the player to the
    /// first collider, the height, the distance ahead of the player (at the first collider) and
    /// the offset along the player's right axis.
    static int GetComparisonDistance(const SceneObject& a, const SceneObject& b);
    static int GetComparisonHeight(const SceneObject& a, const SceneObject& b);
    static int GetComparisonForward(const SceneObject& a, const SceneObject& b);
    static int GetComparisonShift(const SceneObject& a, const SceneObject& b);
    /// Every shootable road enemy near the player dies (with its coins).
    void Resurrection();

    /// The muzzle: `shootPoint`, else the player.
    SceneObject* Muzzle() const;
    /// The side of a shot: -1 left, 0 ahead, 1 right.
    static int SideOfOffset(float offset, float roadWidth);
    static int SideOfAngle(float degrees);

protected:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;

private:
    void ShootScatter(glm::vec3 aim, float range);
    void RaiseShoot(int side);
    float AttackDistance() const;
    void prune();
};
