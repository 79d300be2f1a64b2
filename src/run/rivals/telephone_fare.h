// Phone credit. `TelephoneFare` (the ground manager's `telephoneFare`, set
// on the scene) counts road pieces to the next phone-credit prize and holds
// its amount, scrambled, as the money-prize tables give them.
// `PlayerTelephoneFare` (on the player) lays the tokens of phone credit
// ahead of the player at a death, rows of three, and takes back those the
// player leaves 20 units behind. Money in play is game value 55: sub-key 1
// all of it, sub-key 2 the phone credit.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

class PickupSpawn;
template <class T>
class Type;

class TelephoneFare : public Component {
public:
    static void describe(Type<TelephoneFare>& type);
    /// Sub-keys of game value 55.
    static constexpr int kInPlay = 1, kPhoneInPlay = 2;
    /// Road pieces are 100 long, as `SetDistance` counts them.
    static constexpr int kPieceLength = 100;

    int nextRoadCount = -1;  ///< road pieces to the next prize; -1 for none
    int curRoadCount = 0;
    std::string money;  ///< the next prize's amount, scrambled

    /// The run's phone-credit prize: the ground manager's, when it has one.
    static TelephoneFare* current();

    void Init() { Reset(true); }
    void Reset(bool isReset);
    /// Counts a road piece; true once the next prize is due (until `Reset`).
    bool OnCreated();
    const std::string& GetMoney() const { return money; }
    /// Adds `amount` (may be negative) to the money in play.
    void AddTelephoneFare(int amount);
    /// A collected amount, scrambled: it is the player's.
    void AddTelephoneFare(const std::string& scrambled);
    /// The next prize after `count` / 100 road pieces, worth `amount`; none for a negative count or no
    /// amount.
    void SetDistance(int count, int amount);
    /// Units to the next prize; -1 for none.
    int GetDistance() const;
};

class PlayerTelephoneFare : public Component {
public:
    static void describe(Type<PlayerTelephoneFare>& type);
    /// The collectible kind of a phone-credit token.
    static constexpr int kTokenKind = 9;
    /// A token this far behind the player is missed, units.
    static constexpr float kMissedBehind = 20;

    float startDistance = 20;   ///< ahead of the player to the first row, units
    float rowDistance = 6;      ///< the step between rows, units
    float height = 6;           ///< how high a token falls from, units
    float fallTime = 0.6f;      ///< seconds a token falls
    float timeInterval = 0.2f;  ///< seconds between rows
    std::vector<Ref<PickupSpawn>> telephoneFareList;
    std::vector<bool> isSoundPlayed;  ///< one per row

    void CreateAllTelephoneFare(const std::vector<int>& moneys);
    /// One token worth `amount` on the ground under `position`; nothing without ground there.
    void CreateATelephoneFare(glm::vec3 position, int amount, int index);
    void ClearFareEvt(PickupSpawn& pickupSpawn);
    void ClearAll();

private:
    void onDisabled() override;
    void onUpdate() override;
    Routine CreateAllTelephoneFareCoroutine(std::vector<int> moneys);
};
