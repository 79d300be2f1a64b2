/*
 * Brings a boss onto the road, keeps it ahead of the player and lets it drop obstacles and pickups
 * until its life runs out. A BossObstacle waits for the player to come near, then AddBoss creates
 * the boss and calls Init. From there onUpdate drives the states 进入, 正常, 离开 and 空 in that order,
 * and damage is what moves the boss to 离开. Drops follow a list of stages, each a list of timed
 * items; dropInd, dropItemInd and dropTimeCurr hold the place in it.
 */
#include "run/enemies/bosses/boss_control.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "foundation/developer_mode.h"
#include "foundation/developer_text.h"
#include "road/editing/editing.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/weapon_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/spawn/spawn_manager.h"

void describe(Enum<BossState>& e) { e.sequence({"空", "进入", "正常", "离开"}); }
void describe(Enum<BossDataDropItemObsType>& e) { e.sequence({"障碍物", "收集物", "Boss属性"}); }

void BossDropAnimStartVO::describe(Type<BossDropAnimStartVO>& type) {
    type.field("obsType", &BossDropAnimStartVO::obsType);
    type.field("obsId", &BossDropAnimStartVO::obsId);
    type.field("startPoint", &BossDropAnimStartVO::startPoint);
    type.field("endPointGap", &BossDropAnimStartVO::endPointGap);
    type.field("dropTime", &BossDropAnimStartVO::dropTime);
    type.field("animInd", &BossDropAnimStartVO::animInd);
}
RIPPLE_TYPE(BossDropAnimStartVO);

void BossControl::describe(Type<BossControl>& type) {
    type.base<MovementBehaviour>();
    type.field("animStartList", &BossControl::animStartList);
    type.field("bossStartTime", &BossControl::bossStartTime);
    type.field("bossEndTime", &BossControl::bossEndTime);
    type.field("bossNoneTime", &BossControl::bossNoneTime);
    type.method("SetHurtEnd", &BossControl::SetHurtEnd);
}
RIPPLE_TYPE(BossControl);

void BossControl::onCreated() { instance = this; }

void BossControl::onDestroyed() {
    if (instance.get() == this) instance.reset();
}

// Move places the boss from trackInfo, so its stored positions have to shift with the world or the
// next step would put the boss at the old coordinates.
void BossControl::onOriginShift(glm::vec3 offset) { trackInfo.shiftOrigin(offset); }

void BossControl::Init(const BossData& bossDataVal) {
    PlayerControl* player = PlayerControl::Instance();
    if (player) playerTrans = &player->object();
    animControl = getComponent<BossAnimatorControl>();
    SetState(BossState::进入);
    bossData.SetData(bossDataVal);
    bossLifeCurr = bossData.bossLifeTotal;
    // The boss starts from the player's own place on the road and is then moved ahead by
    // activeDistance. The data must be set before this, as the distance and the stages come from
    // it.
    if (player) trackInfo.Clone(player->playerTrackInfo);
    Move(bossData.activeDistance);
    dropInd = dropItemInd = 0;
    dropTimeCurr = 0;
    SelectStage(0);
}

void BossControl::SetState(BossState state) {
    // Entering a timed state reloads the countdown, even when the boss is already in that state.
    // 正常 has no time limit and leaves the countdown as it was.
    bossState = state;
    switch (state) {
        case BossState::空:
            bossStateTimeCurr = bossNoneTime;
            break;
        case BossState::进入:
            bossStateTimeCurr = bossStartTime;
            break;
        case BossState::离开:
            bossStateTimeCurr = bossEndTime;
            break;
        case BossState::正常:
            break;
    }
}

void BossControl::Move(float dis) {
    if (dis > 0)
        MoveForward(trackInfo, dis);
    else if (dis < 0)
        MoveBack(trackInfo, -dis);
    // Also runs for a distance of 0, so the object is placed on its track point in each call.
    object().setRotation(GetQuaternionLerp(trackInfo));
    object().setPosition(RoadPoint(trackInfo));
}

