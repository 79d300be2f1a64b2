// The buffs of the race: which one a racer gets from a buff prop, what each
// does when used, and the money a missile knocks off in a red-packet race.
#include <string>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/text/text_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "foundation/tables/md5_code.h"
#include "meta/roles/role_manager.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/race/banana_obj.h"
#include "run/obstacles/race/big_pop_obj.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/knock_item.h"
#include "run/rivals/seeker_bomb_obj.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

/// The knocked coin's template in the buff-prop pool.
constexpr int kKnockCoinTemplate = 8;
/// Rivals' accelerators last this share of the buff's time.
constexpr float kRivalAccShare = 0.7f;
/// Seconds the missile's hit effect stays.
constexpr double kSeekHitEffectLife = 2;
/// Where the shield and the UFO sit on their racer.
constexpr glm::vec3 kShieldPlace{-1.175018e-7f, 1.344064f, 1.175018e-7f};
constexpr glm::vec3 kUFOPlace{0, 3.849048f, 0};
/// A bubble's catch shows this high above the racer.
constexpr float kPopHitHeight = 3;

// A missing racer gives an empty name, so the log lines below can run before their null checks.
std::string nameOf(const CharacterControl* racer) { return racer ? racer->object().name() : std::string(); }

/// The kind a middle-ranked racer draws, by the player's money.
BuffPropType middleDraw(int playerMoney) {
    // The upper bound is left out, as the index draw in changePropTexture relies on, so r runs
    // from 0 to 9. With even draws and 60 money, 0 to 4 is a missile (50%), 5 and 6 a bubble
    // (20%), and 7 to 9 is split between bubble and UFO, which makes 35% bubbles and 15% UFOs in
    // all. Below 50 money the shares are 30, 45 and 25; from 85 up they are 70, 20 and 10.
    const int r = Random::range(0, 10);
    const int missileUpTo = playerMoney < 50 ? 2 : playerMoney < 85 ? 4 : 6;
    const int bubbleUpTo = playerMoney < 50 ? 4 : playerMoney < 85 ? 6 : 7;
    if (r <= missileUpTo) return BuffPropType::跟踪导弹;
    if (r <= bubbleUpTo) return BuffPropType::大水泡;
    return Random::range(0, 2) == 0 ? BuffPropType::大水泡 : BuffPropType::飞碟;
}

}  // namespace

// Picks the kind by rank, writes it into info and hands info to the racer. The order of the tests
// matters: an empty race draws before any rank is read, a reward wins over rank, and the leader's
// test comes before the last place's, so a lone racer draws as a leader.
void CharacterManager::characterGotBuffProp(CharacterControl* character, std::shared_ptr<BuffPropInfo> info,
                                            bool isReward, const std::string& money) {
    if (!character || !info) return;
    BuffPropType kind;
    if (characters.empty()) {
        kind = BuffPropType(Random::range(1, 6));
    } else if (isReward) {
        kind = BuffPropType::红包;
    } else if (character->curRank <= 1) {
        // The leader has nobody ahead to aim at, so it draws between two kinds that need no
        // target.
        kind = Random::range(0, 2) == 0 ? BuffPropType::护盾 : BuffPropType::香蕉皮;
    } else if (character->curRank == int(characters.size())) {
        kind = BuffPropType::加速器;
    } else {
        const PlayerControl* player = PlayerControl::Instance();
        kind = middleDraw(player ? moneyOf(*player) : 0);
    }
    info->type = kind;
    if (kind == BuffPropType::红包) {
        // The money arrives encoded, and text that does not parse counts as 0. The prize is booked
        // straight to the racer's reward id, so onGotBuffProp is not called for this kind.
        const int amount = text::parseInt(MD5Code::Decode(money)).value_or(0);
        if (RewardItem* prize = RewardItem::current())
            prize->AddRewardItem(character->rewardId, amount, false);
        return;
    }
    // A kind without a row leaves the duration that info came with.
    if (const BuffPropConfig* row = getConfigById(int(kind))) info->buffKeepDuration = row->buffKeepDuration;
    // While a RewardItem is current, a drawn missile is swapped evenly for a bubble or a UFO, so
    // this method hands out no missile then.
    if (kind == BuffPropType::跟踪导弹 && RewardItem::current())
        info->type = Random::range(0, 2) == 0 ? BuffPropType::大水泡 : BuffPropType::飞碟;
    character->onGotBuffProp(info);
}

