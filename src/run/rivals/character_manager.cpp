/*
 * Brings computer rivals into a run and keeps their race order. In a catch level one rival appears
 * once the player has run far enough; in a race a set of rivals is chosen, and a routine waits for
 * the road and the player before placing them. `characters` is the state most methods share: the
 * ranking sorts it in place with the foremost racer first, and the bomb choice and `racerAhead`
 * read its indices as race order. Money is looked up through each racer's `rewardId`, which also
 * picks the racer's row in `uiRankInfo`.
 */
#include "run/rivals/character_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/text/text_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/npc_control.h"
#include "run/rivals/npc_level_info.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"

void CharacterManager::describe(Type<CharacterManager>& type) {
    type.field("NPCshowDistance", &CharacterManager::NPCshowDistance);
    type.field("buffPropBombPrefab", &CharacterManager::buffPropBombPrefab);
    type.field("buffPropShildPrefab", &CharacterManager::buffPropShildPrefab);
    type.field("buffPropBananaPrefab", &CharacterManager::buffPropBananaPrefab);
    type.field("buffPropBigPopPrefab", &CharacterManager::buffPropBigPopPrefab);
    type.field("buffPropUFOPrefab", &CharacterManager::buffPropUFOPrefab);
    type.field("buffPropSeekHitedBombPrefab", &CharacterManager::buffPropSeekHitedBombPrefab);
    type.field("buffPropPophhitedPrefab", &CharacterManager::buffPropPophhitedPrefab);
    type.field("buffPropHitMarkPrefab", &CharacterManager::buffPropHitMarkPrefab);
    type.field("propTextures", &CharacterManager::propTextures);
    type.method("characterStartRun", &CharacterManager::characterStartRun);
    type.method("PlayNPCSelectAni", &CharacterManager::PlayNPCSelectAni);
}
RIPPLE_TYPE(CharacterManager);

CharacterManager* CharacterManager::Instance() {
    // Before a manager has registered itself on waking, it is looked up by its scene path, and the
    // result is kept for later calls.
    if (!instance_)
        if (SceneObject* found = SceneObject::find("Managers/CharacterManager"))
            instance_ = found->getComponent<CharacterManager>();
    return instance_.get();
}

