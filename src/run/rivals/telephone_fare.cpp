/*
 * Keeps the countdown to the next phone-credit prize and drops rows of credit tokens in front of
 * the player. Amounts are booked as in play as soon as a prize is set or a token is laid, and a
 * missed token is booked out again with a negative amount. `PlayerTelephoneFare` reaches the
 * countdown component through `TelephoneFare::current()`, which may be null, so each use checks
 * it. The token list is shared by the drop coroutine, the pickup callback and the per-frame check
 * for missed tokens.
 */
#include "run/rivals/telephone_fare.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "foundation/tables/md5_code.h"
#include "foundation/values/game_data_manager.h"
#include "meta/music_manager.h"
#include "meta/pay/calls_manager.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/game_run_ui.h"

namespace {
/// Splits the prize tables' "COUNT,PRICE".
std::pair<int, int> countAndPrice(const std::string& answer) {
    // "12,5" gives {12, 5}. Without a comma the whole text is the count and the price is 0, and a
    // count that does not parse becomes -1; `Reset` turns either case into "no prize".
    const size_t comma = answer.find(',');
    const int count = text::parseInt(answer.substr(0, comma)).value_or(-1);
    const int price = comma == std::string::npos ? 0 : text::parseInt(answer.substr(comma + 1)).value_or(0);
    return {count, price};
}
// Text that does not parse to a number counts as 0, so it changes no balance.
int decoded(const std::string& scrambled) { return text::parseInt(MD5Code::Decode(scrambled)).value_or(0); }
}  // namespace

void TelephoneFare::describe(Type<TelephoneFare>& type) { type.method("Init", &TelephoneFare::Init); }
RIPPLE_TYPE(TelephoneFare);

TelephoneFare* TelephoneFare::current() {
    GroundManager* ground = GroundManager::Instance();
    return ground ? ground->telephoneFare.get() : nullptr;
}

void TelephoneFare::Reset(bool isReset) {
    curRoadCount = 0;
    const auto [count, price] = countAndPrice(CallsManager::instance().getCallsInterValWithClear(isReset));
    nextRoadCount = count;
    // Both halves must be usable. On the other path `money` keeps its earlier text, so
    // `nextRoadCount`, not `money`, tells whether a prize is pending.
    if (price > 0 && nextRoadCount >= 0) {
        money = MD5Code::Encode(std::to_string(price));
        AddTelephoneFare(price);
    } else {
        nextRoadCount = -1;
    }
}

bool TelephoneFare::OnCreated() {
    if (nextRoadCount < 0) return false;
    // The counter stops at the target instead of running past it. With `nextRoadCount` 2 the calls
    // answer false, false, true, and then true until the countdown is set again; with 0 the first
    // call is already true.
    if (curRoadCount >= nextRoadCount) return true;
    ++curRoadCount;
    return false;
}

void TelephoneFare::AddTelephoneFare(int amount) {
    // Both sub-keys move together, because phone credit is also part of the total in play.
    GameDataManager::addVal(G_DataType::红包, kInPlay, amount);
    GameDataManager::addVal(G_DataType::红包, kPhoneInPlay, amount);
}

void TelephoneFare::AddTelephoneFare(const std::string& scrambled) {
    const int amount = decoded(scrambled);
    // Sub-key 0 takes the collected amount; the two in-play sub-keys are not touched here.
    GameDataManager::addVal(G_DataType::红包, 0, amount);
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->showEndlessTargetCalls(amount);
}

void TelephoneFare::SetDistance(int count, int amount) {
    curRoadCount = 0;
    // The sign is tested before the division below, since -50 / 100 would round to 0 and make a
    // prize due at once.
    if (count < 0 || amount < 1) {
        nextRoadCount = -1;
        return;
    }
    // Whole pieces only: a count of 250 gives 2.
    nextRoadCount = count / kPieceLength;
    money = MD5Code::Encode(std::to_string(amount));
    // Sets the total rather than adding to it, so a new prize replaces the previous one. With 5 of
    // phone credit in play, an amount of 20 gives 25, and a later call with 30 gives 35, not 55.
    GameDataManager::setVal(G_DataType::红包, kInPlay,
                            GameDataManager::getVali(G_DataType::红包, kPhoneInPlay) + amount);
}