const BuffPropConfig* CharacterManager::getConfigById(int id) const {
    for (const BuffPropConfig& row : buffPropConfigs)
        if (row.type == id) return &row;
    return nullptr;
}

std::string CharacterManager::getPropSpriteName(int id) const {
    const BuffPropConfig* row = getConfigById(id);
    return row ? row->UI_Sprite_Name : std::string();
}

void CharacterManager::changePropTexture(Material& mat) {
    const double now = Time::now();
    // lastChangeTime belongs to the manager, so the one-second limit is shared by all materials
    // passed in: a call within a second of the last change leaves its material as it was.
    if (now - lastChangeTime < 1 || propTextures.empty()) return;
    lastChangeTime = now;
    mat.setColor("_Color", propTextures[size_t(Random::range(0, int(propTextures.size())))]);
}

// Walks from the racer just ahead up to the leader and keeps the richest. The strict comparison
// lets the nearer racer win a tie: from rank 4, with 20 at rank 3 and 35 at ranks 2 and 1, the
// racer at rank 2 is returned. The result is null for the leader, or when nobody ahead has money.
CharacterControl* CharacterManager::GetCharacterReward(int rank) const {
    CharacterControl* kept = nullptr;
    int keptMoney = 0;
    for (int ahead = rank - 1; ahead >= 1; --ahead) {
        // racerAhead takes the rank behind the one wanted, hence the + 1.
        CharacterControl* racer = racerAhead(ahead + 1);
        if (!racer) continue;
        const int m = moneyOf(*racer);
        if (m > 0 && m > keptMoney) {
            kept = racer;
            keptMoney = m;
        }
    }
    return kept;
}

// Aims again at whoever is just ahead of the caster now, whatever their money. The same info is
// changed and returned, so other holders of the pointer see the new target too; a leading caster
// gets a null one.
std::shared_ptr<BuffPropInfo> CharacterManager::resetSeekerTarget(std::shared_ptr<BuffPropInfo> info) const {
    Log::d(" resetSeekerTarget");
    if (info && info->buffCatser) info->buffReciever = racerAhead(info->buffCatser->curRank);
    return info;
}

void CharacterManager::shotSeekerBomb(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* user = info ? info->buffCatser.get() : nullptr;
    Log::d(nameOf(user) + " shotSeekerBomb");
    if (!user || !buffPropBombPrefab) return;
    const glm::vec3 at = user->object().position();
    // A leader's missile has no target: it is launched without marking anyone, and buffReciever
    // stays as it came.
    if (user->curRank < 2) {
        SceneObject& bomb = buffPropBombPrefab.instantiate(at, glm::quat(1, 0, 0, 0));
        if (SeekerBombObj* seeker = bomb.getComponent<SeekerBombObj>()) seeker->setBuffInfo(info);
        return;
    }
    // In a red-packet race the richest racer ahead is preferred; when nobody ahead has money, the
    // one just ahead is taken, as in a plain race.
    CharacterControl* target = RewardItem::current() ? GetCharacterReward(user->curRank) : nullptr;
    if (!target) target = racerAhead(user->curRank);
    // Set before the mark and setBuffInfo below, since both are handed this info.
    info->buffReciever = target;
    SceneObject& bomb = buffPropBombPrefab.instantiate(at, glm::quat(1, 0, 0, 0));
    if (target) {
        Log::d("info.buffCatser Send SeekerBomb:" + nameOf(user) + ", info.buffReciever:" + nameOf(target));
        target->onMarkedBySeekerBomb(info);
        if (!user->IsPlayer()) isNpcSeekerBomb = true;
    }
    if (SeekerBombObj* seeker = bomb.getComponent<SeekerBombObj>()) seeker->setBuffInfo(info);
}