// Casts a ray down from above the point, so a point lying a little under the surface still finds
// it. An empty result leaves the caller to keep its own height.
std::optional<glm::vec3> CharacterManager::groundBelow(glm::vec3 point) {
    const std::optional<RaycastHit> hit =
        Physics::raycast(point + glm::vec3(0, kGroundProbeHeight, 0), glm::vec3(0, -1, 0), kGroundProbeLength,
                         layers::mask({"Ground"}), Triggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->point;
}

namespace {

/// The role a racer's model shows: its assembly's, else the player's chosen role, else the number
/// in a rival's setting's name.
int roleIndexOf(const CharacterControl& racer) {
    if (const ShipsControl* ships = racer.shipsContrl())
        if (ships->playerId >= 0 || !racer.IsPlayer()) return ships->playerId;
    if (racer.IsPlayer()) return GameDataManager::getCurrentRoleIndex();
    const auto* rival = dynamic_cast<const NPCControl*>(&racer);
    const NpcLevelInfo* info = rival ? rival->npcLevelInfo.get() : nullptr;
    // Role numbers count from 1 and indices from 0, so number 3 becomes 2. The lower bound turns a
    // missing number into role 0.
    return info ? std::max(0, info->roleNumber() - 1) : 0;
}

}  // namespace

// The amounts are kept per `rewardId`: `createCharacters` gives the player 0 and the rivals their
// slot plus 2.
int CharacterManager::moneyOf(const CharacterControl& racer) {
    return GameDataManager::getVali(G_DataType::红包, racer.rewardId);
}

void CharacterManager::onCreated() {
    instance_ = this;
    FileUtil::loadConfig(BuffPropConfig::kTable, buffPropConfigs);
}

void CharacterManager::onDestroyed() {
    if (instance_ == this) instance_.reset();
}

// ---------------------------------------------------------------- the catch level

void CharacterManager::Init(NpcLevelInfo* levelInfo) {
    catachNPCLevelInfo = levelInfo;
    isNpcScoffed = isShow = false;
    LevelModelManager* level = LevelModelManager::Instance.get();
    // With no setting or no scoff distance there is no entrance to wait for. Marking it as done
    // makes `Logic` return at once, and the level may start straight away.
    if (!levelInfo || levelInfo->npcScoffDistance <= 0) {
        isNpcScoffed = true;
        if (level) level->isLevelStart = true;
    } else if (level) {
        // The level is held here until `endNpcScoff` releases it.
        level->isLevelStart = false;
    }
    if (levelInfo) {
        NPCshowDistance = levelInfo->npcShowDistance;
        NPCPrefab = TemplateRef("NPC/" + levelInfo->npcName);
    }
    // The rival of an earlier set-up is removed, so that two never stand on the road.
    if (SceneObject* old = npcObj.get()) destroy(*old);
    npcObj.reset();
}

void CharacterManager::Logic() {
    // Either flag ends the wait, so the distance check stops mattering once the rival has had its
    // turn.
    if (isShow || isNpcScoffed) return;
    NpcLevelInfo* info = catachNPCLevelInfo.get();
    GroundManager* ground = GroundManager::Instance();
    PlayerControl* player = PlayerControl::Instance();
    if (!info || !player || DynamicData::RunDistance() <= info->npcShowDistance) return;
    Ground* piece = ground ? ground->curGround.get() : nullptr;
    // The road's direction is read from the piece's first node, so the entrance waits, without
    // using up its turn, until there is one.
    if (!piece || piece->trackNode.empty() || !piece->trackNode.front()) return;
    // Set before the spawn, so there is a single attempt even when the prefab turns out to be
    // empty.
    isNpcScoffed = true;
    const int playerLane = player->lane();
    // For this opening the rival takes the lane to the left of the player's: from lane 1 it gets
    // 0, from lane 0 it gets -1. A player already in lane -1 has no lane further left, so the
    // rival gets the middle one, as in the other openings.
    const int lane = info->openType == NpcOpenType::从后方跑出 && playerLane != -1 ? playerLane - 1 : 0;
    const SceneObject& body = player->object();
    const float width = player->roadWidth;
    glm::vec3 along = piece->trackNode.front()->forward();
    // A zero vector cannot be normalised, so the player's own facing takes its place.
    along = glm::length(along) > 0 ? glm::normalize(along) : body.forward();
    // Steps from the player's lane to the middle of the road first, then along the road, then out
    // to the rival's lane. With a width of 2.5, a player in lane 1 and a rival in lane 0, the
    // sideways part is 2.5 to the left.
    pos = body.position() - body.right() * width * float(playerLane) + along * info->npcActiveDistance +
          body.right() * width * float(lane);
    if (std::optional<glm::vec3> onGround = groundBelow(pos)) pos = *onGround;
    if (!NPCPrefab) return;
    SceneObject& rival = NPCPrefab.instantiate(pos + glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
    npcObj = rival;
    npcControl = rival.getComponent<NPCControl>();
    if (NPCControl* control = npcControl.get()) {
        // The lane is stored before `scoffPlayer` is called, so it is already in place during that
        // call.
        if (Character* body = rival.getComponent<Character>()) body->trackId = lane;
        control->roadWidth = width;
        control->scoffPlayer(info);
    }
}

void CharacterManager::endNpcScoff(bool isResetRundis) {
    // Counting the distance from 0 again does not bring the rival out a second time, because
    // `isNpcScoffed` stays set.
    if (isResetRundis) DynamicData::setRunDistance(0);
    if (LevelModelManager* level = LevelModelManager::Instance.get()) level->isLevelStart = true;
}

// ---------------------------------------------------------------- the race

void CharacterManager::Init(const std::vector<NpcLevelInfo*>& levelInfo) {
    // An empty list leaves a race that is already set up as it is.
    if (levelInfo.empty()) return;
    isNpcScoffed = isShow = false;
    // The shuffle works on a copy, so the caller's list keeps its order.
    std::vector<NpcLevelInfo*> shuffled = levelInfo;
    // Swaps each place with itself or a later one, which can produce any order. Taking the first
    // suitable entries afterwards therefore gives a random choice.
    for (size_t i = 0; i + 1 < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[size_t(Random::range(int(i), int(shuffled.size())))]);
    // A rival never wears the player's own role; only filled slots make rivals.
    levelInfos.clear();
    // `roleNumber` counts from 1 and the chosen role's index from 0, so one is added before they
    // are compared.
    const int playerRole = GameDataManager::getCurrentRoleIndex() + 1;
    for (NpcLevelInfo* info : shuffled) {
        if (int(levelInfos.size()) >= kRivalSlots) break;
        // An empty entry is treated like one without a role number, and both are skipped without
        // using up a slot.
        const int role = info ? info->roleNumber() : -1;
        if (role < 0 || role == playerRole) continue;
        levelInfos.emplace_back(info);
    }
    for (const Ref<NpcLevelInfo>& info : levelInfos)
        if (NpcLevelInfo* slot = info.get()) slot->GetNpcPrefab();
    // This has to come before the routine is started, because clearing also stops the routines of
    // this component and would end the new one.
    clearAllNpc();
    isUpdate = true;
    // The rivals stand on the road: they wait for its first pieces and the player.
    start(createOnRoad(), "createOnRoad");
}

Routine CharacterManager::createOnRoad() {
    for (;;) {
        GroundManager* ground = GroundManager::Instance();
        PlayerControl* player = PlayerControl::Instance();
        // Checks once a frame. The player must be initialised as well as present, since the rivals
        // are placed from its position and its road width.
        if (ground && ground->curGround && player && player->isInit) break;
        co_await nextFrame();
    }
    createCharacters();
}

void CharacterManager::createCharacters() {
    PlayerControl* player = PlayerControl::Instance();
    // Kept for `passed`, which compares the rivals with this player.
    playerCtl = player;
    characters.clear();
    const float a = player ? player->roadWidth : 2.5f;
    for (size_t i = 0; i < levelInfos.size(); ++i) {
        NpcLevelInfo* info = levelInfos[i].get();
        if (!info) continue;
        // Fills rows of three from left to right. Slot 4 gets lane 0 in the second row, two times
        // `kStartLead` ahead of the player.
        const int lane = int(i % 3) - 1;
        // Without a player there is nothing to place the rival by, so it is put far off to the
        // side.
        glm::vec3 at{1000, 1000, 0};
        if (player) {
            const SceneObject& body = player->object();
            at = body.position() + body.forward() * kStartLead * float(i / 3 + 1) +
                 body.right() * float(lane) * a;
            // Lifted slightly so the body does not start inside the road. If the probe finds no
            // ground, the height taken from the player stays.
            if (std::optional<glm::vec3> onGround = groundBelow(at)) at = *onGround + glm::vec3(0, 0.05f, 0);
        }
        const glm::quat facing = player ? player->object().rotation() : glm::quat(1, 0, 0, 0);
        SceneObject& rival = info->GetNpcPrefab().instantiate(at, facing);
        // Racers run through one another: two bodies pressed together in one lane pushed one of
        // them down through the road, where it raced on unseen.
        rival.setLayer(layers::index(kRacerLayer));
        Physics::setLayersCollide(kRacerLayer, kRacerLayer, false);
        info->isCreated = true;
        NPCControl* control = rival.getComponent<NPCControl>();
        // A prefab without the control cannot race, so its object is removed again. The slot's
        // number is skipped too, which leaves a gap in the reward ids.
        if (!control) {
            destroy(rival);
            continue;
        }
        control->roadWidth = a;
        // Its lane index is its placement lane, through its own set-up too.
        if (Character* body = rival.getComponent<Character>()) body->trackId = lane;
        characters.emplace_back(control);
        control->Init();
        control->npcLevelInfo = info;
        control->canChangeSpeed = true;
        // The slot decides the id, so the first rival has 2. `SortCharactersReward` takes the 2
        // off again to find the row, and both have to change together.
        control->rewardId = int(i) + 2;
    }
    if (player) {
        // The player is added last whatever its position; the first ranking puts the list in race
        // order.
        characters.emplace_back(player);
        player->rewardId = 0;
    }
    // Labels go to the racers in the list, so it has to be complete, player included, by this
    // point.
    createCharacterRankLabel();
}

void CharacterManager::clearAllNpc() {
    SorvikLog::Error("clearAllNpc");
    for (const Ref<CharacterControl>& entry : characters) {
        CharacterControl* racer = entry.get();
        // The player is only dropped from the list. Its object does not belong to the rivals and
        // must outlive them.
        if (!racer || racer->IsPlayer()) continue;
        if (auto* rival = dynamic_cast<NPCControl*>(racer))
            rival->destroyThis();
        else
            destroy(racer->object());
    }
    characters.clear();
    stopAllRoutines();
}

void CharacterManager::clearNpc() {
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (level && level->type == LevelType::CatchNPC) {
        NPCControl* rival = npcControl.get();
        ShipsControl* ships = rival ? rival->shipsContrl() : nullptr;
        // In a catch level the rival is removed only when its assembly shows role 0. Another role,
        // or a rival without an assembly, leaves the object and both references in place.
        if (rival && ships && ships->playerId == 0) {
            rival->destroyThis();
            npcObj.reset();
            npcControl.reset();
        }
    } else if (level && level->type == LevelType::BuffPropMatch) {
        clearAllNpc();
    }
    // The player's label goes whatever the level's type. In a race `clearAllNpc` has left the
    // player alone, so its label is still there.
    if (PlayerControl* player = PlayerControl::Instance())
        if (SceneObject* label = player->rankLabel.get()) destroy(*label);
}

int CharacterManager::getPlayerRank() const {
    PlayerControl* player = PlayerControl::Instance();
    // Ranks count from 1, and a player not yet ranked has none, so it is reported as first.
    return player && player->curRank > 0 ? player->curRank : 1;
}

void CharacterManager::onUpdate() {
    // Set by the race's `Init`, so a catch level does no ranking.
    if (isUpdate) checkCharacterRank();
}

void CharacterManager::checkCharacterRank() {
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (!level || level->type != LevelType::BuffPropMatch || level->isComplete || !Master::IsGameRun())
        return;
    RewardItem* prize = RewardItem::current();
    // Runs on every frame, ahead of the interval check below, because it adds up frame times for
    // its own timer.
    if (prize) NpcShotLogic();
    updateRankStep += Time::delta();
    // Sorting and writing the labels wait for a whole `kRankStep`, so ranks can lag behind the
    // positions by up to that long.
    if (updateRankStep < kRankStep) return;
    updateRankStep = 0;
    // Racers that are gone are dropped first, as the sort and the labels below use the entries
    // without checking them.
    std::erase_if(characters, [](const Ref<CharacterControl>& racer) { return !racer; });
    // Sorts in place by z, largest first, because the race is run towards larger z. The index
    // becomes the rank less one.
    for (size_t i = 0; i < characters.size(); ++i)
        for (size_t j = i + 1; j < characters.size(); ++j)
            if (characters[j]->object().position().z > characters[i]->object().position().z)
                std::swap(characters[i], characters[j]);
    for (size_t i = 0; i < characters.size(); ++i) {
        CharacterControl& racer = *characters[i];
        racer.curRank = int(i) + 1;
        SceneObject* label = racer.rankLabel.get();
        TextRenderer* text = label ? label->getComponentInChildren<TextRenderer>() : nullptr;
        if (!text) continue;
        // In an ordinary race the label shows the place. With a prize it shows a rival's money,
        // and the player's text is left untouched.
        if (!prize)
            text->text = "第" + std::to_string(racer.curRank) + "名";
        else if (!racer.IsPlayer())
            text->text = "+" + std::to_string(moneyOf(racer));
    }
    if (prize) SortCharactersReward();
    // Pairs whose effect or racer has gone are removed before the loop below uses both halves.
    std::erase_if(popHits, [](const auto& hit) { return !hit.first || !hit.second; });
    for (const auto& [effect, racer] : popHits)
        if (!racer->IsPlayer() && passed(*racer)) effect->setActive(false);
}

bool CharacterManager::passed(const CharacterControl& racer) const {
    // A rival the player has passed runs between it and the camera, whose view what stands over the
    // rival would fill.
    const PlayerControl* player = playerCtl.get();
    // A rival counts as passed while it is still up to `kLabelHideLead` ahead, so the view is
    // cleared before the player draws level. Without a player nobody counts as passed.
    return player && racer.object().position().z <= player->object().position().z + kLabelHideLead;
}

void CharacterManager::SortCharactersReward() {
    std::vector<CharacterControl*> byMoney;
    for (const Ref<CharacterControl>& racer : characters) byMoney.push_back(racer.get());
    // The stable sort keeps race order between racers with equal money, so the one further ahead
    // is placed higher.
    std::stable_sort(byMoney.begin(), byMoney.end(),
                     [](CharacterControl* a, CharacterControl* b) { return moneyOf(*a) > moneyOf(*b); });
    // Sized at the first sort and kept after that, so the rows stay put when racers later drop
    // out.
    if (uiRankInfo.empty()) uiRankInfo.assign(byMoney.size(), std::vector<int>(3, 0));
    for (size_t i = 0; i < byMoney.size(); ++i) {
        CharacterControl& racer = *byMoney[i];
        // The player has the last row and the rivals have theirs by slot. With three rivals and
        // the player, ids 2, 3 and 4 go to rows 0, 1 and 2 and the player to row 3.
        const size_t row = racer.IsPlayer() ? uiRankInfo.size() - 1 : size_t(racer.rewardId - 2);
        // A rival id below 2 wraps to a huge unsigned number, so this one test catches ids that
        // are too small as well as too large.
        if (row >= uiRankInfo.size()) continue;
        // The order is place by money counted from 0, then the amount, then the role index; the
        // player's role is written as 0.
        uiRankInfo[row] = {int(i), moneyOf(racer), racer.IsPlayer() ? 0 : roleIndexOf(racer)};
    }
}

int CharacterManager::GetMaxMoneyCharacter(int& money) const {
    int best = -1;
    money = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const int m = moneyOf(*characters[i]);
        // The first racer is taken even with no money, and after that only a larger amount
        // replaces it, so the foremost wins a tie. An empty list gives -1 and an amount of 0.
        if (best < 0 || m > money) {
            best = int(i);
            money = m;
        }
    }
    return best;
}

bool CharacterManager::CheckMaxMoneyGreaterThan0(int from, int to) const {
    // Both ends are included, and the range is cut to the list, so a range that is empty or lies
    // outside it gives false.
    for (int i = std::max(0, from); i <= to && i < int(characters.size()); ++i)
        if (moneyOf(*characters[size_t(i)]) > 0) return true;
    return false;
}

void CharacterManager::NpcShotLogic() {
    int m = 0;
    const int a = GetMaxMoneyCharacter(m);
    RewardItem* prize = RewardItem::current();
    // While nobody has money the timer stands still.
    if (a < 0 || m == 0 || !prize) return;
    const RewardShotItemInfo row = prize->GetCurrentShotInfo(m);
    // The richest racer's amount selects the row of waiting times. When the row changes a new wait
    // is drawn at once, but the time already counted is kept.
    if (!shotInfo || !(*shotInfo == row)) {
        shotInfo = row;
        maxShotTime = Random::range(row.minTime, row.maxTime);
    }
    if (curShotTime < maxShotTime) {
        curShotTime += Time::delta();
        return;
    }
    curShotTime = 0;
    maxShotTime = Random::range(shotInfo->minTime, shotInfo->maxTime);
    // The timer has already been reset, so a turn that falls while this is set is used up without
    // a shot.
    if (isNpcSeekerBomb) return;
    CharacterControl& richest = *characters[size_t(a)];
    PlayerControl* player = PlayerControl::Instance();
    const int playerMoney = player ? moneyOf(*player) : 0;
    // The draw runs from 0 to 99, so this is a chance of 10 in 100. It also needs the richest to
    // be a rival, somebody with money in front of it, and a player with at most 79.
    if (a >= 1 && Random::range(0, 100) <= 9 && !richest.IsPlayer() && CheckMaxMoneyGreaterThan0(0, a - 1) &&
        playerMoney <= 79) {
        richest.useBombBuffProp();
        return;
    }
    // Nobody runs behind the richest racer, so there is no one to shoot from there.
    if (a + 1 >= int(characters.size())) return;
    std::vector<CharacterControl*> behind;
    // The list is in race order, so the entries after `a` are the racers behind the richest. One
    // rival among them is picked at random, and the player is left out.
    for (size_t i = size_t(a) + 1; i < characters.size(); ++i)
        if (!characters[i]->IsPlayer()) behind.push_back(characters[i].get());
    if (!behind.empty()) behind[size_t(Random::range(0, int(behind.size())))]->useBombBuffProp();
}

void CharacterManager::OtherShotBombItem() {
    // Starting past the end means that, if nobody has money, the second loop has nothing to visit
    // and no bomb is used.
    size_t first = characters.size();
    // Looks for the foremost racer with money, however little, where `NpcShotLogic` goes by the
    // largest amount.
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] && moneyOf(*characters[i]) > 0) {
            first = i;
            break;
        }
    std::vector<CharacterControl*> behind;
    for (size_t i = first + 1; i < characters.size(); ++i)
        if (characters[i] && !characters[i]->IsPlayer()) behind.push_back(characters[i].get());
    if (!behind.empty()) behind[size_t(Random::range(0, int(behind.size())))]->useBombBuffProp();
}