void BossControl::follow() {
    const SceneObject* player = playerTrans.get();
    if (!player) return;
    // Corrects the gap in one step: with activeDistance 30, a gap of 28 moves the boss 2 forward
    // and a gap of 33 moves it 3 back. The gap is a straight line without a sign, so this relies
    // on the boss being ahead of the player.
    Move(bossData.activeDistance - glm::distance(player->position(), object().position()));
}

void BossControl::InterfaceStep() {
    constexpr float kLeft = 20, kWidth = 200, kHeight = 20;  // screen pixels
    // A total of 0 would divide by zero, so it draws an empty bar. With 50 of 200 life left the
    // bar is 0.25 * 200 = 50 pixels wide.
    const float left = bossData.bossLifeTotal != 0 ? bossLifeCurr / bossData.bossLifeTotal : 0;
    developer_text::button({kLeft, 20, kWidth, kHeight}, "LifeTotal");
    developer_text::button({kLeft, 50, kWidth * left, kHeight}, "LifeCurr");
}

void BossControl::onLateUpdate() {
    if (developer_mode::enabled()) InterfaceStep();
}

void BossControl::onUpdate() {
    // Countdowns, following and drops all stand still unless the game is running.
    if (Master::gameState != GameState::Running) return;
    const float dt = Time::delta();
    switch (bossState) {
        case BossState::空:
            bossStateTimeCurr -= dt;
            if (bossStateTimeCurr <= 0) destroy(object());
            return;
        case BossState::进入:
            bossStateTimeCurr -= dt;
            if (bossStateTimeCurr <= 0) {
                SetState(BossState::正常);
                // The weapon is set up on the switch to 正常, not when the boss appears.
                if (WeaponControl* weapon = WeaponControl::instance.get()) weapon->Init();
            }
            // An entering boss already follows the player and drops items.
            [[fallthrough]];
        case BossState::正常:
            follow();
            DropStep(dt);
            return;
        case BossState::离开:
            // A leaving boss no longer follows or drops; it stays put while the countdown runs.
            bossStateTimeCurr -= dt;
            if (bossStateTimeCurr <= 0) {
                SetState(BossState::空);
                if (GroundManager* ground = GroundManager::Instance())
                    ground->groundType = GroundType::Normal;
            }
            return;
    }
}

// A stored boss may come without stages, or with an empty one: it then drops nothing.
const BossDataDropVO* BossControl::stage() const {
    const auto& stages = bossData.itemList;
    // Negative indexes are refused before the cast to size_t, which would turn them into huge
    // values.
    if (!stages || dropInd < 0 || size_t(dropInd) >= stages->size()) return nullptr;
    const BossDataDropVO* s = (*stages)[size_t(dropInd)].get();
    return s && s->itemList && !s->itemList->empty() ? s : nullptr;
}

void BossControl::SelectStage(int i) {
    const int count = bossData.itemList ? int(bossData.itemList->size()) : 0;
    // Keeps the index within the list: with 3 stages, asking for stage 3 gives 2, the last. With
    // no stages the result is 0, which stage() then rejects.
    dropInd = std::max(0, std::min(i, count - 1));
    SelectItem(0);
}

void BossControl::SelectItem(int j) {
    const BossDataDropVO* s = stage();
    if (!s) {
        dropItemInd = 0;
        dropTimeCurr = 0;
        return;
    }
    const int count = int(s->itemList->size());
    // Past the end the stage loops from roundInd: with 5 items and roundInd 2, item 4 is followed
    // by 2, 3, 4 and 2 again.
    if (j >= count) {
        // A restart point outside the stage starts it over from its first item.
        j = s->roundInd >= 0 && s->roundInd < count ? s->roundInd : 0;
    }
    dropItemInd = j;
    const BossDataDropItemVO* item = (*s->itemList)[size_t(j)].get();
    // An item's time is the wait before it drops. An empty entry waits 0 and is passed over at the
    // next step.
    dropTimeCurr = item ? item->time : 0;
}