// The hit itself does not depend on money, which moves afterwards and only while a RewardItem is
// current. The target is debited here at once; the shooter is credited by KnockItem when the coin
// arrives.
void CharacterManager::seekerBombHitCharacter(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* target = info ? info->buffReciever.get() : nullptr;
    if (!target) return;
    if (buffPropSeekHitedBombPrefab) {
        SceneObject& effect =
            buffPropSeekHitedBombPrefab.instantiate(target->object().position(), glm::quat(1, 0, 0, 0));
        destroy(effect, kSeekHitEffectLife);
    }
    target->onHitedBySeekerBomb(info);
    RewardItem* prize = RewardItem::current();
    // Without a live shooter no money moves: the knocked coin would have nowhere to go.
    CharacterControl* user = info->buffCatser.get();
    if (!prize || !user) return;
    int amount;
    if (user->IsPlayer()) {
        amount = RoleManager::instance().getRedPaperAbility();
    } else {
        const PlayerControl* player = PlayerControl::Instance();
        const int m = player ? moneyOf(*player) : 0;
        // A rival's missile takes more as the player grows richer, whoever it hits: 5 below 50, 10
        // from 50 to 84, 20 from 85.
        amount = m < 50 ? 5 : m < 85 ? 10 : 20;
    }
    glm::vec3 from = target->object().position();
    // The amount is cut to what the target has: with 3 money and an amount of 10, 3 are knocked
    // off. With none, no coin appears.
    if (moneyOf(*target) < amount) {
        amount = moneyOf(*target);
        if (amount < 1) return;
        from += glm::vec3(0, 2, 0);
    }
    prize->AddRewardItem(target->rewardId, -amount, true);
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* coin = pool ? pool->GetSpawnObject(SpawnType::道具赛道具, kKnockCoinTemplate) : nullptr;
    if (!coin) return;
    // Detached and placed before it is switched on, so a reused coin does not show at its last
    // place.
    coin->setParent(nullptr);
    coin->setPosition(from);
    coin->setRotation(target->object().rotation());
    coin->setActive(true);
    if (KnockItem* knock = coin->getComponent<KnockItem>()) knock->Init(user, user->rewardId, amount);
    if (TextRenderer* text = coin->getComponentInChildren<TextRenderer>())
        text->text = "+" + std::to_string(amount);
}

void CharacterManager::useBuffShild(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* user = info ? info->buffCatser.get() : nullptr;
    Log::d(nameOf(user) + " useBuffShild");
    if (!user) return;
    // The routine uses the caster without a check, so the null cases must end before this.
    start(doUseBuffShield(info));
}

// Taking info by value keeps it alive through the wait. The racer and the shield's look are held
// as Refs and asked again afterwards, since either may be gone by then.
Routine CharacterManager::doUseBuffShield(std::shared_ptr<BuffPropInfo> info) {
    Ref<CharacterControl> user = info->buffCatser;
    // Each shield keeps the racer protected until the last one running ends.
    ++user->characterData.buffShields;
    user->characterData.isBuffProtect = true;
    Ref<SceneObject> shield;
    if (buffPropShildPrefab) {
        SceneObject& look = buffPropShildPrefab.instantiate(&user->object());
        look.setLocalPosition(kShieldPlace);
        shield = look;
    }
    co_await seconds(info->buffKeepDuration);
    if (SceneObject* look = shield.get()) destroy(*look);
    if (CharacterControl* racer = user.get()) {
        PlayerDate& data = racer->characterData;
        if (data.buffShields > 0) --data.buffShields;
        // Two shields of 5 seconds started at 0 and 3 bring the count to 2; at 5 it falls to 1 and
        // protection stays, at 8 it reaches 0 and protection ends.
        data.isBuffProtect = data.buffShields > 0;
    }
}