int TelephoneFare::GetDistance() const {
    // The extra piece keeps a pending prize from reading as 0: target 3 with 1 counted gives 300,
    // and a prize that is already due gives 100.
    return nextRoadCount < 0 ? -1 : (nextRoadCount - curRoadCount) * kPieceLength + kPieceLength;
}

// ---------------------------------------------------------------- the player's tokens

void PlayerTelephoneFare::describe(Type<PlayerTelephoneFare>& type) {
    type.field("startDistance", &PlayerTelephoneFare::startDistance);
    type.field("rowDistance", &PlayerTelephoneFare::rowDistance);
    type.field("height", &PlayerTelephoneFare::height);
    type.field("fallTime", &PlayerTelephoneFare::fallTime);
    type.field("timeInterval", &PlayerTelephoneFare::timeInterval);
}
RIPPLE_TYPE(PlayerTelephoneFare);

void PlayerTelephoneFare::CreateAllTelephoneFare(const std::vector<int>& moneys) {
    start(CreateAllTelephoneFareCoroutine(moneys), "CreateAllTelephoneFareCoroutine");
}

// Takes the amounts by value: the coroutine sleeps between rows, and the caller's vector may be
// gone by the time it resumes.
Routine PlayerTelephoneFare::CreateAllTelephoneFareCoroutine(std::vector<int> moneys) {
    const int n = int(moneys.size());
    if (n == 0) co_return;
    // One flag per row of three, rounded up: 7 tokens give (7 - 1) / 3 + 1 = 3. The empty case has
    // to leave earlier, as this formula would give it one row.
    isSoundPlayed.assign(size_t((n - 1) / 3 + 1), false);
    PlayerControl* player = PlayerControl::Instance();
    if (!player) co_return;
    // The middle of the first row: on the player's line of travel, `startDistance` ahead.
    glm::vec3 middle = player->object().position();
    if (const Running* lane = player->running.get()) {
        const glm::vec3 d = lane->groundMoveDirection;
        const glm::vec3 from = lane->groundTrackInfo.start;
        // Projects the player's position onto the lane's line, which removes the sideways offset,
        // so the rows are centred on the track even when the player runs at its edge.
        middle = from + d * glm::dot(player->object().position() - from, d);
    }
    middle += player->object().forward() * startDistance;
    for (int i = 0; i < n; ++i) {
        if (i >= 1 && i % 3 == 0) co_await seconds(timeInterval);
        // Fetched again for each token, because the player may have disappeared during the wait;
        // the drop then ends.
        PlayerControl* now = PlayerControl::Instance();
        if (!now) co_return;
        const SceneObject& self = now->object();
        const glm::vec3 right = self.right() * now->roadWidth;
        switch (i % 3) {
            case 0:
                middle += self.forward() * (rowDistance * float(i / 3));
                CreateATelephoneFare(middle - right, moneys[size_t(i)], i);
                break;
            case 1:
                CreateATelephoneFare(middle, moneys[size_t(i)], i);
                break;
            default:
                CreateATelephoneFare(middle + right, moneys[size_t(i)], i);
                break;
        }
    }
}

