/*
 * Flies a knocked coin to the racer who earned it and books the money on arrival. Init must run
 * each time a coin leaves the pool, because it names the receiver and restarts the clock that
 * onUpdate turns into speed.
 */
#include "run/rivals/knock_item.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/tables/md5_code.h"
#include "run/core/game/master.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/reward_item.h"
#include "run/track/spawn/spawn_manager.h"

void KnockItem::describe(Type<KnockItem>& type) { (void)type; }
RIPPLE_TYPE(KnockItem);

void KnockItem::Init(CharacterControl* to, int id, int amount) {
    reciever = to;
    recieveID = id;
    money = MD5Code::Encode(std::to_string(amount));
    curTime = 0;
}

// Behind is judged against the receiver's own forward direction, whether that is the player or a
// rival.
bool KnockItem::IsBehindPlayer() const {
    const CharacterControl* to = reciever.get();
    if (!to) return false;
    const SceneObject& body = to->object();
    return glm::dot(body.forward(), object().position() - body.position()) < 0;
}

void KnockItem::onUpdate() {
    if (!Master::IsGameRun()) return;
    CharacterControl* to = reciever.get();
    // A receiver that has left the race takes nothing; the coin goes back.
    if (!to) {
        SpawnManager::PutbackSpawnObject(&object());
        return;
    }
    const float dt = Time::delta();
    // The clock runs five times faster for a coin behind its receiver. After one second there it
    // reads 0.05, and at a player speed of 20 the blend reaches 1, which puts the coin on its
    // target.
    curTime += IsBehindPlayer() ? dt / 20 : dt / 100;
    const glm::vec3 target = to->object().position() + glm::vec3(0, 1, 0);
    const PlayerControl* player = PlayerControl::Instance();
    const float pace = player ? player->speed : 1;
    SceneObject& self = object();
    self.setPosition(glm::mix(self.position(), target, std::min(1.0f, curTime * pace)));
    if (glm::distance(self.position(), target) >= kArrival) return;
    const int amount = text::parseInt(MD5Code::Decode(money)).value_or(0);
    if (RewardItem* prize = RewardItem::current()) prize->AddRewardItem(recieveID, amount, true);
    SpawnManager::PutbackSpawnObject(&self);
}