void CharacterManager::throwBananaBuff(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* user = info ? info->buffCatser.get() : nullptr;
    if (!user || !buffPropBananaPrefab) return;
    SceneObject& peel = buffPropBananaPrefab.instantiate(user->object().position(), glm::quat(1, 0, 0, 0));
    if (BananaObj* banana = peel.getComponent<BananaObj>()) banana->setBuffInfo(info);
}

void CharacterManager::bananaTriggerCharacter(std::shared_ptr<BuffPropInfo> info) {
    if (CharacterControl* racer = info ? info->buffReciever.get() : nullptr) racer->onTriggeredByBanana(info);
}

void CharacterManager::useAccBuff(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* user = info ? info->buffCatser.get() : nullptr;
    Log::d(nameOf(user) + " useAccBuff");
    if (!user) return;
    // For a buff of 10 seconds the player speeds up for 10 and a rival for 7.
    const float duration =
        user->IsPlayer() ? info->buffKeepDuration : info->buffKeepDuration * kRivalAccShare;
    if (CharacterState* state = user->characterState.get()) state->StartAcc(duration, nullptr, true);
    // The player's invincibility outlasts the acceleration by one second; a rival gets none here.
    if (user->IsPlayer())
        if (Character* c = user->character.get())
            if (Healthy* life = c->healthy.get()) life->SetInvincible(info->buffKeepDuration + 1, true);
}

void CharacterManager::throwBigPopBuff(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* user = info ? info->buffCatser.get() : nullptr;
    if (!user || !buffPropBigPopPrefab) return;
    // The bubble takes the caster's rotation, while the peel and the missile are created
    // unrotated.
    SceneObject& bubble =
        buffPropBigPopPrefab.instantiate(user->object().position(), user->object().rotation());
    if (BigPopObj* pop = bubble.getComponent<BigPopObj>()) pop->setBuffInfo(info);
}

void CharacterManager::bigPopHitCharacter(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* racer = info ? info->buffReciever.get() : nullptr;
    if (!racer) return;
    if (buffPropPophhitedPrefab) {
        SceneObject& effect = buffPropPophhitedPrefab.instantiate(
            racer->object().position() + glm::vec3(0, kPopHitHeight, 0), glm::quat(1, 0, 0, 0));
        // The suds go after 0.7 of the buff's time, for the player and rivals alike: 3.5 of 5
        // seconds.
        destroy(effect, double(info->buffKeepDuration * kRivalAccShare));
        popHits.emplace_back(&effect, racer);
    }
    racer->onTriggeredByBigPop(info);
}

void CharacterManager::throwUFO(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* user = info ? info->buffCatser.get() : nullptr;
    Log::d(nameOf(user) + " throwUFO");
    if (!user || user->curRank < 2) return;
    info->buffReciever = racerAhead(user->curRank);
    // doUFO uses its target without a check, so it must not start when nobody is ahead.
    if (!info->buffReciever) return;
    start(doUFO(info));
}

Routine CharacterManager::doUFO(std::shared_ptr<BuffPropInfo> info) {
    Ref<CharacterControl> target = info->buffReciever;
    Ref<SceneObject> ufo;
    if (buffPropUFOPrefab) {
        SceneObject& look = buffPropUFOPrefab.instantiate(target->object().position(), glm::quat(1, 0, 0, 0));
        // As a child the UFO follows its racer; the local place is relative to that parent, so it
        // is set second.
        look.setParent(&target->object());
        look.setLocalPosition(kUFOPlace);
        ufo = look;
    }
    const bool held = target->onHitedByUFO(info);
    co_await seconds(info->buffKeepDuration);
    if (SceneObject* look = ufo.get()) destroy(*look);
    // Only a UFO that slowed its racer gives the speed back.
    if (CharacterControl* racer = target.get(); racer && held) racer->onUFOBuffOver();
}

// Applies the hit alone, without the look, the wait and the return of speed that doUFO adds. A
// racer switched off in the scene is passed over.
void CharacterManager::UFOHitCharacter(std::shared_ptr<BuffPropInfo> info) {
    CharacterControl* racer = info ? info->buffReciever.get() : nullptr;
    if (racer && racer->object().activeInHierarchy()) racer->onHitedByUFO(info);
}