void BossControl::DropStep(float dt) {
    const BossDataDropVO* s = stage();
    if (!s) return;
    dropTimeCurr -= dt;
    if (dropTimeCurr > 0) return;
    // The roll must be below 100 - hideRandom, so a hideRandom of 30 needs a roll under 70. A
    // hidden item still takes its turn.
    if (const BossDataDropItemVO* item = (*s->itemList)[size_t(dropItemInd)].get())
        if (Random::range(0, 100) < 100 - item->hideRandom) DropItem(item->obsType, item->obsId, item->road);
    // Loads a fresh wait and discards any overshoot, so one call handles at most one item, however
    // long the frame was.
    SelectItem(dropItemInd + 1);
}

void BossControl::DropItem(BossDataDropItemObsType obsType, int dropItemId, int road) {
    // Items of the third kind, Boss属性, are ignored here.
    if (obsType != BossDataDropItemObsType::障碍物 && obsType != BossDataDropItemObsType::收集物) return;
    // The entry first: a drop the boss has no way to make takes nothing from the pool.
    auto entry = std::find_if(animStartList.begin(), animStartList.end(), [&](const BossDropAnimStartVO& e) {
        return e.obsId == dropItemId && e.obsType == obsType;
    });
    if (entry == animStartList.end()) return;
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    const bool obstacle = obsType == BossDataDropItemObsType::障碍物;
    SceneObject* drop = pool->GetSpawnObject(obstacle ? SpawnType::障碍物 : SpawnType::收集物, dropItemId);
    if (!drop) return;
    // Detached first, so that the local scale set below is also the world scale.
    drop->setParent(nullptr);
    const SceneObject* from = entry->startPoint.get();
    drop->setPosition(from ? from->position() : object().position());
    // The start point's local rotation is applied on top of the boss's; without a start point the
    // boss's rotation is used alone.
    drop->setRotation(object().rotation() * (from ? from->localRotation() : glm::quat(1, 0, 0, 0)));
    drop->setLocalScale(from ? from->localScale() : glm::vec3(1));
    drop->setActive(true);
    Ground* ground = trackInfo.curGround.get();
    // Without a ground the width is 0, so the drop lands in line with the boss whatever its road
    // number.
    const float width = ground ? ground->roadWidth : 0;
    // Turns the world's X axis by the same rotation that takes Z to the driving direction, giving
    // the sideways direction of the road. With a width of 2, road 1 shifts the landing by 2 that
    // way and road -1 by 2 the other way.
    const glm::vec3 right = math::fromToRotation(glm::vec3(0, 0, 1), trackInfo.moveDir) * glm::vec3(1, 0, 0);
    const glm::vec3 landing =
        object().position() + right * float(road) * width + drop->rotation() * entry->endPointGap;
    tween::move(drop, landing, entry->dropTime).ease(Ease::InCubic);
    // Hands the drop to the road piece the boss is on. Without a ground or a holder the object
    // still falls, but it is not registered and an obstacle's Init is not called.
    if (Obstacles* holder = ground ? ground->getComponent<Obstacles>() : nullptr) {
        if (obstacle) {
            if (ObstacleComponent* component = drop->getComponent<ObstacleComponent>()) {
                holder->AddObstacles(*component);
                component->Init();
            }
        } else if (PickupSpawn* pickup = drop->getComponent<PickupSpawn>()) {
            holder->AddDropItem(*pickup);
        }
    }
    if (BossAnimatorControl* anim = animControl.get()) anim->SetAttack(entry->animInd);
}

