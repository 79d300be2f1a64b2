/*
 * Hangs a weapon on the player's model and fires pooled bullets from its muzzle on a timer. Init
 * arms it: the weapon is loaded, the bullet holder and muzzle are found, and firing is switched
 * on. After that each running frame counts down to Fire, which takes an inactive bullet of the
 * current kind from bulletDic or instantiates one. A bullet switches itself off when its life runs
 * out, and being inactive is the whole sign that it is free again.
 */
#include "run/enemies/bosses/weapon_control.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_id.h"
#include "meta/collection/game_model_helper.h"
#include "run/core/game/game_control.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"

void WeaponControl::describe(Type<WeaponControl>& type) {
    type.field("bulletGap", &WeaponControl::bulletGap);
    type.field("bulletSpeed", &WeaponControl::bulletSpeed);
    type.field("bulletTime", &WeaponControl::bulletTime);
    type.method("Init", &WeaponControl::Init);
    type.method("CreatWeapon", &WeaponControl::CreatWeapon);
    type.method("HideWeapon", &WeaponControl::HideWeapon);
    type.method("SetHasBullet", &WeaponControl::SetHasBullet);
    type.method("SetBullet", &WeaponControl::SetBullet);
}
RIPPLE_TYPE(WeaponControl);

void WeaponControl::onStart() { takePlayer(); }

// Called at start and again when a weapon is made, so a player who appears in between is still
// picked up. Without a player the earlier references stay as they are.
void WeaponControl::takePlayer() {
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    playerTrans = &player->object();
    if (ShipsControl* ships = player->getComponent<ShipsControl>()) playerModelTrans = ships->Boat;
}

// The weapon must come before findMuzzle, which searches inside it.
void WeaponControl::Init() {
    CreatWeapon(0);
    makeBulletParent();
    findMuzzle();
    bulletInd = 0;
    hasBullet = true;
}

void WeaponControl::CreatWeapon(int weaponIndVal) {
    weaponInd = weaponIndVal;
    if (SceneObject* existing = weaponObj.get()) {
        existing->setActive(true);
        return;
    }
    if (weaponIndVal < 0) return;
    SceneObject* weapon = nullptr;
    if (!GameControl::isRunFromGame())
        if (GameModelHelper* helper =
                GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::WeaponStart)) {
            // Accepts either a zero-based index or a full item id: values below WeaponStart are
            // shifted up by it, others are used unchanged.
            const int item = weaponIndVal >= int(ItemIDCustom::WeaponStart)
                                 ? weaponIndVal
                                 : weaponIndVal + int(ItemIDCustom::WeaponStart);
            ModelInfoItem model = helper->loadModle(item);
            weapon = model.modelObj.get();
        }
    // The fallback when the helper was not used or gave no model. Template names count from one,
    // so index 0 loads "Weapon/Weapon1".
    const std::string path = "Weapon/Weapon" + std::to_string(weaponIndVal + 1);
    if (!weapon && content::templateExists(path)) weapon = &content::instantiate(path);
    if (!weapon) {
        Console::error("武器模型加载失败！！！");
        return;
    }
    weaponObj = weapon;
    hasWeapon = true;
    takePlayer();
    SceneObject* model = playerModelTrans.get();
    SceneObject* mount = model ? PlayerModelController::FindChildByName(model, "weaponParent") : nullptr;
    if (model && !mount) {
        Console::error("人物中找不到武器点 weaponParent");
        // A model without the mount point still gets its weapon, hung on the model's root.
        mount = model;
    }
    weapon->setParent(mount, false);
    // The local pose is cleared after parenting, so the weapon sits exactly on the mount whatever
    // pose its template was saved with.
    weapon->setLocalPosition(glm::vec3(0));
    weapon->setLocalRotation(glm::quat(1, 0, 0, 0));
    weapon->setLocalScale(glm::vec3(1));
}

void WeaponControl::HideWeapon() {
    if (SceneObject* weapon = weaponObj.get()) weapon->setActive(false);
    hasWeapon = false;
}

void WeaponControl::SetBullet(int bulletIndVal) {
    makeBulletParent();
    findMuzzle();
    bulletInd = bulletIndVal;
}

void WeaponControl::makeBulletParent() {
    if (bulletParent) return;
    SceneObject& holder = SceneObject::create("bulletParent");
    holder.setPosition(glm::vec3(0));
    bulletParent = &holder;
}