CharacterControl* CharacterManager::racerAhead(int rank) const {
    // Rank 3 is at index 2, so the racer ahead of it is at index 1. Rank 1 gives -1 and so no
    // racer.
    const int index = rank - 2;
    if (index < 0 || index >= int(characters.size())) return nullptr;
    return characters[size_t(index)].get();
}

// ---------------------------------------------------------------- race-start previews

void CharacterManager::characterStartRun() {
    createCharacterRankLabel();
    for (const Ref<CharacterControl>& entry : characters) {
        CharacterControl* racer = entry.get();
        PlayerModelController* model = racer ? racer->characterModelCtrl.get() : nullptr;
        if (!model) continue;
        if (AnimatorControl* anim = model->aniControl.get()) anim->playJump(-1);
        // A rival wears the equipment id stored on its own control, while the player's model is
        // called without one.
        if (const auto* rival = dynamic_cast<const NPCControl*>(racer))
            model->PutOnEquipInGame(rival->equipId, true);
        else
            model->PutOnEquipInGame(true);
    }
}

std::string CharacterManager::playerSelectText(int roleIndex) {
    // The role's choice pose with no gun and no bag worn, in the pose's first variant; the screens'
    // four numbers, since a text of fewer leaves the model nothing to read the rest from.
    return std::to_string(roleIndex + 1) + "_-1_-1_-1";
}