void BossControl::SetHurt(int hurtVal) {
    bossLifeCurr = std::max(bossLifeCurr - float(hurtVal), 0.0f);
    if (bossLifeCurr > 0) {
        const BossDataDropVO* s = stage();
        // With lifeMin 50, a hit of 15 on 60 life leaves 45 and starts the next stage. One hit
        // advances one stage at most. In the last stage the index is clamped, so each further hit
        // below its lifeMin restarts it from item 0; a lifeMin of 0 avoids that, as life here is
        // above 0.
        if (s && bossLifeCurr < s->lifeMin) SelectStage(dropInd + 1);
        return;
    }
    // While isPlayerAttack is set the boss stays in its state at zero life, and SetHurtEnd starts
    // the departure instead.
    if (!isPlayerAttack) SetState(BossState::离开);
}

void BossControl::SetHurtEnd() {
    // The state checks keep a repeated call from restarting the departure countdown or bringing a
    // boss in 空 back to 离开.
    if (bossLifeCurr <= 0 && bossState != BossState::离开 && bossState != BossState::空)
        SetState(BossState::离开);
}

// ---------------------------------------------------------------- placement

void BossObstacle::describe(Type<BossObstacle>& type) {
    type.method("OnShowObstacles", &BossObstacle::OnShowObstacles);
}
RIPPLE_TYPE(BossObstacle);

void BossObstacle::SetData(const BossData& dataVal) {
    bossData.SetData(dataVal);
    object().setLocalPosition(bossData.localPosition);
    object().setLocalRotation(bossData.localRotation);
    object().setLocalScale(bossData.localScale);
}

std::shared_ptr<BossData> BossObstacle::GetData() {
    // The object may have been moved since SetData, so its current placement is written back
    // before the copy is made.
    bossData.localPosition = object().localPosition();
    bossData.localRotation = object().localRotation();
    bossData.localScale = object().localScale();
    auto copy = std::make_shared<BossData>();
    copy->SetData(bossData);
    return copy;
}

void BossObstacle::onUpdate() {
    // One boss at a time: if one already exists, this placement switches itself off without adding
    // another.
    if (BossControl::instance) {
        setEnabled(false);
        return;
    }
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    // The same distance triggers the boss and then serves as the gap it keeps from the player.
    if (glm::distance(player->object().position(), object().position()) >= bossData.activeDistance) return;
    AddBoss(bossData);
    // Switched off whether or not AddBoss succeeded, so a missing template is reported once and
    // not on every frame.
    setEnabled(false);
}

void BossObstacle::DrawGizmos() const {
    // The identity matrix makes the cube use world coordinates; raising its centre by 0.5 stands
    // the unit cube on the placement point.
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::red;
    editing::Gizmos::DrawCube(object().position() + glm::vec3(0, 0.5f, 0), glm::vec3(1));
}

BossControl* BossObstacle::AddBoss(const BossData& data) {
    // A bossId of 3 gives "Boss/Boss3".
    const std::string path = "Boss/Boss" + std::to_string(data.bossId);
    if (!content::templateExists(path)) {
        Console::error("{} 找不到BOSS {}", data.bossId, path);
        return nullptr;
    }
    SceneObject& boss = content::instantiate(path);
    BossControl* control = boss.getComponent<BossControl>();
    if (!control) {
        Console::error("{} 找不到BOSS脚本 BossControl", data.bossId);
        return nullptr;
    }
    control->Init(data);
    return control;
}

// ---------------------------------------------------------------- the vehicle's clips

void BossAnimatorControl::describe(Type<BossAnimatorControl>& type) {
    type.field("carAnim", &BossAnimatorControl::carAnim);
    type.field("bossAnim", &BossAnimatorControl::bossAnim);
    type.method("SetAttack", &BossAnimatorControl::SetAttack);
}
RIPPLE_TYPE(BossAnimatorControl);

void BossAnimatorControl::SetAttack(int attackIndVal) {
    Animator* car = carAnim.get();
    if (!car) {
        Console::error("carAnim 不能空");
        return;
    }
    // Set before the trigger, so the animator already has the new index when it reacts to
    // IsAttack.
    car->setInteger("AttackInd", attackIndVal);
    car->setTrigger("IsAttack");
}

void BossControlManager::describe(Type<BossControlManager>&) {}
RIPPLE_TYPE(BossControlManager);