void WeaponControl::findMuzzle() {
    // The player's model is the default, so shots still have a starting point when the weapon or
    // its "weaponStart" child is absent.
    bulletStartPoint = playerModelTrans;
    SceneObject* weapon = weaponObj.get();
    if (!weapon) return;
    if (SceneObject* muzzle = PlayerModelController::FindChildByName(weapon, "weaponStart"))
        bulletStartPoint = muzzle;
    else
        Console::error("武器中找不到发射点 weaponStart");
}

void WeaponControl::onUpdate() {
    if (Master::gameState == GameState::Running) UpdateBullet(Time::delta());
}

// The countdown begins at 0, so the first running frame after arming fires at once. It is then set
// back to the full gap, which allows at most one shot a frame however long the frame was. With
// firing off, the countdown stands still.
void WeaponControl::UpdateBullet(float dt) {
    if (!hasBullet) return;
    bulletTimeCurr -= dt;
    if (bulletTimeCurr > 0) return;
    bulletTimeCurr = bulletGap;
    Fire();
}

// Failures are cached as well as successes, so a bad kind is loaded and reported once. Kind 0 maps
// to "Bullet/Bullet1". The reference returned stays valid when other kinds are added, because
// std::map does not move its values.
const TemplateRef& WeaponControl::bulletPrefab(int kind) {
    if (auto known = bulletPrefabDic.find(kind); known != bulletPrefabDic.end()) return known->second;
    const std::string path = "Bullet/Bullet" + std::to_string(kind + 1);
    TemplateRef prefab;
    if (!content::templateExists(path)) {
        Console::error("找不到子弹 {}", path);
    } else {
        SceneObject& probe = content::instantiate(path);
        // A bullet that cannot fly would never be free again, and every shot would make another.
        if (probe.getComponent<WeaponBulletControl>())
            prefab = TemplateRef(path);
        else
            Console::error("子弹上尚不到控制器 WeaponBulletControl {}", path);
        probe.setActive(false);
        // The probe is not wasted: switched off, it becomes the first free bullet of its kind.
        bulletDic[kind].emplace_back(&probe);
        if (!prefab) destroy(probe);
    }
    return bulletPrefabDic[kind] = prefab;
}

void WeaponControl::Fire() {
    if (bulletInd < 0) return;
    const TemplateRef& prefab = bulletPrefab(bulletInd);
    if (!prefab) return;
    std::vector<Ref<SceneObject>>& list = bulletDic[bulletInd];
    SceneObject* bullet = nullptr;
    for (const Ref<SceneObject>& made : list)
        if (SceneObject* b = made.get(); b && !b->activeSelf()) {
            bullet = b;
            break;
        }
    if (!bullet) {
        bullet = &prefab.instantiate(bulletParent.get());
        list.emplace_back(bullet);
    } else if (bulletParent && bullet->parent() != bulletParent.get()) {
        // The probe was made without a parent, so it moves under the holder when it is first
        // fired.
        bullet->setParent(bulletParent.get());
    }
    const SceneObject* muzzle = bulletStartPoint.get();
    const SceneObject* player = playerTrans.get();
    if (muzzle) bullet->setPosition(muzzle->position());
    if (player) bullet->setRotation(player->rotation());
    if (WeaponBulletControl* flight = bullet->getComponent<WeaponBulletControl>()) {
        // Written again for every shot: a reused bullet ended its last flight with no time left
        // and would otherwise switch itself off on its first update.
        flight->bulletSpeed = bulletSpeed;
        flight->bulletTime = bulletTime;
    }
    // Activated last, so the bullet appears already placed, turned and given its flight values.
    bullet->setActive(true);
}

void WeaponBulletControl::describe(Type<WeaponBulletControl>& type) {
    type.field("bulletSpeed", &WeaponBulletControl::bulletSpeed);
    type.field("bulletTime", &WeaponBulletControl::bulletTime);
}
RIPPLE_TYPE(WeaponBulletControl);

void WeaponBulletControl::onUpdate() {
    bulletTime -= Time::delta();
    if (bulletTime <= 0) {
        // Switching off returns the bullet to the pool. At 40 units a second and 4 seconds of life
        // it has flown about 160 units by then.
        object().setActive(false);
        return;
    }
    SceneObject& self = object();
    self.setPosition(self.position() + self.forward() * bulletSpeed * Time::delta());
}