void CharacterManager::PlayNPCSelectAni() {
    for (const Ref<CharacterControl>& entry : characters) {
        CharacterControl* racer = entry.get();
        PlayerModelController* model = racer ? racer->characterModelCtrl.get() : nullptr;
        if (!model) continue;
        const auto* rival = dynamic_cast<const NPCControl*>(racer);
        if (!rival) {
            // The player's model answers by name, as it answers the role screens.
            model->object().sendMessage("playSelectRoleAni", playerSelectText(roleIndexOf(*racer)));
            continue;
        }
        // The pose is looked up from the rival's equipment, so each rival can show the one that
        // suits what it carries.
        if (AnimatorControl* anim = model->aniControl.get())
            anim->playSelectRoleAni(model->GetSelectIndex(rival->equipId), -1);
        model->PutOnEquipInGame(rival->equipId, false);
    }
}

void CharacterManager::createCharacterRankLabel() {
    AssetManager* assets = AssetManager::instance();
    if (!assets) return;
    const bool prize = RewardItem::current() != nullptr;
    for (const Ref<CharacterControl>& entry : characters) {
        CharacterControl* racer = entry.get();
        // In a race for a prize the player gets no label, as the labels there show the rivals'
        // money.
        if (!racer || (prize && racer->IsPlayer())) continue;
        SceneObject* label = prize ? assets->getRewardItem() : assets->getRankLabel();
        if (!label) continue;
        // The old label is destroyed only once its replacement exists, so a racer keeps the one it
        // has when none can be made. This also lets the method run again, as `characterStartRun`
        // does.
        if (SceneObject* old = racer->rankLabel.get()) destroy(*old);
        // The search includes inactive children, so the colour is set even on a text that is still
        // switched off. The player's is green and the rivals' red.
        if (TextRenderer* text = label->getComponentInChildren<TextRenderer>(Inactive::Include))
            text->color = racer->IsPlayer() ? glm::vec4(0.3f, 1, 0.35f, 1) : glm::vec4(1, 0.3f, 0.25f, 1);
        // The parent comes first, because the position and rotation set next are relative to the
        // racer.
        label->setParent(&racer->object(), false);
        label->setLocalPosition({0, kLabelHeight, 0});
        label->setLocalRotation(glm::quat(1, 0, 0, 0));
        racer->rankLabel = label;
    }
}