void PlayerTelephoneFare::CreateATelephoneFare(glm::vec3 position, int amount, int index) {
    const int groundLayer = layers::find("Ground");
    if (groundLayer < 0) return;
    constexpr float kRayUp = 10, kRayLength = 50;
    // Starts 10 above the position and runs 50 down, so it finds ground as far as 40 below. Height
    // errors in `position` therefore do not matter within that range.
    const auto hit = Physics::raycast(position + glm::vec3(0, kRayUp, 0), {0, -1, 0}, kRayLength,
                                      layers::bit(groundLayer), Triggers::Ignore);
    SpawnManager* pool = SpawnManager::Instance();
    if (!hit || !pool) return;
    // From the pool, where collected and missed tokens go back: a new copy for every token
    // would make the pool grow with every drop for as long as the run lasts.
    SceneObject* taken = pool->GetSpawnObject(SpawnType::收集物, kTokenKind);
    if (!taken) return;
    SceneObject& token = *taken;
    token.setParent(pool->musicItem.get());
    // Hung at `height` + 1 above the ground, so a fall of `height` leaves the token 1 unit above
    // it.
    token.setPosition(hit->point + glm::vec3(0, 1, 0) * (height + 1));
    token.setActive(true);
    PickupSpawn* pickup = token.getComponent<PickupSpawn>();
    if (!pickup) return;
    // The callback holds a `Ref` instead of a bare `this`, so a token that outlives this component
    // finds null and does nothing.
    Ref<PlayerTelephoneFare> self(this);
    pickup->Init(true, [self](PickupSpawn& gone) {
        if (PlayerTelephoneFare* list = self.get()) list->ClearFareEvt(gone);
    });
    pickup->money = MD5Code::Encode(std::to_string(amount));
    // The acceleration that covers `height` from rest in `fallTime`, from h = a·t² / 2: 2 × 6 /
    // 0.36 is about 33.3. A `fallTime` of zero or less passes 0 and avoids the division.
    pickup->SetFallAttribute(0, fallTime > 0 ? 2 * height / (fallTime * fallTime) : 0, height);
    telephoneFareList.emplace_back(pickup);
    // Booked when the token is laid, not when it is collected; `onUpdate` reverses it for a token
    // left behind.
    if (TelephoneFare* prize = TelephoneFare::current()) prize->AddTelephoneFare(amount);
    const size_t row = size_t(index / 3);
    // The first token of a row that is really placed plays the sound. If the left one finds no
    // ground, the middle one plays it instead.
    if (row < isSoundPlayed.size() && !isSoundPlayed[row]) {
        isSoundPlayed[row] = true;
        if (MusicManager* music = MusicManager::instance.get()) music->PlayDropCalls();
    }
}

void PlayerTelephoneFare::ClearFareEvt(PickupSpawn& pickupSpawn) {
    // Drops entries whose pickup no longer exists along with the one that reports itself gone.
    std::erase_if(telephoneFareList,
                  [&](const Ref<PickupSpawn>& t) { return !t || t.get() == &pickupSpawn; });
}

void PlayerTelephoneFare::ClearAll() {
    telephoneFareList.clear();
    // The name must match the one given to `start`, or a drop in progress would go on laying
    // tokens after the list was cleared.
    stop("CreateAllTelephoneFareCoroutine");
}

void PlayerTelephoneFare::onDisabled() { ClearAll(); }

void PlayerTelephoneFare::onUpdate() {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    const SceneObject& self = player->object();
    // Missed tokens are gathered first and removed afterwards, since erasing from the list inside
    // the loop over it would invalidate the iteration.
    std::vector<PickupSpawn*> missed;
    for (const Ref<PickupSpawn>& entry : telephoneFareList)
        if (PickupSpawn* token = entry.get())
            if (glm::dot(token->object().position() - self.position(), self.forward()) < -kMissedBehind)
                missed.push_back(token);
    std::erase_if(telephoneFareList, [](const Ref<PickupSpawn>& t) { return !t; });
    for (PickupSpawn* token : missed) {
        std::erase_if(telephoneFareList, [&](const Ref<PickupSpawn>& t) { return t.get() == token; });
        if (TelephoneFare* prize = TelephoneFare::current()) {
            // The token's amount is read before it goes back to the pool, and the minus sign takes
            // it out of both in-play sub-keys.
            prize->AddTelephoneFare(-decoded(token->money));
            SpawnManager::PutbackSpawnObject(&token->object());
        }
    }
}
